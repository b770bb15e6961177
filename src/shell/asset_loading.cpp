#include "shell/asset_loading.h"

#include <algorithm>
#include <cstdint>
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
  auto picture = platform::loadImage(file);
  if (!picture) throw unreadableImage(file, platform::lastError());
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
