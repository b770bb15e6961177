// The games left beside the collection by programs that no longer play them: found, claimed so
// that no other program takes them meanwhile, read from the latest save their files hold, and
// kept in the collection or removed. Only the player's own regular files are ever read or
// removed; anything else under such a name is left alone, and one line names it.
#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collection/game_lock.h"
#include "collection/kept_drops.h"
#include "streams/own_files.h"

namespace collection {

// One line naming the file and what went wrong with it; empty when all went well.
using streams::fileProblem;

// A game left over, claimed: its lock is held for as long as the object lives.
class leftOver {
 public:
  // The name its files carry: its GameId, or for a game kept by an earlier version, a number.
  const std::string& name() const { return name_; }
  // Its latest save, told by what the files hold, never by their times: the record, then the
  // drops below it if it keeps them. Empty when it left no whole save.
  const std::string& saved() const { return saved_; }
  // The file that save was read from.
  const std::filesystem::path& savedIn() const { return savedIn_; }
  // The record of that save, without the drops.
  std::string_view record() const;
  // The drops below the record, when they are whole and this program's.
  const std::optional<keptDrops>& drops() const { return drops_; }
  // When that save was written, to tell which of two games was played last.
  const struct timespec& savedAt() const { return savedAt_; }
  // The game its record names; empty for none.
  std::string gameId() const;
  // How many moves its record holds.
  std::size_t plies() const;
  // Whether the game stopped without a result, rather than being ended by the players.
  bool unfinished() const;
  // Every file of it that may be removed, its lock last.
  std::vector<std::filesystem::path> files() const;

  // Appends its record to the collection, then removes its files.
  fileProblem keepIn(const std::filesystem::path& collection,
                     std::chrono::milliseconds lockLimit) const;
  // Removes its files, and flushes their folder.
  fileProblem remove() const;
  // Its lock, for a game that plays it on under the same name; the files stay.
  gameLock handOverLock() { return std::move(lock_); }

 private:
  friend struct leftOverReading;

  std::string name_;
  gameLock lock_;
  std::vector<std::filesystem::path> files_;  // read and found the player's own
  std::string saved_;
  std::filesystem::path savedIn_;
  std::optional<keptDrops> drops_;
  struct timespec savedAt_ {};
};

struct leftOvers {
  std::vector<leftOver> games;        // claimed, the last played first
  std::vector<std::string> problems;  // a line for each file left alone, or that could not go
};

// Claims every game beside the collection that no program plays now, and reads each. Of two
// left-overs of one game (a game resumed under another name by an earlier version), only the
// one that holds more stays: the other's files are removed here.
leftOvers claimLeftOvers(const std::filesystem::path& collection);

}  // namespace collection
