"""Watching a window's pixels straight through Xlib, fast enough to time a start-up to the
millisecond: no helper process is started per look."""

import ctypes
import ctypes.util
import time

_xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")

Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
IS_VIEWABLE = 2
POLL_SECONDS = 0.001


class _Image(ctypes.Structure):
    # The leading fields of Xlib's XImage, as far as reading pixels needs.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class _Attributes(ctypes.Structure):
    # Xlib's XWindowAttributes; only map_state is read.
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                ("depth", ctypes.c_int), ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
                ("class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("screen", ctypes.c_void_p)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)

_xlib.XOpenDisplay.restype = ctypes.c_void_p
_xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
_xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xlib.XDefaultRootWindow.restype = ctypes.c_ulong
_xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_xlib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
_xlib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                             ctypes.POINTER(ctypes.c_char_p)]
_xlib.XFree.argtypes = [ctypes.c_void_p]
_xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                       ctypes.POINTER(_Attributes)]
_xlib.XGetImage.restype = ctypes.POINTER(_Image)
_xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_xlib.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]


@_ERROR_HANDLER
def _ignore_error(_display, _event):
    # A window can vanish or unmap between two requests; Xlib's own handler would end Python.
    return 0


class WindowWatch:
    """A connection to one X display, for finding a window by name and reading its pixels."""

    def __init__(self, display_name):
        self._display = _xlib.XOpenDisplay(display_name.encode())
        if not self._display:
            raise RuntimeError(f"cannot open display {display_name}")
        _xlib.XSetErrorHandler(_ignore_error)

    def close(self):
        _xlib.XCloseDisplay(self._display)

    def find_viewable(self, name):
        """The id of a viewable window with exactly this name, or None."""
        pending = [_xlib.XDefaultRootWindow(self._display)]
        while pending:
            window = pending.pop()
            if self._name(window) == name and self._viewable(window):
                return window
            pending.extend(self._children(window))
        return None

    def has_pixel(self, window, box, colour):
        """True if a pixel of the window's box (left, top, width, height) is the (r, g, b)
        colour; False too when the box cannot be read, as while the window is not yet shown."""
        image = _xlib.XGetImage(self._display, window, *box, ALL_PLANES, Z_PIXMAP)
        if not image:
            return False
        try:
            return _holds(image.contents, colour)
        finally:
            _xlib.XFree(image.contents.data)
            _xlib.XFree(image)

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

    def _name(self, window):
        name = ctypes.c_char_p()
        if not _xlib.XFetchName(self._display, window, ctypes.byref(name)) or not name.value:
            return None
        text = name.value.decode(errors="replace")
        _xlib.XFree(name)
        return text

    def _viewable(self, window):
        attributes = _Attributes()
        if not _xlib.XGetWindowAttributes(self._display, window, ctypes.byref(attributes)):
            return False
        return attributes.map_state == IS_VIEWABLE

    def _children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not _xlib.XQueryTree(self._display, window, ctypes.byref(root), ctypes.byref(parent),
                                ctypes.byref(children), ctypes.byref(count)):
            return []
        found = [children[i] for i in range(count.value)]
        if children:
            _xlib.XFree(children)
        return found


def _holds(image, colour):
    if image.bits_per_pixel != 32:
        raise RuntimeError(f"expected 32-bit pixels, the display gives {image.bits_per_pixel}")
    wanted = _pixel_value(image, colour)
    rows = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    pixels = memoryview(rows).cast("I")
    per_row = image.bytes_per_line // 4
    masks = image.red_mask | image.green_mask | image.blue_mask
    return any((pixels[row * per_row + column] & masks) == wanted
               for row in range(image.height) for column in range(image.width))


def _pixel_value(image, colour):
    value = 0
    for channel, mask in zip(colour, (image.red_mask, image.green_mask, image.blue_mask)):
        shift = (mask & -mask).bit_length() - 1
        value |= (channel << shift) & mask
    return value
