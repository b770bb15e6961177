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

}  // namespace platform
