#include "collection/record_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "collection/collection_paths.h"
#include "streams/descriptor_writing.h"

namespace collection {
namespace {

constexpr mode_t FILE_MODE = 0644;
constexpr std::chrono::milliseconds LOCK_RETRY = std::chrono::milliseconds(20);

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
int appendInOneWrite(int file, std::string_view text) {
  ssize_t taken = -1;
  do {
    taken = ::write(file, text.data(), text.size());
  } while (taken < 0 && errno == EINTR);
  if (taken < 0) return errno;
  return static_cast<std::size_t>(taken) == text.size() ? 0 : ENOSPC;
}

// What puts the text after a blank line, whatever the file ends with: a foreign or cut file
// that stops mid-line would otherwise run its last line into the record's first tag.
std::string_view separatorAfter(int file) {
  struct stat status {};
  if (::fstat(file, &status) != 0 || status.st_size == 0) return "";
  std::array<char, 2> tail{'\n', '\n'};
  const off_t start = status.st_size >= 2 ? status.st_size - 2 : 0;
  const std::size_t wanted = static_cast<std::size_t>(status.st_size - start);
  if (::pread(file, tail.data() + tail.size() - wanted, wanted, start) !=
      static_cast<ssize_t>(wanted)) {
    return "";
  }
  if (tail[1] != '\n') return "\n\n";
  return tail[0] == '\n' ? "" : "\n";
}

std::string readWhole(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

fileProblem recoverOne(const std::filesystem::path& collection,
                       const std::filesystem::path& inProgress,
                       std::chrono::milliseconds lockLimit) {
  const fileLock owner(ownerLock(inProgress));
  if (!owner.held()) return owner.problem();  // its game is still being played
  std::error_code ignored;
  // Its owner may have ended its game between the listing and the lock.
  if (!std::filesystem::exists(inProgress, ignored)) return {};
  const std::string left = readWhole(inProgress);
  if (!left.empty()) {
    if (fileProblem problem = appendWhole(collection, left, lockLimit); !problem.empty()) {
      return problem;
    }
  }
  std::filesystem::remove(inProgress, ignored);
  std::filesystem::remove(temporaryFile(inProgress), ignored);
  std::filesystem::remove(ownerLock(inProgress), ignored);
  return {};
}

}  // namespace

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
  // Read as well as written, to see how the file ends.
  descriptor file(::open(collection.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, FILE_MODE));
  if (file.get() < 0) return problemWith("append to", collection, errno);
  if (const int error = lockWithin(file.get(), lockLimit); error != 0) {
    if (error != EWOULDBLOCK) return problemWith("lock", collection, error);
    return "cannot lock " + collection.string() + ": another program held it for " +
           std::to_string(lockLimit.count()) + " ms";
  }
  const std::string record = std::string(separatorAfter(file.get())) + std::string(text);
  int error = reserveRoom(file.get(), record.size());
  if (error == 0) error = appendInOneWrite(file.get(), record);
  if (error == 0 && ::fsync(file.get()) != 0) error = errno;
  // Closing the descriptor releases the lock.
  if (const int closed = file.close(); error == 0) error = closed;
  if (error != 0) return problemWith("append to", collection, error);
  return {};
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
  std::error_code error;
  std::filesystem::directory_iterator entries(collection.parent_path(), error);
  // No folder yet: no game was ever kept here.
  if (error) return {};
  fileProblem first;
  for (const std::filesystem::directory_entry& entry : entries) {
    if (!isInProgressFile(collection, entry.path())) continue;
    fileProblem problem = recoverOne(collection, entry.path(), lockLimit);
    if (first.empty()) first = std::move(problem);
  }
  return first;
}

}  // namespace collection
