#!/usr/bin/env bash
# The menu entry and the software centre's metadata pass their validators
# without an error or a warning. Usage: metadata.sh METAINFO DESKTOP_FILE
set -uo pipefail
status=0
out=$(appstreamcli validate --no-net "$1" 2>&1); rc=$?
echo "$out"
if [ $rc -ne 0 ] || grep -qE '^[EW]:' <<<"$out"; then echo "FAIL: appstreamcli on $1" >&2; status=1; fi
# desktop-file-validate exits 0 on warnings and hints: any word from it counts.
out=$(desktop-file-validate "$2" 2>&1); rc=$?
if [ $rc -ne 0 ] || [ -n "$out" ]; then echo "$out"; echo "FAIL: desktop-file-validate on $2" >&2; status=1; fi
[ $status -eq 0 ] && echo "1 passed, 0 failed"
exit $status
