# Shared by the package checks. Source it with the package's build
# directory in $1 and the desktop id in RAVO_APP_ID; sets DEB to the package.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
: "${RAVO_APP_ID:?RAVO_APP_ID is not set}"
debs=("$1"/ravo_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not exactly one ravo_*.deb in $1: ${debs[*]}"
DEB=${debs[0]}
