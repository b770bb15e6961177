#include "tests/property/random_pointer.h"

#include <array>
#include <cstdlib>

#include "pieces/piece_kinds.h"
#include "pieces/square_math.h"
#include "replay/script_writer.h"

namespace property {
namespace {

using pieces::abstractPiece;
using replay::pointerAction;

constexpr int LAST_PIXEL = pieces::WINDOW_EDGE - 1;
// The band along the edges from which the game pushes a dragging pointer back.
constexpr int MARGIN = pieces::SIZE / 6;
constexpr int PIXEL_KINDS = 8;
// A square's first and last pixels are each drawn once in this many.
constexpr int SQUARE_EDGE_ONE_IN = 10;
constexpr int ALL = 100;  // percent

// Shares of the gestures; the rest are single events.
constexpr int AIMED_DRAG_PERCENT = 75;
constexpr int WILD_DRAG_PERCENT = 15;
// An aimed drag mostly takes a piece that has moves listed, onto one of them.
constexpr int MOVABLE_PIECE_PERCENT = 90;
constexpr int LISTED_TARGET_PERCENT = 90;
// The rest are pressed, carried and let go pixel by pixel.
constexpr int DRAG_COMMAND_PERCENT = 60;
constexpr int MAX_WAYPOINTS = 4;
// A favoured king drag goes to a castling target this often, when one is listed.
constexpr int CASTLING_PERCENT = 50;
constexpr int CASTLING_STEP = 2;
constexpr std::array<pointerAction, 3> POINTER_ACTIONS{pointerAction::down, pointerAction::move,
                                                       pointerAction::up};

std::string line(pointerAction action, platform::point at) {
  return replay::scriptLineFor(replay::pointerCommand{action, at});
}

std::vector<const abstractPiece*> piecesToMove(bool withMovesOnly) {
  std::vector<const abstractPiece*> own;
  for (const abstractPiece* piece : abstractPiece::amountOfPieces) {
    if (piece->isWhite != abstractPiece::whiteToMove()) continue;
    if (!withMovesOnly || !piece->possibleMove.empty()) own.push_back(piece);
  }
  return own;
}

}  // namespace

int randomPointer::below(int bound) {
  return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

bool randomPointer::chance(int percent) {
  return below(ALL) < percent;
}

int randomPointer::pixel() {
  switch (below(PIXEL_KINDS)) {
    case 0:
      return pieces::SIZE * below(pieces::COLS);
    case 1:
      return below(MARGIN);
    case 2:
      return LAST_PIXEL - below(MARGIN);
    case 3:
      return chance(ALL / 2) ? MARGIN : pieces::WINDOW_EDGE - MARGIN;
    default:
      return below(pieces::WINDOW_EDGE);
  }
}

int randomPointer::pixelOfSquare(int index) {
  const int first = pieces::SIZE * index;
  switch (below(SQUARE_EDGE_ONE_IN)) {
    case 0:
      return first;
    case 1:
      return first + pieces::SIZE - 1;
    default:
      return first + below(pieces::SIZE);
  }
}

std::vector<std::string> randomPointer::nextGesture() {
  const int pick = below(ALL);
  if (pick < AIMED_DRAG_PERCENT) return aimedDrag();
  if (pick < AIMED_DRAG_PERCENT + WILD_DRAG_PERCENT) return wildDrag();
  return singleEvent();
}

std::vector<std::string> randomPointer::aimedDrag() {
  std::vector<const abstractPiece*> candidates = piecesToMove(true);
  if (candidates.empty() || !chance(MOVABLE_PIECE_PERCENT)) candidates = piecesToMove(false);
  const pieces::king* ownKing = pieces::findKing(abstractPiece::whiteToMove());
  const bool kingDrag =
      ownKing != nullptr && !ownKing->possibleMove.empty() && chance(kingPercent_);
  if (kingDrag) candidates = {ownKing};
  const abstractPiece* piece = candidates[below(static_cast<int>(candidates.size()))];
  const std::vector<pieces::targetPoint>& moves = piece->possibleMove;
  pieces::squareIndex to{below(pieces::COLS), below(pieces::ROWS)};
  if (!moves.empty() && chance(LISTED_TARGET_PERCENT)) {
    to = pieces::squareOf(moves[below(static_cast<int>(moves.size()))]);
  }
  if (kingDrag && chance(CASTLING_PERCENT)) {
    for (pieces::targetPoint t : moves) {
      if (std::abs(pieces::squareOf(t).column - piece->index_x) == CASTLING_STEP) {
        to = pieces::squareOf(t);
      }
    }
  }
  if (chance(DRAG_COMMAND_PERCENT))
    return {replay::scriptLineFor(replay::dragCommand{piece->square(), to})};
  return handDrag(piece->square(), to);
}

std::vector<std::string> randomPointer::handDrag(pieces::squareIndex from, pieces::squareIndex to) {
  std::vector<std::string> lines{line(pointerAction::down, pointInside(from)),
                                 line(pointerAction::move, pointInside(from))};
  for (int i = below(MAX_WAYPOINTS); i > 0; --i)
    lines.push_back(line(pointerAction::move, point()));
  lines.push_back(line(pointerAction::up, pointOfSquare(to)));
  lines.push_back(line(pointerAction::move, point()));
  return lines;
}

std::vector<std::string> randomPointer::wildDrag() {
  std::vector<std::string> lines{line(pointerAction::down, point())};
  for (int i = 1 + below(MAX_WAYPOINTS); i > 0; --i) {
    lines.push_back(line(pointerAction::move, point()));
  }
  lines.push_back(line(pointerAction::up, point()));
  lines.push_back(line(pointerAction::move, point()));
  return lines;
}

std::vector<std::string> randomPointer::singleEvent() {
  const pointerAction action = POINTER_ACTIONS[below(static_cast<int>(POINTER_ACTIONS.size()))];
  return {line(action, point())};
}

platform::point randomPointer::point() {
  const int x = pixel();
  return {x, pixel()};
}

platform::point randomPointer::pointOfSquare(pieces::squareIndex square) {
  const int x = pixelOfSquare(square.column);
  return {x, pixelOfSquare(square.row)};
}

// Strictly inside a resting piece: where a motion with the button held lifts it.
platform::point randomPointer::pointInside(pieces::squareIndex square) {
  const int x = pieces::SIZE * square.column + 1 + below(pieces::SIZE - 1);
  return {x, pieces::SIZE * square.row + 1 + below(pieces::SIZE - 1)};
}

}  // namespace property
