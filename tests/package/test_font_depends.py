"""The package depends on the Debian packages that hold the faces the game looks up: Comic Neue,
the narrow face in which the title fits the window, and the default sans-serif face it falls
back to. Each is found as fontconfig resolves it on this machine, and its package by dpkg."""

import email.parser
import os
import subprocess
import unittest

CONTROL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "debian",
                       "control")
PACKAGE = "chess"
# The family the game asks for, and the family fontconfig must give for it.
FACES = {"Comic Neue": "Comic Neue", "sans-serif": "DejaVu Sans"}


def stanzas(path):
    """The control file's paragraphs, each parsed as a set of header fields."""
    with open(path) as control:
        text = control.read()
    parser = email.parser.Parser()
    return [parser.parsestr(block.strip() + "\n", headersonly=True)
            for block in text.split("\n\n") if block.strip()]


def depends_of(package):
    """The names in the Depends field of the binary package, without versions or alternatives."""
    stanza = next(s for s in stanzas(CONTROL) if s.get("Package") == package)
    names = set()
    for relation in stanza["Depends"].split(","):
        for alternative in relation.split("|"):
            name = alternative.split("(")[0].strip()
            if name:
                names.add(name)
    return names


def resolved_face(family):
    """The family and file fontconfig picks for the family asked for."""
    result = subprocess.run(["fc-match", "-f", "%{family[0]}\n%{file}", family],
                            capture_output=True, text=True, check=True)
    found_family, path = result.stdout.split("\n")
    return found_family, path


def package_of(path):
    result = subprocess.run(["dpkg-query", "-S", path], capture_output=True, text=True,
                            check=True)
    return result.stdout.split(":")[0]


class FontDependsTest(unittest.TestCase):
    def test_each_face_the_game_looks_up_comes_with_the_package(self):
        depends = depends_of(PACKAGE)
        for asked, expected_family in FACES.items():
            with self.subTest(face=asked):
                family, path = resolved_face(asked)
                self.assertEqual(family, expected_family, path)
                self.assertIn(package_of(path), depends)


if __name__ == "__main__":
    unittest.main()
