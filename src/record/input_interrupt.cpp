#include "record/input_interrupt.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

namespace record {
namespace {

constexpr int STOPPING_SIGNALS[] = {SIGINT, SIGTERM};

volatile std::sig_atomic_t caughtSignal = 0;
int stopWrite = -1;

extern "C" void noteSignal(int number) {
  const int saved = errno;
  caughtSignal = number;
  const char mark = 1;
  [[maybe_unused]] const ssize_t written = ::write(stopWrite, &mark, 1);
  errno = saved;
}

struct sigaction previous[std::size(STOPPING_SIGNALS)];

// A signal ignored when the program started (a job started in the background) stays ignored.
void catchSignals() {
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(STOPPING_SIGNALS); ++i) {
    ::sigaction(STOPPING_SIGNALS[i], nullptr, &previous[i]);
    if (previous[i].sa_handler != SIG_IGN) ::sigaction(STOPPING_SIGNALS[i], &action, nullptr);
  }
}

void restoreSignals() {
  for (std::size_t i = 0; i < std::size(STOPPING_SIGNALS); ++i) {
    ::sigaction(STOPPING_SIGNALS[i], &previous[i], nullptr);
  }
}

}  // namespace

inputInterrupt::inputInterrupt() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  stopRead_ = ends[0];
  stopWrite = ends[1];
  catchSignals();
  caught_ = true;
}

inputInterrupt::~inputInterrupt() {
  release();
  if (stopRead_ < 0) return;
  ::close(stopRead_);
  ::close(stopWrite);
  stopWrite = -1;
}

void inputInterrupt::release() {
  if (!caught_) return;
  caught_ = false;
  restoreSignals();
}

int inputInterrupt::signalNumber() const {
  return caughtSignal;
}

}  // namespace record
