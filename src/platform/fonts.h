// System fonts and text rendering.
#pragma once

#include <string>
#include <vector>

#include "platform/image.h"

struct _TTF_Font;

namespace platform {

enum class smoothing { none, antialiased };

// A font opened once for its families and size and kept until closeFonts().
class font {
 public:
  // The font of the first installed of `families` (see findFont) at `size` points; the first
  // call for the families looks the file up (or takes the answer kept from an earlier start),
  // the first for a size opens it, later calls return the kept one.
  static font open(const std::vector<std::string>& families, int size);

  // Takes the answer kept from an earlier start for `families` where it still holds (see
  // keptFontFile); else starts the lookup on a thread of its own, so that it goes on beside what
  // the caller does next, and keeps its answer for the next start once closeFonts() is called.
  // open() and found() for them then wait for it, and use it. Not while another thread may
  // fork: a child forked while the lookup holds an allocator lock may hang.
  static void lookUpAhead(const std::vector<std::string>& families);

  // True if one of `families`, or the default face, is installed; the lookup is the one open()
  // then uses.
  static bool found(const std::vector<std::string>& families);

  // The text in the colour on a transparent background; empty if no font could be opened.
  image render(const std::string& text, colour c, smoothing s) const;

 private:
  explicit font(_TTF_Font* handle) : handle_(handle) {}
  _TTF_Font* handle_;
};

// Closes every kept font and keeps the answer of a lookup made for the next start; part of
// shutting down.
void closeFonts();

}  // namespace platform
