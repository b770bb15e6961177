// The game's record kept on disk as the game is played, on a thread of its own, so that the
// frame loop never waits on the disk.
#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "collection/kept_record.h"
#include "streams/descriptor_writing.h"

namespace collection {

class gameKeeper {
 public:
  // Keeps the game in `collection`, starting at once on its thread with the games that other
  // programs left in progress there; the first record that cannot be written goes to `report`.
  gameKeeper(const std::filesystem::path& collection, streams::problemReport report);
  // Ends the game as left unfinished unless finish() was called.
  ~gameKeeper();
  gameKeeper(const gameKeeper&) = delete;
  gameKeeper& operator=(const gameKeeper&) = delete;

  // Queues trace text, cut anywhere, wakes the thread to take it and returns without waiting on
  // the disk. After every move that stands the thread saves the game in progress beside the
  // collection.
  void queue(std::string_view text);
  // The players started the game now: its records give this date and time.
  void gameStarted();
  // Waits for the thread to take every text queued, appends the finished record, if a move
  // stood, to the collection, and removes the game in progress; if the collection cannot take
  // it, leaves it as the game in progress for the next start and says so. Later calls do
  // nothing. True when every record was written.
  bool finish(gameEnding ending);

 private:
  struct sharedState;

  std::shared_ptr<sharedState> state_;
  std::thread thread_;
  bool finished_ = false;
  bool whole_ = true;
};

}  // namespace collection
