#include "pieces/abstract_piece.h"
#include "pieces/square_math.h"
#include "pieces/trace.h"

namespace pieces {
namespace {

bool belongsToSideToMove(const abstractPiece& piece) {
  return piece.isWhite == abstractPiece::whiteToMove();
}

bool strictlyInside(const hitRect& r, double px, double py) {
  return r.left < px && px < r.right && r.top < py && py < r.bottom;
}

constexpr hitRect WHOLE_WINDOW{0, 0, WINDOW_EDGE, WINDOW_EDGE};

}  // namespace

void abstractPiece::onClicked(int mouseX, int mouseY, boardGrid& chessBoard) {
  if (!belongsToSideToMove(*this) || !strictlyInside(hitbox, mouseX, mouseY)) return;
  if (pieceSelected.empty()) {
    pieceSelected.push_back(this);
    hitbox = WHOLE_WINDOW;
    const squareIndex lifted{countingIndex(mouseX), countingIndex(mouseY)};
    lastLocation = lifted;
    if (attackingKingWhite.empty() && attackingKingBlack.empty()) {
      possibleMove.clear();
      createValidMoves(chessBoard);
    }
    tempString = cellAt(chessBoard, lifted);
    cellAt(chessBoard, lifted).clear();
  }
  move(mouseX, mouseY);
}

void abstractPiece::move(int mouseX, int mouseY) {
  if (!pieceSelected.empty()) pieceSelected.front()->onDragged(mouseX, mouseY);
}

void abstractPiece::onDragged(int mouseX, int mouseY) {
  x = mouseX - size / 2.0;
  y = mouseY - size / 2.0;
}

void abstractPiece::mouseUp(int mouseX, int mouseY, boardGrid& chessBoard) {
  hitbox = restRect(x, y, size);
  const int countX = countOf(mouseX);
  const int countY = countOf(mouseY);
  if (onBoard(countX - 1, countY - 1)) {
    x = pixelOf(countX - 1);
    y = pixelOf(countY - 1);
    checkCaptured(chessBoard, countX, countY);
  } else {
    // A pointer on the window's very edge names no square: put the piece back.
    returnBack();
    cellAt(chessBoard, *lastLocation) = tempString;
    hitbox = restRect(x, y, size);
  }
  traceBoardDump(chessBoard, whiteAttackBoard, blackAttackBoard);
}

void abstractPiece::returnBack() {
  x = pixelOf(lastLocation->column);
  y = pixelOf(lastLocation->row);
}

}  // namespace pieces
