// Writing records to disk so that a crash, a kill or a power cut leaves every file whole.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace collection {

// One line naming the file and what went wrong with it; empty when all went well.
using fileProblem = std::string;

// Creates the folder the file goes in, and the folders above it, as needed.
fileProblem makeFolderFor(const std::filesystem::path& file);

// Writes the text to the file's temporary file, flushes it to disk and renames it over the
// file, so that the file on disk always holds one whole text, the last or the one before.
fileProblem replaceWhole(const std::filesystem::path& file, std::string_view text);

// Appends the text in one write through a descriptor opened with O_APPEND, under an advisory lock
// waited for at most `lockLimit`, and flushes it to disk; creates the file if needed. Whatever the
// file ends with, the text starts after a blank line, what the end left open (a comment, a tag,
// variations) closed before it. A record that names a game the file holds already is not
// appended. A file that could not take the whole text is left as it was, as far as the system
// allows.
fileProblem appendWhole(const std::filesystem::path& collection, std::string_view text,
                        std::chrono::milliseconds lockLimit);

// Removes the game in progress, its temporary file and its lock, and flushes their folder to
// disk, so that a power cut cannot bring the game back. The first that could not be removed, if
// any.
fileProblem removeGameInProgress(const std::filesystem::path& inProgress);

// An advisory lock on a file, created if missing, held until the object goes.
class fileLock {
 public:
  // Takes the lock if nobody holds it; check held().
  explicit fileLock(const std::filesystem::path& file);
  ~fileLock();
  fileLock(const fileLock&) = delete;
  fileLock& operator=(const fileLock&) = delete;
  bool held() const { return held_; }
  // Why the lock could not be taken when nobody else holds it; empty otherwise.
  const fileProblem& problem() const { return problem_; }

 private:
  int descriptor_ = -1;
  bool held_ = false;
  fileProblem problem_;
};

// The last state a game's saves reached: its temporary file when that is a whole save and not
// older than the game in progress, since only a kill before the rename leaves one; else the game
// in progress. Empty when it left neither.
fileProblem lastSavedState(const std::filesystem::path& inProgress, std::string& saved);

// Appends the record of a game left in progress, saved as given, to the collection, and removes
// its files once it is safely there. Its lock must be held.
fileProblem keepLeftOver(const std::filesystem::path& collection,
                         const std::filesystem::path& inProgress, std::string_view saved,
                         std::chrono::milliseconds lockLimit);

// Appends to the collection every game in progress beside it whose program no longer runs, from
// the last state its saves reached, and removes its files once its game is safely appended; a
// game that left only a lock or a cut temporary file has its files removed, and so has one that a
// newer left-over of the same game holds whole (a resumed game's).
fileProblem recoverLeftOvers(const std::filesystem::path& collection,
                             std::chrono::milliseconds lockLimit);

// The games in progress beside the collection, by the name of the file of each.
std::vector<std::filesystem::path> gamesInProgressBeside(const std::filesystem::path& collection);

// Whether a record of the collection names the game; false when it cannot be read.
bool collectionHolds(const std::filesystem::path& collection, const std::string& gameId);

}  // namespace collection
