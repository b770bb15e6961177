"""What the tests ask of the X server beyond the command-line tools, through Debian's
python3-xlib: a window's picture and a polite close request."""

from Xlib import X, display, error, protocol

# Every plane of every pixel, so a capture holds the whole colour.
ALL_PLANES = 0xFFFFFFFF
CHANNEL_BITS = 8
CHANNEL_MASK = 0xFF
PIXEL_BYTES = 4
CONNECTION_ERRORS = (error.DisplayError, error.ConnectionClosedError, OSError)
# Compound text switches into UTF-8 and out of it with these (ISO 2022); outside, Latin-1.
INTO_UTF8 = b"\x1b%G"
OUT_OF_UTF8 = b"\x1b%@"


def request_close(display_name, window_id):
    """Sends the window the WM_DELETE_WINDOW message a window manager sends for its close button."""
    connection = display.Display(display_name)
    try:
        window = connection.create_resource_object("window", window_id)
        message = protocol.event.ClientMessage(
            window=window, client_type=connection.intern_atom("WM_PROTOCOLS"),
            data=(32, [connection.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        connection.sync()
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

    def close(self):
        """Closes the connection; a server already gone has closed it already."""
        try:
            self.display.close()
        except CONNECTION_ERRORS:
            pass

    def window_caption(self, window_id, name):
        """The text of the window's caption property `name` (WM_NAME, _NET_WM_NAME), or None."""
        window = self.display.create_resource_object("window", window_id)
        found = text_property(self.display, window, name)
        return found[1] if found else None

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
        rgb = bytearray(3 * pixels)
        for channel, mask in enumerate(self._colour_masks(image.visual)):
            rgb[channel::3] = image.data[self._byte_of(mask)::PIXEL_BYTES]
        return bytes(rgb)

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
