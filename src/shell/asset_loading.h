// Reading the icon and the piece images from an assets folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/image.h"

namespace shell {

constexpr int PIECE_IMAGES_NEEDED = 6;  // bishop, king, knight, pawn, queen, rook

// assets/icon.png under the given assets folder.
std::filesystem::path iconPath(const std::filesystem::path& assetsRoot);
// assets/pieces/<colourFolder> under the given assets folder.
std::filesystem::path pieceFolder(const std::filesystem::path& assetsRoot,
                                  const std::string& colourFolder);

// The picture in the file; throws startUpFailure naming the file if it is not a readable image.
platform::image loadAsset(const std::filesystem::path& file);
// The entry names of a piece folder in ascending order; throws startUpFailure if the folder is
// missing or holds fewer than six entries.
std::vector<std::string> listPieceFolder(const std::filesystem::path& folder);
// Every listed entry of the folder as a picture, in listing order.
std::vector<platform::image> loadPieceImages(const std::filesystem::path& folder,
                                             const std::vector<std::string>& names);
// Fills blackPiecesDir, whitePiecesDir, blackPieces and whitePieces from the piece folders under
// assetsRoot. Both folders are listed before any image is read.
void loadPieceAssets(const std::filesystem::path& assetsRoot);

}  // namespace shell
