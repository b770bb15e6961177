// The X side of the event wait's tests, apart from the tests themselves: Xlib's macros would
// break the test framework's headers.
#pragma once

namespace platform::testing {

// The game's window, as SDL made it.
unsigned long gameWindow();
// Another client asks the window to close, as a window manager's close button does; once this
// returns the server has sent the request on to the game. Any thread may ask.
void askToClose(unsigned long window);
// A round trip on the game's connection, as a frame's present makes: whatever the server sent
// is read into Xlib's queue, and nothing is left to read on the connection.
void roundTrip();
// The events waiting in Xlib's queue of the game's connection.
int queuedInXlib();

}  // namespace platform::testing
