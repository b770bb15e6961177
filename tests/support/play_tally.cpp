#include "tests/support/play_tally.h"

namespace pieces::testing {
namespace {

void demand(std::vector<std::string>& found, const char* what, unsigned long count,
            unsigned long least) {
  if (count < least) {
    found.push_back(std::string("only ") + std::to_string(count) + " " + what + ", fewer than " +
                    std::to_string(least));
  }
}

}  // namespace

void playTally::add(const dropOutcome& outcome) {
  ++drops;
  moves += outcome.committed;
  captures += outcome.captured;
  checksAnswered += outcome.checkAnswered;
  castlings += outcome.castled;
  takeBacks += outcome.takenBack;
}

std::vector<std::string> shortfalls(const playTally& tally, const tallyBounds& bounds) {
  // In proportion to the drops played, a block begun included, rounded down.
  const auto least = [&](unsigned long perBlock) {
    return perBlock * tally.drops / bounds.dropsPerBlock;
  };
  const playTally& block = bounds.leastPerBlock;
  std::vector<std::string> found;
  demand(found, "moves committed", tally.moves, least(block.moves));
  demand(found, "captures", tally.captures, least(block.captures));
  demand(found, "checks answered", tally.checksAnswered, least(block.checksAnswered));
  demand(found, "castlings", tally.castlings, least(block.castlings));
  demand(found, "listed moves taken back", tally.takeBacks, least(block.takeBacks));
  return found;
}

std::ostream& operator<<(std::ostream& out, const playTally& tally) {
  return out << tally.drops << " drops, " << tally.moves << " moves, " << tally.captures
             << " captures, " << tally.checksAnswered << " checks answered, " << tally.castlings
             << " castlings, " << tally.takeBacks << " listed moves taken back";
}

}  // namespace pieces::testing
