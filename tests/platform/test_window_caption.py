"""The window's caption read back from the X server by a client of its own, as window managers
read it: WM_NAME and WM_ICON_NAME in Latin-1 (STRING) or compound text, _NET_WM_NAME and
_NET_WM_ICON_NAME in UTF-8, each changed by every call.

    test_window_caption.py CAPTION_WINDOW_PROGRAM   (on a display of its own: with_display.py)
"""

import os
import subprocess
import sys
import unittest

from Xlib import display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import x11_client  # noqa: E402

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else None
TIMEOUT_SECONDS = 30
CAPTIONS = [
    "Chess \u2013 3 Jan 2027 18:31 \u2013 move 23 of 41",
    "\u00c9checs \u00e0 No\u00ebl",
    "Chess \u2013 undated game \u2013 move 0 of 0",
    "Chess",
]
OLD_NAMES = ("WM_NAME", "WM_ICON_NAME")
NEW_NAMES = ("_NET_WM_NAME", "_NET_WM_ICON_NAME")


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
        found = x11_client.text_property(self.server, window, name)
        self.assertIsNotNone(found, name)
        return found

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
