// System fonts and text rendering.
#pragma once

#include <string>

#include "platform/image.h"

struct _TTF_Font;

namespace platform {

enum class smoothing { none, antialiased };

// A font opened once for its family and size and kept until closeFonts().
class font {
 public:
  // The font for `family` (see findFont) at `size` points; the first call for a family and
  // size opens it, later calls return the kept one.
  static font open(const std::string& family, int size);

  // The text in the colour on a transparent background; empty if no font could be opened.
  image render(const std::string& text, colour c, smoothing s) const;

 private:
  explicit font(_TTF_Font* handle) : handle_(handle) {}
  _TTF_Font* handle_;
};

// Closes every kept font; part of shutting down.
void closeFonts();

}  // namespace platform
