// Pending window events, told apart only as far as the game needs.
#pragma once

#include <vector>

#include "platform/input.h"

namespace platform {

// A wait without a limit.
inline constexpr int NO_LIMIT = -1;

enum class eventKind { closeRequest, mouseMotion, keyPress, other };

struct event {
  eventKind kind = eventKind::other;
  key pressed = key::g;  // for a keyPress: a key the game listens to, gone down
};

// Every event waiting in the queue, in arrival order; the queue is left empty.
std::vector<event> pendingEvents();
// Returns once an event is waiting, `alarmDescriptor` is readable (-1 for none) or a signal came,
// or, with a limit, once `limitMilliseconds` have passed, and not before; at once where SDL does
// not run on an X display, since then there is nothing to sleep on.
void waitForEvent(int alarmDescriptor, int limitMilliseconds = NO_LIMIT);

}  // namespace platform
