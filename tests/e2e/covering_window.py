"""Another client's window laid over the game's and taken away again: the X server then asks
the game to redraw what was hidden, since it keeps no copy of a covered window."""

import contextlib
import ctypes
import ctypes.util

_xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_xlib.XOpenDisplay.restype = ctypes.c_void_p
_xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
_xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xlib.XDefaultRootWindow.restype = ctypes.c_ulong
_xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_xlib.XCreateSimpleWindow.restype = ctypes.c_ulong
_xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                      ctypes.c_ulong]
_xlib.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

NO_BORDER = 0
GREEN_PIXEL = 0x00FF00  # in a 24-bit TrueColor visual; a colour the game never paints
GREEN = (0, 255, 0)


def shows_cover(frame):
    """True while any of the covering window's colour is left in the game's window, which keeps
    no background of its own: what the cover left there stays until the game draws again."""
    return frame.count(lambda colour: colour == GREEN) > 0


@contextlib.contextmanager
def covered(display_name, left, top, width, height):
    """A plain green window over the box of the screen while the block runs."""
    display = _xlib.XOpenDisplay(display_name.encode())
    if not display:
        raise RuntimeError(f"cannot open display {display_name}")
    try:
        window = _xlib.XCreateSimpleWindow(display, _xlib.XDefaultRootWindow(display), left, top,
                                           width, height, NO_BORDER, GREEN_PIXEL, GREEN_PIXEL)
        _xlib.XMapRaised(display, window)
        _xlib.XSync(display, 0)
        try:
            yield
        finally:
            _xlib.XDestroyWindow(display, window)
            _xlib.XSync(display, 0)
    finally:
        _xlib.XCloseDisplay(display)
