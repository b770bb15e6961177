// Looking back at kept games, key by key: which game and which of its positions each key shows,
// a held key's pace, and a game played on from a position of it made again through the rules as
// chess-replay makes the same drags.
#include "shell/look_back_screen.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "pieces/trace.h"
#include "replay/headless_game.h"
#include "replay/script_runner.h"
#include "shell/play_on_decision.h"
#include "tests/shell/shell_fixture.h"

namespace shell::testing {
namespace {

using platform::key;
using namespace std::chrono_literals;

// The older of two kept games, then the newer, as other programs and this one write them.
const std::string OLDER = R"([Event "?"]
[Date "2027.01.02"]
[Time "10:00:00"]
[Result "*"]

1. d4 d5 2. c4 *

)";
const std::string NEWER = R"([Event "?"]
[Date "2027.01.03"]
[Time "18:31:05"]
[Result "1/2-1/2"]

1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. O-O {The players agreed a draw} 1/2-1/2

)";
constexpr std::size_t OLDER_PLIES = 3;
constexpr std::size_t NEWER_PLIES = 7;
// The drags that make the newer game's moves, as a player would, castling by the king.
const std::vector<std::string> NEWER_DRAGS{"drag e2 e4", "drag e7 e5", "drag g1 f3", "drag b8 c6",
                                           "drag f1 b5", "drag a7 a6", "drag e1 g1"};

// A collection of the test's own, in a scratch folder removed afterwards.
class scratchCollection {
 public:
  explicit scratchCollection(const std::string& text) {
    char pattern[] = "/tmp/chess-look-back-XXXXXX";
    folder_ = ::mkdtemp(pattern) != nullptr ? pattern : "/tmp";
    std::ofstream(file(), std::ios::binary) << text;
  }
  ~scratchCollection() { std::filesystem::remove_all(folder_); }
  scratchCollection(const scratchCollection&) = delete;
  scratchCollection& operator=(const scratchCollection&) = delete;
  std::filesystem::path file() const { return folder_ / "games.pgn"; }

 private:
  std::filesystem::path folder_;
};

// The look-back over such a collection, made before it.
class scratchLookBack : private scratchCollection, public lookBackScreen {
 public:
  explicit scratchLookBack(const std::string& text)
      : scratchCollection(text), lookBackScreen(file()) {}
};

TEST(LookBackScreen, EachKeyShowsTheGameAndThePositionItSays) {
  const struct {
    std::vector<key> keys;
    std::size_t age;  // 0 for the newer game
    std::size_t ply;
  } cases[] = {
      {{}, 0, NEWER_PLIES},
      {{key::left}, 0, NEWER_PLIES - 1},
      {std::vector<key>(NEWER_PLIES + 2, key::left), 0, 0},
      {{key::right}, 0, NEWER_PLIES},
      {{key::home}, 0, 0},
      {{key::home, key::right}, 0, 1},
      {{key::home, key::end}, 0, NEWER_PLIES},
      {{key::up}, 1, OLDER_PLIES},
      {{key::up, key::up}, 1, OLDER_PLIES},
      {{key::up, key::left, key::down}, 0, NEWER_PLIES},
      {{key::pageUp, key::home}, 1, 0},
      {{key::pageUp, key::pageDown}, 0, NEWER_PLIES},
      {{key::down}, 0, NEWER_PLIES},
  };
  for (const auto& c : cases) {
    scratchLookBack screen(OLDER + NEWER);
    ASSERT_TRUE(screen.offered());
    ASSERT_TRUE(screen.open());
    for (const key k : c.keys) EXPECT_EQ(screen.press(k), lookBackAnswer::stays);
    EXPECT_EQ(screen.shownAge(), c.age) << ::testing::PrintToString(c.keys.size());
    EXPECT_EQ(screen.shownPly(), c.ply) << ::testing::PrintToString(c.keys.size());
  }
}

TEST(LookBackScreen, EscapeLeavesAndNothingIsOfferedWithoutAGame) {
  scratchLookBack screen(NEWER);
  ASSERT_TRUE(screen.open());
  EXPECT_EQ(screen.press(key::escape), lookBackAnswer::leaves);
  EXPECT_EQ(screen.shownGame(), nullptr);
  for (const std::string& text : {std::string(), std::string("\n\n")}) {
    scratchLookBack empty(text);
    EXPECT_FALSE(empty.offered());
    EXPECT_FALSE(empty.open());
  }
}

// A key held down steps again after a pause, then about eight times a second.
TEST(LookBackScreen, AHeldKeyRepeatsAtAPaceAPersonCanFollow) {
  scratchLookBack screen(NEWER);
  ASSERT_TRUE(screen.open());
  scriptedInput input;
  input.keysDown = {key::left};
  const auto pressed = lookBackScreen::clock::now();
  screen.press(key::left, pressed);
  EXPECT_EQ(screen.shownPly(), NEWER_PLIES - 1);
  const struct {
    std::chrono::milliseconds after;
    bool steps;
  } frames[] = {{399ms, false}, {400ms, true}, {524ms, false}, {525ms, true}, {600ms, false}};
  std::size_t ply = NEWER_PLIES - 1;
  for (const auto& frame : frames) {
    EXPECT_EQ(screen.repeatHeld(input, pressed + frame.after), frame.steps) << frame.after.count();
    if (frame.steps) --ply;
    EXPECT_EQ(screen.shownPly(), ply);
  }
  EXPECT_EQ(screen.nextRepeatIn(pressed + 600ms), 50ms);
  input.keysDown.clear();
  EXPECT_FALSE(screen.repeatHeld(input, pressed + 1s));
  EXPECT_EQ(screen.nextRepeatIn(pressed + 1s), std::nullopt);
}

// What chess-replay writes for the drags.
std::string replayedTrace(const std::vector<std::string>& drags) {
  std::string script;
  for (const std::string& drag : drags) script += drag + "\n";
  std::istringstream input(script);
  std::ostringstream trace;
  std::ostringstream errors;
  pieces::setTraceStream(&trace);
  EXPECT_EQ(replay::runScript(*input.rdbuf(), errors), replay::SCRIPT_PLAYED) << errors.str();
  pieces::setTraceStream(nullptr);
  return trace.str();
}

TEST(PlayOn, TheMovesUpToThePositionAreMadeAsChessReplayMakesTheirDrags) {
  scratchLookBack screen(NEWER);
  ASSERT_TRUE(screen.open());
  for (std::size_t ply = 0; ply <= NEWER_PLIES; ++ply) {
    SCOPED_TRACE(ply);
    std::string expected;
    {
      const replay::headlessGame game;
      expected = replayedTrace({NEWER_DRAGS.begin(), NEWER_DRAGS.begin() + ply});
    }
    const replay::headlessGame game;
    const playOnVerdict verdict = playOnFrom(*screen.shownGame(), ply);
    EXPECT_EQ(verdict.refusal, "");
    EXPECT_EQ(verdict.drops.size(), ply);
    std::string made;
    for (const playedBackEntry& drop : verdict.drops) made += drop.trace;
    EXPECT_EQ(made, expected);
  }
}

TEST(PlayOn, MovesTheseRulesDoNotMakeAreRefused) {
  const struct {
    const char* moves;
    std::size_t ply;
    const char* refusal;
  } cases[] = {
      {"1. e4 a6 2. e5 d5 3. exd6 *", 5,
       "cannot play on from here: move 5, exd6, takes en passant, which these rules do not"},
      {"1. e4 f5 2. e5 Kf7 3. e6+ Kg6 4. exd7 Kh6 5. dxc8=Q *", 9,
       "cannot play on from here: move 9, dxc8=Q, promotes a pawn, which these rules do not"},
      {"1. e4 a6 *", 3, "cannot play on from here: move 3 lies past the 2 moves read"},
      {"1. e4 a6 2. e5 d5 3. exd6 *", 4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moves);
    scratchLookBack screen(std::string("[Event \"?\"]\n[Result \"*\"]\n\n") + c.moves + "\n\n");
    ASSERT_TRUE(screen.open());
    const replay::headlessGame game;
    EXPECT_EQ(playOnFrom(*screen.shownGame(), c.ply).refusal, c.refusal);
  }
}

}  // namespace
}  // namespace shell::testing
