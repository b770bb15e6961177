"""Prints the slowest tests of CTest runs, from the JUnit files that `ctest --output-junit`
wrote: `slowest_tests.py COUNT FILE...`, each file named after its build folder."""

import os
import sys
import xml.etree.ElementTree as ElementTree

JUNIT_SUFFIX = ".junit.xml"


def timings(path):
    """(seconds, "build/test") of every test case in the file."""
    build = os.path.basename(path).removesuffix(JUNIT_SUFFIX)
    return [(float(case.get("time", 0)), f"{build}/{case.get('name')}")
            for case in ElementTree.parse(path).getroot().iter("testcase")]


def main(count, paths):
    cases = [case for path in paths if os.path.isfile(path) for case in timings(path)]
    for seconds, name in sorted(cases, reverse=True)[:count]:
        print(f"{seconds:8.1f} s  {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main(int(sys.argv[1]), sys.argv[2:]))
