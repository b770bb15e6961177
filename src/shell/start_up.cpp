#include "shell/start_up.h"

#include <iostream>

#include "platform/fonts.h"
#include "platform/lifecycle.h"
#include "platform/window.h"
#include "shell/asset_loading.h"
#include "shell/game_state.h"
#include "shell/start_up_failure.h"
#include "shell/starting_position.h"
#include "shell/text_drawing.h"

namespace shell {
namespace {

constexpr const char* NO_FONT = "no font found for the texts: the title and banners stay blank";

void initialisePlatform() {
  if (!platform::initialise()) {
    throw startUpFailure("cannot initialise SDL on the X display: " + platform::lastError());
  }
}

// The icon is read before the window opens because SDL 1.2 takes it only then.
void openWindowWithIcon(const std::filesystem::path& assetsRoot) {
  icon = loadIcon(assetsRoot);
  auto opened = platform::openWindow(WINDOW_X, WINDOW_Y, CAPTION, icon);
  if (!opened) throw startUpFailure("cannot open the window: " + platform::lastError());
  window = *opened;
}

}  // namespace

void startUp(const std::filesystem::path& assetsRoot) {
  pieces::abstractPiece::resetSharedState();
  initialisePlatform();
  // The answer kept from the last start spares the lookup; where there is none, fontconfig's
  // start, reading its configuration, takes some milliseconds, and goes on beside the window and
  // the images. Not before SDL has started: its start may fork to look for a session bus.
  platform::font::lookUpAhead(TEXT_FONTS);
  openWindowWithIcon(assetsRoot);
  run = true;
  clock = {};
  loadPieceAssets(assetsRoot);
  setUpStartingPosition();
  // The game plays without its texts, but a blank title screen needs a word of why.
  if (!platform::font::found(TEXT_FONTS)) std::cerr << NO_FONT << std::endl;
}

}  // namespace shell
