// The rules of standard chess: positions, attacks, legal moves and what a move leaves behind.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "castling.h"
#include "chess_board.h"

namespace record {

struct position {
  pieceGrid board{};
  bool whiteToMove = true;
  // Indexed by castlingRight(): white king side, white queen side, black king side, black queen.
  std::array<bool, 4> castling{true, true, true, true};
  // The square a pawn passed over on the last move's two-square step, where it may be taken.
  std::optional<square> enPassantTarget;
};

// A move as the board shows it. A pawn reaching its last row promotes, to a queen here: a
// promotion never reaches the record, it only counts as a legal move.
struct chessMove {
  square from;
  square to;
  bool castling = false;
  bool enPassant = false;
  friend bool operator==(const chessMove&, const chessMove&) = default;
};

constexpr int castlingRight(bool white, const castlingSide& side) {
  return (white ? 0 : 2) + (side.rookFrom == KING_SIDE.rookFrom ? 0 : 1);
}

// The position every game starts from, white to move.
position startingPosition();

// Whether a piece of the given colour attacks the square.
bool attacked(const pieceGrid& board, square target, bool byWhite);

// Whether the side to move has its king attacked.
bool inCheck(const position& game);

// Every move of the side to move that the pieces' reach allows, its own king's safety aside.
// Castling is included only where it is legal in full.
std::vector<chessMove> reachableMoves(const position& game);

// The moves of the side to move that standard chess allows.
std::vector<chessMove> legalMoves(const position& game);
bool hasLegalMove(const position& game);

// The position after the move, the other side to move.
position played(const position& game, const chessMove& move);

// Whether standard chess allows the move.
bool isLegal(const position& game, const chessMove& move);

// Whether the move leaves the mover's own king attacked.
bool leavesKingAttacked(const position& game, const chessMove& move);

}  // namespace record
