// A game's text taken apart into its tags and the words of its main line.
#include "look_back/move_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace look_back::testing {
namespace {

struct wordsCase {
  const char* name;
  const char* text;
  std::vector<std::string> moves;
  wordKind last;  // what follows the moves
  const char* result;
};

void PrintTo(const wordsCase& c, std::ostream* out) {
  *out << c.name;
}

class mainLine : public ::testing::TestWithParam<wordsCase> {};

TEST_P(mainLine, GivesTheMovesOfTheMainLineAndHowItEnds) {
  const wordsCase& c = GetParam();
  moveText text(c.text);
  std::vector<std::string> moves;
  moveWord word = text.next();
  for (; word.kind == wordKind::move; word = text.next()) moves.emplace_back(word.text);
  EXPECT_EQ(moves, c.moves);
  EXPECT_EQ(word.kind, c.last);
  EXPECT_EQ(word.text, c.result);
  EXPECT_EQ(text.next().kind, wordKind::end);
}

INSTANTIATE_TEST_SUITE_P(
    MoveText, mainLine,
    ::testing::Values(
        wordsCase{"move numbers of every form",
                  "1. e4 1... e5 2.Nf3 2...Nc6 3 Bb5 *",
                  {"e4", "e5", "Nf3", "Nc6", "Bb5"},
                  wordKind::result,
                  "*"},
        wordsCase{"comments of both kinds and escape lines",
                  "1. e4 {the king's pawn\n(two squares) ; not a line comment} e5 ; to the end\n"
                  "% an escape line 2. d4\n2. Nf3 1-0",
                  {"e4", "e5", "Nf3"},
                  wordKind::result,
                  "1-0"},
        wordsCase{"a percent sign inside a line is no escape",
                  "1. e4 e5% 2. d4 0-1",
                  {"e4", "e5%", "d4"},
                  wordKind::result,
                  "0-1"},
        wordsCase{"nested variations with comments in them",
                  "1. e4 e5 (1... c5 2. Nf3 (2. c3 {or (this)} d5) d6) (1... e6) 2. Nf3 1/2-1/2",
                  {"e4", "e5", "Nf3"},
                  wordKind::result,
                  "1/2-1/2"},
        wordsCase{"NAGs, marks and en passant marks",
                  "1. e4 $1 d5 $14 2. e5 f5 !? 3. exf6 e.p. ?! Nxf6$2 4. d4!! *",
                  {"e4", "d5", "e5", "f5", "exf6", "Nxf6", "d4!!"},
                  wordKind::result,
                  "*"},
        wordsCase{"no result", "1. e4 e5\n", {"e4", "e5"}, wordKind::end, ""},
        wordsCase{"a comment left open", "1. e4 {and then", {"e4"}, wordKind::cut, ""},
        wordsCase{"a variation left open", "1. e4 (1. d4 {x} d5", {"e4"}, wordKind::cut, ""},
        wordsCase{"nothing after the result is read",
                  "1. e4 1-0 2. d4 0-1",
                  {"e4"},
                  wordKind::result,
                  "1-0"}));

TEST(MoveText, ReadsTagPairsWithTheirEscapesAndThoseCutShort) {
  moveText text(
      "% escape before the tags\n[Event \"A \\\"quoted\\\" name\"] [Site \"back\\\\slash\"]\n"
      "[White \"cut short\n[Black  \"two\tblanks\"]\n\n1. e4 *");
  const std::vector<pgnTag> tags = text.tags();
  ASSERT_EQ(tags.size(), 4u);
  EXPECT_EQ(tags[0].name, "Event");
  EXPECT_EQ(tags[0].value, "A \"quoted\" name");
  EXPECT_EQ(tags[1].value, "back\\slash");
  EXPECT_EQ(tags[2].name, "White");
  EXPECT_EQ(tags[2].value, "cut short");
  EXPECT_EQ(tags[3].value, "two\tblanks");
  EXPECT_EQ(text.next().text, "e4");
}

}  // namespace
}  // namespace look_back::testing
