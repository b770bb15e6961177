// A long random game's trace, byte for byte as the trace's formatting wrote it before it was
// rewritten for speed: its length and hash were taken from the program of that time, playing
// these same games.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "pieces/trace.h"
#include "replay/headless_game.h"
#include "replay/script_runner.h"
#include "replay/scripted_play.h"
#include "shell/event_steps.h"
#include "tests/property/random_pointer.h"

namespace property {
namespace {

constexpr std::uint64_t TRACED_SEED = 2026;
constexpr unsigned long TRACED_DROPS = 12000;
constexpr unsigned long DROPS_A_GAME = 400;
// What the earlier formatting wrote for these games.
constexpr std::size_t EXPECTED_BYTES = 11245499;
constexpr std::uint64_t EXPECTED_HASH = 3011340474752249446ULL;

// FNV-1a over 64 bits: any changed byte changes it.
constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ULL;
constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;

std::uint64_t hashed(const std::string& text, std::uint64_t hash) {
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= FNV_PRIME;
  }
  return hash;
}

// The trace of one game of random gestures, up to `drops` drops.
std::string gameTrace(randomPointer& random, unsigned long drops) {
  std::ostringstream trace;
  pieces::setTraceStream(&trace);
  {
    const replay::headlessGame game;
    replay::scriptedPlay player;
    unsigned long dropped = 0;
    shell::observeDrops([&dropped](const shell::dropHeard&) { ++dropped; });
    while (dropped < drops) {
      for (const std::string& line : random.nextGesture()) {
        replay::playLine(player, line, 1);
      }
    }
    shell::observeDrops({});
  }
  pieces::setTraceStream(nullptr);
  return trace.str();
}

TEST(LongTrace, ARandomGamesTraceIsByteForByteWhatTheEarlierFormattingWrote) {
  randomPointer random(TRACED_SEED);
  std::size_t bytes = 0;
  std::uint64_t hash = FNV_OFFSET;
  for (unsigned long played = 0; played < TRACED_DROPS; played += DROPS_A_GAME) {
    const std::string trace = gameTrace(random, DROPS_A_GAME);
    bytes += trace.size();
    hash = hashed(trace, hash);
  }
  EXPECT_EQ(bytes, EXPECTED_BYTES);
  EXPECT_EQ(hash, EXPECTED_HASH);
}

}  // namespace
}  // namespace property
