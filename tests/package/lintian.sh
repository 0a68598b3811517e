#!/usr/bin/env bash
# Lintian's verdict on the package: no error and no warning. Its notes (I:)
# are printed for the record. Usage: lintian.sh PACKAGE_BUILD_DIR
source "$(dirname "$0")/lib.sh" "$1"
rc=0
out=$(lintian --display-info "$DEB" 2>&1) || rc=$?
echo "$out"
[ $rc -le 1 ] || fail "lintian could not check $DEB (status $rc)"
! grep -qE '^[EW]: ' <<<"$out" || fail "lintian reports errors or warnings on $DEB"
echo "1 passed, 0 failed"
