#include "platform/image_loading.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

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

// SDL_image lets libpng print its complaints about a broken file on standard error itself.
// They are held in a scratch file while a file is decoded, so that a failed start still writes
// one line, which then carries them.
class heldStandardError {
 public:
  heldStandardError() {
    if (!held_) return;
    std::fflush(stderr);
    standardError_ = dup(STDERR_FILENO);
    if (standardError_ >= 0) dup2(fileno(held_.get()), STDERR_FILENO);
  }
  ~heldStandardError() { giveBack(); }
  heldStandardError(const heldStandardError&) = delete;
  heldStandardError& operator=(const heldStandardError&) = delete;

  // Puts standard error back and returns the last line written to it meanwhile.
  std::string giveBack() {
    if (standardError_ < 0) return "";
    std::fflush(stderr);
    dup2(standardError_, STDERR_FILENO);
    close(standardError_);
    standardError_ = -1;
    return lastLine();
  }

 private:
  std::string lastLine() {
    std::string text;
    std::rewind(held_.get());
    for (int c = std::fgetc(held_.get()); c != EOF; c = std::fgetc(held_.get())) {
      text.push_back(static_cast<char>(c));
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.find_last_of('\n') + 1);
  }

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> held_{std::tmpfile(), &std::fclose};
  int standardError_ = -1;
};

}  // namespace

std::optional<image> loadImage(const std::filesystem::path& file) {
  heldStandardError held;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  const std::string printed = held.giveBack();
  if (loaded == nullptr) {
    if (!printed.empty()) SDL_SetError("%s (%s)", SDL_GetError(), printed.c_str());
    return std::nullopt;
  }
  return image::adopt(inDisplayFormat(loaded));
}

}  // namespace platform
