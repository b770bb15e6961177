#include "streams/descriptor_writing.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace streams {
namespace {

// A blocking write to a pipe returns only once all of it is taken, so a large one would show no
// progress for as long as the reader takes to read it all; a pipe takes this much in one piece.
constexpr std::size_t WRITE_PIECE = PIPE_BUF;

bool wouldBlock(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

}  // namespace

int waitUntilReady(int descriptor, short events) {
  pollfd watched{descriptor, events, 0};
  while (::poll(&watched, 1, -1) < 0) {
    if (errno != EINTR) return errno;
  }
  return (watched.revents & POLLNVAL) != 0 ? EBADF : 0;
}

int writeAll(int descriptor, std::string_view bytes, const progressNote& noteProgress) {
  while (!bytes.empty()) {
    const ssize_t taken = ::write(descriptor, bytes.data(), std::min(bytes.size(), WRITE_PIECE));
    if (taken < 0 && errno == EINTR) continue;
    // An output left non-blocking by the parent waits as a blocking one would: the caller's
    // stall limit, not the first full pipe, decides when to give up.
    if (taken < 0 && wouldBlock(errno)) {
      if (const int error = waitUntilReady(descriptor, POLLOUT)) return error;
      continue;
    }
    if (taken < 0) return errno;
    // write(2) takes nothing only when it cannot take anything at all; retrying would spin.
    if (taken == 0) return EIO;
    const auto count = static_cast<std::size_t>(taken);
    if (noteProgress) noteProgress(count);
    bytes.remove_prefix(count);
  }
  return 0;
}

void reportOnStandardError(const std::string& line) {
  writeAll(STDERR_FILENO, line + '\n');
}

}  // namespace streams
