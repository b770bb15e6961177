#include "shell/drop_playback.h"

#include "shell/event_steps.h"
#include "shell/stand_in_input.h"

namespace shell {

bool playBack(const recordedDrop& drop) {
  bool heard = false;
  const dropObserver before = observeDrops([&heard](const dropHeard&) { heard = true; });
  standInInput input;
  const auto motion = [&input](platform::point at, bool buttonDown) {
    input.setPointer(at);
    input.setButton(buttonDown);
    handleGameEvent({platform::eventKind::mouseMotion}, input);
  };
  motion(drop.pickUp, true);
  // A kept drop always picked its piece up where it says; another could be picked up on the way.
  if (!pieces::abstractPiece::pieceSelected.empty()) {
    if (drop.dragged != drop.pickUp) motion(drop.dragged, true);
    if (drop.released != drop.dragged) motion(drop.released, true);
    motion(drop.released, false);
  }
  observeDrops(before);
  return heard;
}

}  // namespace shell
