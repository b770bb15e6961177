// Images and drawing targets: the only SDL objects the rest of the program sees,
// and it sees them through these two value types.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace platform {

struct colour {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

// An immutable picture. Copies share the pixels; an empty image draws nothing.
class image {
 public:
  image() = default;

  // Takes ownership of the surface; a null surface gives an empty image.
  static image adopt(SDL_Surface* surface);
  // A blank picture with an alpha channel, for tests and generated content.
  static image blank(int width, int height, colour fill, std::uint8_t alpha = 255);

  bool empty() const { return surface_ == nullptr; }
  int width() const;
  int height() const;
  // Unsmoothed resize; an image already of that size is returned as it is.
  image scaled(int width, int height) const;
  SDL_Surface* surface() const { return surface_.get(); }

 private:
  std::shared_ptr<SDL_Surface> surface_;
};

// Something to draw into: the window's surface or an off-screen one.
class canvas {
 public:
  explicit canvas(SDL_Surface* target) : target_(target) {}
  static canvas offscreen(int width, int height);

  void fill(int left, int top, int width, int height, colour c);
  // Blits with the image's transparency, top-left corner at (x, y).
  void blit(const image& picture, int x, int y);
  colour pixel(int x, int y) const;
  int width() const;
  int height() const;
  SDL_Surface* surface() const { return target_; }

 private:
  SDL_Surface* target_;
  std::shared_ptr<SDL_Surface> owned_;
};

}  // namespace platform
