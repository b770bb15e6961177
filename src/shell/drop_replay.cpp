#include "shell/drop_replay.h"

#include "pieces/abstract_piece.h"
#include "shell/event_steps.h"

namespace shell {
namespace {

// The pointer and the button as the drops move them; no key is down, and a warp asked for by the
// edge margin moves nothing, as the rules heard the pointer where it was.
class replayedDrops : public gameInput {
 public:
  bool leftButtonDown() override { return buttonDown_; }
  bool keyDown(platform::key) override { return false; }
  platform::point pointerPosition() override { return pointer_; }
  void warpPointer(platform::point) override {}
  void showBanner(const std::string&) override {}

  // One motion event to `at` with the button as given.
  void moveTo(platform::point at, bool buttonDown) {
    pointer_ = at;
    buttonDown_ = buttonDown;
    handleGameEvent({platform::eventKind::mouseMotion}, *this);
  }

 private:
  bool buttonDown_ = false;
  platform::point pointer_;
};

bool replayOne(replayedDrops& input, const recordedDrop& drop) {
  input.moveTo(drop.pickUp, true);
  if (pieces::abstractPiece::pieceSelected.empty()) return false;
  if (drop.dragged != drop.pickUp) input.moveTo(drop.dragged, true);
  if (drop.released != drop.dragged) input.moveTo(drop.released, true);
  input.moveTo(drop.released, false);
  return pieces::abstractPiece::pieceSelected.empty();
}

}  // namespace

bool replayDrops(const std::vector<recordedDrop>& drops) {
  replayedDrops input;
  for (const recordedDrop& drop : drops) {
    if (!replayOne(input, drop)) return false;
  }
  return true;
}

}  // namespace shell
