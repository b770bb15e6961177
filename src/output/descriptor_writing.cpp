#include "output/descriptor_writing.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace output {
namespace {

// A blocking write to a pipe returns only once all of it is taken, so a large one would show no
// progress for as long as the reader takes to read it all; a pipe takes this much in one piece.
constexpr std::size_t WRITE_PIECE = PIPE_BUF;

}  // namespace

int writeAll(int descriptor, std::string_view bytes, const progressNote& noteProgress) {
  while (!bytes.empty()) {
    const ssize_t taken = ::write(descriptor, bytes.data(), std::min(bytes.size(), WRITE_PIECE));
    if (taken < 0 && errno == EINTR) continue;
    if (taken < 0) return errno;
    // write(2) takes nothing only when it cannot take anything at all; retrying would spin.
    if (taken == 0) return EIO;
    const auto count = static_cast<std::size_t>(taken);
    noteProgress(count);
    bytes.remove_prefix(count);
  }
  return 0;
}

}  // namespace output
