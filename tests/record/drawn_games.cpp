#include "tests/record/drawn_games.h"

#include <algorithm>
#include <sstream>

#include "pieces/trace.h"
#include "tests/support/standard_oracle.h"

namespace record::testing {
namespace {

using standard::EMPTY;

// What the rules write before a dump: not one of these lines is part of it.
constexpr std::array<std::string_view, 4> RULE_LINES{"valid move", "[(337, 338), (337, 413)]",
                                                     "True", "[]"};

}  // namespace

std::vector<pieceGrid> boardsAfter(const std::vector<std::string_view>& moves) {
  std::vector<pieceGrid> boards;
  pieceGrid board = gridOf(STARTING_BOARD);
  for (std::string_view move : moves) {
    for (std::size_t at = 0; at + 4 <= move.size(); at += 4) {
      const square from = squareNamed(move.substr(at, 2));
      const square to = squareNamed(move.substr(at + 2, 2));
      board[to.row][to.column] = board[from.row][from.column];
      board[from.row][from.column] = EMPTY;
    }
    boards.push_back(board);
  }
  return boards;
}

drawnTrace traceOf(const std::vector<pieceGrid>& boards) {
  std::ostringstream text;
  pieces::setTraceStream(&text);
  drawnTrace trace;
  long lines = 0;
  for (const pieceGrid& board : boards) {
    for (std::string_view line : RULE_LINES) text << line << '\n';
    lines += static_cast<long>(RULE_LINES.size());
    trace.dumpLines.push_back(lines + 1);
    pieces::traceBoardDump(oracle::codesOf(board), {}, {});
    const std::string written = text.str();
    lines = static_cast<long>(std::count(written.begin(), written.end(), '\n'));
  }
  pieces::setTraceStream(nullptr);
  trace.text = text.str();
  return trace;
}

std::size_t startOfLine(const std::string& text, long line) {
  std::size_t at = 0;
  for (long passed = 1; passed < line; ++passed) at = text.find('\n', at) + 1;
  return at;
}

}  // namespace record::testing
