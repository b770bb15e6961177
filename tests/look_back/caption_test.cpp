// The window's caption for a position of a kept game.
#include "look_back/caption.h"

#include <gtest/gtest.h>

#include <string>

namespace look_back::testing {
namespace {

constexpr const char* FOUR_PLIES = "1. e4 e5 2. Nf3 Nc6 *";

struct captionCase {
  const char* name;
  const char* tags;
  const char* moves;
  std::size_t ply;
  const char* caption;
};

void PrintTo(const captionCase& c, std::ostream* out) {
  *out << c.name;
}

class caption : public ::testing::TestWithParam<captionCase> {};

TEST_P(caption, NamesTheGameAndTheMove) {
  const captionCase& c = GetParam();
  const playedGame game = readGame(std::string(c.tags) + "\n" + c.moves);
  EXPECT_EQ(lookBackCaption(game, c.ply), c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Caption, caption,
    ::testing::Values(
        captionCase{"this program's record", "[Date \"2027.01.03\"]\n[Time \"18:31:05\"]\n",
                    FOUR_PLIES, 3, "Chess – 3 Jan 2027 18:31 – move 3 of 4"},
        captionCase{"the starting position", "[Date \"2026.12.25\"]\n[Time \"07:05:00\"]\n",
                    FOUR_PLIES, 0, "Chess – 25 Dec 2026 07:05 – move 0 of 4"},
        captionCase{"past the last move", "[Date \"2026.12.25\"]\n[Time \"07:05\"]\n", FOUR_PLIES,
                    9, "Chess – 25 Dec 2026 07:05 – move 4 of 4"},
        captionCase{"no time", "[Date \"2026.05.??\"]\n", FOUR_PLIES, 1,
                    "Chess – May 2026 – move 1 of 4"},
        captionCase{"the year alone", "[Date \"2026.??.??\"]\n[Time \"?\"]\n", FOUR_PLIES, 1,
                    "Chess – 2026 – move 1 of 4"},
        captionCase{"the time alone", "[Date \"????.??.??\"]\n[Time \"23:59:59\"]\n", FOUR_PLIES, 2,
                    "Chess – 23:59 – move 2 of 4"},
        captionCase{"unknown date", "[Date \"????.??.??\"]\n", FOUR_PLIES, 2,
                    "Chess – undated game – move 2 of 4"},
        captionCase{"no tags", "", FOUR_PLIES, 2, "Chess – undated game – move 2 of 4"},
        captionCase{"values of other forms", "[Date \"2026.13.01\"]\n[Time \"24:00:00\"]\n",
                    FOUR_PLIES, 2, "Chess – 2026 – move 2 of 4"},
        captionCase{"a day that no month has", "[Date \"2026.02.32\"]\n[Time \"9:30\"]\n",
                    FOUR_PLIES, 2, "Chess – Feb 2026 – move 2 of 4"},
        captionCase{"a move it cannot read", "[Date \"2027.01.03\"]\n[Time \"18:31:05\"]\n",
                    "1. e4 e5 2. Ke3 *", 2,
                    "Chess – 3 Jan 2027 18:31 – move 2 of 2, the record goes on unread"},
        captionCase{"a record cut short", "[Date \"2027.01.03\"]\n", "1. e4 e5 2. N", 1,
                    "Chess – 3 Jan 2027 – move 1 of 2, the record is cut short"},
        captionCase{"a set-up position",
                    "[Date \"2027.01.03\"]\n[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 1\"]\n", "1. O-O *",
                    0, "Chess – 3 Jan 2027 – set up from a position, not shown"}));

TEST(Caption, AGameTooLongToShowIsNamedSo) {
  EXPECT_EQ(lookBackCaption(tooLongGame(), 0), "Chess – a game too long to show");
}

}  // namespace
}  // namespace look_back::testing
