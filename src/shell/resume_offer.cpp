#include "shell/resume_offer.h"

namespace shell {
namespace {

std::unique_ptr<resumeOffer> offerInstalled;

}  // namespace

bool resumeOffer::resume() {
  if (state_ != state::offered) return false;
  if (playBack()) {
    state_ = state::resumed;
    return true;
  }
  state_ = state::refused;
  keepAsItStood();
  return false;
}

void resumeOffer::startNewGame() {
  if (state_ == state::offered) {
    state_ = state::declined;
    keepAsItStood();
  }
  newGameStarted();
}

resumeOffer& theOffer() {
  static resumeOffer nothing;
  return offerInstalled ? *offerInstalled : nothing;
}

void installOffer(std::unique_ptr<resumeOffer> offer) {
  offerInstalled = std::move(offer);
}

}  // namespace shell
