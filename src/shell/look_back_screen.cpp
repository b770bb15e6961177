#include "shell/look_back_screen.h"

#include "platform/window_caption.h"
#include "shell/game_state.h"
#include "shell/position_drawing.h"
#include "streams/descriptor_writing.h"

namespace shell {
namespace {

// A key held repeats after this long, then this often: about eight steps a second, slow enough
// to see each position go by.
constexpr std::chrono::milliseconds REPEAT_DELAY{400};
constexpr std::chrono::milliseconds REPEAT_INTERVAL{125};

std::unique_ptr<lookBackScreen> lookBackInstalled;

bool repeats(platform::key pressed) {
  switch (pressed) {
    case platform::key::left:
    case platform::key::right:
    case platform::key::up:
    case platform::key::down:
    case platform::key::pageUp:
    case platform::key::pageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

lookBackScreen::lookBackScreen(std::filesystem::path file) : file_(std::move(file)) {
  offered_ =
      look_back::keptGames::open(file_.string()).outcome == look_back::openingOutcome::opened;
}

bool lookBackScreen::open() {
  if (file_.empty()) {
    streams::reportOnStandardError(LOOK_BACK_LINE + std::string("no collection to look back at"));
    return false;
  }
  look_back::openedCollection opened = look_back::keptGames::open(file_.string());
  if (opened.outcome != look_back::openingOutcome::opened) {
    streams::reportOnStandardError(LOOK_BACK_LINE + opened.line);
    return false;
  }
  games_ = std::move(opened.games);
  ply_ = games_->shown().plies();
  held_.reset();
  showCaption();
  return true;
}

void lookBackScreen::leave() {
  games_.reset();
  held_.reset();
  platform::setWindowCaption(CAPTION);
}

lookBackAnswer lookBackScreen::press(platform::key pressed, clock::time_point now) {
  if (!games_) return lookBackAnswer::stays;
  if (pressed == platform::key::escape) {
    leave();
    return lookBackAnswer::leaves;
  }
  if (pressed == platform::key::p) {
    if (!playOn(games_->shown(), ply_)) return lookBackAnswer::stays;
    leave();
    return lookBackAnswer::plays;
  }
  step(pressed);
  if (repeats(pressed)) {
    held_ = pressed;
    nextRepeat_ = now + REPEAT_DELAY;
  }
  return lookBackAnswer::stays;
}

bool lookBackScreen::step(platform::key pressed) {
  const std::size_t before = ply_;
  const std::size_t last = games_->shown().plies();
  switch (pressed) {
    case platform::key::left:
      if (ply_ > 0) --ply_;
      break;
    case platform::key::right:
      if (ply_ < last) ++ply_;
      break;
    case platform::key::home:
      ply_ = 0;
      break;
    case platform::key::end:
      ply_ = last;
      break;
    case platform::key::up:
    case platform::key::pageUp:
      return showAnotherGame(games_->stepOlder());
    case platform::key::down:
    case platform::key::pageDown:
      return showAnotherGame(games_->stepNewer());
    default:
      return false;
  }
  if (ply_ == before) return false;
  showCaption();
  return true;
}

bool lookBackScreen::repeatHeld(gameInput& input, clock::time_point now) {
  if (!held_ || !games_) return false;
  if (!input.keyDown(*held_)) {
    held_.reset();
    return false;
  }
  if (now < nextRepeat_) return false;
  nextRepeat_ = now + REPEAT_INTERVAL;
  return step(*held_);
}

std::optional<std::chrono::milliseconds> lookBackScreen::nextRepeatIn(clock::time_point now) const {
  if (!held_) return std::nullopt;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextRepeat_ - now);
  return std::max(left, std::chrono::milliseconds(0));
}

const look_back::playedGame* lookBackScreen::shownGame() const {
  return games_ ? &games_->shown() : nullptr;
}

void lookBackScreen::draw() const {
  if (games_) drawPosition(games_->shown().positions[ply_]);
}

bool lookBackScreen::showAnotherGame(bool stepped) {
  if (!stepped) return false;
  ply_ = games_->shown().plies();
  showCaption();
  return true;
}

void lookBackScreen::showCaption() const {
  platform::setWindowCaption(look_back::lookBackCaption(games_->shown(), ply_));
}

lookBackScreen& theLookBack() {
  static lookBackScreen nothing;
  return lookBackInstalled ? *lookBackInstalled : nothing;
}

void installLookBack(std::unique_ptr<lookBackScreen> screen) {
  lookBackInstalled = std::move(screen);
}

}  // namespace shell
