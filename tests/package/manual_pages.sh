#!/usr/bin/env bash
# Each manual page names every option its program's --help names, so the
# two cannot drift apart. Usage: manual_pages.sh MAN_DIR PROGRAM...
set -uo pipefail
man_dir=$1
shift
failures=0 passed=0 failed=0
for program in "$@"; do
  before=$failures
  page=$man_dir/$(basename "$program").6
  # roff writes a hyphen as \-
  text=$(sed 's/\\-/-/g' "$page")
  options=$(LC_ALL=C.UTF-8 "$program" --help | grep -oE -- '(^|[ ,[])--?[a-z][a-z-]*' | sed 's/^[ ,[]//' | sort -u)
  [ -n "$options" ] || { echo "FAIL: $program --help names no option" >&2; failures=$((failures + 1)); failed=$((failed + 1)); continue; }
  echo "$(basename "$program"): $(tr '\n' ' ' <<<"$options")"
  for option in $options; do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$text" || {
      echo "FAIL: $page does not mention $option" >&2
      failures=$((failures + 1))
    }
  done
  if [ $failures -eq "$before" ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "$passed passed, $failed failed"
[ $failures -eq 0 ]
