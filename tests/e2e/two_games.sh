#!/usr/bin/env bash
# Two games on one data folder, as the menu entry starts them: a game
# starting beside another keeps its deal in save1.txt, the game that dealt
# last has its deal there, the first to quit leaves the files to the other
# (ravo-solve still reads save1.txt), and the last removes them. Both save
# into one save.txt, each line whole.
source "$(dirname "$0")/lib.sh" || exit 1
source "$(dirname "$0")/storage_lib.sh" || exit 1
source "$(dirname "$0")/two_games_lib.sh" || exit 1
RAVO=$1
SOLVE=$(realpath "$2")

start_display 1600x900
folder="$E2E_WORK/folder"
mkdir "$folder"
KNOWN_MAINS=()

X_AT=0 start_game first "$folder"
first_pid=$GAME_PID first_main=$GAME_MAIN
focus_game "$first_main"
xdotool key F2
first_deal=$(wait_file_line "$folder/save1.txt" 5) || fail "F2 in the first game wrote no save1.txt"

X_AT=850 start_game second "$folder"
second_pid=$GAME_PID second_main=$GAME_MAIN
[ "$(first_line "$folder/save1.txt")" = "$first_deal" ] || fail "the second game starting emptied save1.txt"

focus_game "$second_main"
xdotool key F2
second_deal=$(wait_new_file_line "$folder/save1.txt" "$first_deal" 5) || fail "F2 in the second game changed nothing"
[ "$(wc -c <"$folder/save1.txt")" -eq 184 ] || fail "save1.txt is not one deal"

# Both save, one straight after the other.
save_in "$first_main" fromfirst
save_in "$second_main" fromsecond
[ "$(saved_deal_of "$folder/save.txt" fromfirst)" = "$first_deal" ] || fail "the first game's save is not whole"
[ "$(saved_deal_of "$folder/save.txt" fromsecond)" = "$second_deal" ] || fail "the second game's save is not whole"
[ "$(grep -c . "$folder/save.txt")" -eq 2 ] && [ "$(wc -l <"$folder/save.txt")" -eq 2 ] ||
  fail "save.txt is not two lines: $(od -c "$folder/save.txt" | head -3)"

quit_game "$first_main" "$first_pid"
[ -e "$folder/save1.txt" ] || fail "the first game to quit removed save1.txt while the other plays"
[ -e "$folder/load.txt" ] || fail "the first game to quit removed load.txt while the other plays"
[ "$(first_line "$folder/save1.txt")" = "$second_deal" ] || fail "save1.txt no longer holds the last deal"
status=0
(cd "$folder" && "$SOLVE" --seconds 2 save1.txt >"$E2E_WORK/solve.out" 2>&1) || status=$?
# Won, cannot be won, or undecided in 2 s; 2 would be input it cannot use.
[[ $status =~ ^[013]$ ]] || fail "ravo-solve save1.txt ended with status $status: $(cat "$E2E_WORK/solve.out")"
echo "ravo-solve save1.txt after the first game quit: status $status"

quit_game "$second_main" "$second_pid"
[ ! -e "$folder/save1.txt" ] || fail "the last game to quit left save1.txt"
[ ! -e "$folder/load.txt" ] || fail "the last game to quit left load.txt"
[ -e "$folder/save.txt" ] || fail "save.txt is gone"
echo "1 passed, 0 failed"
