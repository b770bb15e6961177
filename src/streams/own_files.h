// Files of the user's own among other programs' files (the kept games' folder, a cache), where
// another program or user may have put anything: each is opened without following a link and
// checked to be the user's own regular file before a byte of it is read, a new one is created
// exclusively under a name nobody can predict so that nothing planted in its place is written
// through, and no read of one is unbounded.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace streams {

// One line naming the file and what went wrong with it; empty when all went well.
using fileProblem = std::string;

// What the name of a file written before it is renamed over another ends with: the other's name,
// a part nobody can predict, then this.
inline constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

// So many random bytes in hexadecimal: a name nobody can guess or has used.
std::string randomHexadecimal(std::size_t bytes);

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
// for writing, never through a link, with the permissions `mode`; `made` is its name.
fileProblem createUnpredictable(const std::string& stem, const std::string& suffix, mode_t mode,
                                descriptor& created, std::filesystem::path& made);

// Writes the text to a temporary file of its own beside the file, created where nothing stood,
// and renames it over the file, so that a reader finds the old text or the new one whole; with
// `durable`, the text and then the rename are flushed to disk, so that a power cut leaves one of
// them too. A kill before the rename leaves that temporary file, ending in ".tmp".
fileProblem replaceWhole(const std::filesystem::path& file, std::string_view text, mode_t mode,
                         bool durable);

// Whether the descriptor still is the file the name leads to: nothing was put in its place.
bool stillNamed(int opened, const std::filesystem::path& file);

// A rename or a removal is on disk only once the folder that holds the name is; 0 or the errno.
int syncFolderOf(const std::filesystem::path& file);

}  // namespace streams
