// Script commands turned into the events a window would deliver, each handled by the game
// screen's own event steps against the module-level game state.
#pragma once

#include "pieces/abstract_piece.h"
#include "platform/events.h"
#include "replay/script_parser.h"
#include "shell/stand_in_input.h"

namespace replay {

class scriptedPlay {
 public:
  // Plays one script command as the events a window would deliver for it.
  void play(const pointerCommand& command);
  void play(const dragCommand& command);

  // A motion event if the pointer moves, then one more for every warp that moves it again.
  void moveTo(platform::point target);
  // The pointer moved to the pixel, then the button's own event.
  void press(platform::point at);
  void release(platform::point at);
  // Press on the middle of `from`, move to the middle of `to` in steps short enough that the
  // first stays on the lifted piece, release there, and move once more so the game drops it.
  void drag(pieces::squareIndex from, pieces::squareIndex to);

  // Where the replayed pointer stands, after any warp the game asked for.
  platform::point pointer() { return input_.pointerPosition(); }

 private:
  void deliver(platform::eventKind kind);
  void handle(platform::eventKind kind);

  shell::standInInput input_;
};

// The pixel a player aims at to grab what stands on the square.
platform::point centreOf(pieces::squareIndex square);

}  // namespace replay
