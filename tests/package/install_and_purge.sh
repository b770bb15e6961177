#!/bin/sh
# Inside a private mount namespace: installs the package $2 into the Debian root $1 with
# apt-get, checks its installed files and plays the game there as the menu starts it, under Xvfb
# (tests/package/test_installed_game.py, captures into $3; $4 is the repository), purges the
# package and the packages it brought, and checks that the root holds again exactly the files it
# held before. The folder holding $1 takes the scratch files. Exits non-zero on a failure.
set -eu

root=$1
package=$2
captures=$3
repository=$4
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(dirname "$root")
package_name=$(basename "$package")
player=player
empty_folder=/home/$player/empty-folder

step_started=$(date +%s)
# Prints how long the previous step took, and the next step's name.
step() {
  now=$(date +%s)
  echo "package test: ($((now - step_started)) s)"
  step_started=$now
  echo "package test: $*"
}

# Runs a command in the root as its root user, with a clean environment.
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"
}

# Every path in the root, except those that change on their own or with every apt run, the
# package managers' own records (apt's list of automatic installs, dpkg's ownership overrides),
# and the player's home, where fontconfig keeps its cache and the game what the player keeps.
files_of_root() {
  (cd "$root" && find . \( -path ./proc -o -path ./tmp -o -path ./run -o -path ./var/cache \
    -o -path ./var/lib/apt/lists -o -path ./var/log -o -path ./var/lib/apt/extended_states \
    -o -path './var/lib/dpkg/statoverride*' -o -path "./home/$player" \) -prune \
    -o -print | LC_ALL=C sort)
}

# The game reaches the test's X server through the server's abstract socket, which a chroot
# does not hide, so only /proc is mounted.
mount -t proc proc "$root/proc"

# No service that a package brings starts inside the root (exit code 101: not allowed).
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
in_root apt-get update -q >/dev/null
in_root useradd --create-home "$player"
in_root su "$player" -s /bin/sh -c "mkdir $empty_folder"
files_of_root >"$scratch/files-before"

step "installing $package_name with apt-get"
cp "$package" "$root/tmp/"
in_root sh -c "cd /tmp && apt-get install -y -q ./$package_name"
rm "$root/tmp/$package_name"
in_root dpkg-query -W -f='${Package} ${Version} ${db:Status-Status}\n' chess
dpkg-deb --fsys-tarfile "$package" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^/*$' \
  >"$scratch/package-paths"

step "the installed files, and the game started from the menu in an empty folder under Xvfb"
in_root_as_player="$scratch/in-root-as-player"
# Without the test's folders, which lie outside the root where the game cannot reach them: it
# keeps its games where a player's game does, in the player's home.
cat >"$in_root_as_player" <<LAUNCH
#!/bin/sh
exec chroot --userspec=$player:$player '$root' /usr/bin/env -C '$empty_folder' \\
  -u TMPDIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \\
  -u XDG_RUNTIME_DIR HOME=/home/$player USER=$player LOGNAME=$player "\$@"
LAUNCH
chmod +x "$in_root_as_player"
# Debian's interpreter, which sees python3-xlib where another python3 comes first on the path.
# The test and its X server get a home of their own, not root's.
mkdir "$scratch/home"
HOME=$scratch/home CHESS_ROOT=$root CHESS_IN_ROOT=$in_root_as_player \
  CHESS_SOURCE_DIR=$repository CHESS_CAPTURES=$captures PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/test_installed_game.py" -v

step "purging the package and the packages it brought"
in_root apt-get purge -y -q chess
in_root apt-get autoremove --purge -y -q
left=""
while read -r path; do
  if [ -e "$root$path" ] && ! grep -Fqx "./${path#/}" "$scratch/files-before"; then
    left="$left $path"
  fi
done <"$scratch/package-paths"
status=$(in_root dpkg-query -W -f='${db:Status-Status}' chess 2>/dev/null || true)
if [ -n "$status" ] && [ "$status" != "not-installed" ]; then
  echo "package test: after the purge dpkg still knows chess as $status" >&2
  exit 1
fi
if [ -n "$left" ]; then
  echo "package test: the purge left files of the package:$left" >&2
  exit 1
fi
if ! files_of_root | diff -u "$scratch/files-before" - >&2; then
  echo "package test: the root's files differ from those before the install (above)" >&2
  exit 1
fi
