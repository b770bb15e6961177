#include <algorithm>

#include "pieces/piece_kinds.h"
#include "pieces/rule_snapshot.h"
#include "pieces/square_math.h"
#include "pieces/trace.h"

namespace pieces {
namespace {

constexpr hitRect OFF_BOARD_RECT{-100, -100, -100, -100};
constexpr double OFF_BOARD = -100;

constexpr int KING_SIDE_TARGET = 6;
constexpr int QUEEN_SIDE_TARGET = 2;
constexpr double KING_SIDE_ROOK_SHIFT = -2 * SIZE;
constexpr double QUEEN_SIDE_ROOK_SHIFT = 3 * SIZE;

bool strictlyContains(const hitRect& r, double px, double py) {
  return r.left < px && px < r.right && r.top < py && py < r.bottom;
}

int homeRow(const abstractPiece& piece) {
  return piece.isWhite ? ROWS - 1 : 0;
}

// A captured piece leaves the board and every list that the rules consult.
void capture(abstractPiece& piece) {
  piece.visible = false;
  piece.hitbox = OFF_BOARD_RECT;
  piece.x = OFF_BOARD;
  piece.y = OFF_BOARD;
  std::erase(abstractPiece::amountOfPieces, &piece);
  std::erase(abstractPiece::attackingKingWhite, &piece);
  std::erase(abstractPiece::attackingKingBlack, &piece);
}

abstractPiece* homeRook(bool white, squareIndex corner) {
  for (abstractPiece* piece : abstractPiece::amountOfPieces) {
    if (piece->isKind(pieceKind::rook) && piece->isWhite == white && piece->square() == corner) {
      return piece;
    }
  }
  return nullptr;
}

}  // namespace

void abstractPiece::checkCaptured(boardGrid& chessBoard, int countX, int countY) {
  const squareIndex dropSquare{countX - 1, countY - 1};
  const cell oldString = cellAt(chessBoard, dropSquare);
  cellAt(chessBoard, dropSquare) = tempString;
  checkValidMove(chessBoard, countX, countY, oldString);
  const double centreX = x + size / 2;
  const double centreY = y + size / 2;
  const auto hit = std::find_if(
      amountOfPieces.begin(), amountOfPieces.end(),
      [&](abstractPiece* p) { return p != this && strictlyContains(p->hitbox, centreX, centreY); });
  if (hit != amountOfPieces.end()) {
    if ((*hit)->isWhite != isWhite) {
      capture(**hit);
    } else {
      takeBack(chessBoard);
    }
  }
  hitbox = restRect(x, y, size);
}

void abstractPiece::checkValidMove(boardGrid& chessBoard, int countX, int countY,
                                   const cell& oldString) {
  const squareIndex dropSquare{countX - 1, countY - 1};
  std::size_t invalid = 0;
  for (targetPoint point : possibleMove) {
    if (squareOf(point) == dropSquare) {
      traceLine("valid move");
    } else {
      ++invalid;
    }
  }
  if (invalid == possibleMove.size()) {
    refuseDrop(chessBoard, dropSquare, oldString);
    return;
  }
  commitStart = std::make_shared<ruleSnapshot>(chessBoard, *this, dropSquare, oldString);
  commitMove(chessBoard, dropSquare);
  handleAttackBoard(chessBoard);
  checkKingSafety(0, 1);
  runCheckResponse(chessBoard, dropSquare);
}

void abstractPiece::refuseDrop(boardGrid& chessBoard, squareIndex dropSquare,
                               const cell& oldString) {
  returnBack();
  cellAt(chessBoard, dropSquare) = oldString;
  cellAt(chessBoard, *lastLocation) = tempString;
}

void abstractPiece::commitMove(boardGrid& chessBoard, squareIndex dropSquare) {
  index_x = dropSquare.column;
  index_y = dropSquare.row;
  ++whiteTurn;
  if (isKind(pieceKind::pawn)) static_cast<pawn&>(*this).firstMove = false;
  if (isKind(pieceKind::king)) {
    auto& self = static_cast<king&>(*this);
    traceLine("ran");
    traceLine(self.firstMove);
    moveCastlingRook(chessBoard);
    self.firstMove = false;
  }
  traceLine(possibleMove);
  possibleMove.clear();
}

void abstractPiece::moveCastlingRook(boardGrid& chessBoard) {
  const int row = homeRow(*this);
  if (!static_cast<king&>(*this).firstMove || index_y != row) return;
  int corner = 0;
  double shift = 0;
  if (index_x == KING_SIDE_TARGET) {
    corner = KING_SIDE_CORNER;
    shift = KING_SIDE_ROOK_SHIFT;
  } else if (index_x == QUEEN_SIDE_TARGET) {
    corner = QUEEN_SIDE_CORNER;
    shift = QUEEN_SIDE_ROOK_SHIFT;
  } else {
    return;
  }
  traceLine("ran");
  // Only the king's own rook in its home corner ever castles.
  abstractPiece* rookPiece = homeRook(isWhite, {corner, row});
  if (rookPiece == nullptr) return;
  rookPiece->x += shift;
  rookPiece->hitbox = restRect(rookPiece->x, rookPiece->y, rookPiece->size);
  rookPiece->index_x = floorIndex(rookPiece->x);
  rookPiece->index_y = floorIndex(rookPiece->y);
  traceLine(rookPiece->index_x, " ", rookPiece->index_y);
  cellAt(chessBoard, rookPiece->square()) = rookPiece->code();
  chessBoard[row][corner].clear();
}

void abstractPiece::takeBack(boardGrid& chessBoard) {
  commitStart->restore(chessBoard);
}

}  // namespace pieces
