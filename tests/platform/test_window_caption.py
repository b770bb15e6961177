"""The window's caption read back from the X server by a client of its own, as window managers
read it: WM_NAME and WM_ICON_NAME in Latin-1 (STRING) or compound text, _NET_WM_NAME and
_NET_WM_ICON_NAME in UTF-8, each changed by every call.

    test_window_caption.py CAPTION_WINDOW_PROGRAM   (on a display of its own: with_display.py)
"""

import subprocess
import sys
import unittest

from Xlib import X, display

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else None
TIMEOUT_SECONDS = 30
# Compound text switches into UTF-8 and out of it with these (ISO 2022); outside, Latin-1.
INTO_UTF8 = b"\x1b%G"
OUT_OF_UTF8 = b"\x1b%@"
CAPTIONS = [
    "Chess \u2013 3 Jan 2027 18:31 \u2013 move 23 of 41",
    "\u00c9checs \u00e0 No\u00ebl",
    "Chess \u2013 undated game \u2013 move 0 of 0",
    "Chess",
]
OLD_NAMES = ("WM_NAME", "WM_ICON_NAME")
NEW_NAMES = ("_NET_WM_NAME", "_NET_WM_ICON_NAME")


def from_compound_text(data):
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


class WindowCaption(unittest.TestCase):
    def setUp(self):
        self.program = subprocess.Popen([PROGRAM], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, encoding="utf-8")
        self.server = display.Display()

    def tearDown(self):
        self.program.stdin.close()
        self.assertEqual(self.program.wait(timeout=TIMEOUT_SECONDS), 0)
        self.program.stdout.close()
        self.server.close()

    def captioned(self, caption):
        """The window, once the program has set its caption."""
        self.program.stdin.write(caption + "\n")
        self.program.stdin.flush()
        window_id = int(self.program.stdout.readline())
        return self.server.create_resource_object("window", window_id)

    def text_of(self, window, name):
        found = window.get_full_property(self.server.intern_atom(name), X.AnyPropertyType)
        self.assertIsNotNone(found, name)
        kind = self.server.get_atom_name(found.property_type)
        data = bytes(found.value)
        return kind, {"STRING": lambda: data.decode("latin-1"),
                      "COMPOUND_TEXT": lambda: from_compound_text(data),
                      "UTF8_STRING": lambda: data.decode("utf-8")}[kind]()

    def test_every_caption_is_read_back_whole_under_each_name(self):
        for caption in CAPTIONS:
            window = self.captioned(caption)
            latin1 = all(ord(c) < 256 for c in caption)
            for name in OLD_NAMES:
                self.assertEqual(self.text_of(window, name),
                                 ("STRING" if latin1 else "COMPOUND_TEXT", caption), name)
            for name in NEW_NAMES:
                self.assertEqual(self.text_of(window, name), ("UTF8_STRING", caption), name)


if __name__ == "__main__":
    unittest.main()
