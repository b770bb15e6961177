// The title screen's three lines of instructions.
#pragma once

namespace shell {

// Renders the three texts afresh and blits them centred across, text 2 around the middle,
// over whatever the window holds.
void drawTitleTexts();

}  // namespace shell
