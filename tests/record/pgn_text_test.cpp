// Comments in a record's move text: each where its ply puts it, and a move of black's after one
// numbered again, as the export format asks.
#include "record/pgn_text.h"

#include <gtest/gtest.h>

namespace record {
namespace {

std::string moveTextOf(const gameRecord& game) {
  const std::string text = pgnText(game);
  return text.substr(text.find("\n\n") + 2);
}

TEST(PgnText, EachCommentStandsAfterItsPly) {
  const struct {
    std::vector<moveComment> comments;
    const char* moveText;
  } cases[] = {
      {{}, "1. e4 e5 2. Nf3 *\n\n"},
      {{{0, "before"}}, "{before} 1. e4 e5 2. Nf3 *\n\n"},
      {{{1, "after white"}}, "1. e4 {after white} 1... e5 2. Nf3 *\n\n"},
      {{{2, "after black"}}, "1. e4 e5 {after black} 2. Nf3 *\n\n"},
      {{{1, "one"}, {3, "two"}}, "1. e4 {one} 1... e5 2. Nf3 {two} *\n\n"},
      // Two comments in a row make some readers refuse the game: one place, one comment.
      {{{1, "twice"}, {1, "over"}}, "1. e4 {twice; over} 1... e5 2. Nf3 *\n\n"},
      {{{1, "Twice"}, {1, "The end"}, {1, "O-O next"}},
       "1. e4 {Twice; the end; O-O next} 1... e5 2. Nf3 *\n\n"},
  };
  for (const auto& c : cases) {
    gameRecord game;
    game.moves = {"e4", "e5", "Nf3"};
    game.moveComments = c.comments;
    EXPECT_EQ(moveTextOf(game), c.moveText);
  }
}

TEST(PgnText, AClosingCommentJoinsTheLastMovesComment) {
  gameRecord game;
  game.moves = {"e4"};
  game.moveComments = {{1, "resumed"}};
  game.closingComment = "agreed";
  game.result = DRAWN;
  EXPECT_EQ(moveTextOf(game), "1. e4 {resumed; agreed} 1/2-1/2\n\n");
  game.moves.clear();
  game.moveComments = {{0, "before"}};
  EXPECT_EQ(moveTextOf(game), "{before; agreed} 1/2-1/2\n\n");
}

}  // namespace
}  // namespace record
