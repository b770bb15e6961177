#include "shell/ending_signals.h"

#include <csignal>

namespace shell {
namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void noteSignal(int number) {
  caught = number;
}

}  // namespace

void catchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  // Restarted, so that no read or write of the game fails because of it.
  action.sa_flags = SA_RESTART;
  // A hang-up ignored by the parent (nohup) stays ignored.
  struct sigaction previous {};
  ::sigaction(SIGHUP, nullptr, &previous);
  if (previous.sa_handler != SIG_IGN) ::sigaction(SIGHUP, &action, nullptr);
}

int endingSignal() {
  return caught;
}

}  // namespace shell
