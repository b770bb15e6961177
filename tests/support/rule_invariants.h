// Checks that hold after every drop, whatever the players did: for random play.
#pragma once

#include <string>
#include <vector>

#include "pieces/abstract_piece.h"

namespace pieces::testing {

// What is wrong with the board and the registry; empty when all is well:
// every occupied cell holds exactly one registered piece of that code, at rest, and
// every registered piece stands on its own cell; both kings are still on the board.
std::vector<std::string> boardProblems(const boardGrid& chessBoard);

// The problem when the king of the side that has just moved is attacked; empty otherwise.
std::string moverKingProblem(const boardGrid& chessBoard);

}  // namespace pieces::testing
