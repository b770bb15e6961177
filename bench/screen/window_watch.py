"""Watching a window's pixels straight through Xlib, fast enough to time a start-up to the
millisecond: no helper process is started per look."""

import time

from Xlib import X, error

import x11_client

POLL_SECONDS = 0.001
RGB_BYTES = 3


class WindowWatch:
    """A connection to one X display, for finding a window by name and reading its pixels."""

    def __init__(self, display_name):
        self._connection = x11_client.Connection(display_name)
        self._display = self._connection.display
        self._root = self._display.screen().root

    def close(self):
        self._connection.close()

    def find_viewable(self, name):
        """The id of a viewable window with exactly this name, or None."""
        pending = [self._root]
        while pending:
            window = pending.pop()
            try:
                if window.get_wm_name() == name and \
                        window.get_attributes().map_state == X.IsViewable:
                    return window.id
                pending.extend(window.query_tree().children)
            except error.XError:
                # A window can vanish or unmap between two requests.
                continue
        return None

    def has_pixel(self, window, box, colour):
        """True if a pixel of the window's box (left, top, width, height) is the (r, g, b)
        colour; False too when the box cannot be read, as while the window is not yet shown."""
        try:
            rgb = self._connection.box_picture(window, *box)
        except error.XError:
            return False
        wanted = bytes(colour)
        return any(rgb[start:start + RGB_BYTES] == wanted
                   for start in range(0, len(rgb), RGB_BYTES))

    def wait_for_pixel(self, name, box, colour, timeout):
        """(seconds on the monotonic clock, window id) once the named window first shows the
        colour in the box, looking every millisecond; raises if it never does in the timeout."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            window = self.find_viewable(name)
            if window is not None and self.has_pixel(window, box, colour):
                return time.monotonic(), window
            time.sleep(POLL_SECONDS)
        raise AssertionError(f"window {name!r} never showed {colour} in {box}")
