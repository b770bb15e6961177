// The drops kept below a game's record, as its file holds them and reads them back: whole, or not
// at all.
#include "collection/kept_drops.h"

#include <gtest/gtest.h>

namespace collection {
namespace {

const std::string SAVED_RECORD =
    "[Result \"*\"]\n\n1. e4 {The game was interrupted before it ended} *\n\n";

keptDrops sample() {
  keptDrops drops{"0123456789abcdef0123456789abcdef", 1767223805, {}, {}};
  drops.entries = {
      keptEntry::dropOf("339 489 337 337 337 337"), keptEntry::dropOf("114 39 112 262 112 262"),
      keptEntry::resumed(),
      keptEntry::noteOf("Played on from the game of 3 Jan 2027 18:31, after its move 3"),
      keptEntry::dropOf("489 564 412 412 0 412")};
  drops.trace.add("the trace the drops wrote\n");
  return drops;
}

TEST(KeptDrops, ReadBackAsTheyWereWrittenBelowTheRecord) {
  const std::string saved = SAVED_RECORD + dropsText(sample());
  EXPECT_EQ(dropsOf(saved), sample());
  EXPECT_EQ(recordPartOf(saved), SAVED_RECORD);
  // Every line of them is an escape line, which a PGN reader passes over.
  const std::string drops = dropsText(sample());
  for (std::size_t at = 0; at < drops.size(); at = drops.find('\n', at) + 1) {
    EXPECT_EQ(drops[at], '%') << drops;
  }
}

TEST(KeptDrops, CutOrForeignDropsAreNone) {
  const std::string drops = dropsText(sample());
  for (std::size_t length = 0; length < drops.size(); ++length) {
    EXPECT_EQ(dropsOf(SAVED_RECORD + drops.substr(0, length)), std::nullopt) << length << " bytes";
  }
  const std::string foreign[] = {
      SAVED_RECORD,
      SAVED_RECORD + drops + "%drop 1 2 3 4 5 6\n",
      SAVED_RECORD + "%chess-drops - 1\n%move 1 2 3 4 5 6\n%end 1 0 cbf29ce484222325\n",
      SAVED_RECORD + "%chess-drops - 1\n%end 1 0 cbf29ce484222325\n",
      SAVED_RECORD + "%chess-drops - soon\n%end 0 0 cbf29ce484222325\n",
  };
  for (const std::string& text : foreign) EXPECT_EQ(dropsOf(text), std::nullopt) << text;
  EXPECT_EQ(recordPartOf(SAVED_RECORD), SAVED_RECORD);
}

TEST(KeptDrops, AGameWithoutANameKeepsItsDropsAllTheSame) {
  keptDrops unnamed = sample();
  unnamed.gameId.clear();
  EXPECT_EQ(dropsOf(SAVED_RECORD + dropsText(unnamed)), unnamed);
}

// FNV-1a over 64 bits, as published: nothing, then "a".
TEST(KeptDrops, TheTracesSumIsItsLengthAndItsHash) {
  traceSum sum;
  EXPECT_EQ(sum.hash, 0xcbf29ce484222325ULL);
  sum.add("a");
  EXPECT_EQ(sum.bytes, 1u);
  EXPECT_EQ(sum.hash, 0xaf63dc4c8601ec8cULL);
}

}  // namespace
}  // namespace collection
