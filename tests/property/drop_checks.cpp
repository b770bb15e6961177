#include "tests/property/drop_checks.h"

#include <algorithm>

#include "pieces/trace.h"
#include "tests/support/rule_invariants.h"
#include "tests/support/trace_dump.h"

namespace property {
namespace {

using pieces::testing::ruleState;

using pieces::testing::DUMP_LINES;
constexpr std::size_t GRID_LINES = 1 + pieces::ROWS;  // an empty line, then the rows
constexpr std::ptrdiff_t DUMP_EMPTY_LINES = 3;

std::string dumpLine(std::size_t index, const ruleState& state) {
  const std::size_t grid = index / GRID_LINES;
  const std::size_t row = index % GRID_LINES;
  if (row == 0) return "";
  if (grid == 0) return pieces::traceValue(state.chessBoard[row - 1]);
  if (grid == 1) return pieces::traceValue(state.whiteAttackBoard[row - 1]);
  return pieces::traceValue(state.blackAttackBoard[row - 1]);
}

// The drop's trace ends in the one 27-line dump of the board and attack boards as they now are;
// no rule line is empty, so its three empty lines are the only ones.
std::string dumpProblem(const std::vector<std::string>& trace, const ruleState& after) {
  if (trace.size() < DUMP_LINES) return "the drop wrote no board dump";
  const auto empty = std::count(trace.begin(), trace.end(), "");
  if (empty != DUMP_EMPTY_LINES)
    return "the drop's trace holds " + std::to_string(empty) + " empty lines";
  const std::size_t start = trace.size() - DUMP_LINES;
  for (std::size_t i = 0; i < DUMP_LINES; ++i) {
    if (trace[start + i] != dumpLine(i, after)) {
      return "dump line " + std::to_string(i + 1) + " reads \"" + trace[start + i] +
             "\" instead of \"" + dumpLine(i, after) + "\"";
    }
  }
  return {};
}

void noteDifference(std::string& text, bool differs, const std::string& what) {
  if (!differs) return;
  if (!text.empty()) text += ", ";
  text += what;
}

}  // namespace

std::string differences(const ruleState& a, const ruleState& b) {
  std::string text;
  noteDifference(text, a.chessBoard != b.chessBoard, "chessBoard");
  noteDifference(text, a.amountOfPieces != b.amountOfPieces, "amountOfPieces");
  noteDifference(text, a.attackingKingWhite != b.attackingKingWhite, "attackingKingWhite");
  noteDifference(text, a.attackingKingBlack != b.attackingKingBlack, "attackingKingBlack");
  noteDifference(text, a.whiteTurn != b.whiteTurn, "whiteTurn");
  noteDifference(text, a.whiteAttackBoard != b.whiteAttackBoard, "whiteAttackBoard");
  noteDifference(text, a.blackAttackBoard != b.blackAttackBoard, "blackAttackBoard");
  for (std::size_t i = 0; i < std::min(a.pieces.size(), b.pieces.size()); ++i) {
    noteDifference(text, a.pieces[i] != b.pieces[i], a.pieces[i].piece->text());
  }
  return text;
}

std::vector<std::string> dropProblems(const ruleState& before, const ruleState& after,
                                      const pieces::abstractPiece& mover,
                                      const std::vector<std::string>& trace) {
  std::vector<std::string> problems = pieces::testing::boardProblems(after.chessBoard);
  if (after.whiteTurn == before.whiteTurn) {
    const ruleState kept = pieces::testing::withoutListOf(after, &mover);
    const ruleState was = pieces::testing::withoutListOf(before, &mover);
    if (kept != was) {
      problems.push_back("a refused or taken-back drop of the " + mover.text() + " changed " +
                         differences(was, kept));
    }
  } else if (after.whiteTurn != before.whiteTurn + 1) {
    problems.push_back("whiteTurn went from " + std::to_string(before.whiteTurn) + " to " +
                       std::to_string(after.whiteTurn));
  } else if (std::string problem = pieces::testing::moverKingProblem(after.chessBoard);
             !problem.empty()) {
    problems.push_back(problem);
  }
  if (std::string problem = dumpProblem(trace, after); !problem.empty()) {
    problems.push_back(problem);
  }
  return problems;
}

}  // namespace property
