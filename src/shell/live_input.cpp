#include "shell/live_input.h"

#include "shell/banner.h"

namespace shell {

bool liveInput::leftButtonDown() {
  return platform::leftButtonDown();
}

bool liveInput::keyDown(platform::key k) {
  return platform::keyDown(k);
}

platform::point liveInput::pointerPosition() {
  return platform::pointerPosition();
}

void liveInput::warpPointer(platform::point target) {
  platform::warpPointer(target);
}

void liveInput::showBanner(const std::string& text) {
  shell::showBanner(text);
}

}  // namespace shell
