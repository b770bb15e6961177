// A game set up by the shell's own start-up steps, with plain pictures instead of the assets,
// drawn into an off-screen window and with the trace captured.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"
#include "shell/game_input.h"

namespace shell::testing {

// The pawn's place among the piece images sorted by name: bishop, king, knight, pawn, ...
inline constexpr std::size_t PAWN_IMAGE = 3;

class shellGame {
 public:
  // Every piece image is a square of this colour, so a pixel tells which kind is drawn there.
  explicit shellGame(std::uint8_t alpha = 0);
  ~shellGame();
  shellGame(const shellGame&) = delete;
  shellGame& operator=(const shellGame&) = delete;

  // Everything the rules wrote so far, the lines they still hold included.
  std::string trace() const;

 private:
  std::ostringstream trace_;
};

// Input from a script: the state a test sets, and a record of what the steps asked for.
class scriptedInput : public gameInput {
 public:
  bool leftButtonDown() override { return buttonDown; }
  bool keyDown(platform::key k) override;
  platform::point pointerPosition() override { return pointer; }
  void warpPointer(platform::point target) override { warps.push_back(target); }
  void showBanner(const std::string& text) override { banners.push_back(text); }

  bool buttonDown = false;
  std::vector<platform::key> keysDown;
  platform::point pointer;
  std::vector<platform::point> warps;
  std::vector<std::string> banners;
};

// The middle pixel of a square named like "e2", where a player takes hold of what stands there.
platform::point squareMiddle(std::string_view square);

// One piece image per kind, in folder order, each a distinct opaque-or-not colour.
std::vector<platform::image> pieceImages(bool white, std::uint8_t alpha);
// The colour given to a kind's image, by its folder position.
platform::colour kindColour(bool white, std::size_t imagePosition);

}  // namespace shell::testing
