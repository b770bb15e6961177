#include "shell/ending_signals.h"

#include <csignal>
#include <optional>

#include "streams/caught_signals.h"

namespace shell {
namespace {

constexpr int SIGNALLED_STATUS_BASE = 128;
constexpr int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

std::optional<streams::caughtSignals>& caught() {
  static std::optional<streams::caughtSignals> signals;
  return signals;
}

}  // namespace

void catchEndingSignals() {
  caught().emplace(ENDING_SIGNALS);
}

void restoreEndingSignals() {
  if (caught()) caught()->release();
}

int endingSignal() {
  return caught() ? caught()->first() : 0;
}

int endingSignalDescriptor() {
  return caught() ? caught()->wakeDescriptor() : -1;
}

int statusForSignal(int signal) {
  return SIGNALLED_STATUS_BASE + signal;
}

}  // namespace shell
