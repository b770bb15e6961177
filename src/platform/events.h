// Pending window events, told apart only as far as the game needs.
#pragma once

#include <vector>

namespace platform {

enum class eventKind { closeRequest, mouseMotion, other };

struct event {
  eventKind kind = eventKind::other;
};

// Every event waiting in the queue, in arrival order; the queue is left empty.
std::vector<event> pendingEvents();
// Returns once an event is waiting, `alarmDescriptor` is readable (-1 for none) or a signal came,
// and not before; at once where SDL does not run on an X display, since then there is nothing to
// sleep on.
void waitForEvent(int alarmDescriptor);

}  // namespace platform
