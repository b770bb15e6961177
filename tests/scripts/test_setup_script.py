"""scripts/setup.sh against stand-ins for apt-get and dpkg-query: every use named gets its
packages, each once, and a package already installed is left alone."""

import unittest

from stand_ins import ALL_INSTALLED, StandIns

# A few of the packages each use needs, as its own documentation says.
PLAYING = {"cmake", "libsdl1.2-compat-dev", "libsdl-ttf2.0-dev", "fonts-dejavu-core"}
TESTING = {"libgtest-dev", "xvfb", "xdotool", "python3-pil", "pgn-extract"}
PACKAGING = {"debhelper", "lintian", "debootstrap"}
USES = {"play": PLAYING, "test": TESTING, "package": PACKAGING}


def installed_by(stand_ins):
    """The packages of the one `apt-get install` the set-up ran, or [] if it ran none."""
    installs = [arguments for arguments in stand_ins.calls("apt-get") if "install" in arguments]
    if not installs:
        return []
    [arguments] = installs
    return [word for word in arguments[arguments.index("install") + 1:]
            if not word.startswith("-")]


class SetupScriptTest(unittest.TestCase):
    def set_up(self, installed=""):
        stand_ins = StandIns(installed)
        self.addCleanup(stand_ins.close)
        return stand_ins

    def test_every_use_named_gets_its_packages_each_once(self):
        for uses in (["play"], ["play", "test"], ["test", "play"], ["play", "test", "package"],
                     ["package", "test"]):
            with self.subTest(uses=uses):
                stand_ins = self.set_up()
                status, _, errors = stand_ins.run("setup.sh", *uses)
                self.assertEqual(status, 0, errors)
                packages = installed_by(stand_ins)
                for use, wanted in USES.items():
                    got = wanted & set(packages)
                    self.assertEqual(got, wanted if use in uses else set(), use)
                self.assertEqual(len(packages), len(set(packages)), packages)

    def test_a_package_already_installed_is_left_alone(self):
        stand_ins = self.set_up(installed="cmake xvfb")
        status, _, errors = stand_ins.run("setup.sh", "play", "test")
        self.assertEqual(status, 0, errors)
        packages = installed_by(stand_ins)
        self.assertNotIn("cmake", packages)
        self.assertNotIn("xvfb", packages)
        self.assertIn("libsdl1.2-compat-dev", packages)

    def test_with_everything_installed_apt_is_never_asked(self):
        stand_ins = self.set_up(installed=ALL_INSTALLED)
        self.assertEqual(stand_ins.run("setup.sh", "play", "test", "package"), (0, "", ""))
        self.assertEqual(stand_ins.calls("apt-get"), [])


if __name__ == "__main__":
    unittest.main()
