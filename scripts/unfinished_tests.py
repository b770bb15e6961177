"""Names the tests of a stage's log that did not pass: `unfinished_tests.py LOG OUTCOME` prints,
for example, "1 failed: e2e_resume (test_g_over_the_offer); 1 timed out: e2e_rest; 1 skipped:
e2e_record_failures", or nothing when every test that ran passed. CTest's tests are named as
CTest names them, with the failing tests of a Python module after its name; a Python test run
outside CTest, as the package's are, by its own name; a test of autopkgtest's by its name in its
summary. A stage whose OUTCOME is FAILED with no test to name says what stopped it: the files
that did not compile, or else the log's last line. A stage whose tests skipped still passes,
but its summary line says which did not look."""

import re
import sys

# CTest's line for a test that ended, as in
# "12/40 Test #12: e2e_rest .....................***Timeout  60.01 sec".
ENDED_TEST = re.compile(r"Test +#\d+: (\S+) \.*\s*(?:\*\*\*)?(Passed|Failed|Timeout|Skipped|"
                        r"Exception|Not Run|Subprocess aborted)\b")
OUTCOMES = {"Failed": "failed", "Exception": "failed", "Not Run": "failed",
            "Subprocess aborted": "failed", "Timeout": "timed out", "Skipped": "skipped"}
# Python's unittest naming a test that failed, as in
# "FAIL: test_g_over_the_offer (test_resume.ResumeTest.test_g_over_the_offer)".
PYTHON_FAILURE = re.compile(r"^(?:FAIL|ERROR): (\w+) \(")
# A line of autopkgtest's summary for a test that failed, as in "game-under-x  FAIL stderr: …".
AUTOPKGTEST_FAILURE = re.compile(r"^([\w.+-]+) +FAIL\b")
COMPILE_ERROR = re.compile(r"^([^\s:]+):\d+:\d+: (?:fatal )?error:", re.MULTILINE)
SHOWN_CHARACTERS = 200


def unfinished(log_text):
    """{"failed": [names], "timed out": [names], "skipped": [names]} of the log, each in the
    order the log has; a failed CTest test that ran Python tests is named with theirs."""
    found = {outcome: {} for outcome in dict.fromkeys(OUTCOMES.values())}
    # The methods of the CTest test whose output follows, once it has not passed.
    methods = None
    for line in log_text.splitlines():
        ended = ENDED_TEST.search(line)
        if ended:
            name, outcome = ended.groups()
            methods = found[OUTCOMES[outcome]].setdefault(name, []) if outcome in OUTCOMES else None
            continue
        python = PYTHON_FAILURE.match(line)
        if python and methods is not None:
            if python.group(1) not in methods:
                methods.append(python.group(1))
            continue
        alone = python or AUTOPKGTEST_FAILURE.match(line)
        if alone:
            found["failed"].setdefault(alone.group(1), [])
    return {outcome: [f"{name} ({' '.join(methods)})" if methods else name
                      for name, methods in tests.items()] for outcome, tests in found.items()}


def stopped_by(log_text):
    """What a failed stage that named no test failed at: its files that did not compile, or
    else its last line."""
    files = list(dict.fromkeys(COMPILE_ERROR.findall(log_text)))
    if files:
        return f"did not compile: {' '.join(files)}"
    lines = [line.strip() for line in log_text.splitlines() if line.strip()]
    return f"stopped at: {lines[-1][:SHOWN_CHARACTERS]}" if lines else "stopped with no output"


def summary(found):
    return "; ".join(f"{len(names)} {outcome}: {' '.join(names)}"
                     for outcome, names in found.items() if names)


def main(path, outcome):
    with open(path, encoding="utf-8", errors="replace") as log:
        text = log.read()
    found = unfinished(text)
    if outcome == "FAILED" and not found["failed"] and not found["timed out"]:
        print("; ".join(part for part in (stopped_by(text), summary(found)) if part))
    else:
        print(summary(found))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
