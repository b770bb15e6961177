// The title screen's offer to play on with the game left unfinished last: where it stands, and
// what R and G do with it. Whoever keeps the games installs its own offer, once, and says what
// playing the game back and keeping it as it stood take; until then nothing is offered.
#pragma once

#include <memory>

namespace shell {

class resumeOffer {
 public:
  enum class state {
    none,      // nothing to resume
    offered,   // the title screen shows "Press "R" to resume"
    resumed,   // played back: its board stands as it was left
    declined,  // G started a new game over it, and it went to the collection as it stood
    refused,   // it did not play back, and went to the collection as it stood
  };

  // Nothing to offer.
  resumeOffer() = default;
  virtual ~resumeOffer() = default;
  resumeOffer(const resumeOffer&) = delete;
  resumeOffer& operator=(const resumeOffer&) = delete;

  state current() const { return state_; }
  // Whether the title screen shows the offer.
  bool shown() const { return state_ == state::offered; }
  // R on the title screen, or --resume: true once the board stands as the game was left. Asked
  // once: a game that does not play back is not offered again.
  bool resume();
  // G on the title screen: a new game, over the game offered if there is one.
  void startNewGame();

 protected:
  // An offer of a game to resume.
  explicit resumeOffer(bool offering) : state_(offering ? state::offered : state::none) {}

 private:
  // Plays the game offered back; true when it played back as it was played. Otherwise it is to
  // go to the collection as it stood, and the board is as at the start.
  virtual bool playBack() { return false; }
  // The game offered goes to the collection as it stood.
  virtual void keepAsItStood() {}
  // The players started a new game now.
  virtual void newGameStarted() {}

  state state_ = state::none;
};

// The offer the title screen and the frame loop ask: the one installed last, or nothing.
resumeOffer& theOffer();
// From here on the offer is this one; none puts back nothing to offer.
void installOffer(std::unique_ptr<resumeOffer> offer);

}  // namespace shell
