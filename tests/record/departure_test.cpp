// The comment that ends a record at a move the game allowed and standard chess does not.
#include "record/departure.h"

#include <gtest/gtest.h>

#include "tests/record/drawn_games.h"

namespace record::testing {
namespace {

constexpr drawnBoard BISHOP_EYES_F1{
    ". . . . k . . .",  //
    ". . . . . . . .",  //
    "b . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "R . . . K . . R",  //
};
constexpr drawnBoard ROOK_ON_THE_KINGS_FILE{
    ". . . . r . k .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "R N . . K . . R",  //
};
constexpr drawnBoard ROOK_ON_G_FILE{
    ". . . . k . r .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "R N . . K . . R",  //
};
constexpr drawnBoard PINNED_KNIGHT{
    ". . . . k . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . b . . .",  //
    ". . . . . . . .",  //
    ". . N . . . . .",  //
    ". . . . . . . .",  //
    "K . . . . . . .",  //
};
constexpr drawnBoard PAWN_BEFORE_THE_LAST_ROW{
    "k . . . . . . .",  //
    ". . . . P . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . P . . .",  //
    ". . . . . . . .",  //
    "R . . . K . . .",  //
};

struct departureCase {
  const char* name;
  drawnBoard board;
  bool whiteToMove;
  const char* from;
  const char* to;
  bool castling;
  const char* expected;  // the comment up to its fixed ending
};

void PrintTo(const departureCase& c, std::ostream* out) {
  *out << c.name;
}

const departureCase DEPARTURE_CASES[] = {
    {"castling_through_an_attacked_square", BISHOP_EYES_F1, true, "e1", "g1", true,
     "e1-g1 castles through an attacked square"},
    {"castling_out_of_check", ROOK_ON_THE_KINGS_FILE, true, "e1", "g1", true,
     "e1-g1 castles out of check"},
    {"castling_into_check", ROOK_ON_G_FILE, true, "e1", "g1", true, "e1-g1 castles into check"},
    {"castling_across_the_b_file", ROOK_ON_G_FILE, true, "e1", "c1", true,
     "e1-c1 castles across an occupied square"},
    {"leaving_the_king_in_check", ROOK_ON_THE_KINGS_FILE, true, "b1", "c3", false,
     "b1-c3 leaves its king in check"},
    {"king_onto_an_attacked_square", ROOK_ON_THE_KINGS_FILE, true, "e1", "e2", false,
     "e1-e2 moves its king onto an attacked square"},
    {"pinned_piece_moving_away", PINNED_KNIGHT, true, "c3", "e4", false,
     "c3-e4 exposes its king to check"},
    {"pawn_reaching_the_last_row", PAWN_BEFORE_THE_LAST_ROW, true, "e7", "e8", false,
     "e7-e8 reaches the last row without promoting"},
    {"pawn_two_squares_off_its_first_row", PAWN_BEFORE_THE_LAST_ROW, true, "e3", "e5", false,
     "e3-e5 is no move a pawn can make from there"},
    {"rook_capturing_across_the_board", ROOK_ON_G_FILE, true, "a1", "g8", false,
     "a1xg8 is no move a rook can make from there"},
};

class Departure : public ::testing::TestWithParam<departureCase> {};

TEST_P(Departure, NamesTheMoveAndWhyStandardChessRefusesIt) {
  const departureCase& c = GetParam();
  const position game = drawnPosition(c.board, c.whiteToMove);
  EXPECT_EQ(
      departureComment(game, {squareNamed(c.from), squareNamed(c.to), c.castling}),
      std::string(c.expected) + ", which standard chess does not allow; the record ends here");
}

INSTANTIATE_TEST_SUITE_P(Moves, Departure, ::testing::ValuesIn(DEPARTURE_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Departure, CastlingAfterTheRookHasMovedIsNamedSo) {
  // The rook went h1-h2 and back: the board is as before, the right to castle is gone.
  position game = drawnPosition(BISHOP_EYES_F1, true);
  for (const auto& [from, to] : {std::pair{"h1", "h2"}, {"e8", "d8"}, {"h2", "h1"}, {"d8", "e8"}}) {
    game = played(game, legalMove(game, from, to));
  }
  EXPECT_EQ(game.board, drawnPosition(BISHOP_EYES_F1).board);
  EXPECT_EQ(departureReason(game, {squareNamed("e1"), squareNamed("g1"), true}),
            "castles with a king or rook that has moved");
}

}  // namespace
}  // namespace record::testing
