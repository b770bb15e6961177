#include "shell/asset_loading.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <system_error>

#include "platform/image_loading.h"
#include "platform/lifecycle.h"
#include "shell/game_state.h"
#include "shell/start_up_failure.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

startUpFailure unreadableImage(const fs::path& file, const std::string& reason) {
  return startUpFailure("cannot read image " + file.string() + ": " + reason);
}

// Only a regular file goes to the decoder: a folder would get a vaguer message, and a named
// pipe would hold start-up until something wrote into it.
std::string whyNotARegularFile(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (error) return error.message();
  if (fs::is_directory(status)) return "it is a folder";
  if (!fs::is_regular_file(status)) return "it is not a regular file";
  return "";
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

fs::path iconPath(const fs::path& assetsRoot) {
  return assetsRoot / "icon.png";
}

fs::path pieceFolder(const fs::path& assetsRoot, const std::string& colourFolder) {
  return assetsRoot / "pieces" / colourFolder;
}

platform::image loadAsset(const fs::path& file) {
  const std::string notARegularFile = whyNotARegularFile(file);
  if (!notARegularFile.empty()) throw unreadableImage(file, notARegularFile);
  heldStandardError held;
  auto picture = platform::loadImage(file);
  const std::string printed = held.giveBack();
  if (!picture) {
    throw unreadableImage(file,
                          platform::lastError() + (printed.empty() ? "" : " (" + printed + ")"));
  }
  return *picture;
}

platform::image asWindowIcon(const platform::image& picture) {
  const std::int64_t edge = std::max(picture.width(), picture.height());
  if (edge <= ICON_LARGEST_EDGE) return picture;
  const auto shrunk = [edge](int length) {
    return std::max(1, static_cast<int>(length * std::int64_t{ICON_LARGEST_EDGE} / edge));
  };
  return picture.scaled(shrunk(picture.width()), shrunk(picture.height()));
}

platform::image loadIcon(const fs::path& assetsRoot) {
  return asWindowIcon(loadAsset(iconPath(assetsRoot)));
}

std::vector<std::string> listPieceFolder(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) {
    throw startUpFailure("cannot list piece folder " + folder.string() + ": " + error.message());
  }
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  if (names.size() < PIECE_IMAGES_NEEDED) {
    throw startUpFailure("piece folder " + folder.string() + " holds " +
                         std::to_string(names.size()) + " entries, " +
                         std::to_string(PIECE_IMAGES_NEEDED) + " are needed");
  }
  return names;
}

std::vector<platform::image> loadPieceImages(const fs::path& folder,
                                             const std::vector<std::string>& names) {
  std::vector<platform::image> images;
  for (const auto& name : names) images.push_back(loadAsset(folder / name));
  return images;
}

void loadPieceAssets(const fs::path& assetsRoot) {
  const fs::path blackFolder = pieceFolder(assetsRoot, "black_pieces");
  const fs::path whiteFolder = pieceFolder(assetsRoot, "white_pieces");
  blackPiecesDir = listPieceFolder(blackFolder);
  whitePiecesDir = listPieceFolder(whiteFolder);
  blackPieces = loadPieceImages(blackFolder, blackPiecesDir);
  whitePieces = loadPieceImages(whiteFolder, whitePiecesDir);
}

}  // namespace shell
