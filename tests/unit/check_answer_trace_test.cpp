// The trace lines of each answer to a check, in the exact order the rules write them, worked
// out by hand from the position: the part of a drop's trace after the king-safety lines and
// before the board dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/board_fixture.h"

namespace pieces::testing {
namespace {

using textLines = std::vector<std::string>;

constexpr const char* LAST_KING_SAFETY_LINE = "this piece is in check: ";

// The lines after the last king-safety line, up to the blank line that starts the board dump.
textLines answerLines(const boardFixture& game) {
  const textLines trace = game.traceLines();
  std::size_t start = 0;
  for (std::size_t i = 0; i < trace.size(); ++i) {
    if (trace[i].starts_with(LAST_KING_SAFETY_LINE)) start = i + 1;
  }
  textLines answer;
  for (std::size_t i = start; i < trace.size() && !trace[i].empty(); ++i) {
    answer.push_back(trace[i]);
  }
  return answer;
}

struct checkAnswer {
  const char* name;
  drawnBoard board;
  int whiteTurn;  // the side that moves: 0 white, 1 black
  const char* from;
  const char* to;
  textLines expected;
};

void PrintTo(const checkAnswer& answer, std::ostream* out) {
  *out << answer.name;
}

const checkAnswer CHECK_ANSWERS[] = {
    // The knight uncovers the rook on the e-file and checks from c4 itself. The king on e3 may
    // go to f3, d3, e2 (behind it on the file, which the rook's ray does not reach), f2, d4 and
    // f4; e4 and d2 are attacked. Nothing it lists is attacked, so kingmove repeats the list.
    {"double_check",
     {"k . . . r . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . n . . .",  //
      ". . . . . . . .",  //
      ". . . . K . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . R"},
     1,
     "e5",
     "c4",
     {"Double Check", "[(412, 412), (262, 412), (337, 487), (412, 487), (262, 337), (412, 337)]",
      "4", "5", "300", "375", "Move (412, 412) index = 5 5", "Move (262, 412) index = 3 5",
      "Move (337, 487) index = 4 6", "Move (412, 487) index = 5 6", "Move (262, 337) index = 3 4",
      "Move (412, 337) index = 5 4",
      "kingmove [(412, 412), (262, 412), (337, 487), (412, 487), (262, 337), (412, 337)]",
      "[black rook, black knight]", "[]"}},
    // Black answers a knight on f7: the rook and the bishop keep their capture of it, the king
    // keeps g8 and h7, and the pawn, which cannot reach f7, keeps nothing.
    {"knight_check",
     {". . . . . . . k",  //
      ". . . . . . p .",  //
      ". . . . b . . .",  //
      ". . . . N . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . K",  //
      ". . . . . r . ."},
     0,
     "e5",
     "f7",
     {"Single Check", "5 1", "Run", "black rook", "[(412, 112)]", "black bishop", "[(412, 112)]",
      "black king", "[(487, 37), (562, 112)]", "black pawn", "[]", "[]", "[white knight]"}},
    // The rook checks along the first row from h1. The knight on e3 may block on f1 and d1
    // and loses its six other jumps, written in its list's order; the king gives nothing.
    {"line_check",
     {"k . . . . . . r",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . N . . .",  //
      ". . . . . . . .",  //
      ". . K . . . . ."},
     1,
     "h8",
     "h1",
     {"7 7",
      "[(6, 7), (5, 7), (4, 7), (3, 7), (2, 7), (7, 6), (7, 5), (7, 4), (7, 3), (7, 2), (7, 1), "
      "(7, 0)]",
      "right",
      "Attacking Moves [(6, 7), (5, 7), (4, 7), (3, 7)]",
      "white knight moves [(412, 262), (262, 262), (187, 337), (487, 337), (412, 562), "
      "(262, 562), (187, 487), (487, 487)]",
      "move = (412, 262) index = (5, 3)",
      "move = (262, 262) index = (3, 3)",
      "move = (187, 337) index = (2, 4)",
      "move = (487, 337) index = (6, 4)",
      "move = (412, 562) index = (5, 7)",
      "move = (262, 562) index = (3, 7)",
      "move = (187, 487) index = (2, 6)",
      "move = (487, 487) index = (6, 6)",
      "(412, 262)",
      "(262, 262)",
      "(187, 337)",
      "(487, 337)",
      "(187, 487)",
      "(487, 487)",
      "[black rook]",
      "[]"}},
    // The bishop leaves the e-file and bares its king to the rook: the move is taken back. The
    // take-back puts the whole game back as it stood before the drop, checker lists included,
    // so with white to move again and not in check only the two lists follow, both empty.
    {"pin",
     {"k . . . r . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . B . . .",  //
      ". . . . K . . ."},
     0,
     "e2",
     "d3",
     {"pinned white", "[]", "[]"}},
};

class CheckAnswerTrace : public ::testing::TestWithParam<checkAnswer> {};

TEST_P(CheckAnswerTrace, IsWrittenInTheOrderOfTheRules) {
  const checkAnswer& answer = GetParam();
  boardFixture game(answer.board);
  abstractPiece::whiteTurn = answer.whiteTurn;
  game.settle();
  game.clearTrace();
  game.drag(answer.from, answer.to);
  EXPECT_EQ(answerLines(game), answer.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckAnswerTrace, ::testing::ValuesIn(CHECK_ANSWERS),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
}  // namespace pieces::testing
