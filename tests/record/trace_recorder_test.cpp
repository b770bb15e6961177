// The record built as the trace arrives, in pieces cut anywhere, as the game hands it over.
#include "record/trace_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/record/drawn_games.h"

namespace record::testing {
namespace {

void feedInPieces(traceRecorder& recorder, std::string_view text, std::size_t pieceSize) {
  for (std::size_t at = 0; at < text.size(); at += pieceSize) {
    recorder.takeText(text.substr(at, pieceSize));
  }
}

class InPieces : public ::testing::TestWithParam<std::size_t> {};

TEST_P(InPieces, TheRecordStandsAsTheDumpsReadSoFarShowIt) {
  const drawnTrace trace = traceOf(boardsAfter(FOOLS_MATE));
  // Up to the line before the third dump: two moves shown, the third dump not begun.
  const std::size_t twoMoves = startOfLine(trace.text, trace.dumpLines[2]) - 1;
  traceRecorder recorder;
  feedInPieces(recorder, std::string_view(trace.text).substr(0, twoMoves), GetParam());
  EXPECT_EQ(recorder.record().moves, (std::vector<std::string>{"f3", "e5"}));
  EXPECT_EQ(recorder.record().result, UNFINISHED);
  EXPECT_EQ(recorder.plyCount(), 2);
  EXPECT_TRUE(recorder.whiteToMove());

  feedInPieces(recorder, std::string_view(trace.text).substr(twoMoves), GetParam());
  EXPECT_EQ(recorder.record().moves, (std::vector<std::string>{"f3", "e5", "g4", "Qh4#"}));
  EXPECT_EQ(recorder.record().result, BLACK_WINS);
  EXPECT_EQ(recorder.plyCount(), 4);
  recorder.endOfTrace();
  EXPECT_EQ(recorder.outcome().complaint, "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, InPieces, ::testing::Values(1, 7, 100, 1 << 20));

TEST(TraceRecorder, ALastLineCutShortOfItsNewlineWaitsForTheEndOfTheTrace) {
  std::string text = traceOf(boardsAfter({"e2e4"})).text;
  text.pop_back();  // the dump's last row loses its newline
  traceRecorder recorder;
  recorder.takeText(text);
  EXPECT_EQ(recorder.plyCount(), 0);
  recorder.endOfTrace();
  EXPECT_EQ(recorder.record().moves, (std::vector<std::string>{"e4"}));
}

TEST(TraceRecorder, TheSideToMoveFollowsTheGamePastTheEndOfTheRecord) {
  // White castles through the square the knight on e3 watches: the record ends before it, and
  // each board change after it is one more move of the game. A refused drop changes nothing.
  std::vector<pieceGrid> boards =
      boardsAfter({"g1f3", "g8h6", "g2g3", "h6g4", "f1g2", "g4e3", "e1g1h1f1", "b8c6", "d2d3"});
  boards.insert(boards.end() - 1, boards[boards.size() - 2]);
  const struct {
    std::size_t boardsShown;
    bool whiteToMove;
  } cases[] = {{6, true}, {7, false}, {8, true}, {9, true}, {10, false}};
  for (const auto& c : cases) {
    traceRecorder recorder;
    recorder.takeText(traceOf({boards.begin(), boards.begin() + c.boardsShown}).text);
    EXPECT_EQ(recorder.whiteToMove(), c.whiteToMove) << c.boardsShown;
    EXPECT_EQ(recorder.plyCount(), 6) << c.boardsShown;
    EXPECT_EQ(!recorder.record().closingComment.empty(), c.boardsShown > 6) << c.boardsShown;
  }
}

}  // namespace
}  // namespace record::testing
