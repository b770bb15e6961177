// The record's thread taking the drops while the game's thread queues them, one by one; also
// built under ThreadSanitizer, which reports any access the two make to the keeper's state without
// its lock.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "collection/game_keeper.h"

namespace collection {
namespace {

using boardRows = std::array<std::string_view, 8>;

constexpr boardRows START{
    "rnbqkbnr",  //
    "pppppppp",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "PPPPPPPP",  //
    "RNBQKBNR",  //
};
constexpr boardRows AFTER_E4{
    "rnbqkbnr",  //
    "pppppppp",  //
    "........",  //
    "........",  //
    "....P...",  //
    "........",  //
    "PPPP.PPP",  //
    "RNBQKBNR",  //
};
constexpr boardRows AFTER_E5{
    "rnbqkbnr",  //
    "pppp.ppp",  //
    "........",  //
    "....p...",  //
    "....P...",  //
    "........",  //
    "PPPP.PPP",  //
    "RNBQKBNR",  //
};
constexpr boardRows AFTER_NF3{
    "rnbqkbnr",  //
    "pppp.ppp",  //
    "........",  //
    "....p...",  //
    "....P...",  //
    ".....N..",  //
    "PPPP.PPP",  //
    "RNBQKB.R",  //
};
// The words the drops are kept by: nothing plays them back here.
constexpr std::string_view DROP_WORDS = "0 0 0 0 0 0";

std::string codeOf(char letter) {
  if (letter == '.') return "0";
  const std::string_view kinds = "pnbrqk";
  constexpr std::array<const char*, 6> WORDS{"pawn", "knight", "bishop", "rook", "queen", "king"};
  const char lower = static_cast<char>(letter | ' ');
  const std::string colour = letter == lower ? "b" : "w";
  return "'" + colour + WORDS[kinds.find(lower)] + "'";
}

// The board dump the game writes after a drop, with no square attacked.
std::string dumpOf(const boardRows& rows) {
  std::string dump = "\n";
  for (std::string_view row : rows) {
    dump += '[';
    for (std::size_t column = 0; column < row.size(); ++column) {
      dump += (column > 0 ? ", " : "") + codeOf(row[column]);
    }
    dump += "]\n";
  }
  for (int side = 0; side < 2; ++side) {
    dump += '\n';
    for (int row = 0; row < 8; ++row) dump += "[0, 0, 0, 0, 0, 0, 0, 0]\n";
  }
  return dump;
}

class scratchFolder {
 public:
  scratchFolder() {
    char pattern[] = "/tmp/chess-keeper-test-XXXXXX";
    folder_ = ::mkdtemp(pattern) != nullptr ? pattern : "";
  }
  ~scratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  scratchFolder(const scratchFolder&) = delete;
  scratchFolder& operator=(const scratchFolder&) = delete;
  const std::filesystem::path& path() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

std::string readWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(KeeperThread, TakesTheTraceAsItIsQueuedAndKeepsEveryMove) {
  const scratchFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::filesystem::path collection = folder.path() / "games.pgn";
  std::string reports;
  gameKeeper keeper(collection, [&reports](const std::string& line) { reports += line + '\n'; });
  for (const boardRows& board : {START, AFTER_E4, AFTER_E5, AFTER_NF3}) {
    keeper.queueDrop(DROP_WORDS, "valid move\n" + dumpOf(board));
  }
  EXPECT_TRUE(keeper.finish(gameEnding::drawAgreed));
  EXPECT_EQ(reports, "");
  const std::string kept = readWhole(collection);
  EXPECT_NE(kept.find("\n1. e4 e5 2. Nf3 "), std::string::npos) << kept;
  EXPECT_NE(kept.find("[Result \"1/2-1/2\"]"), std::string::npos) << kept;
}

}  // namespace
}  // namespace collection
