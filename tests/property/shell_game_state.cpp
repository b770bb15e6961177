#include "tests/property/shell_game_state.h"

#include "shell/game_state.h"

namespace property {

std::vector<const pieces::abstractPiece*> createdPieces() {
  std::vector<const pieces::abstractPiece*> created(shell::bbackrank.begin(),
                                                    shell::bbackrank.end());
  for (const auto& [name, pawn] : shell::bpawns) created.push_back(pawn.get());
  created.insert(created.end(), shell::wbackrank.begin(), shell::wbackrank.end());
  for (const auto& [name, pawn] : shell::wpawns) created.push_back(pawn.get());
  return created;
}

pieces::testing::ruleState gameState() {
  return pieces::testing::stateOf(shell::chessBoard, createdPieces());
}

}  // namespace property
