// Standard chess over the game's board: the library of standard chess, seen through the rules
// library's square codes and squares, with the castling conditions that the game may drop. It
// judges the game's moves, so it shares nothing with the rules library but those codes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pieces/board.h"
#include "standard/position.h"

namespace oracle {

using pieces::boardGrid;
using pieces::squareIndex;

enum class side { king, queen };

// A game as standard chess follows it, and whether each king has moved: the game castles with a
// rook that has moved, never with a king that has.
struct position {
  standard::position game = standard::startingPosition();
  std::array<bool, 2> kingMoved{};  // white, black

  bool whiteToMove() const { return game.whiteToMove; }
  bool kingHasMoved(bool white) const;
  // Whether standard chess no longer lets that side castle there, whatever stands where.
  bool castlingRightLost(bool white, side s) const;
};

// Conditions of standard castling that a variant of the rules may drop.
struct castlingRelaxation {
  bool crossedSquareMayBeAttacked = false;
  bool knightSquareMayBeOccupied = false;
  bool rookMayHaveMoved = false;
};

struct move {
  squareIndex from;
  squareIndex to;
  friend bool operator==(const move&, const move&) = default;
};

enum class moveKind { ordinary, castling, enPassant, promotion };

// The standard starting position, white to move.
position startingPosition();
// A position drawn by hand: castling rights where king and rook stand at home, no en passant.
position positionOf(const boardGrid& board, bool whiteToMove);

// The board in square codes, as the rules library holds it.
boardGrid codesOf(const standard::pieceGrid& board);
boardGrid boardOf(const position& p);
// The kind of the piece on the square as its code writes it ("king"), empty for none.
std::string kindOn(const position& p, squareIndex s);

// What a move of the piece on `from` is in this position, by its shape alone.
moveKind kindOf(const position& p, move m);

// Whether a piece of the colour `byWhite` attacks the square.
bool attacked(const boardGrid& board, squareIndex square, bool byWhite);
bool attacked(const position& p, squareIndex square, bool byWhite);
// The square of the king of that colour, if it is on the board.
std::optional<squareIndex> kingSquare(const position& p, bool white);
bool inCheck(const position& p);
// The squares of the pieces that attack the side to move's king.
std::vector<squareIndex> checkers(const position& p);
// The squares strictly between two squares on one line; empty when they share no line.
std::vector<squareIndex> squaresBetween(squareIndex a, squareIndex b);

// Every legal move of the side to move; a pawn reaching the last row is one move.
std::vector<move> legalMoves(const position& p, castlingRelaxation relaxed = {});
bool isLegal(const position& p, move m, castlingRelaxation relaxed = {});

// The position after a move of the side to move; a pawn on the last row becomes `promotedTo`
// (a kind such as "queen", or "pawn" to stay one).
position after(const position& p, move m, const std::string& promotedTo);

// "e2" for (4, 6), and "e2-e4" for a move.
std::string nameOf(squareIndex s);
std::string nameOf(move m);

}  // namespace oracle
