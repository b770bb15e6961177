"""Runs one end-to-end test module for CTest, telling a skip apart from a pass.

`run_e2e_test.py [--private-mounts] MODULE`. The exit status is 0 when every test passed, 1 when
any failed or there were none, and CHESS_SKIPPED_STATUS when some were skipped and none failed,
which CTest shows as skipped. Where CI is "true", a skip fails: a test that cannot run there
would otherwise leave the run green without having looked.

The module runs with a home and XDG folders of its own, removed afterwards, so that neither the
game nor a shell it starts reads or writes the user's. With --private-mounts it runs in a user
and mount namespace of its own, where it may mount file systems as any user; a machine that
allows no such namespace runs it without one, and its tests that mount skip.
"""

import os
import subprocess
import sys
import tempfile
import unittest

FAILED_STATUS = 1
PRIVATE_MOUNTS = "--private-mounts"
# The namespace: the user is root inside it, over mounts that no other process sees and that
# vanish with it.
MOUNT_NAMESPACE = ["unshare", "--user", "--map-root-user", "--mount", "--propagation", "private"]
NAMESPACE_PROBE_TIMEOUT_SECONDS = 30
# The folders a program of the desktop reads and writes by default, each under the private home.
XDG_FOLDERS = {"XDG_DATA_HOME": ".local/share", "XDG_CONFIG_HOME": ".config",
               "XDG_CACHE_HOME": ".cache", "XDG_STATE_HOME": ".local/state",
               "XDG_RUNTIME_DIR": "runtime"}


def run_in_mount_namespace(module_name):
    """Replaces this process by the runner inside a namespace of its own, if one can be made."""
    probe = subprocess.run([*MOUNT_NAMESPACE, "true"], capture_output=True, text=True,
                           timeout=NAMESPACE_PROBE_TIMEOUT_SECONDS)
    if probe.returncode != 0:
        print(f"no user and mount namespace here ({probe.stderr.strip()}); "
              "tests that mount a file system will skip")
        return
    os.execvp(MOUNT_NAMESPACE[0], [*MOUNT_NAMESPACE, sys.executable, __file__, module_name])


def use_private_home(folder):
    """Points HOME and every XDG folder into the folder, each made and readable by us alone."""
    os.environ["HOME"] = folder
    for variable, relative in XDG_FOLDERS.items():
        path = os.path.join(folder, relative)
        os.makedirs(path, mode=0o700)
        os.environ[variable] = path


def run(module_name):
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


def main(arguments):
    if arguments[0] == PRIVATE_MOUNTS:
        module_name = arguments[1]
        run_in_mount_namespace(module_name)
    else:
        module_name = arguments[0]
    with tempfile.TemporaryDirectory(prefix="chess-home-") as home:
        use_private_home(home)
        return run(module_name)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
