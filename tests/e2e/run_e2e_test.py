"""Runs one end-to-end test module for CTest, telling a skip apart from a pass.

`run_e2e_test.py [--private-mounts] [--side-by-side COUNT] NAME`, NAME being a module or one of
its tests ("test_resume.ResumeTest.test_g_over_the_offer_starts_afresh_and_appends_the_game_offered").
The exit status is 0 when every test passed, 1 when any failed or there were none, and
CHESS_SKIPPED_STATUS when some were skipped and none failed, which CTest shows as skipped. Where CI
is "true", a skip fails: a test that cannot run there would otherwise leave the run green without
having looked.

The tests run with a home and XDG folders of their own, removed afterwards, so that neither the
game nor a shell it starts reads or writes the user's. With --private-mounts they run in a user
and mount namespace of their own, where they may mount file systems as any user; a machine that
allows no such namespace runs them without one, and its tests that mount skip. With --side-by-side
each test of the module runs in a process of its own, COUNT of them at a time: a module whose
tests mostly wait on their windows then takes about as long as its slowest test.
"""

import concurrent.futures
import os
import subprocess
import sys
import tempfile
import unittest

FAILED_STATUS = 1
PRIVATE_MOUNTS = "--private-mounts"
SIDE_BY_SIDE = "--side-by-side"
# The namespace: the user is root inside it, over mounts that no other process sees and that
# vanish with it.
MOUNT_NAMESPACE = ["unshare", "--user", "--map-root-user", "--mount", "--propagation", "private"]
NAMESPACE_PROBE_TIMEOUT_SECONDS = 30
# A test run beside the others ends with this runner, even one that CTest kills at its time-out.
ENDS_WITH_THE_RUNNER = ["setpriv", "--pdeathsig", "TERM"]
# The folders a program of the desktop reads and writes by default, each under the private home.
XDG_FOLDERS = {"XDG_DATA_HOME": ".local/share", "XDG_CONFIG_HOME": ".config",
               "XDG_CACHE_HOME": ".cache", "XDG_STATE_HOME": ".local/state",
               "XDG_RUNTIME_DIR": "runtime"}


def run_in_mount_namespace(arguments):
    """Replaces this process by the runner inside a namespace of its own, if one can be made."""
    probe = subprocess.run([*MOUNT_NAMESPACE, "true"], capture_output=True, text=True,
                           timeout=NAMESPACE_PROBE_TIMEOUT_SECONDS)
    if probe.returncode != 0:
        print(f"no user and mount namespace here ({probe.stderr.strip()}); "
              "tests that mount a file system will skip")
        return
    os.execvp(MOUNT_NAMESPACE[0], [*MOUNT_NAMESPACE, sys.executable, __file__, *arguments])


def use_private_home(folder):
    """Points HOME and every XDG folder into the folder, each made and readable by us alone."""
    os.environ["HOME"] = folder
    for variable, relative in XDG_FOLDERS.items():
        path = os.path.join(folder, relative)
        os.makedirs(path, mode=0o700)
        os.environ[variable] = path


def skipped_status():
    if os.environ.get("CI") == "true":
        print("under CI a skipped test fails")
        return FAILED_STATUS
    return int(os.environ["CHESS_SKIPPED_STATUS"])


def run(name):
    suite = unittest.defaultTestLoader.loadTestsFromName(name)
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    if not result.wasSuccessful():
        return FAILED_STATUS
    if result.testsRun == 0:
        print(f"{name} holds no tests")
        return FAILED_STATUS
    if result.skipped:
        print(f"{len(result.skipped)} skipped")
        return skipped_status()
    return 0


def test_names(suite):
    """The full name of every test of the suite, in the order it would run them."""
    if isinstance(suite, unittest.TestSuite):
        return [name for test in suite for name in test_names(test)]
    return [suite.id()]


def run_alone(name):
    """(status, output) of the test run by a runner of its own, with its own home."""
    finished = subprocess.run([*ENDS_WITH_THE_RUNNER, sys.executable, __file__, name],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return finished.returncode, finished.stdout


def run_side_by_side(module_name, count):
    loader = unittest.TestLoader()
    names = test_names(loader.loadTestsFromName(module_name))
    if loader.errors:
        print(*loader.errors, sep="\n")
        return FAILED_STATUS
    if not names:
        print(f"{module_name} holds no tests")
        return FAILED_STATUS
    statuses = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=count) as runners:
        running = {runners.submit(run_alone, name): name for name in names}
        # Each test's output whole, as soon as it ends, so that a test still running when CTest
        # stops the runner is the one whose output never came.
        for ended in concurrent.futures.as_completed(running):
            status, output = ended.result()
            print(f"== {running[ended]}: status {status}\n{output}", flush=True)
            statuses.append(status)
    print(f"{len(names)} tests side by side, {count} at a time")
    if any(status not in (0, int(os.environ["CHESS_SKIPPED_STATUS"])) for status in statuses):
        return FAILED_STATUS
    return skipped_status() if any(statuses) else 0


def main(arguments):
    if arguments[0] == PRIVATE_MOUNTS:
        arguments = arguments[1:]
        run_in_mount_namespace(arguments)
    if arguments[0] == SIDE_BY_SIDE:
        return run_side_by_side(arguments[2], int(arguments[1]))
    with tempfile.TemporaryDirectory(prefix="chess-home-") as home:
        use_private_home(home)
        return run(arguments[0])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
