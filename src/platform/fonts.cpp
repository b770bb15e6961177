#include "platform/fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "platform/font_lookup.h"

namespace platform {
namespace {

using fontKey = std::pair<std::string, int>;

std::map<fontKey, TTF_Font*>& keptFonts() {
  static std::map<fontKey, TTF_Font*> fonts;
  return fonts;
}

TTF_Font* openFile(const fontFile& file, int size) {
  if (file.path.empty()) return nullptr;
  return TTF_OpenFontIndex(file.path.c_str(), size, file.faceIndex);
}

}  // namespace

font font::open(const std::string& family, int size) {
  auto& fonts = keptFonts();
  const fontKey key{family, size};
  auto kept = fonts.find(key);
  if (kept == fonts.end()) kept = fonts.emplace(key, openFile(findFont(family), size)).first;
  return font(kept->second);
}

image font::render(const std::string& text, colour c, smoothing s) const {
  if (handle_ == nullptr) return {};
  const SDL_Color ink{c.red, c.green, c.blue, 0};
  return image::adopt(s == smoothing::antialiased
                          ? TTF_RenderUTF8_Blended(handle_, text.c_str(), ink)
                          : TTF_RenderUTF8_Solid(handle_, text.c_str(), ink));
}

void closeFonts() {
  for (const auto& [key, handle] : keptFonts()) {
    if (handle != nullptr) TTF_CloseFont(handle);
  }
  keptFonts().clear();
}

}  // namespace platform
