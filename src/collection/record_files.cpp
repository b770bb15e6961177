#include "collection/record_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <thread>

#include "collection/collection_paths.h"
#include "collection/record_text.h"
#include "streams/descriptor_writing.h"

namespace collection {
namespace {

constexpr std::chrono::milliseconds LOCK_RETRY = std::chrono::milliseconds(20);
constexpr std::size_t READ_CHUNK = 64 * 1024;
// Stands for "not a regular file" among errno values, which are all positive.
constexpr int NOT_REGULAR = -1;

// Waits for the lock up to the limit; 0, EWOULDBLOCK when another holds it still, or the errno.
int lockWithin(int file, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (::flock(file, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return errno;
    if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
    std::this_thread::sleep_for(LOCK_RETRY);
  }
  return 0;
}

// Room for the text past the end of the file, so that a full disk refuses the record before a
// byte of it is written instead of cutting it; file systems that cannot say simply write.
int reserveRoom(int file, off_t end, std::size_t bytes) {
  if (::fallocate(file, FALLOC_FL_KEEP_SIZE, end, static_cast<off_t>(bytes)) == 0) return 0;
  return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

// One write: O_APPEND puts it at the end at once, whole, whatever else appends meanwhile.
// `taken` is what of it reached the file.
int appendInOneWrite(int file, std::string_view text, ssize_t& taken) {
  do {
    taken = ::write(file, text.data(), text.size());
  } while (taken < 0 && errno == EINTR);
  if (taken < 0) return errno;
  return static_cast<std::size_t>(taken) == text.size() ? 0 : ENOSPC;
}

// Takes back the last `taken` bytes written, so that a record cut short or not flushed leaves
// nothing of it for the next append to follow.
void takeBack(int file, ssize_t taken) {
  const off_t end = ::lseek(file, 0, SEEK_CUR);
  if (taken <= 0 || end < taken) return;
  if (::ftruncate(file, end - taken) == 0) ::fsync(file);
}

// Hands the file's bytes from `from` to `to` to the scan, a piece at a time; 0, or the errno.
// Never past `to`, whatever is appended meanwhile.
int scanBetween(int file, off_t from, off_t to, collectionScan& scan) {
  std::array<char, READ_CHUNK> chunk{};
  while (from < to) {
    const std::size_t wanted = std::min(chunk.size(), static_cast<std::size_t>(to - from));
    const ssize_t got = ::pread(file, chunk.data(), wanted, from);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    scan.take(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    from += got;
  }
  return 0;
}

// The length of the open file, which must be a regular one: a device would never end, and a
// FIFO would give what it holds to this reader alone. 0, or the errno.
int regularLength(int file, off_t& length) {
  struct stat status {};
  if (::fstat(file, &status) != 0) return errno;
  if (!S_ISREG(status.st_mode)) return NOT_REGULAR;
  length = status.st_size;
  return 0;
}

// Whether the collection's records of the game hold all the record does.
bool heldAlready(const collectionScan& scan, std::string_view record) {
  const std::optional<std::size_t> held = scan.heldPlies();
  if (!held) return false;
  const std::optional<std::size_t> plies = plyCountOf(record);
  return !plies || *held >= *plies;
}

// Writes the record after what the collection ends with and flushes it; a record cut short or
// not flushed is taken back. `before` is the length the file had.
int appendAfterEnd(int file, std::string_view record, const std::optional<collectionMark>& since,
                   off_t& before) {
  if (const int error = regularLength(file, before); error != 0) return error;
  const bool fromMark = since && since->length <= before;
  collectionScan scan = fromMark ? since->scan : collectionScan("");
  scan.lookFor(gameIdOf(record));
  if (const int error = scanBetween(file, fromMark ? since->length : 0, before, scan); error != 0) {
    return error;
  }
  if (heldAlready(scan, record)) return 0;
  const std::string text = scan.separator() + std::string(record);
  ssize_t taken = 0;
  int error = reserveRoom(file, before, text.size());
  if (error == 0) error = appendInOneWrite(file, text, taken);
  if (error == 0 && ::fsync(file) != 0) error = errno;
  if (error != 0) takeBack(file, taken);
  return error;
}

fileProblem appendProblem(const std::filesystem::path& collection, int error) {
  if (error == NOT_REGULAR) {
    return "cannot append to " + collection.string() + ": not a regular file";
  }
  return streams::problemWith("append to", collection, error);
}

}  // namespace

fileProblem makeFolderFor(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (!error) return {};
  return streams::problemWith("create the folder of", file, error.value());
}

fileProblem replaceWhole(const std::filesystem::path& file, std::string_view text) {
  return streams::replaceWhole(file, text, FILE_MODE, true);
}

std::optional<collectionMark> markCollection(const std::filesystem::path& collection,
                                             const std::string& gameId) {
  const streams::descriptor file(::open(collection.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  collectionMark mark{0, collectionScan(gameId)};
  // No collection yet: the game can only be in what is appended from now on.
  if (!file.open()) return errno == ENOENT ? std::optional(mark) : std::nullopt;
  if (regularLength(file.get(), mark.length) != 0) return std::nullopt;
  if (scanBetween(file.get(), 0, mark.length, mark.scan) != 0) return std::nullopt;
  return mark;
}

fileProblem appendWhole(const std::filesystem::path& collection, std::string_view record,
                        std::chrono::milliseconds lockLimit,
                        const std::optional<collectionMark>& since) {
  // Read as well as written, to see what the file holds and how it ends; never waiting to open a
  // FIFO, which it then refuses.
  streams::descriptor file(
      ::open(collection.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, FILE_MODE));
  if (!file.open()) return streams::problemWith("append to", collection, errno);
  off_t before = 0;
  if (const int error = regularLength(file.get(), before); error != 0) {
    return appendProblem(collection, error);
  }
  if (const int error = lockWithin(file.get(), lockLimit); error != 0) {
    if (error != EWOULDBLOCK) return streams::problemWith("lock", collection, error);
    return "cannot lock " + collection.string() + ": another program held it for " +
           std::to_string(lockLimit.count()) + " ms";
  }
  int error = appendAfterEnd(file.get(), record, since, before);
  // Closing the descriptor releases the lock.
  if (const int closed = file.close(); error == 0) error = closed;
  // A file this append made is on disk only once its folder is.
  if (error == 0 && before == 0) error = streams::syncFolderOf(collection);
  if (error != 0) return appendProblem(collection, error);
  return {};
}

fileProblem removeFiles(const std::vector<std::filesystem::path>& files) {
  fileProblem first;
  for (const std::filesystem::path& file : files) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT && first.empty()) {
      first = streams::problemWith("remove", file, errno);
    }
  }
  if (files.empty()) return first;
  // Else a power cut could bring a file back, and its game with it.
  if (const int synced = streams::syncFolderOf(files.front()); synced != 0 && first.empty()) {
    first = streams::problemWith("remove", files.front(), synced);
  }
  return first;
}

}  // namespace collection
