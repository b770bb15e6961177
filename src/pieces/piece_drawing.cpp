#include "pieces/abstract_piece.h"

namespace pieces {

void abstractPiece::draw(platform::canvas& window) {
  texture = texture.scaled(size, size);
  window.blit(texture, static_cast<int>(x), static_cast<int>(y));
}

}  // namespace pieces
