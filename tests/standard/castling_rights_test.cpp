// What a position's history leaves of castling and en passant, from positions built for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "standard/legal_moves.h"
#include "tests/support/drawn_position.h"
#include "tests/support/fen_position.h"

namespace standard::testing {
namespace {

// The position after the moves, each "e2e4", from the one written.
position afterMoves(const char* fen, const char* moves) {
  position game = positionFromFen(fen);
  std::istringstream words(moves);
  for (std::string word; words >> word;) {
    game = played(game, legalMove(game, word.substr(0, 2), word.substr(2, 2)));
  }
  return game;
}

// The names of the squares the chosen moves go to, in order, joined by blanks.
template <typename Chosen>
std::string landings(const position& game, Chosen chosen) {
  std::vector<std::string> names;
  for (const chessMove& move : legalMoves(game)) {
    if (chosen(move)) names.push_back(squareName(move.to));
  }
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return text;
}

struct historyCase {
  const char* name;
  const char* fen;
  const char* moves;
  const char* expected;
};

void PrintTo(const historyCase& c, std::ostream* out) {
  *out << c.name;
}

// Where the side to move may castle to after the moves.
const historyCase CASTLING_CASES[] = {
    {"rook_taken_on_its_corner_and_another_rook_there", "4k3/8/8/7R/8/8/6b1/4K2R b K -",
     "g2h1 h5h1 e8d8", ""},
    {"black_rook_taken_on_its_corner_and_another_rook_there", "4k2r/6B1/7r/8/8/8/8/4K3 w k -",
     "g7h8 h6h8 e1d1", ""},
    {"rook_taken_on_one_corner_the_other_side_kept", "r3k2r/8/8/8/8/8/6b1/R3K2R b KQkq -", "g2h1",
     "c1"},
    {"rook_moved_and_back", "4k3/8/8/8/8/8/8/R3K2R w KQ -", "h1h2 e8d8 h2h1 d8e8", "c1"},
    {"king_moved_and_back", "4k3/8/8/8/8/8/8/R3K2R w KQ -", "e1e2 e8d8 e2e1 d8e8", ""},
    {"king_in_check_with_a_clear_path", "4k3/8/8/4r3/8/8/8/R3K2R w KQ -", "", ""},
    {"crossed_square_attacked", "4k3/8/8/8/8/8/5r2/R3K2R w KQ -", "", "c1"},
    {"landing_square_attacked", "4k3/8/8/8/8/8/6r1/R3K2R w KQ -", "", "c1"},
    {"knight_square_occupied", "4k3/8/8/8/8/8/8/RN2K2R w KQ -", "", "g1"},
    {"knight_square_attacked_only", "1r2k3/8/8/8/8/8/8/R3K2R w KQ -", "", "c1 g1"},
};

class CastlingRights : public ::testing::TestWithParam<historyCase> {};

TEST_P(CastlingRights, TheKingCastlesWhereHistoryAndAttacksAllow) {
  const historyCase& c = GetParam();
  EXPECT_EQ(landings(afterMoves(c.fen, c.moves), [](const chessMove& m) { return m.castling; }),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(Histories, CastlingRights, ::testing::ValuesIn(CASTLING_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

// Where the named pawn may go after the moves.
struct enPassantCase {
  historyCase history;
  const char* pawn;
};

void PrintTo(const enPassantCase& c, std::ostream* out) {
  *out << c.history.name;
}

const enPassantCase EN_PASSANT_CASES[] = {
    {{"right_after_the_two_square_step", "4k3/3p4/8/4P3/8/8/8/4K3 b - -", "d7d5", "d6 e6"}, "e5"},
    {{"gone_a_move_later", "4k3/3p4/8/4P3/8/8/8/4K3 b - -", "d7d5 e1d1 e8f7", "e6"}, "e5"},
    {{"not_when_it_uncovers_a_rook_on_the_rank", "3k4/3p4/8/K1P4r/8/8/8/8 b - -", "d7d5", "c6"},
     "c5"},
    {{"the_only_answer_to_the_pawn_that_checks", "8/8/8/3k4/1p6/8/2P5/4K3 w - -", "c2c4", "c3"},
     "b4"},
};

class EnPassant : public ::testing::TestWithParam<enPassantCase> {};

TEST_P(EnPassant, OnlyRightAfterTheStepAndOnlyWhereTheKingStaysSafe) {
  const enPassantCase& c = GetParam();
  const square pawn = squareNamed(c.pawn);
  EXPECT_EQ(landings(afterMoves(c.history.fen, c.history.moves),
                     [&](const chessMove& m) { return m.from == pawn; }),
            c.history.expected);
}

INSTANTIATE_TEST_SUITE_P(Histories, EnPassant, ::testing::ValuesIn(EN_PASSANT_CASES),
                         [](const auto& param) { return std::string(param.param.history.name); });

}  // namespace
}  // namespace standard::testing
