// The game's drops judged against standard chess, outside the game's deliberate differences.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/board_fixture.h"
#include "tests/support/standard_oracle.h"

namespace pieces::testing {

// What one drop did, as the oracle sees it.
struct dropOutcome {
  bool committed = false;
  bool captured = false;
  bool castled = false;
  // The move gave check, and the side in check has every answer listed and nothing else.
  bool checkAnswered = false;
  // A listed move that was taken back: a landing on an own piece or a move that left the own
  // king attacked.
  bool takenBack = false;
};

// Follows one game with the oracle, from the position its first drop starts from.
class legalityReferee {
 public:
  explicit legalityReferee(oracle::position start = oracle::startingPosition())
      : position_(std::move(start)) {}

  // Everything the oracle finds wrong with one drop of `mover`, lifted from `from` and let go
  // with the pointer on `dropSquare` (none when it named no square), given the rule states
  // before and after and the drop's trace; empty when all is well. Afterwards the oracle
  // follows the position the drop left.
  std::vector<std::string> judge(const ruleState& before, const ruleState& after,
                                 const abstractPiece& mover, squareIndex from,
                                 std::optional<squareIndex> dropSquare,
                                 const std::vector<std::string>& trace);

  const dropOutcome& lastOutcome() const { return outcome_; }
  const oracle::position& current() const { return position_; }

 private:
  void judgeCommit(const ruleState& after, oracle::move m, std::vector<std::string>& problems);
  void judgeRefusal(oracle::move m, std::vector<std::string>& problems) const;
  // With the side to move in check: every answer listed, and nothing listed that is none.
  void judgeAnswers(const ruleState& after, std::vector<std::string>& problems) const;

  oracle::position position_;
  dropOutcome outcome_;
};

}  // namespace pieces::testing
