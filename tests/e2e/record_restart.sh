#!/usr/bin/env bash
# The record of play across starts of the real program on one --data-dir:
# a game won by clicks is in the statistics window after a restart (read
# over the accessibility bus, in both languages), and a game left on
# quitting is continued after a restart with the same pixels and the same
# undo steps. With RAVO_SHOTS set, the statistics window's screenshots are
# copied there.
source "$(dirname "$0")/lib.sh" || exit 1
in_private_bus "$0" "$@"
RAVO=$1
SOLVE=$(realpath "$2")
HERE=$(dirname "$0")
labels() { /usr/bin/python3 "$HERE/record_labels.py" "$@"; }
label_is() {
  local now
  now=$(labels "$1" 2>/dev/null) || true
  seen "labels starting '$1': $now"
  [ "$now" = "$2" ]
}

start_display
start_accessibility_bus
open_main --data-dir "$E2E_WORK"

solve_deal() { "$SOLVE" --json --seconds 20 "$E2E_WORK/save1.txt" >"$E2E_WORK/moves.json"; }
# Every click point of the solver's answer, in table pixels, into POINTS.
read_points() {
  mapfile -t POINTS < <(grep -o '"pixels": {"x": [0-9]*, "y": [0-9]*}' "$E2E_WORK/moves.json" |
                        sed 's/[^0-9]*\([0-9]*\)[^0-9]*\([0-9]*\).*/\1 \2/')
  [ $(( ${#POINTS[@]} % 2 )) -eq 0 ] && [ ${#POINTS[@]} -gt 0 ] || fail "no moves in the solver's answer"
}
click_point() {
  local x y
  read -r x y <<<"${POINTS[$1]}"
  xdotool mousemove $((TABLE_X + x)) $((TABLE_Y + y)) click 1
}

# A game won by clicks.
deal_until 10 ravo-solve solve_deal
read_points
for i in "${!POINTS[@]}"; do click_point "$i"; done
victory=$(wait_new_window '^Раво v2\.0 - О программе$' 10 "$MAIN") || fail "no victory window after the last move"
wait_active "$victory" || fail "the victory window has no focus"
xdotool key Return
wait_gone '^Раво v2\.0 - О программе$' 5 || fail "OK did not close the victory window"
wait_active "$MAIN" || fail "the focus did not come back after the victory"
quit_with_yes "$MAIN"
[ -s "$E2E_WORK/games.sqlite" ] || fail "no record beside the data files"
[ ! -e "$XDG_DATA_HOME/ravo/games.sqlite" ] || fail "the record went to the user's folder despite --data-dir"

# After a restart the statistics count it, in both languages.
open_main --data-dir "$E2E_WORK"
show_statistics() {
  xdotool key ctrl+t
  STATS=$(wait_new_window "$1" 5 "$MAIN") || fail "Ctrl+T showed no statistics window"
  wait_active "$STATS" || fail "the statistics window has no focus"
}
close_statistics() {
  xdotool key Escape
  wait_gone "$1" 5 || fail "Escape did not close the statistics window"
  wait_active "$MAIN" || fail "the focus did not come back after the statistics"
}
keep_shot() {
  sleep 0.2
  shot "$E2E_WORK/$1"
  [ -z "${RAVO_SHOTS:-}" ] || cp "$E2E_WORK/$1" "$RAVO_SHOTS/"
}
show_statistics '^Раво v2\.0 - Статистика игр$'
wait_for 5 label_is "Все расклады, Сыграно:" "Все расклады, Сыграно: 1" || fail "the Russian window does not count one game"
wait_for 5 label_is "Все расклады, Выиграно:" "Все расклады, Выиграно: 1" || fail "the Russian window does not count one win"
keep_shot stats_ru.png
close_statistics '^Раво v2\.0 - Статистика игр$'
xdotool key ctrl+e
wait_for 5 title_is "$MAIN" "Ravo v2.0" || fail "Ctrl+E did not switch to English"
show_statistics '^Ravo v2\.0 - Game statistics$'
wait_for 5 label_is "All deals, Won:" "All deals, Won: 1" || fail "the English window does not count one win"
keep_shot stats_en.png
close_statistics '^Ravo v2\.0 - Game statistics$'
xdotool key ctrl+r
wait_for 5 title_is "$MAIN" "Раво v2.0" || fail "Ctrl+R did not switch back"

# A game left on quitting, four moves in, each table kept as it looked.
deal_until 10 ravo-solve solve_deal
read_points
park_pointer
settled_table_shot "$E2E_WORK/step0.ppm" || fail "the dealt table does not settle"
moves=4
for k in $(seq 1 $moves); do
  click_point $((2 * k - 2))
  click_point $((2 * k - 1))
  park_pointer
  wait_for 5 table_differs "$E2E_WORK/step$((k - 1)).ppm" || fail "move $k changed nothing on the table"
  settled_table_shot "$E2E_WORK/step$k.ppm" || fail "the table does not settle after move $k"
done
quit_with_yes "$MAIN"

# The line in the menu bar's corner: text in the right part of the bar.
corner_text() {
  shot "$E2E_WORK/bar.png"
  CORNER=$(dark_pixels "$E2E_WORK/bar.png" "300x17+$((TABLE_X + 400))+$((TABLE_Y - 18))")
  seen "$CORNER dark pixels in the menu bar's corner"
}
corner_shows_text() { corner_text; [ "$CORNER" -gt 20 ]; }
corner_is_empty() { corner_text; [ "$CORNER" -eq 0 ]; }
open_main --data-dir "$E2E_WORK"
park_pointer
wait_for 5 corner_shows_text || fail "no line in the corner offers the game left"
xdotool key ctrl+l
wait_for 5 corner_is_empty || fail "the line stayed after the first action"
wait_for 5 table_matches "$E2E_WORK/step$moves.ppm" || fail "the continued table differs from the one left ($DIFFERING pixels)"
for k in $(seq $((moves - 1)) -1 0); do
  xdotool key ctrl+z
  wait_for 5 table_matches "$E2E_WORK/step$k.ppm" || fail "undo to move $k differs ($DIFFERING pixels)"
done
# Nothing further back than the deal.
xdotool key ctrl+z
holds_for 0.5 table_matches "$E2E_WORK/step0.ppm" || fail "an undo went back beyond the deal"
quit_with_yes "$MAIN"
echo "1 passed, 0 failed"
