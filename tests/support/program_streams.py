"""The companion programs run as the stream tests of chess-pgn and chess-replay run them: output
into a small non-blocking pipe that its reader empties only late, and a wait that measures the
program's memory."""

import fcntl
import os
import subprocess
import time

# A pipe of one page, which a few moves of trace fill.
SMALL_PIPE_BYTES = 4096
# Long enough for the program to fill the pipe and meet EAGAIN before anything is read.
LATE_READER_SECONDS = 1
POLL_SECONDS = 0.02


def read_late(program, given, timeout):
    """Runs `program` with the bytes `given` on its standard input and its standard output a small
    non-blocking pipe, read only once the program has long filled it: (status, out, errors)."""
    reading, writing = os.pipe()
    fcntl.fcntl(writing, fcntl.F_SETPIPE_SZ, SMALL_PIPE_BYTES)
    fcntl.fcntl(writing, fcntl.F_SETFL, fcntl.fcntl(writing, fcntl.F_GETFL) | os.O_NONBLOCK)
    child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=writing,
                             stderr=subprocess.PIPE)
    os.close(writing)
    child.stdin.write(given)
    child.stdin.close()
    time.sleep(LATE_READER_SECONDS)
    with os.fdopen(reading, "rb") as reader:
        out = reader.read()
    errors = child.stderr.read()
    child.stderr.close()
    return child.wait(timeout=timeout), out, errors


def wait_measured(child, timeout):
    """Waits for the child: (exit status, its largest resident set in kB), or None when it still
    runs after `timeout` seconds, and is then killed."""
    deadline = time.monotonic() + timeout
    while True:
        pid, raw, usage = os.wait4(child.pid, os.WNOHANG)
        if pid:
            child.returncode = os.waitstatus_to_exitcode(raw)
            return child.returncode, usage.ru_maxrss
        if time.monotonic() > deadline:
            child.kill()
            child.wait()
            return None
        time.sleep(POLL_SECONDS)
