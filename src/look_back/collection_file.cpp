#include "look_back/collection_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace look_back {
namespace {

// What a file that is not a regular one is, in words; empty for one of no common kind.
std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "";
}

std::string refusalOf(const std::string& path, const std::string& why) {
  return "cannot look back at " + path + ": " + why;
}

openedFile refused(const std::string& path, const std::string& why) {
  return {nullptr, false, refusalOf(path, why)};
}

std::string notRegular(mode_t mode) {
  const std::string kind = kindOf(mode);
  return kind.empty() ? "it is not a regular file" : "it is " + kind + ", not a regular file";
}

}  // namespace

openedFile collectionFile::open(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return {nullptr, true, refusalOf(path, "no game has been kept there")};
    return refused(path, std::strerror(errno));
  }
  if (!S_ISREG(status.st_mode)) return refused(path, notRegular(status.st_mode));
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return refused(path, std::strerror(errno));
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    const std::string why =
        S_ISREG(status.st_mode) ? std::strerror(errno) : notRegular(status.st_mode);
    ::close(descriptor);
    return refused(path, why);
  }
  return {std::unique_ptr<collectionFile>(
              new collectionFile(descriptor, static_cast<std::uint64_t>(status.st_size))),
          false, ""};
}

collectionFile::~collectionFile() {
  ::close(descriptor_);
}

std::string collectionFile::readAt(std::uint64_t offset, std::size_t count) {
  if (offset >= size_) return "";
  if (count > size_ - offset) count = static_cast<std::size_t>(size_ - offset);
  std::string bytes(count, '\0');
  std::size_t got = 0;
  while (got < count) {
    const ssize_t read =
        ::pread(descriptor_, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) break;
    got += static_cast<std::size_t>(read);
  }
  bytes.resize(got);
  bytesRead_ += got;
  return bytes;
}

}  // namespace look_back
