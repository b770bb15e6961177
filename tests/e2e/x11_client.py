"""The few Xlib calls the command-line tools lack: a connection test and a polite close request."""

import ctypes
import ctypes.util

_xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_xlib.XOpenDisplay.restype = ctypes.c_void_p
_xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
_xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xlib.XInternAtom.restype = ctypes.c_ulong
_xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.c_void_p]
_xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

CLIENT_MESSAGE = 33
NO_EVENT_MASK = 0


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    # Xlib's XEvent is a union padded to 24 longs.
    _fields_ = [("type", ctypes.c_int), ("client_message", _ClientMessage),
                ("pad", ctypes.c_long * 24)]


class _Connection:
    def __init__(self, display_name):
        self.handle = _xlib.XOpenDisplay(display_name.encode())
        if not self.handle:
            raise RuntimeError(f"cannot open display {display_name}")

    def close(self):
        _xlib.XCloseDisplay(self.handle)

    def atom(self, name):
        return _xlib.XInternAtom(self.handle, name.encode(), 0)


def can_connect(display_name):
    """True when an X server answers on the display."""
    handle = _xlib.XOpenDisplay(display_name.encode())
    if not handle:
        return False
    _xlib.XCloseDisplay(handle)
    return True


def request_close(display_name, window_id):
    """Sends the window the WM_DELETE_WINDOW message a window manager sends for its close button."""
    connection = _Connection(display_name)
    try:
        event = _Event()
        message = event.client_message
        message.type = CLIENT_MESSAGE
        message.window = window_id
        message.message_type = connection.atom("WM_PROTOCOLS")
        message.format = 32
        message.data[0] = connection.atom("WM_DELETE_WINDOW")
        _xlib.XSendEvent(connection.handle, window_id, 0, NO_EVENT_MASK, ctypes.byref(event))
        _xlib.XSync(connection.handle, 0)
    finally:
        connection.close()
