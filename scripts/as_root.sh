# Sourced by the scripts that install Debian packages. Defines as_root, which runs its arguments
# as root: directly when already root, else through sudo, which may ask for the user's password.
# When sudo itself refuses (no rule for the user, or a password asked for where there is no
# terminal), one line says what to do, starting with the caller's $root_needed_for.
# Without sudo it stops at once, saying so.
# Status of sudo when it does not run the command at all; apt-get and env fail otherwise.
SUDO_REFUSED=1

if [ "$(id -u)" -eq 0 ]; then
  as_root() { "$@"; }
elif command -v sudo >/dev/null 2>&1; then
  as_root() {
    as_root_status=0
    sudo "$@" || as_root_status=$?
    if [ "$as_root_status" -eq "$SUDO_REFUSED" ]; then
      echo "$root_needed_for, which sudo refused (above): run this as root, or give $(id -un) a sudo rule" >&2
    fi
    return "$as_root_status"
  }
else
  echo "$root_needed_for: run this as root, or install sudo and give $(id -un) a rule" >&2
  exit 1
fi
