#include "pieces/abstract_piece.h"

#include <algorithm>

#include "pieces/piece_kinds.h"
#include "pieces/rule_snapshot.h"
#include "pieces/square_math.h"

namespace pieces {

std::vector<abstractPiece*> abstractPiece::pieceSelected;
std::vector<abstractPiece*> abstractPiece::amountOfPieces;
int abstractPiece::whiteTurn = 0;
attackGrid abstractPiece::whiteAttackBoard{};
attackGrid abstractPiece::blackAttackBoard{};
std::vector<abstractPiece*> abstractPiece::attackingKingWhite;
std::vector<abstractPiece*> abstractPiece::attackingKingBlack;
std::shared_ptr<ruleSnapshot> abstractPiece::commitStart;

const char* kindWord(pieceKind kind) {
  switch (kind) {
    case pieceKind::rook:
      return "rook";
    case pieceKind::pawn:
      return "pawn";
    case pieceKind::bishop:
      return "bishop";
    case pieceKind::king:
      return "king";
    case pieceKind::knight:
      return "knight";
    case pieceKind::queen:
      return "queen";
  }
  return "";
}

abstractPiece::abstractPiece(platform::image texture_, double x_, double y_, int size_,
                             bool whiteOrBlack)
    : texture(std::move(texture_)),
      size(size_),
      x(x_),
      y(y_),
      hitbox(restRect(x_, y_, size_)),
      isWhite(whiteOrBlack),
      index_x(floorIndex(x_)),
      index_y(floorIndex(y_)) {
  amountOfPieces.push_back(this);
}

abstractPiece::~abstractPiece() {
  std::erase(amountOfPieces, this);
  std::erase(pieceSelected, this);
  std::erase(attackingKingWhite, this);
  std::erase(attackingKingBlack, this);
}

std::string abstractPiece::text() const {
  return std::string(isWhite ? "white " : "black ") + kindWord(kind());
}

std::string abstractPiece::code() const {
  return std::string(isWhite ? "w" : "b") + kindWord(kind());
}

void abstractPiece::resetSharedState() {
  pieceSelected.clear();
  amountOfPieces.clear();
  whiteTurn = 0;
  whiteAttackBoard = {};
  blackAttackBoard = {};
  attackingKingWhite.clear();
  attackingKingBlack.clear();
  commitStart.reset();
}

king* findKing(bool white) {
  for (abstractPiece* piece : abstractPiece::amountOfPieces) {
    if (piece->isKind(pieceKind::king) && piece->isWhite == white) {
      return static_cast<king*>(piece);
    }
  }
  return nullptr;
}

}  // namespace pieces
