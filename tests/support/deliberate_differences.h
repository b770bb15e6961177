// Every way in which the game's rules knowingly differ from standard chess, in one list, so that
// the legality checks of random play excuse these and nothing else.
#pragma once

#include <string>
#include <vector>

#include "tests/support/standard_oracle.h"

namespace oracle {

enum class differenceKind {
  // Standard chess forbids the move; the game lets it stand.
  gameAllows,
  // Standard chess allows the move; the game never lists it.
  gameRefuses,
  // A side in check has the move listed although it is no answer; trying it takes it back.
  listedButTakenBack,
  // The same move leaves something else on the board.
  otherOutcome,
};

struct difference {
  const char* name;
  const char* reason;
  differenceKind kind;
  // Whether the move, in the position before it, falls under the difference.
  bool (*covers)(const position& before, move m);
  // For castling: the conditions of standard castling that the game does not test.
  castlingRelaxation relaxes;
};

const std::vector<difference>& deliberateDifferences();

// The first listed difference of the kind that covers the move, or null. Castling differences
// cover a castling that is legal once every listed castling condition is dropped and that
// breaks this one's.
const difference* differenceCovering(differenceKind kind, const position& before, move m);

// What a pawn reaching the last row becomes in the game.
std::string promotedKind(const position& before, move m);

}  // namespace oracle
