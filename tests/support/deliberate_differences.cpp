#include "tests/support/deliberate_differences.h"

#include <algorithm>

namespace oracle {
namespace {

bool isCastling(const position& p, move m) {
  return kindOf(p, m) == moveKind::castling;
}

// The castling stands once every listed castling condition is dropped.
bool legalCastlingOfTheGame(const position& p, move m);

bool crossesAttackedSquare(const position& p, move m) {
  const squareIndex crossed{(m.from.column + m.to.column) / 2, m.from.row};
  return isCastling(p, m) && legalCastlingOfTheGame(p, m) && attacked(p, crossed, !p.whiteToMove());
}

bool passesOccupiedKnightSquare(const position& p, move m) {
  constexpr int QUEEN_SIDE_KNIGHT_FILE = 1;
  return isCastling(p, m) && m.to.column < m.from.column && legalCastlingOfTheGame(p, m) &&
         !kindOn(p, {QUEEN_SIDE_KNIGHT_FILE, m.from.row}).empty();
}

bool usesRookThatMoved(const position& p, move m) {
  const side s = m.to.column > m.from.column ? side::king : side::queen;
  return isCastling(p, m) && legalCastlingOfTheGame(p, m) &&
         p.castlingRightLost(p.whiteToMove(), s);
}

bool capturesEnPassant(const position& p, move m) {
  return kindOf(p, m) == moveKind::enPassant;
}

bool promotes(const position& p, move m) {
  return kindOf(p, m) == moveKind::promotion;
}

bool isKingMove(const position& p, move m) {
  return kindOn(p, m.from) == "king";
}

// A single check by a pawn: the king steps onto the square diagonally behind it, seen from the
// pawn.
bool stepsAwayFromCheckingPawn(const position& p, move m) {
  const std::vector<squareIndex> by = checkers(p);
  if (by.size() != 1 || kindOn(p, by.front()) != "pawn" || !isKingMove(p, m)) return false;
  const squareIndex behind{2 * m.from.column - by.front().column, 2 * m.from.row - by.front().row};
  return m.to == behind;
}

// A piece other than the king captures the single checker or steps between it and the king;
// only its own pin makes the move illegal.
bool answersTheCheckAlone(const position& p, move m) {
  const std::vector<squareIndex> by = checkers(p);
  if (by.size() != 1 || isKingMove(p, m)) return false;
  const auto k = kingSquare(p, p.whiteToMove());
  const std::vector<squareIndex> between = squaresBetween(by.front(), *k);
  return m.to == by.front() || (kindOn(p, by.front()) != "knight" &&
                                std::find(between.begin(), between.end(), m.to) != between.end());
}

// In double check the king steps on along a checking line, onto the square the checker would
// reach were the king not in the way.
bool stepsBackAlongACheckingLineInDoubleCheck(const position& p, move m) {
  const std::vector<squareIndex> by = checkers(p);
  if (by.size() < 2 || !isKingMove(p, m)) return false;
  return std::any_of(by.begin(), by.end(), [&](squareIndex checker) {
    const std::string kind = kindOn(p, checker);
    if (kind != "rook" && kind != "bishop" && kind != "queen") return false;
    const int dc = (m.from.column > checker.column) - (m.from.column < checker.column);
    const int dr = (m.from.row > checker.row) - (m.from.row < checker.row);
    return m.to == squareIndex{m.from.column + dc, m.from.row + dr};
  });
}

const std::vector<difference> DIFFERENCES{
    {"castling across an attacked square",
     "castling reads no attack board, and the take-back after the commit looks only at the square "
     "the king lands on",
     differenceKind::gameAllows,
     crossesAttackedSquare,
     {.crossedSquareMayBeAttacked = true}},
    {"queen-side castling past an occupied b1 or b8",
     "castling tests only the two squares beside the king",
     differenceKind::gameAllows,
     passesOccupiedKnightSquare,
     {.knightSquareMayBeOccupied = true}},
    {"castling with a rook that has left its corner",
     "castling reads the corner's square code, not the rook's history: a rook that came back, or "
     "the other rook standing there, castles",
     differenceKind::gameAllows,
     usesRookThatMoved,
     {.rookMayHaveMoved = true}},
    {"no en passant",
     "a pawn's diagonal step needs a piece on that very square",
     differenceKind::gameRefuses,
     capturesEnPassant,
     {}},
    {"the king loses the square diagonally behind it when a pawn checks",
     "the answer to a pawn's check removes the king's square on the far side of the checker, as "
     "for a line piece",
     differenceKind::gameRefuses,
     stepsAwayFromCheckingPawn,
     {}},
    {"a pinned piece answers the check",
     "the answer to a check keeps a piece's capture of the checker and its steps between checker "
     "and king whatever pins it; the take-back after the commit refuses the move",
     differenceKind::listedButTakenBack,
     answersTheCheckAlone,
     {}},
    {"in double check the king steps back along a checking line",
     "the attack board ends a ray on the king, so the square behind it counts as safe; the "
     "take-back after the commit refuses the move",
     differenceKind::listedButTakenBack,
     stepsBackAlongACheckingLineInDoubleCheck,
     {}},
    {"no promotion",
     "a pawn on the last row stays a pawn, with no moves",
     differenceKind::otherOutcome,
     promotes,
     {}},
};

castlingRelaxation everyCastlingRelaxation() {
  castlingRelaxation all;
  for (const difference& d : DIFFERENCES) {
    all.crossedSquareMayBeAttacked |= d.relaxes.crossedSquareMayBeAttacked;
    all.knightSquareMayBeOccupied |= d.relaxes.knightSquareMayBeOccupied;
    all.rookMayHaveMoved |= d.relaxes.rookMayHaveMoved;
  }
  return all;
}

bool legalCastlingOfTheGame(const position& p, move m) {
  return isLegal(p, m, everyCastlingRelaxation());
}

}  // namespace

const std::vector<difference>& deliberateDifferences() {
  return DIFFERENCES;
}

const difference* differenceCovering(differenceKind kind, const position& before, move m) {
  for (const difference& d : DIFFERENCES) {
    if (d.kind == kind && d.covers(before, m)) return &d;
  }
  return nullptr;
}

std::string promotedKind(const position& before, move m) {
  return differenceCovering(differenceKind::otherOutcome, before, m) != nullptr ? "pawn" : "queen";
}

}  // namespace oracle
