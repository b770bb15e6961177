// Looking back at the kept games on the board: the newest game's last position first, the arrow
// keys stepping through its moves and from game to game, the caption saying which game and which
// move. The collection is only read: looking back writes nothing.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

#include "look_back/look_back.h"
#include "platform/input.h"
#include "shell/game_input.h"

namespace shell {

// What every line the look-back writes to standard error begins with.
inline constexpr const char* LOOK_BACK_LINE = "look back: ";

// What a key pressed while looking back asks of the frame loop.
enum class lookBackAnswer {
  stays,   // the look-back goes on, its picture changed or not
  leaves,  // Escape: back to the title screen
  plays,   // P: the game played on from the position shown, on the game screen
};

class lookBackScreen {
 public:
  // Nothing to look back at.
  lookBackScreen() = default;
  virtual ~lookBackScreen() = default;
  lookBackScreen(const lookBackScreen&) = delete;
  lookBackScreen& operator=(const lookBackScreen&) = delete;

  // Whether the title screen offers to look back: the collection held a game at the start.
  bool offered() const { return offered_; }
  // L: opens the collection and shows its newest game's last position, with its caption; false,
  // with one line on standard error, when there is nothing to look back at.
  bool open();
  using clock = std::chrono::steady_clock;

  // Handles a key pressed while looking back, at `now`.
  lookBackAnswer press(platform::key pressed, clock::time_point now = clock::now());
  // Steps again while a step key stays down, at a pace a person can follow; true if the position
  // shown changed. How long until the next step is due, while one is held.
  bool repeatHeld(gameInput& input, clock::time_point now = clock::now());
  std::optional<std::chrono::milliseconds> nextRepeatIn(clock::time_point now = clock::now()) const;

  // The game shown, while looking back, and how many of its moves are made on the board shown.
  const look_back::playedGame* shownGame() const;
  std::size_t shownPly() const { return ply_; }
  // How far back the game shown lies: 0 for the newest.
  std::size_t shownAge() const { return games_ ? games_->shownAge() : 0; }
  // Draws the position shown into window.
  void draw() const;

 protected:
  // Looking back at the collection in `file`.
  explicit lookBackScreen(std::filesystem::path file);

 private:
  // Plays the game shown on from the position shown as a new game; true once its board stands
  // there. Otherwise one line says why, and the look-back goes on.
  virtual bool playOn(const look_back::playedGame&, std::size_t) { return false; }

  // Takes the step the key asks for; true if the position shown changed.
  bool step(platform::key pressed);
  // Shows the game stepped to, if there was one, at its last position; true if it did.
  bool showAnotherGame(bool stepped);
  void showCaption() const;
  // Back to the title screen: the collection closed, the caption the window's own.
  void leave();

  std::filesystem::path file_;
  bool offered_ = false;
  std::optional<look_back::keptGames> games_;
  std::size_t ply_ = 0;
  std::optional<platform::key> held_;  // a step key down since it was pressed
  clock::time_point nextRepeat_;
};

// The look-back the title screen and the frame loop ask: the one installed last, or nothing.
lookBackScreen& theLookBack();
// From here on the look-back is this one; none puts back nothing to look back at.
void installLookBack(std::unique_ptr<lookBackScreen> screen);

}  // namespace shell
