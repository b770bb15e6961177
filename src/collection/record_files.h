// Writing records to disk so that a crash, a kill or a power cut leaves every file whole.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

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

// Appends to the collection every game in progress beside it whose program no longer runs, from
// the last state its saves reached, and removes its files once its game is safely appended; a
// game that left only a lock or a cut temporary file has its files removed.
fileProblem recoverLeftOvers(const std::filesystem::path& collection,
                             std::chrono::milliseconds lockLimit);

}  // namespace collection
