"""Another client's window laid over the game's and taken away again: the X server then asks
the game to redraw what was hidden, since it keeps no copy of a covered window."""

import contextlib

from Xlib import X

NO_BORDER = 0
GREEN_PIXEL = 0x00FF00  # in a 24-bit TrueColor visual; a colour the game never paints
GREEN = (0, 255, 0)


def shows_cover(frame):
    """True while any of the covering window's colour is left in the game's window, which keeps
    no background of its own: what the cover left there stays until the game draws again."""
    return frame.has_colour(GREEN)


@contextlib.contextmanager
def covered(connection, left, top, width, height):
    """A plain green window over the box of the screen while the block runs, made through the
    Xlib display connection given."""
    root = connection.screen().root
    window = root.create_window(left, top, width, height, NO_BORDER, X.CopyFromParent,
                                background_pixel=GREEN_PIXEL, border_pixel=GREEN_PIXEL)
    window.configure(stack_mode=X.Above)
    window.map()
    connection.sync()
    try:
        yield
    finally:
        window.destroy()
        connection.sync()
