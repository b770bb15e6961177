// Preloaded into a program under test: standard input gives the first
// CHESS_FAIL_READ_AFTER bytes, then fails every read with EIO, as a failing disk or a lost
// terminal does.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

using readFunction = ssize_t (*)(int, void*, size_t);

std::size_t delivered = 0;

}  // namespace

extern "C" ssize_t read(int descriptor, void* into, size_t count) {
  static const auto realRead = reinterpret_cast<readFunction>(dlsym(RTLD_NEXT, "read"));
  static const char* limitText = std::getenv("CHESS_FAIL_READ_AFTER");
  if (descriptor != STDIN_FILENO || limitText == nullptr) return realRead(descriptor, into, count);
  const std::size_t limit = std::strtoull(limitText, nullptr, 10);
  if (delivered >= limit) {
    errno = EIO;
    return -1;
  }
  const std::size_t allowed = limit - delivered < count ? limit - delivered : count;
  const ssize_t got = realRead(descriptor, into, allowed);
  if (got > 0) delivered += static_cast<std::size_t>(got);
  return got;
}
