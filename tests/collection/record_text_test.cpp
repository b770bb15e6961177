// A kept record read back: the game it names, and whether a save wrote it to its end.
#include "collection/record_text.h"

#include <gtest/gtest.h>

#include <set>

namespace collection {
namespace {

constexpr const char* RECORD =
    "[Event \"?\"]\n[Result \"*\"]\n[GameId \"00ff\"]\n\n1. e4 {The game was interrupted} *\n\n";

TEST(RecordText, TheGameIsNamedInTheTagsAlone) {
  EXPECT_EQ(gameIdOf(RECORD), "00ff");
  EXPECT_EQ(gameIdOf("[GameId \"ab\"]\n\n1. e4 *\n\n"), "ab");
  EXPECT_EQ(gameIdOf("[Event \"?\"]\n\n1. e4 {[GameId \"ab\"]} *\n\n"), "");
  EXPECT_EQ(gameIdOf("[Event \"?\"]\n[GameIdentity \"ab\"]\n\n*\n\n"), "");
}

TEST(RecordText, OnlyARecordWrittenToItsEndIsWhole) {
  const std::string record = RECORD;
  EXPECT_TRUE(isWholeRecord(record));
  EXPECT_TRUE(isWholeRecord("[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n\n"));
  for (std::size_t length = 0; length < record.size(); ++length) {
    EXPECT_FALSE(isWholeRecord(record.substr(0, length))) << length << " bytes";
  }
  EXPECT_FALSE(isWholeRecord("[Result \"1-0\"]\n\n1. e4 *\n\n"));
  EXPECT_FALSE(isWholeRecord(record.substr(0, 40) + std::string(record.size() - 40, '\0')));
}

TEST(RecordText, EachGameGetsANameOfItsOwn) {
  std::set<std::string> names;
  constexpr int GAMES = 100;
  for (int game = 0; game < GAMES; ++game) names.insert(newGameId());
  EXPECT_EQ(names.size(), static_cast<std::size_t>(GAMES));
  EXPECT_EQ(names.begin()->find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(names.begin()->size(), 32u);
}

}  // namespace
}  // namespace collection
