// Drops as the event steps hand them to the rules, kept and played back on a fresh game: the same
// trace byte for byte and the same rule state, through random pointer play with its presses,
// wild drags, warps at the edges and castlings.
#include "shell/drop_playback.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "pieces/trace.h"
#include "replay/headless_game.h"
#include "replay/script_runner.h"
#include "replay/scripted_play.h"
#include "shell/event_steps.h"
#include "tests/property/random_pointer.h"
#include "tests/property/shell_game_state.h"

namespace property {
namespace {

constexpr int REPLAYED_GAMES = 12;
constexpr unsigned long DROPS_OF_A_KEPT_GAME = 300;
constexpr int KING_FAVOURED_PERCENT = 60;

// A game's trace and its rule state as text, which names pieces by kind rather than address.
struct playedGame {
  std::string trace;
  std::string state;
};

std::string describedState() {
  std::ostringstream text;
  pieces::testing::PrintTo(gameState(), &text);
  return text.str();
}

playedGame playedRandomly(std::uint64_t seed, std::vector<shell::recordedDrop>& kept) {
  std::ostringstream trace;
  pieces::setTraceStream(&trace);
  const replay::headlessGame game;
  shell::observeDrops([&kept](const shell::dropHeard& drop) { kept.push_back(drop.pointer); });
  randomPointer random(seed);
  random.favourKing(seed % 2 == 0 ? KING_FAVOURED_PERCENT : 0);
  replay::scriptedPlay player;
  while (kept.size() < DROPS_OF_A_KEPT_GAME) {
    for (const std::string& line : random.nextGesture()) replay::playLine(player, line, 1);
  }
  shell::observeDrops({});
  pieces::setTraceStream(nullptr);
  return {trace.str(), describedState()};
}

playedGame playedBack(const std::vector<shell::recordedDrop>& kept) {
  std::ostringstream trace;
  pieces::setTraceStream(&trace);
  const replay::headlessGame game;
  for (const shell::recordedDrop& drop : kept) EXPECT_TRUE(shell::playBack(drop));
  pieces::setTraceStream(nullptr);
  return {trace.str(), describedState()};
}

TEST(DropPlayback, KeptDropsPlayedBackTraceTheSameAndLeaveTheSameGame) {
  for (int seed = 1; seed <= REPLAYED_GAMES; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::vector<shell::recordedDrop> kept;
    const playedGame first = playedRandomly(static_cast<std::uint64_t>(seed), kept);
    const playedGame again = playedBack(kept);
    EXPECT_EQ(again.trace, first.trace);
    EXPECT_EQ(again.state, first.state);
  }
}

}  // namespace
}  // namespace property
