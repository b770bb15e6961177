// The move a change between two boards shows, and the changes that are no move at all.
#include "record/board_change.h"

#include <gtest/gtest.h>

#include "tests/record/drawn_games.h"

namespace record::testing {
namespace {

struct changeCase {
  const char* name;
  drawnBoard before;
  drawnBoard after;
  bool white;
  std::optional<chessMove> expected;
};

void PrintTo(const changeCase& c, std::ostream* out) {
  *out << c.name;
}

constexpr drawnBoard READY{
    "r . . . k . . r",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . p P . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "R . . . K . . R",  //
};

chessMove plain(const char* from, const char* to) {
  return {squareNamed(from), squareNamed(to)};
}

const changeCase CHANGE_CASES[] = {
    {"plain_move",
     READY,
     {
         "r . . . k . . r",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . p P . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         "R . . . . K . R",  //
     },
     true,
     plain("e1", "f1")},
    {"capture",
     READY,
     {
         "R . . . k . . r",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . p P . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . K . . R",  //
     },
     true,
     plain("a1", "a8")},
    {"white_castles_king_side",
     READY,
     {
         "r . . . k . . r",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . p P . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         "R . . . . R K .",  //
     },
     true,
     chessMove{squareNamed("e1"), squareNamed("g1"), true}},
    {"black_castles_queen_side",
     READY,
     {
         ". . k r . . . r",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . p P . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         "R . . . K . . R",  //
     },
     false,
     chessMove{squareNamed("e8"), squareNamed("c8"), true}},
    {"en_passant",
     READY,
     {
         "r . . . k . . r",  //
         ". . . . . . . .",  //
         ". . . P . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         "R . . . K . . R",  //
     },
     true,
     chessMove{squareNamed("e5"), squareNamed("d6"), false, true}},
    {"the_other_side_moving",
     READY,
     {
         "r . . . . k . r",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . p P . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         "R . . . K . . R",  //
     },
     true,
     std::nullopt},
    {"two_pieces_moving",
     READY,
     {
         "r . . . k . . r",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . p P . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". R . . . K . R",  //
     },
     true,
     std::nullopt},
    {"a_piece_changing_kind",
     READY,
     {
         "r . . . k . . r",  //
         ". . . . . . . .",  //
         ". . . . Q . . .",  //
         ". . . p . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         "R . . . K . . R",  //
     },
     true,
     std::nullopt},
    {"a_piece_vanishing",
     READY,
     {
         "r . . . k . . r",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . P . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         "R . . . K . . R",  //
     },
     true,
     std::nullopt},
    {"landing_on_its_own_piece",
     READY,
     {
         "r . . . k . . r",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . p P . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . R . . R",  //
     },
     true,
     std::nullopt},
    {"king_two_columns_without_its_rook",
     READY,
     {
         "r . . . k . . r",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . p P . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         ". . . . . . . .",  //
         "R . . . . . K R",  //
     },
     true,
     plain("e1", "g1")},
};

class BoardChange : public ::testing::TestWithParam<changeCase> {};

TEST_P(BoardChange, ShowsTheMoveOfTheSideOrNone) {
  const changeCase& c = GetParam();
  EXPECT_EQ(moveBetween(gridOf(c.before), gridOf(c.after), c.white), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, BoardChange, ::testing::ValuesIn(CHANGE_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(BoardChange, NoChangeIsNoMove) {
  EXPECT_EQ(moveBetween(gridOf(READY), gridOf(READY), true), std::nullopt);
}

}  // namespace
}  // namespace record::testing
