#include "streams/own_files.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <system_error>
#include <vector>

#include "streams/descriptor_writing.h"

namespace streams {
namespace {

constexpr std::size_t UNIQUE_BYTES = 8;
constexpr const char* HEX_DIGITS = "0123456789abcdef";
constexpr unsigned NIBBLE_BITS = 4;
constexpr unsigned NIBBLE_MASK = 0xf;
// A name taken already, by chance or by someone who saw it, is tried again this often.
constexpr int CREATE_ATTEMPTS = 16;

}  // namespace

std::string randomHexadecimal(std::size_t bytes) {
  std::vector<std::uint8_t> bits(bytes);
  ssize_t got = -1;
  do {
    got = ::getrandom(bits.data(), bits.size(), 0);
  } while (got < 0 && errno == EINTR);
  // A kernel without getrandom: the library's source, which reads the system's random device.
  if (got != static_cast<ssize_t>(bits.size())) {
    std::random_device device;
    for (std::uint8_t& byte : bits) byte = static_cast<std::uint8_t>(device());
  }
  std::string text;
  for (const std::uint8_t byte : bits) {
    text += HEX_DIGITS[byte >> NIBBLE_BITS];
    text += HEX_DIGITS[byte & NIBBLE_MASK];
  }
  return text;
}

fileProblem openingProblem(const std::filesystem::path& file, int error) {
  if (error == ELOOP) return "a link, not a regular file: " + file.string();
  return problemWith("open", file, error);
}

fileProblem notOwnRegular(const std::filesystem::path& file, const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return "not a regular file: " + file.string();
  if (status.st_uid != ::geteuid()) return "not the player's own file: " + file.string();
  return {};
}

fileProblem problemWith(const char* action, const std::filesystem::path& file, int error) {
  // The message comes from strerror_r, safe on any thread.
  return std::string("cannot ") + action + " " + file.string() + ": " +
         std::error_code(error, std::generic_category()).message();
}

descriptor::~descriptor() {
  if (value_ >= 0) ::close(value_);
}

descriptor& descriptor::operator=(descriptor&& other) noexcept {
  if (this != &other) {
    if (value_ >= 0) ::close(value_);
    value_ = other.value_;
    other.value_ = -1;
  }
  return *this;
}

int descriptor::close() {
  const int result = ::close(value_);
  value_ = -1;
  return result == 0 ? 0 : errno;
}

fileProblem openOwnFile(const std::filesystem::path& file, descriptor& opened,
                        struct stat& status) {
  opened = descriptor(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!opened.open()) return openingProblem(file, errno);
  if (::fstat(opened.get(), &status) != 0) return problemWith("open", file, errno);
  fileProblem problem = notOwnRegular(file, status);
  if (!problem.empty()) opened = descriptor();
  return problem;
}

fileProblem readOwnFile(const std::filesystem::path& file, std::size_t limit, std::string& text,
                        struct stat& status) {
  text.clear();
  descriptor opened;
  if (fileProblem problem = openOwnFile(file, opened, status); !problem.empty()) return problem;
  if (static_cast<std::uintmax_t>(status.st_size) > limit) {
    return "larger than a game's file can be: " + file.string();
  }
  // One byte past the limit tells a file that grew since fstat from one that did not.
  text.resize(limit + 1);
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t read = ::read(opened.get(), text.data() + got, text.size() - got);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return problemWith("read", file, errno);
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  if (got > limit) return "larger than a game's file can be: " + file.string();
  text.resize(got);
  return {};
}

fileProblem createUnpredictable(const std::string& stem, const std::string& suffix, mode_t mode,
                                descriptor& created, std::filesystem::path& made) {
  int error = EEXIST;
  for (int attempt = 0; attempt < CREATE_ATTEMPTS && error == EEXIST; ++attempt) {
    made = stem + "." + randomHexadecimal(UNIQUE_BYTES) + suffix;
    created = descriptor(
        ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (created.open()) return {};
    error = errno;
  }
  return problemWith("create", made, error);
}

bool stillNamed(int opened, const std::filesystem::path& file) {
  struct stat held {};
  struct stat named {};
  if (::fstat(opened, &held) != 0 || ::lstat(file.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

int syncFolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  const descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!opened.open()) return errno;
  return ::fsync(opened.get()) == 0 ? 0 : errno;
}

fileProblem replaceWhole(const std::filesystem::path& file, std::string_view text, mode_t mode,
                         bool durable) {
  descriptor written;
  std::filesystem::path temporary;
  if (fileProblem problem = createUnpredictable(file.string(), std::string(TEMPORARY_SUFFIX), mode,
                                                written, temporary);
      !problem.empty()) {
    return problem;
  }
  int error = writeAll(written.get(), text);
  if (error == 0 && durable && ::fsync(written.get()) != 0) error = errno;
  if (const int closed = written.close(); error == 0) error = closed;
  if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return problemWith("write", file, error);
  }
  if (!durable) return {};
  if (const int synced = syncFolderOf(file); synced != 0) return problemWith("write", file, synced);
  return {};
}

}  // namespace streams
