// The game's record kept on disk as the game is played, on a thread of its own, so that the
// frame loop never waits on the disk.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "collection/kept_record.h"
#include "collection/left_overs.h"
#include "streams/descriptor_writing.h"

namespace collection {

class gameKeeper {
 public:
  // Keeps the game in `collection`, starting at once on its thread, which first looks at how much
  // the collection holds of the game offered to resume (`offeredGameId`, if any), then keeps the
  // games `leftOvers` in the collection and removes their files. The first record that cannot be
  // written goes to `report`.
  gameKeeper(const std::filesystem::path& collection, streams::problemReport report,
             std::vector<leftOver> leftOvers = {}, const std::string& offeredGameId = "");
  // Ends the game as left unfinished unless finish() was called.
  ~gameKeeper();
  gameKeeper(const gameKeeper&) = delete;
  gameKeeper& operator=(const gameKeeper&) = delete;

  // The collection the games go to.
  const std::filesystem::path& collection() const;
  // Queues a drop the rules judged, in the words that play it again, with the trace it wrote;
  // wakes the thread and returns without waiting on the disk. After every drop, once a move has
  // stood, the thread saves the game in progress beside the collection, in a file named by the
  // game: its record, and below it every drop so far.
  void queueDrop(std::string_view drop, std::string_view trace);
  // Marks the place where the game stops and goes on again, as at a resume; the record gets a
  // comment there.
  void markResumed();
  // Notes what the record is to say at this place of the game, as where it was taken from.
  void notePlace(std::string note);
  // The players started the game now: its records give this date and time.
  void gameStarted();
  // How many moves the collection held of the game offered to resume when this program started,
  // once the thread has looked; nothing when it held none.
  std::optional<std::size_t> pliesKeptOfOffered();
  // The game played on is the one left in `earlier`, played again up to here: its records keep
  // its name, its start and its saves' count, and once the game in progress holds it, the files
  // it was left in that are not the game's own go.
  void continueGame(leftOver earlier);
  // The players started a new game over the one left in `earlier`, which goes to the collection
  // as it stood, off the game's thread.
  void keepLeftOver(leftOver earlier);
  // Waits for the thread to take everything queued. A game the players ended has its record, if
  // a move stood, appended to the collection, and the game in progress goes; if the collection
  // cannot take it, it stays as the game in progress for the next start, and a line says so and
  // what of it is kept where. A game left unfinished stays in progress beside the collection, its
  // last drop saved, for the next start to resume. Later calls do nothing. True when every record
  // was written.
  bool finish(gameEnding ending);

 private:
  struct sharedState;

  std::shared_ptr<sharedState> state_;
  std::thread thread_;
  bool finished_ = false;
  bool whole_ = true;
};

}  // namespace collection
