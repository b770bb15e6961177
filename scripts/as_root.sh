# Sourced by the scripts that install Debian packages. Sets as_root to the prefix that runs a
# command as root: nothing when already root, else sudo. Without either it stops, with the
# caller's $root_needed_for saying what root was wanted for.
if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1; then
  as_root="sudo"
else
  echo "$root_needed_for; run this script as root or install sudo" >&2
  exit 1
fi
