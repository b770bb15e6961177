// The game as start-up leaves it on the game screen, without a window or assets.
#pragma once

namespace replay {

class headlessGame {
 public:
  // The starting position with the pieces in creation order; their pictures are empty, as
  // nothing is drawn.
  headlessGame();
  // Releases the pieces and resets the shared state, so the next game starts afresh.
  ~headlessGame();
  headlessGame(const headlessGame&) = delete;
  headlessGame& operator=(const headlessGame&) = delete;
};

}  // namespace replay
