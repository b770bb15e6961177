// Files beside the player's games, where another program or user may have put anything: each is
// opened without following a link and checked to be the player's own regular file before a byte
// of it is read, a new one is created exclusively so that nothing planted in its place is written
// through, and no read of one is unbounded.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace collection {

// One line naming the file and what went wrong with it; empty when all went well.
using fileProblem = std::string;

// What the player's files beside the games may be read and written by: the player alone writes.
inline constexpr mode_t FILE_MODE = 0644;

// The line for an action on the file that failed with the errno.
fileProblem problemWith(const char* action, const std::filesystem::path& file, int error);

// Why a file that could not be opened was not: a link, or the errno.
fileProblem openingProblem(const std::filesystem::path& file, int error);
// Why a file opened as the player's is not one to read or remove; empty when it is.
fileProblem notOwnRegular(const std::filesystem::path& file, const struct stat& status);

// Closes the descriptor when it goes.
class descriptor {
 public:
  explicit descriptor(int value = -1) : value_(value) {}
  ~descriptor();
  descriptor(descriptor&& other) noexcept : value_(other.value_) { other.value_ = -1; }
  descriptor& operator=(descriptor&& other) noexcept;
  descriptor(const descriptor&) = delete;
  descriptor& operator=(const descriptor&) = delete;
  int get() const { return value_; }
  bool open() const { return value_ >= 0; }
  // Closes now; the errno of a failed close, else 0.
  int close();

 private:
  int value_;
};

// Opens a file of the player's for reading, without following a link and without waiting on a
// FIFO; a problem unless it is a regular file that the player owns. `status` is what fstat said.
fileProblem openOwnFile(const std::filesystem::path& file, descriptor& opened, struct stat& status);

// The whole text of a file of the player's, when it is no longer than `limit` bytes; reads at
// most that much whatever the file claims. A file that is not there is a problem too.
fileProblem readOwnFile(const std::filesystem::path& file, std::size_t limit, std::string& text,
                        struct stat& status);

// Creates a file that did not exist under a name made from `stem` and a part nobody can predict,
// for writing, never through a link; `made` is its name.
fileProblem createUnpredictable(const std::string& stem, const std::string& suffix,
                                descriptor& created, std::filesystem::path& made);

// Whether the descriptor still is the file the name leads to: nothing was put in its place.
bool stillNamed(int opened, const std::filesystem::path& file);

// A rename or a removal is on disk only once the folder that holds the name is; 0 or the errno.
int syncFolderOf(const std::filesystem::path& file);

}  // namespace collection
