#!/usr/bin/env bash
# The language chosen with Ctrl+E is on disk at once: a program killed right
# after it starts again in English, from its splash on.
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1

start_display
W=$E2E_WORK

# Starts the program and prints the time until its splash is visible; the
# splash's id goes to SPLASH (run it without a subshell).
start_to_splash() {
  local t0
  t0=$(date +%s%N)
  start_ravo
  SPLASH=$(wait_splash) || fail "no 400-wide splash window"
  echo "start to visible splash: $(ms_since "$t0") ms"
}
# Passes the splash with a key; the main window's id goes to MAIN.
key_to_main() {
  MAIN=$(pass_splash "$SPLASH" find_sized_window "$1" 707) ||
    fail "no 707-wide main window titled $1 after a key on the splash"
  wait_for 5 splash_gone || fail "the splash stayed on screen"
}
splash_gone() { ! is_viewable "$SPLASH"; }

start_to_splash
title_is "$SPLASH" "Раво v2.0" || fail "the first splash is titled '$(window_title "$SPLASH")'"
key_to_main '^Раво v2\.0$'
wait_active "$MAIN" || fail "the main window has no focus"
! file_is "$W/ini.txt" '1\r\n' || fail "ini.txt says English before Ctrl+E"

xdotool key ctrl+e
wait_for 2 title_is "$MAIN" "Ravo v2.0" || fail "Ctrl+E left the title '$(window_title "$MAIN")'"
wait_for 2 file_is "$W/ini.txt" '1\r\n' || fail "ini.txt does not hold 1 CR LF after Ctrl+E: $(od -c "$W/ini.txt" 2>&1 | head -2)"

# No quit question, no unload: only what Ctrl+E wrote is on disk.
disown "$RAVO_PID"  # bash would report the kill on stderr
kill -KILL "$RAVO_PID"
wait_exit "$RAVO_PID" 5 || fail "the program outlived SIGKILL"
file_is "$W/ini.txt" '1\r\n' || fail "ini.txt changed when the program was killed"

start_to_splash
title_is "$SPLASH" "Ravo v2.0" || fail "the splash after the restart is titled '$(window_title "$SPLASH")'"
key_to_main '^Ravo v2\.0$'
echo "1 passed, 0 failed"
