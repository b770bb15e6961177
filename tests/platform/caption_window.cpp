// A window whose caption is each line read from standard input in turn, for the test that reads
// the caption back from the X server as window managers do. After each caption it writes the
// window's id on a line of its own, once the server has it.
#include <X11/Xlib.h>

#include <iostream>
#include <string>

#include "platform/image.h"
#include "platform/lifecycle.h"
#include "platform/window.h"
#include "platform/window_caption.h"
#include "tests/platform/x_client.h"

namespace {

constexpr int WINDOW_EDGE = 100;
constexpr int ICON_EDGE = 16;
constexpr int FAILED = 1;

}  // namespace

int main() {
  if (!platform::initialise()) {
    std::cerr << platform::lastError() << "\n";
    return FAILED;
  }
  const platform::image icon = platform::image::blank(ICON_EDGE, ICON_EDGE, {0, 0, 0});
  if (!platform::openWindow(WINDOW_EDGE, WINDOW_EDGE, "Chess", icon)) {
    std::cerr << platform::lastError() << "\n";
    return FAILED;
  }
  for (std::string caption; std::getline(std::cin, caption);) {
    platform::setWindowCaption(caption);
    platform::testing::roundTrip();
    std::cout << platform::testing::gameWindow() << std::endl;
  }
  platform::shutdown();
  return 0;
}
