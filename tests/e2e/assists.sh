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

# The table alone into $1, the pointer out of the way, once the command
# "$2..." holds with that picture as its last word (the keys or clicks
# before have shown).
table_when() {
  local picture=$1
  shift
  park_pointer
  wait_for 5 table_shot_and "$picture" "$@"
}
table_shot_and() { table_shot "$1" && "${@:2}" "$1"; }
differs_from() {
  DIFFERING=$(pixels_differing "$1" "$2")
  seen "$DIFFERING pixels differ between $1 and $2"
  [ "$DIFFERING" -gt 0 ]
}
same_as() { ! differs_from "$@" && [ "$DIFFERING" -eq 0 ]; }
click_pixels() { xdotool mousemove $((TABLE_X + $1)) $((TABLE_Y + $2)) click 1; }

# A deal that the solver wins, with a start from which one move loses it.
losing_line() { "$LOSING" "$E2E_WORK/save1.txt" >"$E2E_WORK/losing.txt" || return 1; }
deal_until 15 losing_line losing_line
deal=$DEAL
[ -s "$E2E_WORK/losing.txt" ] || fail "no losing line for the deal"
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

park_pointer
settled_table_shot "$E2E_WORK/dealt.png" || fail "the dealt table does not settle"

# Four moves with real clicks, then Ctrl+Z (the key of Я) four times.
for i in 0 1 2 3 4 5 6 7; do click_pixels ${points[$i]}; done
# The four moves' last picture: the table no longer changes, and is not the deal.
table_when "$E2E_WORK/played.png" differs_from "$E2E_WORK/dealt.png" || fail "the moves changed nothing"
settled_table_shot "$E2E_WORK/played.png" || fail "the played table does not settle"
for i in 1 2 3 4; do xdotool key ctrl+Cyrillic_ya; done
table_when "$E2E_WORK/undone.png" same_as "$E2E_WORK/dealt.png" ||
  fail "after undoing every move $DIFFERING pixels differ from the dealt table"

# Redo with Ctrl+Y (Н) and Ctrl+Shift+Z, undo again.
xdotool key ctrl+Cyrillic_en ctrl+shift+Cyrillic_YA
table_when "$E2E_WORK/redone.png" differs_from "$E2E_WORK/dealt.png" || fail "redo changed nothing"
xdotool key ctrl+Cyrillic_ya ctrl+Cyrillic_ya
table_when "$E2E_WORK/undone2.png" same_as "$E2E_WORK/dealt.png" || fail "undo after redo missed the deal"

# H (Р): the hint frames the two places of the solver's first move. On the
# dealt table every card and place lies at a row top, so the click point's
# grid cell gives its rectangle.
hint_blue() {  # blue of the hint frame just left of the card whose click point is $2 $3
  local left top
  left=$(( (($2 * 15 - 120) / 960 * 960 + 120) / 15 ))
  top=$(( (($3 * 15 - 120) / 1560 * 1560 + 120) / 15 ))
  [ "$(convert "$1" -crop "4x1+$((left - 4))+$((top + 37))" -depth 8 txt:- | grep -c '#0046FF' || true)" -gt 0 ]
}
hint_blue "$E2E_WORK/dealt.png" ${points[0]} && fail "hint blue before any hint"
xdotool key Cyrillic_er
both_framed() { hint_blue "$1" ${points[0]} && hint_blue "$1" ${points[1]}; }
table_when "$E2E_WORK/hint.png" both_framed || {
  hint_blue "$E2E_WORK/hint.png" ${points[0]} || fail "no hint frame on the card to move"
  fail "no hint frame where it goes"
}
blue_pixels() { convert "$1" -depth 8 txt:- | grep -c '#0046FF' || true; }
marked=$(blue_pixels "$E2E_WORK/hint.png")
# Two frames of about 2 x (56 + 81) x 2 pixels each, and nothing else.
[ "$marked" -gt 800 ] && [ "$marked" -lt 1300 ] || fail "$marked pixels of hint blue, not two frames"
xdotool key Right
no_blue() { local n; n=$(blue_pixels "$1"); seen "$n pixels of hint blue"; [ "$n" -eq 0 ]; }
table_when "$E2E_WORK/after_key.png" no_blue || fail "a key left the hint"

# The mark in the menu bar's corner, switched on from the context menu
# (Shift+F10, then the last item).
corner_shot() {
  park_pointer
  shot "$E2E_WORK/screen.png"
  convert "$E2E_WORK/screen.png" -crop "260x18+$((TABLE_X + 447))+$((TABLE_Y - 19))" +repage "$1"
}
corner_shot "$E2E_WORK/corner_off.png"
xdotool key shift+F10
wait_for 5 program_windows_are 2 || fail "Shift+F10 opened no context menu"
xdotool key Up Return
wait_for 5 program_windows_are 1 || fail "the context menu stayed open"
mark_shown() {
  corner_shot "$E2E_WORK/corner_winnable.png"
  local dark
  dark=$(dark_pixels "$E2E_WORK/corner_winnable.png" 260x18+0+0)
  seen "$dark dark pixels in the corner"
  [ "$dark" -gt 20 ]
}
wait_for 5 mark_shown || fail "the mark shows no text"
# Its first reading may be "deciding": the mark to compare with is the settled one.
settled_corner() {
  cp "$E2E_WORK/corner_winnable.png" "$E2E_WORK/corner_before.png"
  corner_shot "$E2E_WORK/corner_winnable.png"
  ! differs_from "$E2E_WORK/corner_before.png" "$E2E_WORK/corner_winnable.png"
}
wait_for 5 holds_for 1 settled_corner || fail "the mark does not settle"

# The losing line: its clicks, then the mark changes; H offers to go back.
mapfile -t losing < <(grep -v '^back ' "$E2E_WORK/losing.txt")
back=$(sed -n 's/^back //p' "$E2E_WORK/losing.txt")
for p in "${losing[@]}"; do click_pixels $p; done
park_pointer
settled_table_shot "$E2E_WORK/lost.png" || fail "the lost table does not settle"
corner_changed() {
  corner_shot "$E2E_WORK/corner_lost.png"
  [ "$(pixels_differing "$E2E_WORK/corner_winnable.png" "$E2E_WORK/corner_lost.png")" -gt 0 ]
}
wait_for 5 corner_changed || fail "the mark still reads as before on a lost table"
# The answer comes from a thread of its own, after "deciding".
holds_for 0.5 corner_changed || fail "the mark went back to its old reading on a lost table"
xdotool key Cyrillic_er
offer=$(wait_new_window "$TITLE" 5 "$main") || fail "H on a lost table offered nothing"
wait_active "$offer" || fail "the offer has no focus"
shot "$E2E_WORK/offer.png"
xdotool key Return  # Yes
offer_gone() { ! is_viewable "$offer"; }
wait_for 5 offer_gone || fail "Yes did not close the offer"
wait_active "$main" || fail "the main window did not get the focus back"
same_corner() {
  corner_shot "$E2E_WORK/corner_back.png"
  [ "$(pixels_differing "$E2E_WORK/corner_winnable.png" "$E2E_WORK/corner_back.png")" -eq 0 ]
}
wait_for 5 same_corner || fail "after going back the mark does not read \"can be won\""
table_when "$E2E_WORK/back.png" differs_from "$E2E_WORK/lost.png" || fail "Yes did not go back"
echo "went back $back moves"

xdotool key alt+F4
box=$(wait_new_window "$TITLE" 5 "$main") || fail "Alt+F4 asked no quit question"
wait_active "$box" || fail "the quit question has no focus"
xdotool key Return
wait_exit_ok "$RAVO_PID" || fail "the program did not end well after Yes"
echo "1 passed, 0 failed"
