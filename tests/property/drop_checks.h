// What must hold after every drop, whatever the pointer did before it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/board_fixture.h"

namespace property {

// Everything wrong with the game after `mover` was let go, given the rule state before it was
// lifted, the state now and the trace lines written since; empty when all is well.
std::vector<std::string> dropProblems(const pieces::testing::ruleState& before,
                                      const pieces::testing::ruleState& after,
                                      const pieces::abstractPiece& mover,
                                      const std::vector<std::string>& trace);

// The parts of the rule state in which the two differ, for a failure message.
std::string differences(const pieces::testing::ruleState& a, const pieces::testing::ruleState& b);

}  // namespace property
