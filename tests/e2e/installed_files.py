"""Checks of the files installed around the game, the same for an install under a prefix and for
the Debian package installed in a throw-away root: the icons, the menu entry and the metadata.
Each takes the test case and the installed share/ folder."""

import configparser
import os
import re
import shlex
import shutil
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree

# The name of the menu entry, the metadata and the icons.
APPLICATION_ID = "io.github.sharedmousechess.chess"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# The scalable icon, drawn at the largest size, against the PNG of that size: the two are drawn
# from the same glyph, so only their smoothing differs (about 0.04 of full scale); another piece,
# or the knight flipped or moved, lies far above.
SVG_AGAINST_PNG_SIZE = 256
SVG_AGAINST_PNG_MOST_RMSE = 0.06
# The sizes a panel or a menu shows, each read on a dark panel and on a light one: there at least
# a fifth of the icon's square must stand out from the panel by 40% of full scale. The knight of
# one dark pixel's smoothed edge showed 2 of 256 pixels at 16 on the dark panel.
PANEL_ICON_SIZES = (16, 22, 24)
PANELS = ("#303030", "#f0f0f0")
STANDING_OUT_FUZZ = "40%"
LEAST_SHARE_STANDING_OUT = 1 / 5
PROGRAMS = {"chess", "chess-replay", "chess-pgn"}
# The window's fixed size, which a screen must have to show rank 1.
WINDOW_LENGTH = "600"
TOOL_TIMEOUT_SECONDS = 60


def theme_icon(share, size):
    return os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps",
                        f"{APPLICATION_ID}.png")


def scalable_icon(share):
    return os.path.join(share, "icons", "hicolor", "scalable", "apps", f"{APPLICATION_ID}.svg")


def menu_entry(share):
    return os.path.join(share, "applications", f"{APPLICATION_ID}.desktop")


def metainfo(share):
    return os.path.join(share, "metainfo", f"{APPLICATION_ID}.metainfo.xml")


def expected_menu_entry(launcher):
    """The whole menu entry that starts the launcher: the menu's game writes no trace, and docks
    know its window by the class the game's window has."""
    return f"""[Desktop Entry]
Type=Application
Name=Shared Mouse Chess
GenericName=Chess Game
Comment=A chess board for two players sharing one mouse
Exec="{launcher}" --no-trace
Icon={APPLICATION_ID}
Terminal=false
Categories=Game;BoardGame;
Keywords=game;strategy;board;two players;
StartupWMClass=chess
Actions=resume;look-back;

[Desktop Action resume]
Name=Resume the last game
Exec="{launcher}" --no-trace --resume

[Desktop Action look-back]
Name=Look back at kept games
Exec="{launcher}" --no-trace --look-back
"""


def menu_entry_keys(share, group="Desktop Entry"):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str  # keys of a menu entry are case-sensitive
    entry.read(menu_entry(share))
    return entry[group]


def menu_command(share, action=None):
    """The command line of the menu entry, or of its action of that name, as a menu splits it."""
    group = f"Desktop Action {action}" if action else "Desktop Entry"
    return shlex.split(menu_entry_keys(share, group)["Exec"])


def check_window_class(test, session, share):
    """The game's window has the class by which the menu entry tells docks to know it."""
    # xprop shows WM_CLASS(STRING) = "<instance>", "<class>".
    names = re.findall(r'"([^"]*)"', session.window_property("WM_CLASS"))
    test.assertEqual(names[1:], [menu_entry_keys(share)["StartupWMClass"]], names)


def changelog_versions(repository):
    """Every version in debian/changelog, newest first."""
    with open(os.path.join(repository, "debian", "changelog")) as changelog:
        return re.findall(r"^chess \(([^)]+)\)", changelog.read(), re.MULTILINE)


def tool(test, arguments):
    """Runs a tool that must be installed; its status and its output, both streams together."""
    test.assertIsNotNone(shutil.which(arguments[0]), f"{arguments[0]} is not installed")
    result = subprocess.run(arguments, capture_output=True, text=True,
                            timeout=TOOL_TIMEOUT_SECONDS)
    return result.returncode, result.stdout + result.stderr


def pixels_standing_out(test, icon, size, panel):
    """How many pixels of the icon laid on a panel of that colour differ from the panel."""
    square = ["-size", f"{size}x{size}", f"xc:{panel}"]
    with tempfile.TemporaryDirectory() as scratch:
        shown = os.path.join(scratch, "on-panel.png")
        status, output = tool(test, ["convert", *square, icon, "-compose", "Over", "-composite",
                                     shown])
        test.assertEqual(status, 0, output)
        # compare -metric AE prints the count of differing pixels, exiting 1 when there are any.
        status, output = tool(test, ["compare", "-metric", "AE", "-fuzz", STANDING_OUT_FUZZ,
                                     shown, *square, "null:"])
    test.assertIn(status, (0, 1), output)
    return int(output.strip())


def check_icons(test, share):
    """Every menu size as an RGBA square of that size, the panel sizes readable on dark and light
    panels alike, and a scalable icon that draws the same."""
    for size in ICON_SIZES:
        with test.subTest(icon=size):
            test.assertEqual(tool(test, ["identify", "-format", "%w %h %[channels]",
                                         theme_icon(share, size)]), (0, f"{size} {size} srgba"))
    for size in PANEL_ICON_SIZES:
        for panel in PANELS:
            with test.subTest(icon=size, panel=panel):
                test.assertGreaterEqual(
                    pixels_standing_out(test, theme_icon(share, size), size, panel),
                    size * size * LEAST_SHARE_STANDING_OUT)
    with tempfile.TemporaryDirectory() as scratch:
        drawn = os.path.join(scratch, "scalable.png")
        status, output = tool(test, ["rsvg-convert", "-w", str(SVG_AGAINST_PNG_SIZE), "-h",
                                     str(SVG_AGAINST_PNG_SIZE), "-o", drawn, scalable_icon(share)])
        test.assertEqual(status, 0, output)
        # compare prints the difference as "<absolute> (<share of full scale>)" and exits 1 when
        # the pictures differ at all.
        status, output = tool(test, ["compare", "-metric", "RMSE", drawn,
                                     theme_icon(share, SVG_AGAINST_PNG_SIZE), "null:"])
    difference = re.fullmatch(r"\S+ \((\S+)\)", output.strip())
    test.assertIsNotNone(difference, output)
    test.assertLess(float(difference.group(1)), SVG_AGAINST_PNG_MOST_RMSE)


def check_menu_entry(test, share, launcher):
    """The whole entry, as desktop-file-validate accepts it without a word."""
    test.assertEqual(tool(test, ["desktop-file-validate", menu_entry(share)]), (0, ""))
    with open(menu_entry(share)) as entry:
        test.assertEqual(entry.read(), expected_menu_entry(launcher))


def check_metainfo(test, share, repository):
    """Valid even to the pedantic validator, naming the menu entry, the three programs, the
    screen the window needs and every version the changelog has."""
    status, output = tool(test, ["appstreamcli", "validate", "--pedantic", "--no-net",
                                 metainfo(share)])
    test.assertEqual(status, 0, output)
    test.assertNotRegex(output, r"(?m)^[EWIP]: ")
    component = ElementTree.parse(metainfo(share)).getroot()
    test.assertEqual(component.findtext("id"), APPLICATION_ID)
    test.assertEqual(component.findtext("launchable[@type='desktop-id']"),
                     f"{APPLICATION_ID}.desktop")
    test.assertEqual({binary.text for binary in component.findall("provides/binary")}, PROGRAMS)
    test.assertEqual(component.findtext("requires/display_length[@compare='ge']"), WINDOW_LENGTH)
    test.assertIsNotNone(component.find("content_rating[@type='oars-1.1']"))
    test.assertEqual([release.get("version") for release in component.findall("releases/release")],
                     changelog_versions(repository))
