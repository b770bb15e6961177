#include "collection/record_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "collection/collection_paths.h"
#include "collection/collection_scan.h"
#include "collection/kept_drops.h"
#include "collection/record_text.h"
#include "streams/descriptor_writing.h"

namespace collection {
namespace {

constexpr mode_t FILE_MODE = 0644;
constexpr std::chrono::milliseconds LOCK_RETRY = std::chrono::milliseconds(20);
constexpr std::size_t READ_CHUNK = 64 * 1024;

fileProblem problemWith(const char* action, const std::filesystem::path& file, int error) {
  // The message comes from strerror_r, safe on any thread.
  return std::string("cannot ") + action + " " + file.string() + ": " +
         std::error_code(error, std::generic_category()).message();
}

// Closes the descriptor when it goes.
class descriptor {
 public:
  explicit descriptor(int value) : value_(value) {}
  ~descriptor() {
    if (value_ >= 0) ::close(value_);
  }
  descriptor(const descriptor&) = delete;
  descriptor& operator=(const descriptor&) = delete;
  int get() const { return value_; }
  // Closes now; the errno of a failed close, else 0.
  int close() {
    const int result = ::close(value_);
    value_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int value_;
};

// A rename is on disk only once the folder that holds the name is.
int syncFolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened.get() < 0) return errno;
  return ::fsync(opened.get()) == 0 ? 0 : errno;
}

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
int reserveRoom(int file, std::size_t bytes) {
  struct stat status {};
  if (::fstat(file, &status) != 0) return errno;
  if (::fallocate(file, FALLOC_FL_KEEP_SIZE, status.st_size, static_cast<off_t>(bytes)) == 0) {
    return 0;
  }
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

// Hands the whole file, from its start, to `take` a piece at a time; 0, or the errno. `size` is
// what it read.
template <typename taker>
int readFromStart(int file, const taker& take, off_t& size) {
  std::array<char, READ_CHUNK> chunk{};
  size = 0;
  for (;;) {
    const ssize_t got = ::pread(file, chunk.data(), chunk.size(), size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    take(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    size += got;
  }
}

// Writes the record after what the collection ends with and flushes it; a record cut short or
// not flushed is taken back. `before` is the length the file had.
int appendAfterEnd(int file, std::string_view text, off_t& before) {
  collectionScan scan(gameIdOf(text));
  const auto scanned = [&scan](std::string_view piece) { scan.take(piece); };
  if (const int error = readFromStart(file, scanned, before); error != 0) return error;
  // The game is in the collection already: the record would be a second copy of it.
  if (scan.holdsGame()) return 0;
  const std::string record = scan.separator() + std::string(text);
  ssize_t taken = 0;
  int error = reserveRoom(file, record.size());
  if (error == 0) error = appendInOneWrite(file, record, taken);
  if (error == 0 && ::fsync(file) != 0) error = errno;
  if (error != 0) takeBack(file, taken);
  return error;
}

// The file's text, or "" for a file that is not there; 0, or the errno.
int readWhole(const std::filesystem::path& file, std::string& text) {
  text.clear();
  descriptor opened(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (opened.get() < 0) return errno == ENOENT ? 0 : errno;
  off_t size = 0;
  return readFromStart(
      opened.get(), [&text](std::string_view piece) { text += piece; }, size);
}

// Whether the file was last written before the other; false when either is missing.
bool olderThan(const std::filesystem::path& file, const std::filesystem::path& other) {
  struct stat first {};
  struct stat second {};
  if (::stat(file.c_str(), &first) != 0 || ::stat(other.c_str(), &second) != 0) return false;
  if (first.st_mtim.tv_sec != second.st_mtim.tv_sec) {
    return first.st_mtim.tv_sec < second.st_mtim.tv_sec;
  }
  return first.st_mtim.tv_nsec < second.st_mtim.tv_nsec;
}

// Whether a save ran to its end: a whole record, and below it whole drops if it has any.
bool isWholeSave(std::string_view text) {
  const std::string_view record = recordPartOf(text);
  return isWholeRecord(record) && (record.size() == text.size() || dropsOf(text).has_value());
}

// A game's files as its last save left them.
struct leftOver {
  std::filesystem::path inProgress;
  std::unique_ptr<fileLock> owner;  // held while the files are recovered; none for a game played
  std::string saved;
  std::size_t entries = 0;  // the drops it keeps, which grow as a resumed game goes on
  bool newerThan(const leftOver& other) const {
    if (entries != other.entries) return entries > other.entries;
    return olderThan(other.inProgress, inProgress);
  }
};

// Every game in progress beside the collection, whichever of its files a kill left behind.
std::set<std::filesystem::path> gamesBeside(const std::filesystem::path& collection) {
  std::set<std::filesystem::path> games;
  std::error_code error;
  std::filesystem::directory_iterator entries(collection.parent_path(), error);
  // No folder yet: no game was ever kept here.
  if (error) return games;
  for (const std::filesystem::directory_entry& entry : entries) {
    std::filesystem::path game = inProgressOwning(collection, entry.path());
    if (!game.empty()) games.insert(std::move(game));
  }
  return games;
}

// Every game in progress beside the collection, read, and locked where its program no longer
// runs; the first problem in `first`.
std::vector<leftOver> gamesRead(const std::filesystem::path& collection, fileProblem& first) {
  std::vector<leftOver> read;
  for (const std::filesystem::path& game : gamesBeside(collection)) {
    auto owner = std::make_unique<fileLock>(ownerLock(game));
    if (!owner->held()) {  // its game is still being played
      if (first.empty()) first = owner->problem();
      owner.reset();
    }
    leftOver found{game, std::move(owner), {}, 0};
    if (fileProblem problem = lastSavedState(game, found.saved); !problem.empty()) {
      if (first.empty() && found.owner) first = std::move(problem);
      if (found.owner) continue;
    }
    if (const auto drops = dropsOf(found.saved)) found.entries = drops->entries.size();
    read.push_back(std::move(found));
  }
  return read;
}

// Whether a newer left-over of the same game holds all this one does: a resumed game's files,
// saved before its program could remove the files it was resumed from.
bool supersededBy(const leftOver& game, const std::vector<leftOver>& all) {
  const std::string id = gameIdOf(recordPartOf(game.saved));
  if (id.empty()) return false;
  for (const leftOver& other : all) {
    if (&other != &game && gameIdOf(recordPartOf(other.saved)) == id && other.newerThan(game)) {
      return true;
    }
  }
  return false;
}

}  // namespace

fileProblem lastSavedState(const std::filesystem::path& inProgress, std::string& saved) {
  const std::filesystem::path temporary = temporaryFile(inProgress);
  std::string pending;
  if (const int error = readWhole(temporary, pending); error != 0) {
    return problemWith("read", temporary, error);
  }
  if (const int error = readWhole(inProgress, saved); error != 0) {
    return problemWith("read", inProgress, error);
  }
  if (isWholeSave(pending) && (saved.empty() || !olderThan(temporary, inProgress))) {
    saved = std::move(pending);
  }
  return {};
}

fileProblem keepLeftOver(const std::filesystem::path& collection,
                         const std::filesystem::path& inProgress, std::string_view saved,
                         std::chrono::milliseconds lockLimit) {
  // Its owner may have ended its game between the listing and the lock; what is left goes.
  if (!saved.empty()) {
    if (fileProblem problem = appendWhole(collection, recordPartOf(saved), lockLimit);
        !problem.empty()) {
      return problem;
    }
  }
  return removeGameInProgress(inProgress);
}

fileProblem makeFolderFor(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (!error) return {};
  return problemWith("create the folder of", file, error.value());
}

fileProblem replaceWhole(const std::filesystem::path& file, std::string_view text) {
  const std::filesystem::path temporary = temporaryFile(file);
  descriptor written(
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, FILE_MODE));
  if (written.get() < 0) return problemWith("write", temporary, errno);
  int error = streams::writeAll(written.get(), text);
  if (error == 0 && ::fsync(written.get()) != 0) error = errno;
  if (const int closed = written.close(); error == 0) error = closed;
  if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return problemWith("write", file, error);
  }
  if (const int synced = syncFolderOf(file); synced != 0) return problemWith("write", file, synced);
  return {};
}

fileProblem appendWhole(const std::filesystem::path& collection, std::string_view text,
                        std::chrono::milliseconds lockLimit) {
  // Read as well as written, to see what the file holds and how it ends.
  descriptor file(::open(collection.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, FILE_MODE));
  if (file.get() < 0) return problemWith("append to", collection, errno);
  if (const int error = lockWithin(file.get(), lockLimit); error != 0) {
    if (error != EWOULDBLOCK) return problemWith("lock", collection, error);
    return "cannot lock " + collection.string() + ": another program held it for " +
           std::to_string(lockLimit.count()) + " ms";
  }
  off_t before = 0;
  int error = appendAfterEnd(file.get(), text, before);
  // Closing the descriptor releases the lock.
  if (const int closed = file.close(); error == 0) error = closed;
  // A file this append made is on disk only once its folder is.
  if (error == 0 && before == 0) error = syncFolderOf(collection);
  if (error != 0) return problemWith("append to", collection, error);
  return {};
}

fileProblem removeGameInProgress(const std::filesystem::path& inProgress) {
  fileProblem first;
  // The lock goes last: while it is there, no other program takes the files for a left-over.
  for (const std::filesystem::path& file :
       {inProgress, temporaryFile(inProgress), ownerLock(inProgress)}) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT && first.empty()) {
      first = problemWith("remove", file, errno);
    }
  }
  // Else a power cut could bring a file back, and its game with it.
  if (const int synced = syncFolderOf(inProgress); synced != 0 && first.empty()) {
    first = problemWith("remove", inProgress, synced);
  }
  return first;
}

fileLock::fileLock(const std::filesystem::path& file) {
  descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, FILE_MODE);
  if (descriptor_ < 0) {
    problem_ = problemWith("lock", file, errno);
    return;
  }
  int result = 0;
  do {
    result = ::flock(descriptor_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  held_ = result == 0;
  if (!held_ && errno != EWOULDBLOCK) problem_ = problemWith("lock", file, errno);
}

fileLock::~fileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

fileProblem recoverLeftOvers(const std::filesystem::path& collection,
                             std::chrono::milliseconds lockLimit) {
  fileProblem first;
  const std::vector<leftOver> games = gamesRead(collection, first);
  for (const leftOver& game : games) {
    if (!game.owner) continue;
    fileProblem problem = supersededBy(game, games)
                              ? removeGameInProgress(game.inProgress)
                              : keepLeftOver(collection, game.inProgress, game.saved, lockLimit);
    if (first.empty()) first = std::move(problem);
  }
  return first;
}

std::vector<std::filesystem::path> gamesInProgressBeside(const std::filesystem::path& collection) {
  const std::set<std::filesystem::path> games = gamesBeside(collection);
  return {games.begin(), games.end()};
}

bool collectionHolds(const std::filesystem::path& collection, const std::string& gameId) {
  descriptor file(::open(collection.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0 || gameId.empty()) return false;
  collectionScan scan(gameId);
  off_t size = 0;
  readFromStart(
      file.get(), [&scan](std::string_view piece) { scan.take(piece); }, size);
  return scan.holdsGame();
}

}  // namespace collection
