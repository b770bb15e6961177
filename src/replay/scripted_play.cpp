#include "replay/scripted_play.h"

#include <algorithm>
#include <cstdlib>

#include "pieces/square_math.h"
#include "shell/event_steps.h"

namespace replay {
namespace {

constexpr int MIN_DRAG_STEPS = 4;
// Less than the distance from a square's middle to its edge, so the first step of a drag
// still lies on the lifted piece, which is picked up at a motion and not at the press.
constexpr int MAX_DRAG_STEP = 25;
// The motion after the release that makes the game drop the piece.
constexpr platform::point DROP_NUDGE{1, 0};

int dragSteps(platform::point from, platform::point to) {
  const int longest = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
  return std::max(MIN_DRAG_STEPS, (longest + MAX_DRAG_STEP - 1) / MAX_DRAG_STEP);
}

// Step `step` of `steps` on the straight line, in whole pixels rounded toward `from`.
platform::point stepPoint(platform::point from, platform::point to, int step, int steps) {
  return {from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps};
}

}  // namespace

platform::point centreOf(pieces::squareIndex square) {
  return {pieces::SIZE * square.column + pieces::HALF_SIZE,
          pieces::SIZE * square.row + pieces::HALF_SIZE};
}

void scriptedPlay::play(const pointerCommand& command) {
  switch (command.action) {
    case pointerAction::down:
      press(command.at);
      break;
    case pointerAction::move:
      moveTo(command.at);
      break;
    case pointerAction::up:
      release(command.at);
      break;
  }
}

void scriptedPlay::play(const dragCommand& command) {
  drag(command.from, command.to);
}

void scriptedPlay::moveTo(platform::point target) {
  if (target == input_.pointerPosition()) return;
  input_.setPointer(target);
  deliver(platform::eventKind::mouseMotion);
}

void scriptedPlay::press(platform::point at) {
  moveTo(at);
  input_.setButton(true);
  deliver(platform::eventKind::other);
}

void scriptedPlay::release(platform::point at) {
  moveTo(at);
  input_.setButton(false);
  deliver(platform::eventKind::other);
}

void scriptedPlay::drag(pieces::squareIndex from, pieces::squareIndex to) {
  const platform::point start = centreOf(from);
  const platform::point end = centreOf(to);
  press(start);
  const int steps = dragSteps(start, end);
  for (int step = 1; step <= steps; ++step) moveTo(stepPoint(start, end, step, steps));
  release(end);
  moveTo({end.x + DROP_NUDGE.x, end.y + DROP_NUDGE.y});
}

// The window system queues a warp's motion behind the event being handled, and the game
// reads the button afresh when it gets to it; a warp may lead to another.
void scriptedPlay::deliver(platform::eventKind kind) {
  handle(kind);
  while (input_.takeWarpMotion()) handle(platform::eventKind::mouseMotion);
}

void scriptedPlay::handle(platform::eventKind kind) {
  shell::handleGameEvent({kind}, input_);
}

}  // namespace replay
