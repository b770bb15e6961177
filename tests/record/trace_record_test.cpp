// Whole traces, as the game writes them, turned into records; and the traces that are not sound.
#include <gtest/gtest.h>

#include <sstream>

#include "record/game_record.h"
#include "tests/record/drawn_games.h"

namespace record::testing {
namespace {

constexpr const char* ROSTER_OPEN =
    "[Event \"?\"]\n"
    "[Site \"?\"]\n"
    "[Date \"????.??.??\"]\n"
    "[Round \"?\"]\n"
    "[White \"?\"]\n"
    "[Black \"?\"]\n";
constexpr int BAD_STATUS = 2;
constexpr std::size_t WIDEST_LINE = 80;

std::string pgnOf(const std::string& result, const std::string& moveText) {
  return std::string(ROSTER_OPEN) + "[Result \"" + result + "\"]\n\n" + moveText + "\n\n";
}

recordOutcome recorded(const std::string& trace) {
  std::stringbuf input(trace);
  return recordTrace(input);
}

// Every board of the trace twice over, the second time as after a refused drop.
std::vector<pieceGrid> withRefusedDrops(const std::vector<pieceGrid>& boards) {
  std::vector<pieceGrid> doubled;
  for (const pieceGrid& board : boards) doubled.insert(doubled.end(), {board, board});
  return doubled;
}

TEST(TraceRecord, FoolsMateEndsInMateAndTheResultTheRulesGive) {
  const recordOutcome outcome = recorded(traceOf(boardsAfter(FOOLS_MATE)).text);
  EXPECT_EQ(outcome.pgn, pgnOf("0-1", "1. f3 e5 2. g4 Qh4# 0-1"));
  EXPECT_EQ(outcome.complaint, "");
  EXPECT_EQ(outcome.status, RECORDED);
}

// The move text as one line, whatever its wrapping.
std::string moveTextOf(const std::string& pgn) {
  std::istringstream lines(pgn);
  std::string moveText;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != '[') moveText += (moveText.empty() ? "" : " ") + line;
  }
  return moveText;
}

TEST(TraceRecord, TheShortestStalemateIsADraw) {
  const recordOutcome outcome = recorded(
      traceOf(boardsAfter({
                  "e2e3", "a7a5", "d1h5", "a8a6", "h5a5", "h7h5", "h2h4", "a6h6", "a5c7", "f7f6",
                  "c7d7", "e8f7", "d7b7", "d8d3", "b7b8", "d3h7", "b8c8", "f7g6", "c8e6",
              }))
          .text);
  EXPECT_TRUE(outcome.pgn.find("[Result \"1/2-1/2\"]\n") != std::string::npos) << outcome.pgn;
  EXPECT_EQ(moveTextOf(outcome.pgn),
            "1. e3 a5 2. Qh5 Ra6 3. Qxa5 h5 4. h4 Rah6 5. Qxc7 f6 6. Qxd7+ Kf7 7. Qxb7 Qd3 8. "
            "Qxb8 Qh7 9. Qxc8 Kg6 10. Qe6 1/2-1/2");
}

TEST(TraceRecord, RefusedDropsAndTakeBacksLeaveNothingInTheRecord) {
  // The first drop is refused: the board stands as at the start.
  std::vector<pieceGrid> boards{gridOf(STARTING_BOARD)};
  for (const pieceGrid& board : withRefusedDrops(boardsAfter({"e2e4", "e7e5", "g1f3"}))) {
    boards.push_back(board);
  }
  EXPECT_EQ(recorded(traceOf(boards).text).pgn, pgnOf("*", "1. e4 e5 2. Nf3 *"));
}

TEST(TraceRecord, BothCastlingsOfBothSidesInOneGame) {
  const recordOutcome outcome = recorded(traceOf(boardsAfter({
                                                     "e2e4",
                                                     "e7e5",
                                                     "g1f3",
                                                     "b8c6",
                                                     "f1c4",
                                                     "d7d6",
                                                     "e1g1h1f1",
                                                     "c8e6",
                                                     "d2d3",
                                                     "d8d7",
                                                     "b1c3",
                                                     "e8c8a8d8",
                                                 }))
                                             .text);
  EXPECT_EQ(outcome.pgn, pgnOf("*",
                               "1. e4 e5 2. Nf3 Nc6 3. Bc4 d6 4. O-O Be6 5. d3 Qd7 6. Nc3 "
                               "O-O-O *"));
}

TEST(TraceRecord, MoveTextWrapsWithinEightyColumns) {
  std::vector<std::string_view> shuffle;
  for (int round = 0; round < 30; ++round) {
    shuffle.insert(shuffle.end(), {"g1f3", "g8f6", "f3g1", "f6g8"});
  }
  const std::string pgn = recorded(traceOf(boardsAfter(shuffle)).text).pgn;
  std::istringstream lines(pgn);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), WIDEST_LINE) << line;
  const std::string moveText = moveTextOf(pgn);
  EXPECT_TRUE(moveText.starts_with("1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 ")) << moveText;
  EXPECT_TRUE(moveText.ends_with(" 60. Ng1 Ng8 *")) << moveText;
  EXPECT_GT(std::count(pgn.begin(), pgn.end(), '\n'), 10);
}

TEST(TraceRecord, AMoveStandardChessRefusesEndsTheRecordWithAComment) {
  // The knight on e3 watches f1, which the king crosses; the game castles all the same.
  const recordOutcome outcome = recorded(traceOf(boardsAfter({
                                                     "g1f3",
                                                     "g8h6",
                                                     "g2g3",
                                                     "h6g4",
                                                     "f1g2",
                                                     "g4e3",
                                                     "e1g1h1f1",
                                                     "b8c6",
                                                 }))
                                             .text);
  EXPECT_EQ(outcome.pgn,
            pgnOf("*",
                  "1. Nf3 Nh6 2. g3 Ng4 3. Bg2 Ne3 {e1-g1 castles through an attacked square,\n"
                  "which standard chess does not allow; the record ends here} *"));
  EXPECT_EQ(outcome.complaint, "");
  EXPECT_EQ(outcome.status, RECORDED);
}

struct refusedCastlingCase {
  const char* name;
  std::vector<std::string_view> moves;  // the last one castles
  const char* recorded;                 // the moves before it
  const char* reason;
};

void PrintTo(const refusedCastlingCase& c, std::ostream* out) {
  *out << c.name;
}

const refusedCastlingCase REFUSED_CASTLING_CASES[] = {
    // The bishop takes the rook on h1; the rook from a1 comes round to take it back there.
    {"rook_taken_on_its_corner_and_another_rook_there",
     {"g2g4", "b7b6", "g1f3", "c8b7", "f3d4", "b7h1", "h2h4", "a7a6", "a2a4", "a6a5", "a1a3",
      "e7e6", "a3h3", "b8c6", "h3h1", "g8e7", "f1g2", "e7g6", "e1g1h1f1"},
     "1. g4 b6 2. Nf3 Bb7 3. Nd4 Bxh1 4. h4 a6 5. a4 a5 6. Ra3 e6 7. Rh3 Nc6 8. Rxh1 Nge7 9. Bg2 "
     "Ng6",
     "castles with a king or rook that has moved"},
    // The path to g1 is clear and unwatched, but the bishop on b4 checks the king.
    {"king_in_check_with_a_clear_path",
     {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "d2d4", "c5b4", "e1g1h1f1"},
     "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. d4 Bb4+",
     "castles out of check"},
};

class RefusedCastling : public ::testing::TestWithParam<refusedCastlingCase> {};

TEST_P(RefusedCastling, EndsTheRecordWithTheReasonInsteadOfTheCastling) {
  const refusedCastlingCase& c = GetParam();
  const recordOutcome outcome = recorded(traceOf(boardsAfter(c.moves)).text);
  EXPECT_EQ(moveTextOf(outcome.pgn), std::string(c.recorded) + " {e1-g1 " + c.reason +
                                         ", which standard chess does not allow; the record "
                                         "ends here} *");
  EXPECT_EQ(outcome.status, RECORDED);
}

INSTANTIATE_TEST_SUITE_P(Traces, RefusedCastling, ::testing::ValuesIn(REFUSED_CASTLING_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TraceRecord, ATraceWithoutADumpGivesNoRecord) {
  for (const std::string trace : {"", "valid move\n[]\n", "[0, 0, 0, 0, 0, 0, 0, 0]\n"}) {
    const recordOutcome outcome = recorded(trace);
    EXPECT_EQ(outcome.pgn, "") << trace;
    EXPECT_EQ(outcome.complaint, "the trace holds no board dump");
    EXPECT_EQ(outcome.status, BAD_STATUS);
  }
}

struct cutCase {
  const char* name;
  long linesKept;       // of the last dump
  long charactersKept;  // of the line after those
};

void PrintTo(const cutCase& c, std::ostream* out) {
  *out << c.name;
}

const cutCase CUT_CASES[] = {
    {"after_its_empty_line", 1, 0},      {"inside_the_first_board_row", 1, 9},
    {"after_some_board_rows", 5, 0},     {"inside_a_board_row", 5, 12},
    {"inside_the_attack_counts", 20, 4}, {"before_its_last_row", 26, 0},
};

class CutShort : public ::testing::TestWithParam<cutCase> {};

TEST_P(CutShort, TheMovesBeforeTheLastDumpAreKept) {
  const drawnTrace trace = traceOf(boardsAfter({"e2e4", "e7e5", "g1f3"}));
  const long start = trace.dumpLines.back();
  const std::size_t end = startOfLine(trace.text, start + GetParam().linesKept);
  const recordOutcome outcome =
      recorded(trace.text.substr(0, end + static_cast<std::size_t>(GetParam().charactersKept)));
  EXPECT_EQ(outcome.pgn, pgnOf("*", "1. e4 e5 *"));
  EXPECT_EQ(outcome.complaint,
            "line " + std::to_string(start) + ": the last board dump is incomplete");
  EXPECT_EQ(outcome.status, BAD_STATUS);
}

INSTANTIATE_TEST_SUITE_P(Traces, CutShort, ::testing::ValuesIn(CUT_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

struct noMoveCase {
  const char* name;
  std::vector<std::string_view> moves;
  std::size_t changeAt;  // the move that is none
  const char* recorded;
  const char* side;
};

void PrintTo(const noMoveCase& c, std::ostream* out) {
  *out << c.name;
}

const noMoveCase NO_MOVE_CASES[] = {
    {"two_pieces_at_once", {"e2e4", "e7e5", "g1f3b1c3", "b8c6"}, 2, "1. e4 e5 *", "white"},
    {"the_side_not_to_move", {"e2e4", "d2d4"}, 1, "1. e4 *", "black"},
};

class NoMove : public ::testing::TestWithParam<noMoveCase> {};

TEST_P(NoMove, TheRecordStopsBeforeItAndTheComplaintNamesTheLineOfItsDump) {
  const noMoveCase& c = GetParam();
  const drawnTrace trace = traceOf(boardsAfter(c.moves));
  const recordOutcome outcome = recorded(trace.text);
  EXPECT_EQ(outcome.pgn, pgnOf("*", c.recorded));
  EXPECT_EQ(outcome.complaint, "line " + std::to_string(trace.dumpLines[c.changeAt]) +
                                   ": this board is not one move of " + c.side +
                                   " from the one before");
  EXPECT_EQ(outcome.status, BAD_STATUS);
}

INSTANTIATE_TEST_SUITE_P(Traces, NoMove, ::testing::ValuesIn(NO_MOVE_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TraceRecord, ADumpBrokenInTheMiddleOfTheTraceIsMalformed) {
  drawnTrace trace = traceOf(boardsAfter({"e2e4", "e7e5", "g1f3", "b8c6"}));
  // The third dump's first attack row loses its last count.
  const std::size_t at = startOfLine(trace.text, trace.dumpLines[2] + 10);
  trace.text.replace(trace.text.find(']', at) - 3, 3, "");
  const recordOutcome outcome = recorded(trace.text);
  EXPECT_EQ(outcome.pgn, pgnOf("*", "1. e4 e5 *"));
  EXPECT_EQ(outcome.complaint, "line " + std::to_string(trace.dumpLines[2]) +
                                   ": the board dump starting here is malformed");
  EXPECT_EQ(outcome.status, BAD_STATUS);
}

TEST(TraceRecord, WindowsLineEndsReadAsTheTraceWasWritten) {
  std::string trace = traceOf(boardsAfter({"e2e4", "e7e5"})).text;
  for (std::size_t at = trace.find('\n'); at != std::string::npos; at = trace.find('\n', at + 2)) {
    trace.insert(at, "\r");
  }
  EXPECT_EQ(recorded(trace).pgn, pgnOf("*", "1. e4 e5 *"));
}

TEST(TraceRecord, LinesThatOnlyLookLikeBoardRowsAreNoDump) {
  const std::string impostors =
      "\n[0, 0, 0, 0, 'wking', 0, 0]\n\n['wking']\n\n['wkin', 0, 0, 0, 0, 0, 0, 0]\n";
  const drawnTrace trace = traceOf(boardsAfter({"e2e4"}));
  EXPECT_EQ(recorded(impostors + trace.text).pgn, pgnOf("*", "1. e4 *"));
}

}  // namespace
}  // namespace record::testing
