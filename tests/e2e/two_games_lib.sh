# Helpers for tests that run two copies of the game on one data folder, as
# a player who opens the game twice from the menu does. Source after lib.sh.

GAME_TITLE='^Раво v2\.0$'
LOAD_TITLE='^Раво v2\.0 - Загрузить расклад$'
FIRST_DEAL=" 7, 22, 2, 17, 44, 23, 4, 28, 31, 5, 27, 38, 11, 21, 12, 15, 39, 13, 14, 36, 16, 6, 34, 32, 19, 26, 20, 10, 29, 43, 18, 25, 1, 48, 30, 45, 42, 8, 24, 35, 9, 3, 37, 47, 33, 46, 40, 41"
SECOND_DEAL=" 41, 7, 22, 2, 17, 44, 23, 4, 28, 31, 5, 27, 38, 11, 21, 12, 15, 39, 13, 14, 36, 16, 6, 34, 32, 19, 26, 20, 10, 29, 43, 18, 25, 1, 48, 30, 45, 42, 8, 24, 35, 9, 3, 37, 47, 33, 46, 40"

# One visible main window that is none of the windows $1...; prints its id.
other_main_window() {
  local id w known
  for id in $(xdotool search --onlyvisible --name "$GAME_TITLE" 2>/dev/null || true); do
    for known in "$@"; do [ "$id" = "$known" ] && continue 2; done
    w=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | sed -n 's/^WIDTH=//p')
    [ "$w" = 707 ] && { echo "$id"; return 0; }
  done
  return 1
}

# Starts a game named $1 in the folder $2, through the command prefix $3...
# if any, beside the main windows in KNOWN_MAINS; passes its splash and puts
# its window at $X_AT, 0. Sets GAME_PID and GAME_MAIN.
start_game() {
  local name=$1 dir=$2 program splash
  shift 2
  program=$(realpath "$RAVO")
  (cd "$dir" && exec "$@" "$program" >"$E2E_WORK/$name.log" 2>&1) &
  GAME_PID=$!
  E2E_PIDS+=("$GAME_PID")
  splash=$(wait_splash 20) || fail "$name: no splash"
  pass_splash "$splash" other_main_window "${KNOWN_MAINS[@]}" >/dev/null || fail "$name: no main window after the splash"
  GAME_MAIN=$(other_main_window "${KNOWN_MAINS[@]}")
  KNOWN_MAINS+=("$GAME_MAIN")
  xdotool windowmove "$GAME_MAIN" "$X_AT" 0
  wait_for 5 placed_at "$GAME_MAIN" "$X_AT" || fail "$name: the window did not move"
}
placed_at() {
  local x
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  seen "window $1 at x $x, waiting for about $2"
  [ "$x" -ge "$2" ] && [ "$x" -le $(($2 + 20)) ]
}

# Gives the keyboard to main window $1.
focus_game() {
  xdotool windowactivate "$1" 2>/dev/null || true
  wait_active "$1" || fail "window $1 does not take the focus"
}

# Quits the game of main window $1 and pid $2 with Alt+F4 and Yes.
quit_game() {
  local box
  focus_game "$1"
  xdotool key alt+F4
  box=$(wait_new_window "$GAME_TITLE" 5 "${KNOWN_MAINS[@]}") || fail "Alt+F4 asked no quit question"
  wait_active "$box" || fail "the quit question has no focus"
  xdotool key Return
  wait_exit_ok "$2" 20 || fail "the game did not end well after Yes"
}

# Saves the deal on show in main window $1 under the plain name $2 and
# answers the box that follows. The box is waited for, not read.
save_in() {
  local input box
  focus_game "$1"
  xdotool key F3
  input=$(wait_new_window "$GAME_TITLE" 5 "${KNOWN_MAINS[@]}") || fail "F3 showed no input box"
  wait_active "$input" || fail "the input box has no focus"
  xdotool type "$2"
  xdotool key Return
  box=$(wait_new_window "$GAME_TITLE" ${3:-5} "${KNOWN_MAINS[@]}" "$input") || fail "no box after saving as $2"
  wait_active "$box" || fail "the box after saving as $2 has no focus"
  xdotool key Return
  wait_gone_id "$box" 5 || fail "the box after saving as $2 stays"
}

# The deal part of the line saved under name $2 in save.txt $1.
saved_deal_of() { tr -d '\r' <"$1" | sed -n "s/^\(.*\), $2, \$/\1/p" | tail -n 1; }
