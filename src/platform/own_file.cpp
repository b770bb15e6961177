#include "platform/own_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <system_error>
#include <vector>

#include "streams/descriptor_writing.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t USER_ONLY_FILE = 0600;
constexpr mode_t USER_ONLY_FOLDER = 0700;
constexpr int HEX = 16;
constexpr const char* TEMPORARY_SUFFIX = ".tmp";
// A FIFO planted at the name would hold an ordinary open until something wrote into it.
constexpr int READ_FLAGS = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr int CREATE_FLAGS = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// Closes the descriptor when it goes.
struct openedFile {
  explicit openedFile(int d) : descriptor(d) {}
  ~openedFile() {
    if (descriptor >= 0) ::close(descriptor);
  }
  openedFile(const openedFile&) = delete;
  openedFile& operator=(const openedFile&) = delete;
  // Closes now; false if the close failed, which may be the first a write's failure shows.
  bool close() {
    const int closing = descriptor;
    descriptor = -1;
    return ::close(closing) == 0;
  }
  int descriptor;
};

// The file's size, if it is a regular file of the user's own of at most `bound` bytes.
std::optional<std::size_t> ownRegularFileSize(int descriptor, std::size_t bound) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_uid != ::geteuid() || static_cast<std::size_t>(status.st_size) > bound) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(status.st_size);
}

// The `size` bytes fstat counted; one more is asked for, so that a file that grew since shows
// and is refused, as is one that shrank.
std::optional<std::string> readExactly(int descriptor, std::size_t size) {
  std::string bytes(size + 1, '\0');
  std::size_t held = 0;
  while (held < bytes.size()) {
    const ssize_t got = ::read(descriptor, bytes.data() + held, bytes.size() - held);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    held += static_cast<std::size_t>(got);
  }
  if (held != size) return std::nullopt;
  bytes.resize(held);
  return bytes;
}

// Hex digits from the kernel's random source; empty if it gave none.
std::string randomName() {
  std::uint64_t bits = 0;
  ssize_t got = -1;
  do {
    got = ::getrandom(&bits, sizeof bits, 0);
  } while (got < 0 && errno == EINTR);
  if (got != static_cast<ssize_t>(sizeof bits)) return {};
  std::array<char, 2 * sizeof bits> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), bits, HEX);
  return std::string(digits.data(), written.ptr);
}

bool makeFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  std::error_code error;
  for (fs::path at = folder; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
    if (error || at == at.parent_path()) return false;
    missing.push_back(at);
  }
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    if (::mkdir(at->c_str(), USER_ONLY_FOLDER) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> readOwnFile(const fs::path& file, std::size_t bound) {
  const openedFile opened(::open(file.c_str(), READ_FLAGS));
  if (opened.descriptor < 0) return std::nullopt;
  const std::optional<std::size_t> size = ownRegularFileSize(opened.descriptor, bound);
  if (!size) return std::nullopt;
  return readExactly(opened.descriptor, *size);
}

bool replaceOwnFile(const fs::path& file, std::string_view bytes) {
  const std::string name = randomName();
  if (name.empty() || !makeFolders(file.parent_path())) return false;
  const fs::path temporary =
      file.parent_path() / (file.filename().string() + "." + name + TEMPORARY_SUFFIX);
  openedFile created(::open(temporary.c_str(), CREATE_FLAGS, USER_ONLY_FILE));
  if (created.descriptor < 0) return false;
  const bool written = streams::writeAll(created.descriptor, bytes) == 0;
  if (created.close() && written && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace platform
