// Preloaded into the game under test: the disk of one folder, CHESS_FAULT_FOLDER, fails as a
// real one can, and everything else is left alone.
// - CHESS_FULL_DISK_FLAG names a file: while it exists, the folder is full: writes and
//   preallocations there fail with ENOSPC.
// - CHESS_CUT_WRITE_BYTES=N: the folder's file system cannot preallocate, and the first write of
//   more than N bytes to its games.pgn stops N bytes short, as a disk filling up mid-write does.
// - CHESS_UNREMOVABLE=1: nothing in the folder can be removed, as in a folder the player may not
//   write.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view COLLECTION_NAME = "/games.pgn";

const char* variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

bool inFaultFolder(std::string_view path) {
  static const char* folder = variable("CHESS_FAULT_FOLDER");
  if (folder == nullptr) return false;
  const std::string prefix = std::string(folder) + "/";
  return path.starts_with(prefix);
}

// The path the descriptor of a regular file was opened as; empty for anything else.
std::string pathOf(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return {};
  std::array<char, 4096> path{};
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = ::readlink(link.c_str(), path.data(), path.size() - 1);
  return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string();
}

bool diskFull() {
  static const char* flag = variable("CHESS_FULL_DISK_FLAG");
  return flag != nullptr && ::access(flag, F_OK) == 0;
}

long bytesCut() {
  static const char* bytes = variable("CHESS_CUT_WRITE_BYTES");
  return bytes == nullptr ? 0 : std::strtol(bytes, nullptr, 10);
}

std::atomic<bool> cutDone = false;

template <typename function>
function real(const char* name) {
  return reinterpret_cast<function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
  using writeFunction = ssize_t (*)(int, const void*, size_t);
  static const auto realWrite = real<writeFunction>("write");
  if (variable("CHESS_FAULT_FOLDER") == nullptr) return realWrite(descriptor, bytes, count);
  const std::string path = pathOf(descriptor);
  if (!inFaultFolder(path)) return realWrite(descriptor, bytes, count);
  if (diskFull()) {
    errno = ENOSPC;
    return -1;
  }
  const long cut = bytesCut();
  if (cut > 0 && count > static_cast<size_t>(cut) && path.ends_with(COLLECTION_NAME) &&
      !cutDone.exchange(true)) {
    return realWrite(descriptor, bytes, count - static_cast<size_t>(cut));
  }
  return realWrite(descriptor, bytes, count);
}

extern "C" int fallocate(int descriptor, int mode, off_t offset, off_t length) {
  using fallocateFunction = int (*)(int, int, off_t, off_t);
  static const auto realFallocate = real<fallocateFunction>("fallocate");
  if (inFaultFolder(pathOf(descriptor))) {
    if (diskFull()) {
      errno = ENOSPC;
      return -1;
    }
    if (bytesCut() > 0) {
      errno = EOPNOTSUPP;
      return -1;
    }
  }
  return realFallocate(descriptor, mode, offset, length);
}

extern "C" int unlink(const char* path) {
  using unlinkFunction = int (*)(const char*);
  static const auto realUnlink = real<unlinkFunction>("unlink");
  if (variable("CHESS_UNREMOVABLE") != nullptr && inFaultFolder(path)) {
    errno = EACCES;
    return -1;
  }
  return realUnlink(path);
}
