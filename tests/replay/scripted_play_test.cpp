#include "replay/scripted_play.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pieces/abstract_piece.h"
#include "pieces/trace.h"
#include "replay/headless_game.h"
#include "replay/script_runner.h"
#include "shell/event_steps.h"
#include "shell/game_state.h"
#include "shell/stand_in_input.h"
#include "tests/support/trace_dump.h"

namespace replay {
namespace {

using pieces::abstractPiece;

using pieces::testing::DUMP_LINES;
constexpr std::array<std::size_t, 3> DUMP_SEPARATORS{0, 9, 18};
constexpr double HALF_PIECE = 37.5;

// Rows top to bottom, as a player sees the board; upper case white, '.' empty.
using drawnBoard = std::array<std::string_view, pieces::ROWS>;

constexpr drawnBoard START{
    "rnbqkbnr",  //
    "pppppppp",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "PPPPPPPP",  //
    "RNBQKBNR",  //
};
constexpr drawnBoard AFTER_E4{
    "rnbqkbnr",  //
    "pppppppp",  //
    "........",  //
    "........",  //
    "....P...",  //
    "........",  //
    "PPPP.PPP",  //
    "RNBQKBNR",  //
};
constexpr drawnBoard AFTER_E4_E5{
    "rnbqkbnr",  //
    "pppp.ppp",  //
    "........",  //
    "....p...",  //
    "....P...",  //
    "........",  //
    "PPPP.PPP",  //
    "RNBQKBNR",  //
};
constexpr drawnBoard AFTER_NA3{
    "rnbqkbnr",  //
    "pppppppp",  //
    "........",  //
    "........",  //
    "........",  //
    "N.......",  //
    "PPPPPPPP",  //
    "R.BQKBNR",  //
};

// The board rows of a dump as the trace writes them.
std::vector<std::string> boardLines(const drawnBoard& board) {
  const std::map<char, std::string> kinds{{'k', "king"},   {'q', "queen"},  {'r', "rook"},
                                          {'b', "bishop"}, {'n', "knight"}, {'p', "pawn"}};
  std::vector<std::string> lines;
  for (std::string_view row : board) {
    std::string line = "[";
    for (char square : row) {
      if (line.size() > 1) line += ", ";
      const char lower = static_cast<char>(std::tolower(square));
      line += square == '.'
                  ? "0"
                  : "'" + std::string(1, lower == square ? 'b' : 'w') + kinds.at(lower) + "'";
    }
    lines.push_back(line + "]");
  }
  return lines;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every 27-line board dump of the trace, each checked for its three empty separator lines.
std::vector<std::vector<std::string>> dumpsOf(const std::string& trace) {
  const std::vector<std::string> lines = linesOf(trace);
  std::vector<std::vector<std::string>> dumps;
  for (std::size_t start = 0; start + DUMP_LINES <= lines.size(); ++start) {
    const auto isDump = [&] {
      for (std::size_t offset : DUMP_SEPARATORS) {
        if (!lines[start + offset].empty()) return false;
      }
      return lines[start + 1].starts_with("['");
    };
    if (!isDump()) continue;
    dumps.emplace_back(lines.begin() + static_cast<long>(start),
                       lines.begin() + static_cast<long>(start + DUMP_LINES));
    start += DUMP_LINES - 1;
  }
  return dumps;
}

std::vector<std::string> boardPart(const std::vector<std::string>& dump) {
  return {dump.begin() + 1, dump.begin() + 1 + pieces::ROWS};
}

class traceCapture {
 public:
  traceCapture() { pieces::setTraceStream(&trace_); }
  ~traceCapture() { pieces::setTraceStream(nullptr); }
  std::string text() const {
    pieces::handOverTrace();
    return trace_.str();
  }

 private:
  std::ostringstream trace_;
};

std::string replayed(const std::string& script) {
  const traceCapture trace;
  std::stringbuf in(script);
  std::ostringstream errors;
  EXPECT_EQ(runScript(in, errors), SCRIPT_PLAYED);
  EXPECT_EQ(errors.str(), "");
  return trace.text();
}

TEST(ScriptedPlay, AnOpeningWritesOneDumpPerDrop) {
  const auto dumps = dumpsOf(replayed("drag e2 e4\ndrag e7 e5\n"));
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(boardPart(dumps[0]), boardLines(AFTER_E4));
  EXPECT_EQ(boardPart(dumps[1]), boardLines(AFTER_E4_E5));
}

TEST(ScriptedPlay, ARefusedDropKeepsTheSideToMove) {
  // The pawn cannot go three squares; black's pawn then does not answer to the pointer.
  const auto dumps = dumpsOf(replayed("drag e2 e5\ndrag e7 e5\ndrag e2 e4\n"));
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(boardPart(dumps[0]), boardLines(START));
  EXPECT_EQ(boardPart(dumps[1]), boardLines(AFTER_E4));
}

TEST(ScriptedPlay, ADropAfterAnEdgeWarpLandsWhereTheWarpPutThePointer) {
  // The knight is let go at x = 0, which names no square; the game has pushed the pointer
  // back to x = 25 by then, and the warp's own motion was the last one read: a3.
  const auto dumps =
      dumpsOf(replayed("down 112 562\nmove 110 560\nmove 0 420\n"
                       "up 0 420\nmove 40 420\n"));
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(boardPart(dumps[0]), boardLines(AFTER_NA3));
}

struct edgeCase {
  platform::point margin;
  platform::point warpedTo;
};

constexpr edgeCase EDGE_CASES[] = {
    {{595, 300}, {570, 300}}, {{5, 300}, {30, 300}}, {{300, 595}, {300, 570}},
    {{300, 5}, {300, 30}},    {{590, 5}, {565, 30}},  // the corner warps twice
};
constexpr platform::point ON_PAWN_E2{337, 480};

TEST(ScriptedPlay, AMotionInTheEdgeMarginWarpsThePointerClearOfTheMargin) {
  for (const auto& [margin, warpedTo] : EDGE_CASES) {
    const headlessGame game;
    const traceCapture trace;
    scriptedPlay player;
    player.press({337, 487});
    player.moveTo(ON_PAWN_E2);  // picks up the e2 pawn
    player.moveTo(margin);
    EXPECT_EQ(player.pointer(), warpedTo) << margin.x << "," << margin.y;
    EXPECT_EQ(shell::mouseLocation, warpedTo);
    ASSERT_EQ(abstractPiece::pieceSelected.size(), 1u);
    EXPECT_EQ(abstractPiece::pieceSelected.front()->x, warpedTo.x - HALF_PIECE);
    EXPECT_EQ(abstractPiece::pieceSelected.front()->y, warpedTo.y - HALF_PIECE);
  }
}

// Event by event, as the window delivers them: the motion into the margin and then the one
// its warp is owed. Where the piece ends up cannot tell whether it heard the first.
TEST(ScriptedPlay, AMotionInTheEdgeMarginGoesUnheardThePiecesHearOnlyTheWarp) {
  constexpr platform::event MOTION{platform::eventKind::mouseMotion};
  for (const auto& [margin, warpedTo] : EDGE_CASES) {
    const headlessGame game;
    const traceCapture trace;
    shell::standInInput input;
    input.setButton(true);
    input.setPointer(ON_PAWN_E2);
    shell::handleGameEvent(MOTION, input);
    ASSERT_EQ(abstractPiece::pieceSelected.size(), 1u);
    const abstractPiece& pawn = *abstractPiece::pieceSelected.front();

    input.setPointer(margin);
    shell::handleGameEvent(MOTION, input);
    SCOPED_TRACE(std::to_string(margin.x) + "," + std::to_string(margin.y));
    EXPECT_EQ(shell::mouseLocation, margin);
    EXPECT_EQ(pawn.x, ON_PAWN_E2.x - HALF_PIECE);
    EXPECT_EQ(pawn.y, ON_PAWN_E2.y - HALF_PIECE);

    while (input.takeWarpMotion()) shell::handleGameEvent(MOTION, input);
    EXPECT_EQ(pawn.x, warpedTo.x - HALF_PIECE);
    EXPECT_EQ(pawn.y, warpedTo.y - HALF_PIECE);
  }
}

TEST(ScriptedPlay, WithTheButtonUpTheMarginDoesNothing) {
  const headlessGame game;
  const traceCapture trace;
  scriptedPlay player;
  player.moveTo({595, 487});  // over the h2 pawn
  EXPECT_EQ(player.pointer(), (platform::point{595, 487}));
  EXPECT_TRUE(abstractPiece::pieceSelected.empty());
  EXPECT_EQ(trace.text(), "");
}

}  // namespace
}  // namespace replay
