// The title screen's lines of instructions.
#pragma once

namespace shell {

// Renders the three texts afresh and blits them centred across, text 2 around the middle, over
// whatever the window holds; a fourth below them while an interrupted game can be resumed.
void drawTitleTexts();

}  // namespace shell
