// Reading the icon and the piece images from an assets folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/image.h"

namespace shell {

constexpr int PIECE_IMAGES_NEEDED = 6;  // bishop, king, knight, pawn, queen, rook
// Window managers show icons of at most a few hundred pixels, and X refuses a window property
// as large as a big picture's, so a larger icon is shrunk to this edge.
constexpr int ICON_LARGEST_EDGE = 128;

// assets/icon.png under the given assets folder.
std::filesystem::path iconPath(const std::filesystem::path& assetsRoot);
// assets/pieces/<colourFolder> under the given assets folder.
std::filesystem::path pieceFolder(const std::filesystem::path& assetsRoot,
                                  const std::string& colourFolder);

// The picture in the file; throws startUpFailure naming the file if it is not a regular file
// holding a readable image. Whatever the decoder prints meanwhile goes into that message.
platform::image loadAsset(const std::filesystem::path& file);
// The picture, shrunk without changing its shape if an edge exceeds ICON_LARGEST_EDGE.
platform::image asWindowIcon(const platform::image& picture);
// The icon of the assets folder, ready to be the window icon; throws like loadAsset.
platform::image loadIcon(const std::filesystem::path& assetsRoot);
// The entry names of a piece folder in ascending order; throws startUpFailure if the folder
// cannot be listed or holds fewer than six entries.
std::vector<std::string> listPieceFolder(const std::filesystem::path& folder);
// Every listed entry of the folder as a picture, in listing order.
std::vector<platform::image> loadPieceImages(const std::filesystem::path& folder,
                                             const std::vector<std::string>& names);
// Fills blackPiecesDir, whitePiecesDir, blackPieces and whitePieces from the piece folders under
// assetsRoot. Both folders are listed before any image is read.
void loadPieceAssets(const std::filesystem::path& assetsRoot);

}  // namespace shell
