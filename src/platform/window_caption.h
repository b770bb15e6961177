// The window's caption, set where window managers of every age read it.
#pragma once

#include <string>

namespace platform {

// Sets the caption of the window and of its icon, UTF-8 text: as WM_NAME and WM_ICON_NAME, in
// Latin-1 where the text has no other character, else as compound text, which the older window
// managers convert; and as _NET_WM_NAME and _NET_WM_ICON_NAME in UTF-8, which the newer ones
// read first. SDL's own call sets only the first pair, and garbles any character past ASCII.
// Where SDL runs on another video driver than X11, SDL's call alone.
void setWindowCaption(const std::string& caption);

}  // namespace platform
