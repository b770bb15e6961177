#include "platform/image.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

std::shared_ptr<SDL_Surface> own(SDL_Surface* surface) {
  return {surface, [](SDL_Surface* s) {
            if (s != nullptr) SDL_FreeSurface(s);
          }};
}

SDL_Surface* createRgba(int width, int height) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, width, height, 32, 0x00ff0000,
                              0x0000ff00, 0x000000ff, 0xff000000);
}

// A surface of the same pixel format and flags as the source, sized width x height.
SDL_Surface* createLike(const SDL_Surface* source, int width, int height) {
  const SDL_PixelFormat* f = source->format;
  SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, f->BitsPerPixel, f->Rmask,
                                           f->Gmask, f->Bmask, f->Amask);
  if (copy == nullptr) return nullptr;
  if (f->palette != nullptr) {
    SDL_SetPalette(copy, SDL_LOGPAL, f->palette->colors, 0, f->palette->ncolors);
  }
  SDL_SetColorKey(copy, source->flags & (SDL_SRCCOLORKEY | SDL_RLEACCEL), f->colorkey);
  SDL_SetAlpha(copy, source->flags & SDL_SRCALPHA, f->alpha);
  return copy;
}

// Nearest-neighbour copy, whatever the bytes per pixel.
void copyNearest(SDL_Surface* source, SDL_Surface* target) {
  const int bytes = source->format->BytesPerPixel;
  SDL_LockSurface(source);
  SDL_LockSurface(target);
  const auto* from = static_cast<const std::uint8_t*>(source->pixels);
  auto* to = static_cast<std::uint8_t*>(target->pixels);
  for (int row = 0; row < target->h; ++row) {
    const int sourceRow = row * source->h / target->h;
    for (int column = 0; column < target->w; ++column) {
      const int sourceColumn = column * source->w / target->w;
      std::memcpy(to + row * target->pitch + column * bytes,
                  from + sourceRow * source->pitch + sourceColumn * bytes,
                  static_cast<std::size_t>(bytes));
    }
  }
  SDL_UnlockSurface(target);
  SDL_UnlockSurface(source);
}

struct span {
  int begin;
  int end;
};

// The part of [start, start + length) that lies inside [clipStart, clipStart + clipLength).
span clipped(int start, int length, int clipStart, int clipLength) {
  return {std::max(start, clipStart), std::min(start + length, clipStart + clipLength)};
}

// Fills the area, cut to the surface's clip rectangle as SDL's own fill does, one row at a time.
void fillFourByteRows(SDL_Surface* target, const SDL_Rect& area, Uint32 value) {
  const SDL_Rect& clip = target->clip_rect;
  const span across = clipped(area.x, area.w, clip.x, clip.w);
  const span down = clipped(area.y, area.h, clip.y, clip.h);
  if (across.begin >= across.end) return;
  SDL_LockSurface(target);
  auto* rows = static_cast<std::uint8_t*>(target->pixels);
  for (int row = down.begin; row < down.end; ++row) {
    auto* first = reinterpret_cast<std::uint32_t*>(rows + row * target->pitch) + across.begin;
    std::fill_n(first, across.end - across.begin, value);
  }
  SDL_UnlockSurface(target);
}

}  // namespace

image image::adopt(SDL_Surface* surface) {
  image result;
  if (surface != nullptr) result.surface_ = own(surface);
  return result;
}

image image::blank(int width, int height, colour fill, std::uint8_t alpha) {
  SDL_Surface* surface = createRgba(width, height);
  if (surface == nullptr) return {};
  SDL_FillRect(surface, nullptr,
               SDL_MapRGBA(surface->format, fill.red, fill.green, fill.blue, alpha));
  return adopt(surface);
}

int image::width() const {
  return empty() ? 0 : surface_->w;
}
int image::height() const {
  return empty() ? 0 : surface_->h;
}

image image::scaled(int width, int height) const {
  if (empty() || (surface_->w == width && surface_->h == height)) return *this;
  SDL_Surface* target = createLike(surface_.get(), width, height);
  if (target == nullptr) return {};
  copyNearest(surface_.get(), target);
  return adopt(target);
}

canvas canvas::offscreen(int width, int height) {
  std::shared_ptr<SDL_Surface> surface = own(SDL_CreateRGBSurface(
      SDL_SWSURFACE, width, height, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0));
  canvas result(surface.get());
  result.owned_ = surface;
  return result;
}

void canvas::fill(int left, int top, int width, int height, colour c) {
  SDL_Rect area{static_cast<Sint16>(left), static_cast<Sint16>(top), static_cast<Uint16>(width),
                static_cast<Uint16>(height)};
  const Uint32 value = SDL_MapRGB(target_->format, c.red, c.green, c.blue);
  // SDL's fill costs about 5 us per call on a rectangle the size of a square, a sixth of its
  // whole-window fill: the 64 squares were two thirds of the board's drawing time. Plain row
  // writes do the same in a fraction of that (bench/frame_bench).
  if (target_->format->BytesPerPixel == sizeof(std::uint32_t)) {
    fillFourByteRows(target_, area, value);
  } else {
    SDL_FillRect(target_, &area, value);
  }
}

void canvas::blit(const image& picture, int x, int y) {
  if (picture.empty()) return;
  SDL_Rect at{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(picture.surface(), nullptr, target_, &at);
}

colour canvas::pixel(int x, int y) const {
  const int bytes = target_->format->BytesPerPixel;
  SDL_LockSurface(target_);
  Uint32 value = 0;
  std::memcpy(&value,
              static_cast<const std::uint8_t*>(target_->pixels) + y * target_->pitch + x * bytes,
              static_cast<std::size_t>(bytes));
  SDL_UnlockSurface(target_);
  colour c{};
  SDL_GetRGB(value, target_->format, &c.red, &c.green, &c.blue);
  return c;
}

int canvas::width() const {
  return target_->w;
}
int canvas::height() const {
  return target_->h;
}

}  // namespace platform
