# Root writes anywhere, so a test of what the game does where it may not
# write hands itself to "nobody" when run as root:
#   source as_nobody.sh; as_nobody_when_root "$0" "$@"
# runs the script again as nobody and exits with its status, or exits 77
# (skipped) when that cannot be done. The checkout may lie where nobody
# cannot go (a private temporary directory): nobody runs copies of these
# scripts and of the game ($2).
as_nobody_when_root() {
  [ "$(id -u)" -eq 0 ] || return 0
  local script=$1 program=$2 home
  shift 2
  command -v setpriv >/dev/null || { echo "SKIP: root, and no setpriv to run as nobody"; exit 77; }
  id nobody >/dev/null 2>&1 || { echo "SKIP: root, and no user nobody"; exit 77; }
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  mkdir "$home/e2e"
  cp "$(dirname "$script")"/*.sh "$(dirname "$script")"/*.py "$home/e2e/"
  cp "$program" "$home/ravo"
  chown -R nobody "$home"
  chmod 755 "$home" "$home/e2e"
  HOME=$home setpriv --reuid=nobody --regid=nogroup --clear-groups -- \
    bash "$home/e2e/$(basename "$script")" "$home/ravo" "$@"
  exit $?
}
