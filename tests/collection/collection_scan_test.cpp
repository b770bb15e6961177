// The collection read before an append: what its end leaves open is closed before the record, and
// a game counts as kept only where a tag names it.
#include "collection/collection_scan.h"

#include <gtest/gtest.h>

namespace collection {
namespace {

// The scan of the text given whole and given one byte at a time, which must agree.
std::pair<collectionScan, collectionScan> scansOf(const std::string& text, const std::string& id) {
  std::pair<collectionScan, collectionScan> scans{collectionScan(id), collectionScan(id)};
  scans.first.take(text);
  for (const char c : text) scans.second.take(std::string_view(&c, 1));
  return scans;
}

// A game cut short gets the unknown result, `*`, so that readers keep its moves apart from the
// record that follows.
TEST(CollectionScan, WhateverTheEndLeavesOpenIsClosedBeforeTheBlankLineARecordStartsAfter) {
  const struct {
    const char* held;
    const char* separator;
  } cases[] = {
      {"", ""},
      {"1. e4 *\n\n", ""},
      {"1. e4 *\n", "\n"},
      {"1. e4 0-1", "\n\n"},
      {"1. e4 1/2-1/2\n", "\n"},
      {"[Event \"?\"]\n[Result \"*\"]\n\n1. e4 e5 2. Nf3", " *\n\n"},
      {"[Event \"?\"]\n[Result \"*\"]\n\n", "*\n\n"},
      {"1. e4 1/2-1/", " *\n\n"},
      {"1. e4 {cut in a comment", "} *\n\n"},
      {"1. e4 1-0 {a comment after the result\n", "}\n\n"},
      {"1. e4 {a [tag \"in a comment} *\n\n", ""},
      {"1. e4 ; a line comment {", "\n*\n\n"},
      {"1. e4 ; a line comment {\n", "*\n\n"},
      {"% an escape {\n1. e4 *\n\n", ""},
      {"1. e4 % not an escape {", "} *\n\n"},
      {"[Event \"cut in a tag", "\"]\n*\n\n"},
      {"[Event \"cut after a backslash\\", "\\\"]\n*\n\n"},
      {"[Event \"a \\\" { ( in a tag\"", "]\n*\n\n"},
      {"[Event \"a tag ends with its line\n", "*\n\n"},
      {"[Event", "]\n*\n\n"},
      {"1. e4 (1. d4 (1. c4 {(}", ")) *\n\n"},
      {"1. e4 (1. d4) ) *\n\n", ""},
      {"1. e4 (1. d4 {cut", "}) *\n\n"},
      {"1. e4 (1. d4 ; cut", "\n) *\n\n"},
  };
  for (const auto& c : cases) {
    const auto [whole, bytewise] = scansOf(c.held, "");
    EXPECT_EQ(whole.separator(), c.separator) << c.held;
    EXPECT_EQ(bytewise.separator(), c.separator) << c.held << ", a byte at a time";
  }
}

TEST(CollectionScan, AGameIsHeldOnlyWhereATagNamesIt) {
  const std::string id = "00ff";
  const struct {
    const char* held;
    bool holds;
  } cases[] = {
      {"[Event \"?\"]\n[GameId \"00ff\"]\n\n1. e4 *\n\n", true},
      {"[GameId  \"00ff\" ]", true},
      {"[GameId \"00ff0\"]", false},
      {"[GameId \"00f\"]", false},
      {"[Event \"00ff\"]", false},
      {"[GameId \"00ff\"", false},
      {"[GameId \"00ff\n\"]", false},
      {"1. e4 {[GameId \"00ff\"]} *", false},
      {"1. e4 ; [GameId \"00ff\"]", false},
  };
  for (const auto& c : cases) {
    const auto [whole, bytewise] = scansOf(c.held, id);
    EXPECT_EQ(whole.holdsGame(), c.holds) << c.held;
    EXPECT_EQ(bytewise.holdsGame(), c.holds) << c.held << ", a byte at a time";
  }
  EXPECT_FALSE(scansOf("[GameId \"\"]", "").first.holdsGame());
}

}  // namespace
}  // namespace collection
