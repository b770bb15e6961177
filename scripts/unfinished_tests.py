"""Names the tests that the CTest runs in a stage's log skipped or stopped at their time-out:
`unfinished_tests.py LOG` prints, for example, "1 skipped: e2e_record_failures; 1 timed out:
e2e_rest", or nothing when every test that ran finished. A stage whose tests skipped still
passes, but its summary line says which did not look."""

import re
import sys

# CTest's line for a test that ended, as in
# "12/40 Test #12: e2e_rest .....................***Timeout  60.01 sec".
ENDED_TEST = re.compile(r"Test +#\d+: (\S+) \.*\s*\*\*\*(Skipped|Timeout)\b")
OUTCOMES = {"Skipped": "skipped", "Timeout": "timed out"}


def unfinished(log_text):
    """{"skipped": [names], "timed out": [names]} of the log, each in the order the log has."""
    found = {outcome: [] for outcome in OUTCOMES.values()}
    for name, outcome in ENDED_TEST.findall(log_text):
        found[OUTCOMES[outcome]].append(name)
    return found


def summary(found):
    return "; ".join(f"{len(names)} {outcome}: {' '.join(names)}"
                     for outcome, names in found.items() if names)


def main(path):
    with open(path, encoding="utf-8", errors="replace") as log:
        print(summary(unfinished(log.read())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
