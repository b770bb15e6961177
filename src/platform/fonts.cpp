#include "platform/fonts.h"

#include <SDL_ttf.h>

#include <future>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/font_answer_cache.h"
#include "platform/font_lookup.h"

namespace platform {
namespace {

// The lookup is resolved once for a list of families, whatever sizes are opened from it: by the
// answer kept from an earlier start, or by a lookup that may still be going on, on a thread of
// its own.
std::map<std::vector<std::string>, std::shared_future<lookedUpFont>>& foundFiles() {
  static std::map<std::vector<std::string>, std::shared_future<lookedUpFont>> files;
  return files;
}

using fontKey = std::pair<std::vector<std::string>, int>;

std::map<fontKey, TTF_Font*>& keptFonts() {
  static std::map<fontKey, TTF_Font*> fonts;
  return fonts;
}

std::shared_future<lookedUpFont> ready(const fontFile& file) {
  std::promise<lookedUpFont> kept;
  kept.set_value({.file = file, .answer = std::nullopt});
  return kept.get_future().share();
}

std::shared_future<lookedUpFont> answerFor(const std::vector<std::string>& families,
                                           std::launch where) {
  if (const std::optional<fontFile> kept = keptFontFile(families)) return ready(*kept);
  return std::async(where, lookUpFont, families);
}

std::shared_future<lookedUpFont>& lookUp(const std::vector<std::string>& families,
                                         std::launch where) {
  auto& files = foundFiles();
  auto found = files.find(families);
  if (found == files.end()) found = files.emplace(families, answerFor(families, where)).first;
  return found->second;
}

const fontFile& fileFor(const std::vector<std::string>& families) {
  return lookUp(families, std::launch::deferred).get().file;
}

TTF_Font* openFile(const fontFile& file, int size) {
  if (file.path.empty()) return nullptr;
  return TTF_OpenFontIndex(file.path.c_str(), size, file.faceIndex);
}

}  // namespace

font font::open(const std::vector<std::string>& families, int size) {
  auto& fonts = keptFonts();
  const fontKey key{families, size};
  auto kept = fonts.find(key);
  if (kept == fonts.end()) kept = fonts.emplace(key, openFile(fileFor(families), size)).first;
  return font(kept->second);
}

void font::lookUpAhead(const std::vector<std::string>& families) {
  try {
    lookUp(families, std::launch::async);
  } catch (const std::system_error&) {
    // No thread to be had: the lookup is made where it is needed, as it would have been.
  }
}

bool font::found(const std::vector<std::string>& families) {
  return !fileFor(families).path.empty();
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
  // Waits for a lookup still going on: nothing of it may outlive the platform layer. Its answer
  // is kept only now: written on the lookup's thread it held start-up up by 0.2 to 0.4 ms, as
  // any work there does, that thread running on the processor the main thread wakes up on.
  for (const auto& [families, found] : foundFiles()) {
    if (found.valid() && found.get().answer) keepFontAnswer(*found.get().answer);
  }
  foundFiles().clear();
}

}  // namespace platform
