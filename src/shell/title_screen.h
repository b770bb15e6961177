// The title screen's lines of instructions.
#pragma once

namespace shell {

// Renders the three texts afresh and blits them centred across, text 2 around the middle, over
// whatever the window holds; below them, a line while an interrupted game can be resumed and one
// while there are kept games to look back at.
void drawTitleTexts();
// Paints the whole window black, as it is before the title screen's first frame.
void clearTitleScreen();

}  // namespace shell
