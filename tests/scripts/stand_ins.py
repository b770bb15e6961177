"""Stand-ins for the commands the set-up and play scripts run, so that a test sees what they ask
of the system without installing or building anything: apt-get, dpkg-query,
dpkg-checkbuilddeps, sudo and cmake. Each writes what it was asked, a line a call, to a log, and
writes on standard output as the real one does, so that a test sees where that output goes."""

import os
import shutil
import stat
import subprocess
import tempfile

TIMEOUT_SECONDS = 60
# What the stand-ins write on standard output, as the real commands do.
APT_OUTPUT = "Reading package lists... Done"
CMAKE_OUTPUT = "-- Build files have been written to: build"
# Every package counts as installed.
ALL_INSTALLED = "*"
# What the stand-in game writes, followed by the arguments it was given.
GAME_OUTPUT = "a line of trace"

STAND_INS = {
    "apt-get": f"""
echo "apt-get $*" >> "$STAND_IN_LOG"
echo "{APT_OUTPUT}"
""",
    # Installed: the packages named in $STAND_IN_INSTALLED, or all of them for "{ALL_INSTALLED}".
    "dpkg-query": """
for package; do :; done
case " $STAND_IN_INSTALLED " in
  *" $package "* | *" * "*) printf installed ;;
  *) echo "dpkg-query: no packages found matching $package" >&2; exit 1 ;;
esac
""",
    "dpkg-checkbuilddeps": "exit 0\n",
    "sudo": """
echo "sudo $*" >> "$STAND_IN_LOG"
exec "$@"
""",
    # Configures nothing; a build leaves a game that writes its trace line and its arguments.
    "cmake": f"""
echo "cmake $*" >> "$STAND_IN_LOG"
echo "{CMAKE_OUTPUT}"
if [ "$1" = --build ]; then
  mkdir -p "$2"
  printf '#!/bin/sh\\necho "{GAME_OUTPUT}" "$@"\\n' > "$2/chess"
  chmod +x "$2/chess"
fi
""",
}


class StandIns:
    """A copy of the repository's scripts/ in a scratch tree, run with the stand-ins first on the
    path and a home of its own."""

    def __init__(self, installed=""):
        self._scratch = tempfile.TemporaryDirectory(prefix="chess-scripts-")
        self.tree = self._scratch.name
        shutil.copytree(os.path.join(os.environ["CHESS_SOURCE_DIR"], "scripts"),
                        os.path.join(self.tree, "scripts"))
        commands = os.path.join(self.tree, "stand-ins")
        os.mkdir(commands)
        for name, body in STAND_INS.items():
            path = os.path.join(commands, name)
            with open(path, "w") as script:
                script.write("#!/bin/sh\n" + body)
            os.chmod(path, stat.S_IRWXU)
        self.log = os.path.join(self.tree, "calls.log")
        home = os.path.join(self.tree, "home")
        os.mkdir(home)
        self.environment = {
            "PATH": commands + os.pathsep + os.environ["PATH"],
            "HOME": home,
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_CACHE_HOME": os.path.join(home, "cache"),
            "STAND_IN_LOG": self.log,
            "STAND_IN_INSTALLED": installed,
        }

    def close(self):
        self._scratch.cleanup()

    def run(self, script, *arguments):
        """Runs scripts/`script` of the copy: (status, standard output, standard error)."""
        done = subprocess.run([os.path.join(self.tree, "scripts", script), *arguments],
                              env=self.environment, capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, timeout=TIMEOUT_SECONDS)
        return done.returncode, done.stdout, done.stderr

    def calls(self, command):
        """The argument lists of every call of the command, in order."""
        if not os.path.exists(self.log):
            return []
        with open(self.log) as log:
            return [line.split()[1:] for line in log if line.split()[0] == command]
