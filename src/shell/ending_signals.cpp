#include "shell/ending_signals.h"

#include <csignal>
#include <iterator>

namespace shell {
namespace {

constexpr int SIGNALLED_STATUS_BASE = 128;
constexpr int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t caught = 0;
struct sigaction previous[std::size(ENDING_SIGNALS)];

extern "C" void noteSignal(int signal) {
  if (caught == 0) caught = signal;
}

}  // namespace

void catchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  // Restarted, so that no read or write of the game fails for it.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(ENDING_SIGNALS); ++i) {
    ::sigaction(ENDING_SIGNALS[i], nullptr, &previous[i]);
    // A signal ignored by the parent (nohup, a background job) stays ignored.
    if (previous[i].sa_handler != SIG_IGN) ::sigaction(ENDING_SIGNALS[i], &action, nullptr);
  }
}

void restoreEndingSignals() {
  for (std::size_t i = 0; i < std::size(ENDING_SIGNALS); ++i) {
    ::sigaction(ENDING_SIGNALS[i], &previous[i], nullptr);
  }
}

int endingSignal() {
  return caught;
}

int statusForSignal(int signal) {
  return SIGNALLED_STATUS_BASE + signal;
}

}  // namespace shell
