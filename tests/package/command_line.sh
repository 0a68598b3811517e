#!/usr/bin/env bash
# The answers that come before any window: help and version on standard
# output with status 0, a refusal in one line on standard error with status
# 2. Run without a display, where opening a window would abort the program.
# Usage: command_line.sh RAVO VERSION
set -uo pipefail
program=$(realpath "$1") version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home" "$work/here"
failures=0 passes=0
check() { if "$@"; then passes=$((passes + 1)); else echo "FAIL: $CASE" >&2; failures=$((failures + 1)); fi; }

# run ARGS...: sets RC, OUT and ERR; no display, a fresh home, an empty directory.
run() {
  (cd "$work/here" && env -i PATH=/usr/bin:/bin HOME="$work/home" ${XDG:+XDG_DATA_HOME=$XDG} ${LOCALE:+LANG=$LOCALE} \
    "$program" "$@" >"$work/out" 2>"$work/err")
  RC=$?
  OUT=$(cat "$work/out") ERR=$(cat "$work/err")
}
answers() {  # answers EXPECTED_RC: the status, and nothing written anywhere
  [ "$RC" -eq "$1" ] || { echo "  exit status $RC, expected $1; stderr: $ERR" >&2; return 1; }
  local made
  made=$(find "$work/here" "$work/home" -mindepth 1)
  [ -z "$made" ] || { echo "  files were created: $made" >&2; return 1; }
}

for option in --help -h; do
  CASE="$option" run "$option"
  CASE="$option" check answers 0
  CASE="$option prints the usage" check grep -q "^Usage: ravo \[--data-dir\[=DIR\]\]" <<<"$OUT"
  CASE="$option names the standard data directory" check grep -qF "$work/home/.local/share/ravo" <<<"$OUT"
  CASE="$option is quiet on stderr" check test -z "$ERR"
done
XDG=/srv/data CASE="--help with XDG_DATA_HOME" run --help
CASE="--help follows XDG_DATA_HOME" check grep -qF "/srv/data/ravo" <<<"$OUT"

LOCALE=ru_RU.UTF-8 CASE="--help in Russian" run --help
CASE="--help in Russian" check answers 0
CASE="--help in a Russian locale is Russian" check grep -q "^Вызов: ravo \[--data-dir\[=ПАПКА\]\]" <<<"$OUT"
LOCALE=ru_RU.UTF-8 CASE="refused in Russian" run --fullscreen
CASE="refused in Russian" check answers 2
CASE="a refusal in a Russian locale is Russian" check test "$ERR" = "ravo: неизвестный ключ 'fullscreen' (см. ravo --help)"

for option in --version -v; do
  CASE="$option" run "$option"
  CASE="$option" check answers 0
  CASE="$option prints 'ravo $version'" check test "$OUT" = "ravo $version"
  CASE="$option is quiet on stderr" check test -z "$ERR"
done

one_refusal() {  # one_refusal CULPRIT
  answers 2 || return 1
  [ -z "$OUT" ] || { echo "  stdout: $OUT" >&2; return 1; }
  [ "$(wc -l <"$work/err")" -eq 1 ] || { echo "  stderr is not one line: $ERR" >&2; return 1; }
  [[ $ERR == "ravo: "*"$1"* ]] || { echo "  stderr does not name $1: $ERR" >&2; return 1; }
}
while read -r culprit args; do
  # shellcheck disable=SC2086 # the arguments are words on purpose
  CASE="refused: $args" run $args
  CASE="refused: $args" check one_refusal "$culprit"
done <<'CASES'
fullscreen --fullscreen
'x' -x
platform -platform offscreen
save.txt save.txt
once --data-dir=/tmp/a --data-dir=/tmp/b
--data-dir --data-dir=
CASES

# With neither HOME nor XDG_DATA_HOME there is no standard data directory:
# a bare --data-dir is refused, and nothing is made under the root folder,
# which the toolkit would take for the home.
homeless() {
  local had=no
  [ -e /.local/share/ravo ] && had=yes
  OUT=$(cd "$work/here" && env -i PATH=/usr/bin:/bin "$program" "$@" 2>"$work/err")
  RC=$?
  ERR=$(cat "$work/err")
  [ $had = yes ] || [ ! -e /.local/share/ravo ] || { echo "  /.local/share/ravo was made" >&2; return 1; }
}
CASE="--data-dir without a home" homeless --data-dir
CASE="--data-dir without a home" check one_refusal HOME
CASE="--help without a home" homeless --help
CASE="--help without a home" check answers 0
CASE="--help without a home names no folder under the root" check bash -c '! grep -q "//\|/\.local/share" <<<"$1"' _ "$OUT"

# Started in a folder that holds files named like the libraries it needs,
# the program still loads the system's own: it has no search path that
# reaches the current directory.
planted() {
  local dir=$work/planted lib
  mkdir -p "$dir"
  for lib in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libstdc++.so.6 libgcc_s.so.1; do
    echo "not a library" >"$dir/$lib"
  done
  OUT=$(cd "$dir" && env -i PATH=/usr/bin:/bin HOME="$work/home" "$program" --version 2>&1)
  RC=$?
  [ "$RC" -eq 0 ] && [ "$OUT" = "ravo $version" ] || { echo "  status $RC: $OUT" >&2; return 1; }
}
CASE="libraries planted in the current directory are not loaded" check planted

echo "$passes passed, $failures failed"
[ $failures -eq 0 ]
