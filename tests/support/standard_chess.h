// A plain move generator for standard chess over the game's board, written apart from the rules
// library so that it can judge the game's moves: it shares only the board's cells and squares.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pieces/board.h"

namespace oracle {

using pieces::boardGrid;
using pieces::squareIndex;

enum class side { king, queen };

// A position with what standard chess needs of its history: which kings and corner rooks have
// moved, and the square a pawn has just passed over.
struct position {
  boardGrid board;
  bool whiteToMove = true;
  std::array<bool, 2> kingMoved{};  // white, black
  // White king side, white queen side, black king side, black queen side.
  std::array<bool, 4> rookLeftCorner{};
  std::optional<squareIndex> enPassantSquare;

  bool kingHasMoved(bool white) const;
  bool rookHasLeft(bool white, side s) const;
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

// What a move of the piece on `from` is in this position, by its shape alone.
moveKind kindOf(const position& p, move m);

// Whether a piece of the colour `byWhite` attacks the square.
bool attacked(const boardGrid& board, squareIndex square, bool byWhite);
// The square of the king of that colour, if it is on the board.
std::optional<squareIndex> kingSquare(const boardGrid& board, bool white);
bool inCheck(const position& p);
// The squares of the pieces that attack the side to move's king.
std::vector<squareIndex> checkers(const position& p);
// The squares strictly between two squares on one line; empty when they share no line.
std::vector<squareIndex> squaresBetween(squareIndex a, squareIndex b);

// Every legal move of the side to move; a pawn reaching the last row is one move.
std::vector<move> legalMoves(const position& p, castlingRelaxation relaxed = {});
bool isLegal(const position& p, move m, castlingRelaxation relaxed = {});

// The position after a move of the side to move; a pawn on the last row becomes `promotedTo`
// (a kind such as "queen").
position after(const position& p, move m, const std::string& promotedTo);

// "e2" for (4, 6), and "e2-e4" for a move.
std::string nameOf(squareIndex s);
std::string nameOf(move m);

}  // namespace oracle
