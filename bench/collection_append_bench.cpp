// What an append costs as the collection grows: the collection is read when the game begins (to
// find the game in it already and to close what its end leaves open), and the append at the end
// reads only what came after. The append of one record to collections of a thousand and ten
// thousand games, against the same append to a collection of one game, all flushed to the disk
// of /tmp; the reading at the start, in memory, of ten thousand games.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "bench/reference_summary.h"
#include "collection/collection_scan.h"
#include "collection/record_files.h"
#include "collection/record_text.h"

namespace {

// The game ends once, and the player waits for its append only as the window closes.
constexpr double GOAL_SECONDS = 0.05;
constexpr auto LOCK_LIMIT = std::chrono::seconds(5);
constexpr int FEW_GAMES = 1;
constexpr int MANY_GAMES = 1000;
constexpr int MOST_GAMES = 10000;

// A kept record of forty half-moves, named by the number given.
std::string recordNamed(int number) {
  std::string id = std::to_string(number);
  id.insert(0, 32 - id.size(), '0');
  return "[Event \"?\"]\n[Site \"?\"]\n[Date \"2026.01.01\"]\n[Round \"?\"]\n[White \"?\"]\n"
         "[Black \"?\"]\n[Result \"1/2-1/2\"]\n[Time \"00:30:05\"]\n[UTCDate \"2025.12.31\"]\n"
         "[UTCTime \"23:30:05\"]\n[PlyCount \"40\"]\n[Termination \"normal\"]\n[GameId \"" +
         id +
         "\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3\n"
         "O-O 9. h3 Nb8 10. d4 Nbd7 11. c4 c6 12. cxb5 axb5 13. Nc3 Bb7 14. Bg5 b4 15. Nb1\n"
         "h6 16. Bh4 c5 17. dxe5 Nxe4 18. Bxe7 Qxe7 19. exd6 Qf6 20. Nbd2 Nxd6 {The players\n"
         "agreed a draw} 1/2-1/2\n\n";
}

std::string collectionOf(int games) {
  std::string text;
  for (int game = 0; game < games; ++game) text += recordNamed(game);
  return text;
}

// A collection of `games` games in a folder of its own, removed afterwards.
class scratchCollection {
 public:
  explicit scratchCollection(int games) {
    char pattern[] = "/tmp/chess-append-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern) != nullptr ? pattern : "";
    std::ofstream(file(), std::ios::binary) << collectionOf(games);
    size_ = std::filesystem::file_size(file());
  }
  ~scratchCollection() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  scratchCollection(const scratchCollection&) = delete;
  scratchCollection& operator=(const scratchCollection&) = delete;
  std::filesystem::path file() const { return folder_ / "games.pgn"; }
  // Back to the games it was made with.
  void restore() const { std::filesystem::resize_file(file(), size_); }

 private:
  std::filesystem::path folder_;
  std::uintmax_t size_ = 0;
};

void appendTo(benchmark::State& state, int games) {
  const scratchCollection collection(games);
  const std::string record = recordNamed(games);
  // As the game does when it begins.
  const std::optional<collection::collectionMark> mark =
      collection::markCollection(collection.file(), collection::gameIdOf(record));
  if (!mark) state.SkipWithError("the collection could not be read");
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const collection::fileProblem problem =
        collection::appendWhole(collection.file(), record, LOCK_LIMIT, mark);
    const auto end = std::chrono::steady_clock::now();
    if (!problem.empty()) state.SkipWithError(problem.c_str());
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    collection.restore();
  }
}

void scanOf(benchmark::State& state, int games) {
  const std::string text = collectionOf(games);
  for (auto _ : state) {
    collection::collectionScan scan("none");
    scan.take(text);
    benchmark::DoNotOptimize(scan.holdsGame());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void registerBenchmarks() {
  bench::repeated(benchmark::RegisterBenchmark("reference/append/1_game", appendTo, FEW_GAMES)
                      ->UseManualTime());
  bench::repeated(
      benchmark::RegisterBenchmark("append/1000_games", appendTo, MANY_GAMES)->UseManualTime());
  bench::repeated(
      benchmark::RegisterBenchmark("append/10000_games", appendTo, MOST_GAMES)->UseManualTime());
  bench::repeated(benchmark::RegisterBenchmark("scan_in_memory/10000_games", scanOf, MOST_GAMES));
}

}  // namespace

int main(int argc, char** argv) {
  return bench::benchmarkMain(argc, argv, registerBenchmarks, GOAL_SECONDS);
}
