#include "platform/window_caption.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>
#include <string_view>

namespace platform {
namespace {

constexpr int BYTES = 8;
// Compound text switches to UTF-8 and back with these sequences (ISO 2022's own).
constexpr std::string_view INTO_UTF8 = "\x1b%G";
constexpr std::string_view OUT_OF_UTF8 = "\x1b%@";
// UTF-8 writes the characters from U+0080 to U+00FF as two bytes, the first of these two.
constexpr unsigned char LATIN1_FIRST_LEAD = 0xC2;
constexpr unsigned char LATIN1_LAST_LEAD = 0xC3;
constexpr unsigned char LEAD_BITS = 0x03;
constexpr unsigned char CONTINUATION_BITS = 0x3F;
constexpr unsigned char ASCII_END = 0x80;
constexpr int CONTINUATION_SHIFT = 6;

// The text in Latin-1, if every character of it is one of Latin-1's.
std::optional<std::string> inLatin1(std::string_view utf8) {
  std::string text;
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte < ASCII_END) {
      text += static_cast<char>(byte);
      continue;
    }
    if (byte < LATIN1_FIRST_LEAD || byte > LATIN1_LAST_LEAD || at + 1 == utf8.size()) {
      return std::nullopt;
    }
    const auto next = static_cast<unsigned char>(utf8[++at]);
    text +=
        static_cast<char>(((byte & LEAD_BITS) << CONTINUATION_SHIFT) | (next & CONTINUATION_BITS));
  }
  return text;
}

void setText(Display* display, Window window, const char* name, Atom type, std::string_view text) {
  XChangeProperty(display, window, XInternAtom(display, name, False), type, BYTES, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()),
                  static_cast<int>(text.size()));
}

void setCaptionOnX(Display* display, Window window, const std::string& caption) {
  const std::optional<std::string> latin1 = inLatin1(caption);
  const Atom compoundText = XInternAtom(display, "COMPOUND_TEXT", False);
  const std::string compound = std::string(INTO_UTF8) + caption + std::string(OUT_OF_UTF8);
  const Atom oldType = latin1 ? XA_STRING : compoundText;
  const std::string_view oldText = latin1 ? std::string_view(*latin1) : compound;
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  setText(display, window, "WM_NAME", oldType, oldText);
  setText(display, window, "WM_ICON_NAME", oldType, oldText);
  setText(display, window, "_NET_WM_NAME", utf8, caption);
  setText(display, window, "_NET_WM_ICON_NAME", utf8, caption);
  XFlush(display);
}

}  // namespace

void setWindowCaption(const std::string& caption) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) {
    SDL_WM_SetCaption(caption.c_str(), caption.c_str());
    return;
  }
  const auto& x11 = info.info.x11;
  if (x11.lock_func != nullptr) x11.lock_func();
  setCaptionOnX(x11.display, x11.wmwindow != 0 ? x11.wmwindow : x11.window, caption);
  if (x11.unlock_func != nullptr) x11.unlock_func();
}

}  // namespace platform
