#!/usr/bin/env bash
# The game under a Wayland compositor (weston, headless), with the toolkit's
# Wayland platform: it starts, the splash passes by its timer, a deal and a
# move are played through the accessibility bus, and it quits through the
# quit question. Once at the table's own size (weston's desktop shell) and
# once resized by the compositor to fill its screen (its kiosk shell), where
# the table must fill the window and every target lie where it is drawn.
# Where the compositor or the platform cannot start here, says so and is
# skipped.
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1
HERE=$(dirname "$0")
skip() { echo "SKIP: $*"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
in_private_bus "$0" "$@"
ask() { /usr/bin/python3 "$HERE/wayland_play.py" "$@"; }

E2E_WORK=$(mktemp -d)
export XDG_RUNTIME_DIR="$E2E_WORK/xdg" XDG_CONFIG_HOME="$E2E_WORK/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
start_accessibility_bus
# A sanitized game: the Wayland platform's own leak at exit is let through,
# found by its function in stacks unwound in full.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  suppressions="$E2E_WORK/lsan_suppressions.txt"
  cat "$HERE/../lsan_suppressions.txt" "$HERE/wayland_lsan_suppressions.txt" >"$suppressions"
  export LSAN_OPTIONS="suppressions=$suppressions" ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi

# weston with shell $1 on a headless screen of $2 x $3; WAYLAND_DISPLAY set.
start_weston() {
  local socket="ravo-$1-$$"
  weston --backend=headless-backend.so --shell="$1-shell.so" --socket="$socket" --idle-time=0 \
    --width="$2" --height="$3" >"$E2E_WORK/weston-$1.log" 2>&1 &
  WESTON_PID=$!
  E2E_PIDS+=("$WESTON_PID")
  wait_for 5 test -S "$XDG_RUNTIME_DIR/$socket" ||
    skip "weston's headless backend did not start: $(tail -n 3 "$E2E_WORK/weston-$1.log" | tr '\n' ' ')"
  export WAYLAND_DISPLAY=$socket
}

# One game from its start to its quit, in a window of $1 x $2 pixels (its
# client area: the menu bar over the table).
play_one() {
  local want_w=$1 want_h=$2 size deal
  mkdir -p "$E2E_WORK/game"
  rm -f "$E2E_WORK/game/"*.txt
  local program
  program=$(realpath "$RAVO")
  (cd "$E2E_WORK/game" && QT_QPA_PLATFORM=wayland exec "$program" >"$E2E_WORK/ravo.log" 2>&1) &
  RAVO_PID=$!
  E2E_PIDS+=("$RAVO_PID")
  # The splash takes no key here, nothing sends one: its timer passes it.
  if ! size=$(ask main 20); then
    grep -q 'Could not load the Qt platform plugin\|could not connect to display' "$E2E_WORK/ravo.log" &&
      skip "the toolkit's Wayland platform cannot start here: $(head -n 2 "$E2E_WORK/ravo.log" | tr '\n' ' ')"
    fail "the main window never showed under weston"
  fi
  read -r table_w table_h window_w window_h bar <<<"$size"
  [ "$window_w $window_h" = "$want_w $want_h" ] || fail "the window is $window_w x $window_h, not $want_w x $want_h"
  # The table fills the window under the menu bar.
  [ "$table_w $table_h" = "$want_w $((want_h - bar))" ] ||
    fail "the table is $table_w x $table_h in a window of $window_w x $window_h (menu bar $bar)"
  ask menu "Новая игра" || fail "New game could not be pressed"
  deal=$(wait_file_line "$E2E_WORK/game/save1.txt" 5) || fail "New game wrote no save1.txt"
  echo "deal: $deal"
  ask laid-out "$table_w" "$table_h" || fail "the targets do not lie where the table is drawn"
  ask move || fail "the move was not played"
  # The quit question holds the press of Quit until it is answered.
  ask menu "Выход" &
  local quitting=$!
  ask yes || fail "the quit question could not be answered"
  wait "$quitting" || true
  wait_exit_ok "$RAVO_PID" || fail "the game did not end well after Yes"
  file_is "$E2E_WORK/game/ini.txt" '2\r\n' || fail "ini.txt does not hold the language"
  [ ! -e "$E2E_WORK/game/save1.txt" ] || fail "save1.txt was left behind"
}

start_weston desktop 1024 768
play_one 707 545
kill "$WESTON_PID"; wait "$WESTON_PID" 2>/dev/null || true
# A new window comes back as the last one was left: forget it.
rm -rf "$XDG_CONFIG_HOME"

# Made to fill a 1600 x 1200 screen by the compositor.
start_weston kiosk 1600 1200
play_one 1600 1200
echo "2 passed, 0 failed"
