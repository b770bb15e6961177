// A collection looked back at from its end, game by game, on a real file system.
#include "look_back/kept_games.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "tests/look_back/scratch_folder.h"
#include "tests/support/drawn_position.h"
#include "tests/support/kept_collections.h"

namespace look_back::testing {
namespace {

using keptGamesTest = scratchFolder;

// Oldest first: a short mate, a game with no move, one with a comment across lines and a
// variation, and one as this program keeps it.
const std::string MATE =
    "[Event \"mate\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n\n";
const std::string NO_MOVE = "[Event \"no move\"]\n[Result \"*\"]\n\n*\n\n";
const std::string ANNOTATED =
    "[Event \"annotated\"]\n[Site \"x\"]\n\n1. d4 {a comment\nacross lines} d5 (1... Nf6 2. c4)"
    " 2. c4 1/2-1/2\n\n";
const std::string KEPT_ID = "4f1c0a9e6b2d48c3a5e7f09b1d2c3e4f";
const std::string KEPT =
    keptRecord("2027.01.03", "18:31:05", KEPT_ID,
               "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 {The players agreed a draw}", "1/2-1/2");
const std::string CUT = "[Event \"cut\"]\n[Result \"*\"]\n\n1. e4 e5 2. Nf";

constexpr standard::testing::drawnBoard AFTER_THE_MATE{
    "r . b q k b . r",  //
    "p p p p . Q p p",  //
    ". . n . . n . .",  //
    ". . . . p . . .",  //
    ". . B . P . . .",  //
    ". . . . . . . .",  //
    "P P P P . P P P",  //
    "R N B . K . N R",  //
};

// The GameId of a game this program kept, else its Event.
std::string nameOf(const playedGame& game) {
  const std::string id = game.tag("GameId");
  return id.empty() ? game.tag("Event") : id;
}

std::string contents(const std::string& path) {
  std::ifstream input(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

keptGames opened(const std::string& path) {
  openedCollection collection = keptGames::open(path);
  EXPECT_EQ(collection.outcome, openingOutcome::opened) << collection.line;
  if (!collection.games) throw std::runtime_error(collection.line);
  return std::move(*collection.games);
}

// The names of the games from the one shown to the oldest, stepping back.
std::vector<std::string> namesSteppingOlder(keptGames& games) {
  std::vector<std::string> names{nameOf(games.shown())};
  while (games.stepOlder()) names.push_back(nameOf(games.shown()));
  return names;
}

TEST_F(keptGamesTest, StepsFromTheNewestGameToTheOldestAndBackWritingNothing) {
  const std::string text = MATE + NO_MOVE + ANNOTATED + KEPT;
  const std::string path = written("games.pgn", text);
  keptGames games = opened(path);
  EXPECT_EQ(games.shownAge(), 0u);
  EXPECT_EQ(games.shown().plies(), 6u);
  EXPECT_EQ(games.shown().result, "1/2-1/2");
  EXPECT_EQ(namesSteppingOlder(games),
            (std::vector<std::string>{KEPT_ID, "annotated", "no move", "mate"}));
  EXPECT_EQ(games.shownAge(), 3u);
  EXPECT_EQ(games.shown().positions.back().board, standard::testing::gridOf(AFTER_THE_MATE));
  EXPECT_EQ(games.shown().stop, readingStop::none);

  EXPECT_FALSE(games.stepOlder());
  EXPECT_EQ(nameOf(games.shown()), "mate");
  std::vector<std::string> newer;
  while (games.stepNewer()) newer.push_back(nameOf(games.shown()));
  EXPECT_EQ(newer, (std::vector<std::string>{"no move", "annotated", KEPT_ID}));
  EXPECT_EQ(games.shownAge(), 0u);
  EXPECT_EQ(games.shown().plies(), 6u);
  EXPECT_EQ(namesSteppingOlder(games).size(), 4u);

  EXPECT_EQ(contents(path), text);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

TEST_F(keptGamesTest, AFileCutInTheMiddleOfAGameShowsWhatItHolds) {
  keptGames games = opened(written("games.pgn", MATE + ANNOTATED + CUT));
  EXPECT_EQ(nameOf(games.shown()), "cut");
  EXPECT_EQ(games.shown().plies(), 2u);
  EXPECT_EQ(games.shown().stop, readingStop::cutShort);
  EXPECT_EQ(namesSteppingOlder(games), (std::vector<std::string>{"cut", "annotated", "mate"}));

  keptGames inItsTags = opened(written("tags.pgn", MATE + "[Event \"cut\"]\n[Da"));
  EXPECT_EQ(inItsTags.shown().tag("Event"), "cut");
  EXPECT_EQ(inItsTags.shown().plies(), 0u);
  EXPECT_EQ(inItsTags.shown().stop, readingStop::cutShort);
  EXPECT_EQ(namesSteppingOlder(inItsTags), (std::vector<std::string>{"cut", "mate"}));
}

TEST_F(keptGamesTest, ReadsTheCollectionAsItStoodWhenItWasOpened) {
  const std::string path = written("games.pgn", MATE + ANNOTATED + KEPT);
  keptGames games = opened(path);
  std::ofstream(path, std::ios::app) << NO_MOVE << CUT;
  EXPECT_EQ(namesSteppingOlder(games), (std::vector<std::string>{KEPT_ID, "annotated", "mate"}));
  while (games.stepNewer()) {
  }
  EXPECT_EQ(nameOf(games.shown()), KEPT_ID);
  EXPECT_EQ(games.shown().stop, readingStop::none);
}

TEST_F(keptGamesTest, PassesOverByteOrderMarksLineEndsOfTwoBytesAndTextBeforeTheFirstGame) {
  std::string windows = MATE + NO_MOVE;
  for (std::size_t at = windows.find('\n'); at != std::string::npos;
       at = windows.find('\n', at + 2)) {
    windows.insert(at, "\r");
  }
  keptGames marked = opened(written("marked.pgn", "\xEF\xBB\xBF" + windows));
  EXPECT_EQ(namesSteppingOlder(marked), (std::vector<std::string>{"no move", "mate"}));
  EXPECT_EQ(marked.shown().plies(), 7u);

  keptGames preamble = opened(written("preamble.pgn", "Games of the club, 2026\n\n" + MATE + KEPT));
  EXPECT_EQ(namesSteppingOlder(preamble), (std::vector<std::string>{KEPT_ID, "mate"}));
}

// A comment of 5 MB: more than a game's text may be.
std::string tooLongGame() {
  return "[Event \"too long\"]\n\n{" + std::string(std::size_t{5} << 20, 'x') + "} 1. e4 *\n\n";
}

TEST_F(keptGamesTest, AGameTooLongToShowEndsWhatCanBeReachedAndIsNotReadWhole) {
  keptGames games = opened(written("games.pgn", MATE + tooLongGame() + NO_MOVE + KEPT));
  EXPECT_EQ(namesSteppingOlder(games), (std::vector<std::string>{KEPT_ID, "no move", ""}));
  EXPECT_EQ(games.shown().stop, readingStop::tooLong);
  EXPECT_LE(games.bytesRead(), GAME_TEXT_LIMIT + (std::size_t{1} << 20));
  EXPECT_TRUE(games.stepNewer());
  EXPECT_EQ(nameOf(games.shown()), "no move");

  const openedCollection newest = keptGames::open(written("newest.pgn", MATE + tooLongGame()));
  EXPECT_EQ(newest.outcome, openingOutcome::refused);
  EXPECT_NE(newest.line.find("4 MB"), std::string::npos) << newest.line;
}

struct unusableCase {
  const char* name;
  const char* why;  // a word the line must hold
  openingOutcome outcome;
};

TEST_F(keptGamesTest, RefusesAtOnceWithOneLineWhatIsNotACollectionOfGames) {
  const std::string fifo = (folder_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), S_IRUSR | S_IWUSR), 0);
  std::filesystem::create_symlink("/dev/null", folder_ / "device");
  std::filesystem::create_directory(folder_ / "folder");
  written("empty", "");
  written("blank", "\n \n\t\n");
  written("prose", "Dear diary,\ntoday we played chess.\n");
  written("escapes", "% only an escape line\n");
  const std::vector<unusableCase> cases{
      {"fifo", "FIFO", openingOutcome::refused},
      {"device", "device", openingOutcome::refused},
      {"folder", "folder", openingOutcome::refused},
      {"missing", "no game", openingOutcome::noGames},
      {"empty", "no game", openingOutcome::noGames},
      {"blank", "no game", openingOutcome::noGames},
      {"prose", "not PGN", openingOutcome::refused},
      {"escapes", "not PGN", openingOutcome::refused},
  };
  for (const unusableCase& unusable : cases) {
    const std::string path = (folder_ / unusable.name).string();
    const openedCollection collection = keptGames::open(path);
    EXPECT_EQ(collection.outcome, unusable.outcome) << unusable.name;
    EXPECT_FALSE(collection.games.has_value()) << unusable.name;
    EXPECT_NE(collection.line.find(unusable.why), std::string::npos) << collection.line;
    EXPECT_NE(collection.line.find(path), std::string::npos) << collection.line;
    EXPECT_EQ(collection.line.find('\n'), std::string::npos) << collection.line;
  }
}

TEST_F(keptGamesTest, StepsThroughEveryGameOfACollectionReadInManyChunks) {
  constexpr int GAMES = 2000;
  keptGames games = opened(written("games.pgn", numberedCollection(GAMES)));
  int expected = GAMES - 1;
  do {
    ASSERT_EQ(std::stoi(nameOf(games.shown())), expected);
    ASSERT_EQ(games.shown().plies(), 40u) << expected;
    --expected;
  } while (games.stepOlder());
  EXPECT_EQ(expected, -1);
  for (expected = 1; games.stepNewer(); ++expected) {
    ASSERT_EQ(std::stoi(nameOf(games.shown())), expected);
  }
  EXPECT_EQ(expected, GAMES);
}

TEST_F(keptGamesTest, OfAHundredThousandGamesReadsOnlyTheEndForTheNewestFew) {
  constexpr int GAMES = 100000;
  constexpr int STEPS_BACK = 5;
  // A few chunks of the end: the newest games fit in the first.
  constexpr std::uint64_t READ_AT_MOST = std::uint64_t{256} << 10;
  const std::string text = numberedCollection(GAMES);
  keptGames games = opened(written("games.pgn", text));
  for (int step = 0; step <= STEPS_BACK; ++step) {
    EXPECT_EQ(std::stoi(nameOf(games.shown())), GAMES - 1 - step);
    EXPECT_EQ(games.shown().plies(), 40u);
    EXPECT_EQ(games.shown().stop, readingStop::none);
    ASSERT_TRUE(games.stepOlder());
  }
  EXPECT_LE(games.bytesRead(), READ_AT_MOST) << "of " << text.size();
}

}  // namespace
}  // namespace look_back::testing
