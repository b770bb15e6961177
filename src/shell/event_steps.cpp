#include "shell/event_steps.h"

#include <optional>
#include <utility>

#include "shell/edge_margin.h"
#include "shell/game_state.h"

namespace shell {
namespace {

using pieces::abstractPiece;

dropObserver observer;
recordedDrop dropInHand;  // the drop the selected piece is making

void endWithBanner(const char* text, gameInput& input) {
  input.showBanner(text);
  endingBanner = text;
  run = false;
}

// Every piece tests the same reading; inside the margin none hears of it and the pointer is
// pushed back once, to the target every piece would ask for.
void dragStep(gameInput& input) {
  const bool holding = !abstractPiece::pieceSelected.empty();
  mouseLocation = input.pointerPosition();
  std::optional<platform::point> warp;
  for (abstractPiece* piece : abstractPiece::amountOfPieces) {
    if (auto target = edgeWarpTarget(mouseLocation, piece->size)) {
      warp = target;
    } else {
      piece->onClicked(mouseLocation.x, mouseLocation.y, chessBoard);
    }
  }
  if (warp) {
    input.warpPointer(*warp);
    return;
  }
  if (abstractPiece::pieceSelected.empty()) return;
  if (!holding) dropInHand.pickUp = mouseLocation;
  dropInHand.dragged = mouseLocation;
}

void dropStep() {
  if (abstractPiece::pieceSelected.empty()) return;
  abstractPiece* const dropped = abstractPiece::pieceSelected.front();
  dropped->mouseUp(mouseLocation.x, mouseLocation.y, chessBoard);
  abstractPiece::pieceSelected.clear();
  dropInHand.released = mouseLocation;
  if (observer) observer({*dropped, dropInHand});
}

}  // namespace

dropObserver observeDrops(dropObserver newObserver) {
  return std::exchange(observer, std::move(newObserver));
}

void handleGameEvent(const platform::event& e, gameInput& input) {
  if (e.kind == platform::eventKind::closeRequest) run = false;
  const bool buttonDown = input.leftButtonDown();
  const bool drawDown = input.keyDown(platform::key::d);
  const bool checkmateDown = input.keyDown(platform::key::c);
  if (drawDown) endWithBanner(DRAW_BANNER, input);
  if (checkmateDown) endWithBanner(CHECKMATE_BANNER, input);
  if (e.kind != platform::eventKind::mouseMotion) return;
  if (buttonDown) {
    dragStep(input);
  } else {
    dropStep();
  }
}

}  // namespace shell
