#include "streams/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace streams {
namespace {

constexpr const char* NOWHERE = "/dev/null";

bool isOpen(int descriptor) {
  return ::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF;
}

}  // namespace

void makeStandardDescriptorsSafe() {
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (isOpen(descriptor)) continue;
    // open() takes the lowest free number, which is this one: the lower ones are open by now.
    const int held = ::open(NOWHERE, descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (held != descriptor && held >= 0) {
      ::dup2(held, descriptor);
      ::close(held);
    }
  }
}

}  // namespace streams
