// Standard Algebraic Notation of legal moves, from positions drawn as text.
#include "standard/notation.h"

#include <gtest/gtest.h>

#include "tests/support/drawn_position.h"

namespace standard::testing {
namespace {

struct notationCase {
  const char* name;
  drawnBoard board;
  bool whiteToMove;
  const char* from;
  const char* to;
  const char* expected;
};

void PrintTo(const notationCase& c, std::ostream* out) {
  *out << c.name;
}

constexpr drawnBoard TWO_KNIGHTS_ON_D2{
    ". . . . k . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . N . .",  //
    ". . . . . . . .",  //
    ". N . . K . . .",  //
};
constexpr drawnBoard TWO_ROOKS_ON_A_FILE{
    ". . . . . . . k",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "R . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "R . . . . . . K",  //
};
constexpr drawnBoard THREE_QUEENS_ON_B2{
    ". . . . k . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "Q . . . . . . .",  //
    ". . . . . . . K",  //
    "Q . Q . . . . .",  //
};
// The knight on c3 shields its king from the bishop, so only the one on g3 can reach e4.
constexpr drawnBoard PINNED_TWIN{
    ". . . . k . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . b . . .",  //
    ". . . . . . . .",  //
    ". . N . . . N .",  //
    ". . . . . . . .",  //
    "K . . . . . . .",  //
};
constexpr drawnBoard FREE_TWIN{
    ". . . . k . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . N . . . N .",  //
    ". . . . . . . .",  //
    "K . . . . . . .",  //
};
constexpr drawnBoard PAWNS_AROUND_D5{
    ". . . . k . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . p . . . .",  //
    ". . P . P . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . K . . .",  //
};
constexpr drawnBoard CASTLING_READY{
    "r . . . k . . r",  //
    "p p p p p p p p",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "P P P P P P P P",  //
    "R . . . K . . R",  //
};
constexpr drawnBoard BISHOP_AND_KING_ON_E8{
    ". . . . k . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . K B . .",  //
};
constexpr drawnBoard BACK_RANK{
    ". . . . . . k .",  //
    ". . . . . p p p",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . R . K .",  //
};
constexpr drawnBoard BACK_RANK_WITH_AIR{
    ". . . . . . k .",  //
    ". . . . . p p .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . R . K .",  //
};

constexpr drawnBoard PAWN_BEFORE_E8{
    "k . . . . . . .",  //
    ". . . . P . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . K . . .",  //
};

constexpr drawnBoard BISHOP_BEFORE_F7{
    ". . . . k . . .",  //
    ". . . . . p . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . B . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . K . . .",  //
};

const notationCase NOTATION_CASES[] = {
    {"twin_on_another_file", TWO_KNIGHTS_ON_D2, true, "b1", "d2", "Nbd2"},
    {"twin_on_another_file_the_other_way", TWO_KNIGHTS_ON_D2, true, "f3", "d2", "Nfd2"},
    {"twin_on_the_same_file", TWO_ROOKS_ON_A_FILE, true, "a1", "a3", "R1a3"},
    {"twin_on_the_same_file_from_above", TWO_ROOKS_ON_A_FILE, true, "a5", "a3", "R5a3"},
    {"twins_on_its_file_and_its_rank", THREE_QUEENS_ON_B2, true, "a1", "b2", "Qa1b2"},
    {"twin_on_its_rank_only", THREE_QUEENS_ON_B2, true, "a3", "b2", "Q3b2"},
    {"twin_on_its_file_only", THREE_QUEENS_ON_B2, true, "c1", "b2", "Qcb2"},
    {"no_twin_reaches_the_square", TWO_ROOKS_ON_A_FILE, true, "a5", "e5", "Re5"},
    {"pinned_twin_does_not_count", PINNED_TWIN, true, "g3", "e4", "Ne4"},
    {"free_twin_counts", FREE_TWIN, true, "g3", "e4", "Nge4"},
    {"pawn_capture_names_its_file", PAWNS_AROUND_D5, true, "e4", "d5", "exd5"},
    {"pawn_capture_from_the_other_side", PAWNS_AROUND_D5, true, "c4", "d5", "cxd5"},
    {"black_pawn_capture", PAWNS_AROUND_D5, false, "d5", "e4", "dxe4"},
    {"pawn_step", PAWNS_AROUND_D5, true, "e4", "e5", "e5"},
    {"white_castles_king_side", CASTLING_READY, true, "e1", "g1", "O-O"},
    {"white_castles_queen_side", CASTLING_READY, true, "e1", "c1", "O-O-O"},
    {"black_castles_king_side", CASTLING_READY, false, "e8", "g8", "O-O"},
    {"black_castles_queen_side", CASTLING_READY, false, "e8", "c8", "O-O-O"},
    {"check", BISHOP_AND_KING_ON_E8, true, "f1", "b5", "Bb5+"},
    {"king_move", BISHOP_AND_KING_ON_E8, true, "e1", "d2", "Kd2"},
    {"mate_on_the_back_rank", BACK_RANK, true, "e1", "e8", "Re8#"},
    {"check_with_a_way_out", BACK_RANK_WITH_AIR, true, "e1", "e8", "Re8+"},
    {"capture_that_checks", BISHOP_BEFORE_F7, true, "c4", "f7", "Bxf7+"},
    {"promotion_that_checks", PAWN_BEFORE_E8, true, "e7", "e8", "e8=Q+"},
};

class Notation : public ::testing::TestWithParam<notationCase> {};

TEST_P(Notation, WritesTheMoveAsTheExportFormatDoes) {
  const notationCase& c = GetParam();
  const position game = drawnPosition(c.board, c.whiteToMove);
  EXPECT_EQ(standardAlgebraic(game, legalMove(game, c.from, c.to)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Moves, Notation, ::testing::ValuesIn(NOTATION_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Notation, EnPassantIsAPawnCaptureOntoTheSquarePassedOver) {
  constexpr drawnBoard beforeTheStep{
      ". . . . k . . .",  //
      ". . . p . . . .",  //
      ". . . . . . . .",  //
      ". . . . P . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . K . . .",  //
  };
  const position before = drawnPosition(beforeTheStep, false);
  const position game = played(before, legalMove(before, "d7", "d5"));
  const chessMove capture = legalMove(game, "e5", "d6");
  EXPECT_TRUE(capture.enPassant);
  EXPECT_EQ(standardAlgebraic(game, capture), "exd6");
  EXPECT_EQ(played(game, capture).board, gridOf({
                                             ". . . . k . . .",  //
                                             ". . . . . . . .",  //
                                             ". . . P . . . .",  //
                                             ". . . . . . . .",  //
                                             ". . . . . . . .",  //
                                             ". . . . . . . .",  //
                                             ". . . . . . . .",  //
                                             ". . . . K . . .",  //
                                         }));
}

TEST(Notation, LongAlgebraicNamesBothSquaresAndACapture) {
  const position game = drawnPosition(PAWNS_AROUND_D5);
  EXPECT_EQ(longAlgebraic(game, {squareNamed("e4"), squareNamed("d5")}), "e4xd5");
  EXPECT_EQ(longAlgebraic(game, {squareNamed("e1"), squareNamed("g1"), true}), "e1-g1");
}

}  // namespace
}  // namespace standard::testing
