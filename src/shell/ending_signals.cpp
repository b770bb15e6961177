#include "shell/ending_signals.h"

#include <csignal>

namespace shell {
namespace {

constexpr int SIGNALLED_STATUS_BASE = 128;
constexpr int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t caught = 0;

void noteSignal(int signal) {
  if (caught == 0) caught = signal;
}

}  // namespace

void catchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  // Restarted, so that no read or write of the game fails for it.
  action.sa_flags = SA_RESTART;
  for (const int signal : ENDING_SIGNALS) sigaction(signal, &action, nullptr);
}

void restoreEndingSignals() {
  for (const int signal : ENDING_SIGNALS) std::signal(signal, SIG_DFL);
}

int endingSignal() {
  return caught;
}

int statusForSignal(int signal) {
  return SIGNALLED_STATUS_BASE + signal;
}

}  // namespace shell
