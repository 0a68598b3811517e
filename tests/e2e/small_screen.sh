#!/usr/bin/env bash
# The screen test behind the splash: a screen both narrower than 800 and
# lower than 600 pixels gets the bilingual warning and no game; a screen
# short in one direction only, or 800 x 600, gets the main window.
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1

no_main_window() {
  ! find_main_window >/dev/null || fail "$size: a main window opened"
}
# Waits for the warning, making sure no main window shows meanwhile.
warning_shown() { no_main_window; [ -n "$(xdotool search --onlyvisible --name '^Ravo v1\.0$' 2>/dev/null)" ]; }
ended() { no_main_window; seen "the program still runs"; ! kill -0 "$RAVO_PID" 2>/dev/null; }

# screen size, what the key on the splash leads to
cases=(
  "640x480 warning"
  "799x599 warning"
  "800x600 main"
  "1024x480 main"
)
for case in "${cases[@]}"; do
  read -r size expect <<<"$case"
  start_display "$size"
  start_ravo
  if [ "$expect" = main ]; then
    main=$(pass_splash_to_main) || fail "$size: no main window"
    wait_active "$main" || fail "$size: the main window has no focus"
    # A screen lower than the window still shows its menu bar.
    top=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left Y: *//p')
    [ "$top" -ge 0 ] || fail "$size: the menu bar lies above the screen (top $top)"
    xdotool key alt+F4
    box=$(wait_new_window '^Раво v2\.0$' 5 "$main") || fail "$size: Alt+F4 asked no quit question"
    wait_active "$box" || fail "$size: the quit question has no focus"
    xdotool key Return
    wait_exit "$RAVO_PID" 10 || fail "$size: the program did not end after Yes"
  else
    splash=$(wait_splash) || fail "$size: no splash window"
    pass_splash "$splash" warning_shown || fail "$size: no box titled Ravo v1.0 after a key on the splash"
    box=$(xdotool search --onlyvisible --name '^Ravo v1\.0$' | tail -n 1)
    wait_active "$box" || fail "$size: the warning has no focus"
    xdotool key Return
    wait_for 5 ended || fail "$size: the program did not end after the warning"
    [ ! -e "$E2E_WORK/save1.txt" ] && [ ! -e "$E2E_WORK/load.txt" ] ||
      fail "$size: the main window's files were created"
  fi
  rc=0
  wait "$RAVO_PID" || rc=$?
  [ "$rc" -eq 0 ] || fail "$size: exit status $rc"
  echo "$size: $expect, exit status 0"
  stop_display
done
echo "1 passed, 0 failed"
