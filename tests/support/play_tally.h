// What a run of random play did, and the least it must have done to count as play.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/legality_checks.h"

namespace pieces::testing {

struct playTally {
  unsigned long drops = 0;
  unsigned long moves = 0;
  unsigned long captures = 0;
  unsigned long checksAnswered = 0;
  unsigned long castlings = 0;
  unsigned long takeBacks = 0;

  void add(const dropOutcome& outcome);
};

// The least of each count per block of drops; a run is held to them for each whole block played.
struct tallyBounds {
  unsigned long dropsPerBlock;
  playTally leastPerBlock;
};

// Each count that falls short of its bound, as a sentence; empty when the run really played.
std::vector<std::string> shortfalls(const playTally& tally, const tallyBounds& bounds);

std::ostream& operator<<(std::ostream& out, const playTally& tally);

}  // namespace pieces::testing
