#include "platform/image_loading.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {
namespace {

// Converting once here keeps every later blit free of per-pixel format conversion.
SDL_Surface* inDisplayFormat(SDL_Surface* loaded) {
  if (SDL_GetVideoSurface() == nullptr) return loaded;
  SDL_Surface* converted = SDL_DisplayFormatAlpha(loaded);
  if (converted == nullptr) return loaded;
  SDL_FreeSurface(loaded);
  return converted;
}

}  // namespace

std::optional<image> loadImage(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) return std::nullopt;
  return image::adopt(inDisplayFormat(loaded));
}

}  // namespace platform
