"""Runs one end-to-end test module for CTest, telling a skip apart from a pass.

The exit status is 0 when every test passed, 1 when any failed or there were none, and
CHESS_SKIPPED_STATUS when some were skipped and none failed, which CTest shows as skipped.
Where CI is "true", a skip fails: a test that cannot run there would otherwise leave the run
green without having looked.
"""

import os
import sys
import unittest

FAILED_STATUS = 1


def main(module_name):
    suite = unittest.defaultTestLoader.loadTestsFromName(module_name)
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    if not result.wasSuccessful():
        return FAILED_STATUS
    if result.testsRun == 0:
        print(f"{module_name} holds no tests")
        return FAILED_STATUS
    if result.skipped:
        if os.environ.get("CI") == "true":
            print(f"{len(result.skipped)} skipped; under CI a skipped test fails")
            return FAILED_STATUS
        return int(os.environ["CHESS_SKIPPED_STATUS"])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
