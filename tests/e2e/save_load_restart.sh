#!/usr/bin/env bash
# A deal saved under a Cyrillic name survives the program: after some play
# and a restart the load dialog lays exactly the dealt table out again, and
# the loaded deal can be played at once.
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1
NAME="Утренний расклад"
TITLE='^Раво v2\.0$'

slot1_framed() { pixel_is "$W/screen.png" $((TABLE_X + 120 / 15 + 1)) $((TABLE_Y + 120 / 15 + 37)) "255,215,0"; }
# Asks the quit question with Alt+F4 and answers Yes.
quit_with_yes() {
  xdotool key alt+F4
  local box
  box=$(wait_new_window "$TITLE" 5 "$main") || fail "Alt+F4 asked no quit question"
  wait_active "$box" || fail "the quit question has no focus"
  xdotool key Return
  wait_exit_ok "$RAVO_PID" || fail "the program did not end well after Yes"
}

start_display
W=$E2E_WORK
start_ravo
main=$(pass_splash_to_main) || fail "no main window"
wait_active "$main" || fail "the main window has no focus"
table_origin "$main"

deal_with_f2 "$W/save1.txt"
deal=$DEAL

save_deal_as "$NAME" "$TITLE" "$main"
printf '%s, %s, \r\n' "$deal" "$NAME" >"$W/expected_save.txt"
cmp -s "$W/expected_save.txt" "$W/save.txt" ||
  fail "save.txt is not the deal, the name and CR LF: $(od -c "$W/save.txt" | head -3)"
close_save_box "$TITLE" "$main"

# Slot 1 is the outermost of its row, so its card can go to the centre cell.
click_twips 120 120
click_twips 4920 6360
park_pointer
wait_for 3 table_differs "$W/dealt.ppm" || fail "the move changed nothing on the table"
quit_with_yes

start_ravo
main=$(pass_splash_to_main) || fail "no main window"
wait_active "$main" || fail "the restarted main window has no focus"
table_origin "$main"

xdotool key F4
dialog=$(wait_new_window '^Раво v2\.0 - Загрузить расклад$' 5) || fail "F4 showed no load dialog"
wait_active "$dialog" || fail "the load dialog has no focus"
window_origin "$dialog"
wait_for 3 load_dialog_name_empty || fail "the name field is not empty when the dialog opens"
load_dialog_press next
wait_for 3 load_dialog_shows_a_name || fail "Next showed no name"
load_and_return '^Раво v2\.0 - Загрузить расклад$' "$main" || fail "$LOAD_FAILURE"
# The table is drawn the same way in both runs: not one pixel may differ.
wait_for 3 table_matches "$W/dealt.ppm" || fail "the loaded table differs from the dealt one"

# A loaded deal is in play: a card can be selected without a New game.
click_twips 120 120
wait_for 3 slot1_framed || fail "the card on slot 1 is not framed after loading"
holds_for 0.5 one_window_titled "$TITLE" || fail "a message box answered the click on a loaded deal"
quit_with_yes

cmp -s "$W/expected_save.txt" "$W/save.txt" || fail "save.txt changed after the save"
echo "1 passed, 0 failed"
