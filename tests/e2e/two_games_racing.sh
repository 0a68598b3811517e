#!/usr/bin/env bash
# Two games on one data folder at the worst moments, held there by strace:
# - the first game's Load is held just before it reads load.txt back while
#   the second game's dialog hands over another layout: the first game
#   still lays out the layout its own dialog chose;
# - a game is killed while it holds save.txt's lock in the middle of a
#   save: the other game's save goes through at once, every line stays
#   whole, and, the other being the last game, its quit removes the
#   scratch files.
# Skipped where strace cannot trace.
SKIP=77
source "$(dirname "$0")/lib.sh" || exit 1
source "$(dirname "$0")/storage_lib.sh" || exit 1
source "$(dirname "$0")/two_games_lib.sh" || exit 1
RAVO=$1
HOLD_SECONDS=4

command -v strace >/dev/null || { echo "SKIP: no strace"; exit $SKIP; }
strace -f -qq -o /dev/null true 2>/dev/null || { echo "SKIP: strace cannot trace here"; exit $SKIP; }

# A game held by strace; in a sanitized build without LeakSanitizer, which
# cannot work under a tracer.
traced=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f --seccomp-bpf -qq)

start_display 1600x900
folder="$E2E_WORK/folder"
mkdir "$folder"
printf '%s, first, \r\n%s, second, \r\n' "$FIRST_DEAL" "$SECOND_DEAL" >"$folder/save.txt"
KNOWN_MAINS=()

# Opens the load dialog of main window $1, shows the $2-th layout and
# presses Load; the dialog's id in DIALOG. Other dialogs on show: $3...
load_layout() {
  local main=$1 count=$2 n
  shift 2
  focus_game "$main"
  xdotool key F4
  DIALOG=$(wait_new_window "$LOAD_TITLE" 5 "$@") || fail "F4 showed no load dialog"
  wait_active "$DIALOG" || fail "the load dialog has no focus"
  window_origin "$DIALOG"
  for n in $(seq 1 "$count"); do load_dialog_press next; done
  wait_for 3 load_dialog_shows_a_name || fail "Next showed no name"
  load_dialog_press load
}

# --- Loads at once. The first game's third opening of load.txt is its
# reading back after the dialog (the first empties it at start-up, the
# dialog the second).
held="$E2E_WORK/held-load.log"
X_AT=0 start_game first "$folder" "${traced[@]}" -o "$held" -P load.txt -e trace=openat \
  -e inject=openat:delay_enter=${HOLD_SECONDS}s:when=3
first_pid=$GAME_PID first_main=$GAME_MAIN
X_AT=850 start_game second "$folder"
second_pid=$GAME_PID second_main=$GAME_MAIN

started=$(date +%s%N)
load_layout "$first_main" 1
first_dialog=$DIALOG
load_layout "$second_main" 2 "$first_dialog"
wait_gone_id "$DIALOG" 5 || fail "Load did not close the second game's dialog"
wait_for 5 file_is "$folder/load.txt" "$SECOND_DEAL\r\n" || fail "the second game's dialog did not hand over its layout"
# strace writes a call's result once the call is over.
grep -q 'load.txt", O_RDONLY.*) = ' "$held" &&
  fail "the first game read load.txt back before the second game's dialog had written it (held $(ms_since "$started") ms)"
echo "the second game's choice landed in load.txt while the first game was held ($(ms_since "$started") ms)"
wait_for $((HOLD_SECONDS + 5)) grep -q 'load.txt", O_RDONLY.*DELAYED' "$held" ||
  fail "the first game was never held reading load.txt back: $(cat "$held")"
wait_gone_id "$first_dialog" 5 || fail "the first game's dialog stays"
save_in "$first_main" checkfirst
save_in "$second_main" checksecond
[ "$(saved_deal_of "$folder/save.txt" checkfirst)" = "$FIRST_DEAL" ] ||
  fail "the first game laid out the other game's choice: $(saved_deal_of "$folder/save.txt" checkfirst)"
[ "$(saved_deal_of "$folder/save.txt" checksecond)" = "$SECOND_DEAL" ] || fail "the second game laid out the wrong deal"
quit_game "$second_main" "$second_pid"
quit_game "$first_main" "$first_pid"
echo "ok: each game laid out its own choice"

# --- A save killed holding the lock. Every fsync of save.txt in the held
# game waits in the system call, with the line written and the lock held.
KNOWN_MAINS=()
held="$E2E_WORK/held-save.log"
X_AT=0 start_game held "$folder" "${traced[@]}" -o "$held" -P save.txt -e trace=fsync \
  -e inject=fsync:delay_enter=30s
held_pid=$GAME_PID held_main=$GAME_MAIN  # env became strace; the game is its child
X_AT=850 start_game other "$folder"
other_pid=$GAME_PID other_main=$GAME_MAIN
focus_game "$held_main"
xdotool key F2
xdotool key F3
input=$(wait_new_window "$GAME_TITLE" 5 "${KNOWN_MAINS[@]}") || fail "F3 showed no input box"
wait_active "$input" || fail "the input box has no focus"
xdotool type "killed"
xdotool key Return

# The game holding an exclusive flock on save.txt, and its pid.
save_lock_holder() {
  local inode
  inode=$(stat -c %i "$folder/save.txt")
  awk -v inode="$inode" '$2 == "FLOCK" && $4 == "WRITE" { n = split($6, d, ":"); if (d[n] == inode) print $5 }' /proc/locks
}
holder=$(wait_for 5 save_lock_holder) || fail "the held game never took save.txt's lock"
[ "$(ps -o ppid= -p "$holder" | tr -d ' ')" = "$held_pid" ] || fail "save.txt's lock is held by $holder, not the held game"
grep -qF ", killed, " "$folder/save.txt" || fail "the held game had not written its line"
# strace, still waiting out the hold, would keep the dead game at its exit
# with its files open: it goes too.
kill -9 "$holder" "$held_pid"
no_save_lock() { [ -z "$(save_lock_holder)" ]; }
wait_for 5 no_save_lock || fail "the killed game's lock on save.txt stays"

focus_game "$other_main"
xdotool key F2
save_in "$other_main" afterkill 5
tr -d '\r' <"$folder/save.txt" | while IFS= read -r line; do
  [[ $line =~ ^(\ [0-9]+,){47}\ [0-9]+,\ [a-z]+,\ $ ]] || { echo "a line is not whole: $line" >&2; exit 1; }
done || fail "save.txt holds a line that is not whole"
[ "$(tr -d '\r' <"$folder/save.txt" | tail -n 2 | sed 's/.*, \([a-z]*\), $/\1/' | tr '\n' ' ')" = "killed afterkill " ] ||
  fail "save.txt does not end with the killed game's line and the other's: $(tail -n 2 "$folder/save.txt")"
quit_game "$other_main" "$other_pid"
[ ! -e "$folder/save1.txt" ] && [ ! -e "$folder/load.txt" ] || fail "the last game left the scratch files"
echo "ok: a game killed in the middle of a save held up nothing"
echo "2 passed, 0 failed"
