// A whole game through the real chess-replay binary in which white tries to castle beside the
// black king: the castling is taken back and the black king stays on the board.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/trace_dump.h"

namespace replay {
namespace {

namespace fs = std::filesystem;

using pieces::testing::DUMP_LINES;
constexpr std::size_t BOARD_ROWS = 8;

// The black king walks to g2; white, king and rook still at home, then castles king side,
// and last tries to take the black king with its own.
constexpr const char* CASTLING_BESIDE_THE_KING =
    "drag e2 e3\ndrag f7 f5\ndrag f1 d3\ndrag e8 f7\ndrag g1 f3\ndrag f7 g6\ndrag b1 c3\n"
    "drag g6 h5\ndrag a2 a4\ndrag h5 g4\ndrag b2 b4\ndrag f5 f4\ndrag c1 b2\ndrag d7 d5\n"
    "drag g2 g3\ndrag g4 h3\ndrag b2 a3\ndrag h3 g2\ndrag e1 g1\ndrag a7 a6\ndrag g1 g2\n";

constexpr std::size_t DROPS_BEFORE_CASTLING = 18;

// One drop's trace: the rule lines, then its board dump.
struct dropTrace {
  std::vector<std::string> ruleLines;
  std::vector<std::string> dump;
};

std::string replayedBy(const std::string& script) {
  const fs::path file =
      fs::temp_directory_path() / ("king_contact_" + std::to_string(getpid()) + ".replay");
  std::ofstream(file) << script;
  const std::string command = std::string("'") + REPLAY_PROGRAM + "' < '" + file.string() + "'";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  fs::remove(file);
  return out;
}

// Only a board dump writes empty lines: each one opens a dump.
std::vector<dropTrace> dropsOf(const std::string& trace) {
  std::vector<std::string> lines;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<dropTrace> drops;
  std::vector<std::string> pending;
  for (std::size_t i = 0; i < lines.size();) {
    if (!lines[i].empty() || i + DUMP_LINES > lines.size()) {
      pending.push_back(lines[i++]);
      continue;
    }
    drops.push_back({pending,
                     {lines.begin() + static_cast<long>(i),
                      lines.begin() + static_cast<long>(i + DUMP_LINES)}});
    pending.clear();
    i += DUMP_LINES;
  }
  EXPECT_TRUE(pending.empty()) << "rule lines after the last dump";
  return drops;
}

bool boardHolds(const dropTrace& drop, const std::string& code) {
  for (std::size_t row = 1; row <= BOARD_ROWS; ++row) {
    if (drop.dump[row].find("'" + code + "'") != std::string::npos) return true;
  }
  return false;
}

TEST(KingContactReplay, CastlingBesideTheBlackKingIsTakenBackAndNoKingIsEverCaptured) {
  const std::vector<dropTrace> drops = dropsOf(replayedBy(CASTLING_BESIDE_THE_KING));
  // The castling is the last drop that lets a piece go: white is to move again, so black's
  // a7 pawn does not answer the pointer, and g1 is empty once the king is back on e1.
  ASSERT_EQ(drops.size(), DROPS_BEFORE_CASTLING + 1);
  const dropTrace& beforeCastling = drops[DROPS_BEFORE_CASTLING - 1];
  const dropTrace& castling = drops.back();
  EXPECT_EQ(beforeCastling.dump[7], "[0, 0, 'wpawn', 'wpawn', 0, 'wpawn', 'bking', 'wpawn']");
  EXPECT_EQ(beforeCastling.dump[8], "['wrook', 0, 0, 'wqueen', 'wking', 0, 0, 'wrook']");
  // Board and both attack boards exactly as before the castling.
  EXPECT_EQ(castling.dump, beforeCastling.dump);
  const std::vector<std::string>& lines = castling.ruleLines;
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
            (std::vector<std::string>{"valid move", "ran", "True", "ran", "5 7"}));
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"pinned white", "[]", "[]"}));
  for (std::size_t i = 0; i < drops.size(); ++i) {
    EXPECT_TRUE(boardHolds(drops[i], "bking")) << "after drop " << i + 1;
    EXPECT_TRUE(boardHolds(drops[i], "wking")) << "after drop " << i + 1;
  }
  for (std::size_t i = 0; i < DROPS_BEFORE_CASTLING; ++i) {
    const std::vector<std::string>& earlier = drops[i].ruleLines;
    EXPECT_EQ(std::count(earlier.begin(), earlier.end(), "pinned white"), 0) << i + 1;
    EXPECT_EQ(std::count(earlier.begin(), earlier.end(), "pinned black"), 0) << i + 1;
  }
}

}  // namespace
}  // namespace replay
