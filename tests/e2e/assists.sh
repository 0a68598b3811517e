#!/usr/bin/env bash
# Undo, redo, the hint and "can I still win?" in the real window, every key
# pressed while a Russian keyboard layout is the active one: real clicks
# undone with Ctrl+Z give back the dealt table pixel for pixel, H frames the
# two places the solver's first move names, and a lost table answered with
# the offer to go back, Yes, brings the mark back to "can be won".
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1
SOLVE=$(realpath "$2")
LOSING=$(realpath "$3")
TITLE='^Раво v2\.0$'

start_display
# Russian first: the layout in use; the Latin one is there, as on a player's desk.
setxkbmap -layout ru,us || fail "setxkbmap failed"
start_ravo
main=$(pass_splash_to_main) || fail "no main window"
wait_active "$main" || fail "the main window has no focus"
table_origin "$main"

table_shot() {  # the table alone, the pointer out of the way
  park_pointer
  sleep 0.2
  shot "$E2E_WORK/screen.png"
  convert "$E2E_WORK/screen.png" -crop "707x526+$TABLE_X+$TABLE_Y" +repage "$1"
}
click_pixels() {
  xdotool mousemove $((TABLE_X + $1)) $((TABLE_Y + $2)) click 1
  sleep 0.05
}

# A deal that the solver wins, with a start from which one move loses it.
for attempt in $(seq 1 15); do
  xdotool key F2
  wait_for 5 test -s "$E2E_WORK/save1.txt" || fail "F2 wrote no save1.txt"
  deal=$(head -n 1 "$E2E_WORK/save1.txt" | tr -d '\r')
  [ "$deal" != "${last_deal:-}" ] || { sleep 0.05; continue; }
  last_deal=$deal
  "$LOSING" "$E2E_WORK/save1.txt" >"$E2E_WORK/losing.txt" && break
  rm -f "$E2E_WORK/losing.txt"
done
[ -s "$E2E_WORK/losing.txt" ] || fail "no deal in 15 with a losing move early on"
"$SOLVE" --json "$E2E_WORK/save1.txt" >"$E2E_WORK/moves.json" || fail "the solver does not win this deal"
mapfile -t points < <(grep -o '"pixels": {"x": [0-9]*, "y": [0-9]*}' "$E2E_WORK/moves.json" |
                      sed 's/[^0-9]*\([0-9]*\)[^0-9]*\([0-9]*\).*/\1 \2/')
[ ${#points[@]} -ge 8 ] || fail "the winning line is too short for this test"
echo "deal:$deal"

# The keys reach the program as Cyrillic: a name typed into Save comes out so.
xdotool key F3
input=$(wait_new_window "$TITLE" 5 "$main") || fail "F3 showed no input box"
wait_active "$input" || fail "the input box has no focus"
xdotool key Cyrillic_er
xdotool key Return
saved=$(wait_new_window "$TITLE" 5 "$main" "$input") || fail "no box after the name"
wait_active "$saved" || fail "the save box has no focus"
xdotool key Return
wait_active "$main" || fail "the main window did not get the focus back"
grep -q ", р, " "$E2E_WORK/save.txt" || fail "the layout did not type Cyrillic: $(tail -n 1 "$E2E_WORK/save.txt")"

table_shot "$E2E_WORK/dealt.png"

# Four moves with real clicks, then Ctrl+Z (the key of Я) four times.
for i in 0 1 2 3 4 5 6 7; do click_pixels ${points[$i]}; done
table_shot "$E2E_WORK/played.png"
[ "$(pixels_differing "$E2E_WORK/dealt.png" "$E2E_WORK/played.png")" -gt 0 ] || fail "the moves changed nothing"
for i in 1 2 3 4; do xdotool key ctrl+Cyrillic_ya; sleep 0.05; done
table_shot "$E2E_WORK/undone.png"
differ=$(pixels_differing "$E2E_WORK/dealt.png" "$E2E_WORK/undone.png")
[ "$differ" -eq 0 ] || fail "after undoing every move $differ pixels differ from the dealt table"

# Redo with Ctrl+Y (Н) and Ctrl+Shift+Z, undo again.
xdotool key ctrl+Cyrillic_en
sleep 0.05
xdotool key ctrl+shift+Cyrillic_YA
sleep 0.05
table_shot "$E2E_WORK/redone.png"
[ "$(pixels_differing "$E2E_WORK/dealt.png" "$E2E_WORK/redone.png")" -gt 0 ] || fail "redo changed nothing"
xdotool key ctrl+Cyrillic_ya ctrl+Cyrillic_ya
table_shot "$E2E_WORK/undone2.png"
[ "$(pixels_differing "$E2E_WORK/dealt.png" "$E2E_WORK/undone2.png")" -eq 0 ] || fail "undo after redo missed the deal"

# H (Р): the hint frames the two places of the solver's first move. On the
# dealt table every card and place lies at a row top, so the click point's
# grid cell gives its rectangle.
hint_blue() {  # blue of the hint frame just left of the card whose click point is $2 $3
  local left top
  left=$(( (($2 * 15 - 120) / 960 * 960 + 120) / 15 ))
  top=$(( (($3 * 15 - 120) / 1560 * 1560 + 120) / 15 ))
  convert "$1" -crop "4x1+$((left - 4))+$((top + 37))" -depth 8 txt:- | grep -q '#0046FF'
}
hint_blue "$E2E_WORK/dealt.png" ${points[0]} && fail "hint blue before any hint"
xdotool key Cyrillic_er
table_shot "$E2E_WORK/hint.png"
hint_blue "$E2E_WORK/hint.png" ${points[0]} || fail "no hint frame on the card to move"
hint_blue "$E2E_WORK/hint.png" ${points[1]} || fail "no hint frame where it goes"
marked=$(convert "$E2E_WORK/hint.png" -depth 8 txt:- | grep -c '#0046FF' || true)
# Two frames of about 2 x (56 + 81) x 2 pixels each, and nothing else.
[ "$marked" -gt 800 ] && [ "$marked" -lt 1300 ] || fail "$marked pixels of hint blue, not two frames"
xdotool key Right
table_shot "$E2E_WORK/after_key.png"
[ "$(convert "$E2E_WORK/after_key.png" -depth 8 txt:- | grep -c '#0046FF' || true)" -eq 0 ] || fail "a key left the hint"

# The mark in the menu bar's corner, switched on from the context menu
# (Shift+F10, then the last item).
corner_shot() {
  park_pointer
  shot "$E2E_WORK/screen.png"
  convert "$E2E_WORK/screen.png" -crop "260x18+$((TABLE_X + 447))+$((TABLE_Y - 19))" +repage "$1"
}
corner_shot "$E2E_WORK/corner_off.png"
xdotool key shift+F10
sleep 0.3
xdotool key Up Return
sleep 0.5
corner_shot "$E2E_WORK/corner_winnable.png"
[ "$(dark_pixels "$E2E_WORK/corner_winnable.png" 260x18+0+0)" -gt 20 ] || fail "the mark shows no text"

# The losing line: its clicks, then the mark changes; H offers to go back.
mapfile -t losing < <(grep -v '^back ' "$E2E_WORK/losing.txt")
back=$(sed -n 's/^back //p' "$E2E_WORK/losing.txt")
for p in "${losing[@]}"; do click_pixels $p; done
table_shot "$E2E_WORK/lost.png"
corner_changed() {
  corner_shot "$E2E_WORK/corner_lost.png"
  [ "$(pixels_differing "$E2E_WORK/corner_winnable.png" "$E2E_WORK/corner_lost.png")" -gt 0 ]
}
wait_for 5 corner_changed || fail "the mark still reads as before on a lost table"
sleep 0.5  # the answer comes from a thread of its own, after "deciding"
corner_changed || fail "the mark went back to its old reading on a lost table"
xdotool key Cyrillic_er
offer=$(wait_new_window "$TITLE" 5 "$main") || fail "H on a lost table offered nothing"
wait_active "$offer" || fail "the offer has no focus"
sleep 0.2
shot "$E2E_WORK/offer.png"
xdotool key Return  # Yes
wait_gone "$TITLE" 5 || true
wait_active "$main" || fail "the main window did not get the focus back"
same_corner() {
  corner_shot "$E2E_WORK/corner_back.png"
  [ "$(pixels_differing "$E2E_WORK/corner_winnable.png" "$E2E_WORK/corner_back.png")" -eq 0 ]
}
wait_for 5 same_corner || fail "after going back the mark does not read \"can be won\""
table_shot "$E2E_WORK/back.png"
[ "$(pixels_differing "$E2E_WORK/lost.png" "$E2E_WORK/back.png")" -gt 0 ] || fail "Yes did not go back"
echo "went back $back moves"

xdotool key alt+F4
box=$(wait_new_window "$TITLE" 5 "$main") || fail "Alt+F4 asked no quit question"
wait_active "$box" || fail "the quit question has no focus"
xdotool key Return
wait_exit "$RAVO_PID" 10 || fail "the program did not end after Yes"
echo "1 passed, 0 failed"
