#include "streams/caught_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace streams {
namespace {

volatile std::sig_atomic_t firstCaught = 0;
volatile std::sig_atomic_t wakeWrite = -1;

extern "C" void noteSignal(int number) {
  const int saved = errno;
  if (firstCaught == 0) firstCaught = number;
  const char mark = 1;
  // Non-blocking: once the pipe is full the wake-up is owed already.
  [[maybe_unused]] const ssize_t written = ::write(wakeWrite, &mark, 1);
  errno = saved;
}

}  // namespace

caughtSignals::caughtSignals(std::span<const int> signals)
    : signals_(signals.begin(), signals.end()), previous_(signals.size()) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeRead_ = ends[0];
  wakeWrite = ends[1];
  firstCaught = 0;
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  // Restarted, so that no read or write fails for it; a wait is woken through the pipe.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < signals_.size(); ++i) {
    ::sigaction(signals_[i], nullptr, &previous_[i]);
    // A signal ignored by the parent (nohup, a background job) stays ignored.
    if (previous_[i].sa_handler != SIG_IGN) ::sigaction(signals_[i], &action, nullptr);
  }
  caught_ = true;
}

caughtSignals::~caughtSignals() {
  release();
  if (wakeRead_ < 0) return;
  ::close(wakeRead_);
  ::close(wakeWrite);
  wakeWrite = -1;
}

int caughtSignals::first() const {
  return firstCaught;
}

void caughtSignals::release() {
  if (!caught_) return;
  caught_ = false;
  for (std::size_t i = 0; i < signals_.size(); ++i) {
    ::sigaction(signals_[i], &previous_[i], nullptr);
  }
}

}  // namespace streams
