// The rule state of the game the shell's module-level state holds, as the tests compare it.
#pragma once

#include <vector>

#include "pieces/abstract_piece.h"
#include "tests/support/board_fixture.h"

namespace property {

// Every piece the game created, the captured ones included, in drawing order.
std::vector<const pieces::abstractPiece*> createdPieces();
// The board, every piece created and the rules' shared state.
pieces::testing::ruleState gameState();

}  // namespace property
