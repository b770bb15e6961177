#include "shell/asset_loading.h"

#include <algorithm>
#include <system_error>

#include "platform/image_loading.h"
#include "platform/lifecycle.h"
#include "shell/game_state.h"
#include "shell/start_up_failure.h"

namespace shell {

namespace fs = std::filesystem;

fs::path iconPath(const fs::path& assetsRoot) {
  return assetsRoot / "icon.png";
}

fs::path pieceFolder(const fs::path& assetsRoot, const std::string& colourFolder) {
  return assetsRoot / "pieces" / colourFolder;
}

platform::image loadAsset(const fs::path& file) {
  auto picture = platform::loadImage(file);
  if (!picture) {
    throw startUpFailure("cannot read image " + file.string() + ": " + platform::lastError());
  }
  return *picture;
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
