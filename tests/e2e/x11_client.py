"""What the tests ask of the X server, through Debian's python3-xlib: finding a window, its
picture, when it is drawn on (the DAMAGE extension) and a polite close request, and the pointer
and keys a player uses, sent through the XTEST extension as a real device's events are."""

import re
import select
import time
from collections import namedtuple

from Xlib import XK, X, display, error, protocol
from Xlib.ext import damage, xtest

# Every plane of every pixel, so a capture holds the whole colour.
ALL_PLANES = 0xFFFFFFFF
CHANNEL_BITS = 8
CHANNEL_MASK = 0xFF
PIXEL_BYTES = 4
CONNECTION_ERRORS = (error.DisplayError, error.ConnectionClosedError, OSError)
# Compound text switches into UTF-8 and out of it with these (ISO 2022); outside, Latin-1.
INTO_UTF8 = b"\x1b%G"
OUT_OF_UTF8 = b"\x1b%@"
# The names window managers show, the newer first: either may name a window.
NAME_PROPERTIES = ("_NET_WM_NAME", "WM_NAME")
# What a window gone from the server while it is looked at makes a request raise.
GONE_WINDOW_ERRORS = (error.BadWindow, error.BadDrawable, error.BadMatch)
# The first column of a keycode's keysyms, the one typed without Shift or another level.
UNSHIFTED = 0

# Where the window's pixel (0, 0) lies on the screen, and its size.
Geometry = namedtuple("Geometry", "left top width height")


def request_close(display_name, window_id):
    """Connection.request_close through a connection of its own."""
    connection = Connection(display_name)
    try:
        connection.request_close(window_id)
    finally:
        connection.close()


def from_compound_text(data):
    """The text of compound text that holds Latin-1 and UTF-8 runs, as the game writes it."""
    text, rest = "", data
    while rest:
        start = rest.find(INTO_UTF8)
        if start < 0:
            return text + rest.decode("latin-1")
        end = rest.find(OUT_OF_UTF8, start)
        end = len(rest) if end < 0 else end
        text += rest[:start].decode("latin-1") + rest[start + len(INTO_UTF8):end].decode("utf-8")
        rest = rest[end + len(OUT_OF_UTF8):]
    return text


def text_property(connection, window, name):
    """(type, text) of a window's text property, as a window manager reads it; None if unset."""
    found = window.get_full_property(connection.intern_atom(name), X.AnyPropertyType)
    if found is None:
        return None
    kind = connection.get_atom_name(found.property_type)
    data = bytes(found.value)
    return kind, {"STRING": lambda: data.decode("latin-1"),
                  "COMPOUND_TEXT": lambda: from_compound_text(data),
                  "UTF8_STRING": lambda: data.decode("utf-8")}[kind]()


class Connection:
    """One client connection to the display, kept for the many captures of a test; `display` is
    its Xlib display object."""

    def __init__(self, display_name):
        self.display = display.Display(display_name)
        self._root = self.display.screen().root
        self._damage = None
        self._drawn_event = None
        # The server's bytes of the last capture, with their visual, and its rgb bytes.
        self._last_capture = (None, None)

    def close(self):
        """Closes the connection; a server already gone has closed it already."""
        try:
            self.display.close()
        except CONNECTION_ERRORS:
            pass

    def request_close(self, window_id):
        """Sends the window the WM_DELETE_WINDOW message a window manager sends for its close
        button."""
        window = self.display.create_resource_object("window", window_id)
        message = protocol.event.ClientMessage(
            window=window, client_type=self.display.intern_atom("WM_PROTOCOLS"),
            data=(32, [self.display.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.display.sync()

    def window_caption(self, window_id, name):
        """The text of the window's caption property `name` (WM_NAME, _NET_WM_NAME), or None."""
        window = self.display.create_resource_object("window", window_id)
        found = text_property(self.display, window, name)
        return found[1] if found else None

    def viewable_windows_named(self, pattern):
        """The ids of the viewable windows, at any depth under the root, one of whose names
        matches the regular expression, in the server's stacking order."""
        wanted = re.compile(pattern)
        return [window.id for window in self._windows_under(self._root)
                if self._viewable(window) and any(
                    name is not None and wanted.search(name) for name in self._names(window))]

    def _windows_under(self, window):
        try:
            children = window.query_tree().children
        except GONE_WINDOW_ERRORS:
            return []
        return [found for child in children for found in [child, *self._windows_under(child)]]

    def _viewable(self, window):
        try:
            return window.get_attributes().map_state == X.IsViewable
        except GONE_WINDOW_ERRORS:
            return False

    def _names(self, window):
        try:
            return [self.window_caption(window.id, name) for name in NAME_PROPERTIES]
        except GONE_WINDOW_ERRORS:
            return []

    def window_geometry(self, window_id):
        """The Geometry of the window: where its first pixel is on the screen, and its size."""
        window = self.display.create_resource_object("window", window_id)
        size = window.get_geometry()
        origin = self._root.translate_coords(window, 0, 0)
        return Geometry(origin.x, origin.y, size.width, size.height)

    def watch_drawing(self, window_id):
        """From now on notes when the window is drawn on, for drawn_within to tell."""
        # The server takes no other request of the extension before its version is agreed.
        self.display.damage_query_version()
        window = self.display.create_resource_object("window", window_id)
        self._damage = window.damage_create(damage.DamageReportNonEmpty)
        # Xlib makes each connection a class of its own for the event: it is told by its code.
        first = self.display.query_extension(damage.extname).first_event
        self._drawn_event = first + damage.DamageNotifyCode

    def forget_drawing(self):
        """Forgets how the watched window was drawn on so far: drawn_within waits for more."""
        # The server reports only the first drawing after the region it keeps was emptied, so
        # that report must not be dropped once the region is emptied; one about drawing before
        # it only wakes a wait that finds nothing new.
        while self.display.pending_events():
            self.display.next_event()
        self.display.damage_subtract(self._damage)

    def drawn_within(self, seconds):
        """True as soon as the watched window is drawn on after forget_drawing; False if it was
        not within that many seconds."""
        deadline = time.monotonic() + seconds
        while not any(self.display.next_event().type == self._drawn_event
                      for _ in range(self.display.pending_events())):
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return False
            select.select([self.display], [], [], remaining)
        return True

    def window_picture(self, window_id):
        """(width, height, rgb) of the window's current contents, rgb holding three bytes a
        pixel, row after row."""
        window = self.display.create_resource_object("window", window_id)
        geometry = window.get_geometry()
        rgb = self.box_picture(window_id, 0, 0, geometry.width, geometry.height)
        return geometry.width, geometry.height, rgb

    def box_picture(self, window_id, left, top, width, height):
        """The rgb bytes of a box of the window, as window_picture gives them; raises
        Xlib.error.XError while the window is not shown."""
        window = self.display.create_resource_object("window", window_id)
        image = window.get_image(left, top, width, height, X.ZPixmap, ALL_PLANES)
        pixels = width * height
        if len(image.data) != PIXEL_BYTES * pixels:
            raise ValueError(f"a capture of {len(image.data)} bytes for {pixels} pixels")
        # Most captures show the picture the last one did, and comparing bytes costs a fraction
        # of reordering them.
        raw, last_rgb = self._last_capture
        if raw == (image.visual, image.data):
            return last_rgb
        rgb = bytearray(3 * pixels)
        for channel, mask in enumerate(self._colour_masks(image.visual)):
            rgb[channel::3] = image.data[self._byte_of(mask)::PIXEL_BYTES]
        self._last_capture = ((image.visual, image.data), bytes(rgb))
        return self._last_capture[1]

    def _colour_masks(self, visual_id):
        for screen in self.display.display.info.roots:
            for depth in screen.allowed_depths:
                for visual in depth.visuals:
                    if visual.visual_id == visual_id:
                        return visual.red_mask, visual.green_mask, visual.blue_mask
        raise ValueError(f"the capture's visual {visual_id:#x} is not on the display")

    def _byte_of(self, mask):
        """Which byte of a four-byte pixel holds the colour channel of the mask."""
        shift = mask.bit_length() - CHANNEL_BITS
        if shift < 0 or shift % CHANNEL_BITS or mask != CHANNEL_MASK << shift:
            raise ValueError(f"a colour channel of mask {mask:#x} is not one whole byte")
        byte = shift // CHANNEL_BITS
        if self.display.display.info.image_byte_order == X.LSBFirst:
            return byte
        return PIXEL_BYTES - 1 - byte

    # --- the pointer and the keyboard, as a device drives them ---------------------------------

    def move_pointer(self, x, y):
        """Moves the pointer to screen pixel (x, y)."""
        self._device_event(X.MotionNotify, x=x, y=y, root=self._root)

    def pointer_location(self):
        """(x, y): where the pointer stands on the screen."""
        found = self._root.query_pointer()
        return found.root_x, found.root_y

    def press_button(self, button):
        self._device_event(X.ButtonPress, button)

    def release_button(self, button):
        self._device_event(X.ButtonRelease, button)

    def press_key(self, name):
        """Presses the key that types the keysym named so ("g", "Left", "Page_Up", "Shift_L")."""
        self._device_event(X.KeyPress, self._keycode(name))

    def release_key(self, name):
        self._device_event(X.KeyRelease, self._keycode(name))

    def focus(self, window_id):
        """Gives the window the keyboard, as a window manager does when it is clicked."""
        window = self.display.create_resource_object("window", window_id)
        refused = error.CatchError()
        window.set_input_focus(X.RevertToParent, X.CurrentTime, onerror=refused)
        focused = self.display.get_input_focus().focus
        if refused.get_error() or getattr(focused, "id", focused) != window_id:
            raise RuntimeError(f"the window {window_id:#x} did not take the keyboard: "
                               f"{refused.get_error()}")

    def _device_event(self, event_type, detail=0, **where):
        xtest.fake_input(self.display, event_type, detail, **where)
        # A round trip: the server has taken the event as a device's before this returns, ahead
        # of any request the caller makes next on this connection or another.
        self.display.sync()

    def _keycode(self, name):
        keysym = XK.string_to_keysym(name)
        for keycode, column in self.display.keysym_to_keycodes(keysym):
            if column == UNSHIFTED:
                return keycode
        raise ValueError(f"no key of the server's keymap types {name!r} on its own")
