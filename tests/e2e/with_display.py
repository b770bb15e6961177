"""Runs a command on a private Xvfb server of its own, with SDL on X11 alone, and exits with the
command's status.

    with_display.py PROGRAM [ARGUMENT...]
"""

import os
import subprocess
import sys

from game_session import FOREIGN_DISPLAY_VARIABLES
from virtual_display import VirtualDisplay


def main(command):
    display = VirtualDisplay()
    try:
        environment = {key: value for key, value in os.environ.items()
                       if key not in FOREIGN_DISPLAY_VARIABLES}
        environment.update(DISPLAY=display.name, SDL_VIDEODRIVER="x11")
        return subprocess.run(command, env=environment).returncode
    finally:
        display.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
