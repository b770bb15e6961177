#!/bin/sh
# Inside a private mount namespace: a newcomer's first command in the fresh Debian root $1, with
# a copy of the repository $2 in their home. The newcomer is an ordinary user in the group sudo,
# whose rule asks for a password they cannot type here. First, with only that rule,
# scripts/play.sh --help must stop at its first sudo with one line saying what to do. Then, with
# a rule that asks no password, it must install the packages that playing needs and none of the
# tools of the tests or the package, build the game and run it, which answers --help. Prints how
# many packages it installed. Exits non-zero on a failure.
set -eu

root=$1
repository=$2
newcomer=newcomer
home=/home/$newcomer
scratch=$(dirname "$root")
# The tools the tests and the package need, which playing does not.
NOT_FOR_PLAYING="libgtest-dev libbenchmark-dev clang imagemagick tmux appstream mandoc
pgn-extract xvfb xdotool python3-pil lintian debhelper debootstrap"

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"
}

# Runs the shell command $2 in the copy as the newcomer, without a terminal; its output in the
# files $1.out and $1.err.
as_newcomer() {
  status=0
  chroot --userspec=$newcomer:$newcomer "$root" /usr/bin/env -i \
    PATH=/usr/local/bin:/usr/bin:/bin HOME=$home USER=$newcomer LOGNAME=$newcomer \
    sh -c "cd $home/chess && $2" </dev/null >"$1.out" 2>"$1.err" || status=$?
  return "$status"
}

play_as_newcomer() {
  as_newcomer "$1" "scripts/play.sh --help"
}

installed_packages() {
  in_root dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' |
    LC_ALL=C sort
}

mount -t proc proc "$root/proc"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
in_root apt-get update -q >/dev/null
in_root apt-get install -y -q --no-install-recommends sudo >/dev/null
in_root useradd --create-home --groups sudo "$newcomer"
mkdir "$root$home/chess"
tar -C "$repository" --exclude-vcs --exclude='./build*' --exclude='./obj-*' \
  --exclude='./debian/.debhelper' -cf - . | tar -C "$root$home/chess" -xf -
in_root chown -R "$newcomer:$newcomer" "$home/chess"
installed_packages >"$scratch/before"

echo "newcomer: scripts/play.sh --help with a sudo rule that asks for a password"
if play_as_newcomer "$scratch/refused"; then
  echo "newcomer: scripts/play.sh passed where sudo could not run" >&2
  exit 1
fi
cat "$scratch/refused.err"
if [ "$(grep -c 'sudo rule' "$scratch/refused.err")" -ne 1 ] || [ -e "$root$home/chess/build" ]; then
  echo "newcomer: expected setup to stop with one line saying what to do" >&2
  exit 1
fi

echo "newcomer: scripts/play.sh --help with a sudo rule that asks no password"
echo "$newcomer ALL=(ALL:ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$newcomer"
chmod 0440 "$root/etc/sudoers.d/$newcomer"
if ! play_as_newcomer "$scratch/play"; then
  cat "$scratch/play.err" "$scratch/play.out" >&2
  echo "newcomer: scripts/play.sh --help failed" >&2
  exit 1
fi
installed_packages >"$scratch/after"
LC_ALL=C comm -13 "$scratch/before" "$scratch/after" >"$scratch/new"
echo "newcomer: scripts/play.sh installed $(wc -l <"$scratch/new") packages"
for tool in $NOT_FOR_PLAYING; do
  if grep -Fqx "$tool" "$scratch/new"; then
    echo "newcomer: playing installed $tool, which only the tests or the package need" >&2
    exit 1
  fi
done
if ! grep -q -e '--no-trace' "$scratch/play.out" || [ ! -x "$root$home/chess/build/chess" ]; then
  cat "$scratch/play.out" >&2
  echo "newcomer: the game built by scripts/play.sh did not answer --help" >&2
  exit 1
fi
echo "newcomer: the game was built and answered --help"

# The README's next steps, as it shows them: the local install and its command, the companions'
# example, and the removal of the install, which leaves no file behind.
echo "newcomer: the README's install, its replay example and the removal of the install"
if ! as_newcomer "$scratch/readme" "cmake --install build --prefix ~/.local &&
    ~/.local/bin/chess --version &&
    printf 'drag e2 e4\\ndrag e7 e5\\n' | build/chess-replay | build/chess-pgn &&
    xargs -d '\\n' rm -f -- < build/install_manifest.txt" ||
  ! grep -q '^chess [0-9]' "$scratch/readme.out" || ! grep -q '^1\. e4 e5' "$scratch/readme.out" ||
  [ -n "$(find "$root$home/.local" -type f)" ]; then
  cat "$scratch/readme.err" "$scratch/readme.out" >&2
  find "$root$home/.local" -type f >&2
  echo "newcomer: a command the README shows failed after scripts/play.sh" >&2
  exit 1
fi
echo "newcomer: the install, the example and the removal worked"
