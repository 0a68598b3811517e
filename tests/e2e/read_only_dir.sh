#!/usr/bin/env bash
# The game started in a folder it may not write, as a user without
# privileges (root writes anywhere, so root hands this test to "nobody").
# The window opens, the box names each file and what it means, a saved
# layout still loads, saving says why it cannot, and save.txt is untouched.
source "$(dirname "$0")/as_nobody.sh" || exit 1
as_nobody_when_root "$0" "$@"
source "$(dirname "$0")/storage_lib.sh" || exit 1
in_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1
start_reading_display
echo "running as $(id -un)"
dir="$E2E_WORK/read-only"
mkdir "$dir"
printf '1\r\n' >"$dir/ini.txt"
printf '%s, kept, \r\n' "$SAVED_DEAL" >"$dir/save.txt"
cp "$dir/save.txt" "$E2E_WORK/expected_save.txt"
chmod 444 "$dir/ini.txt" "$dir/save.txt"
chmod 555 "$dir"
(: >"$dir/probe") 2>/dev/null && fail "this user writes into a folder of mode 555"

NO_RIGHT="there is no permission to write it"
start_ravo_in "$dir"
main=$(main_within 5) || fail "no main window within 5 seconds"
expect_box 5 "ini.txt: $NO_RIGHT; the language chosen will not be remembered.
save1.txt: $NO_RIGHT; the last new deal is not kept in it.
save.txt: $NO_RIGHT; layouts will not be saved.
load.txt: $NO_RIGHT; a layout chosen in the load dialog is laid out all the same.
The game can still be played." "$main" || fail "the start-up box is not true"
wait_active "$main" || fail "the main window has no focus"
table_origin "$main"
park_pointer
settled_table_shot "$E2E_WORK/design.ppm" || fail "the table does not settle"

xdotool key F4
dialog=$(wait_new_window '^Ravo v2\.0 - Load$' 5) || fail "F4 showed no load dialog"
wait_active "$dialog" || fail "the load dialog has no focus"
window_origin "$dialog"
load_dialog_press next
wait_for 3 load_dialog_shows_a_name || fail "Next showed no name"
load_and_return '^Ravo v2\.0 - Load$' "$main" || fail "$LOAD_FAILURE"
wait_for 3 table_differs "$E2E_WORK/design.ppm" || fail "the saved layout was not laid out"
holds_for 0.3 no_box_beside "$main" || fail "load.txt was named a second time"

# The loaded deal is in play, so Save is offered; it says why it fails.
xdotool key F3
input=$(wait_new_window '^Ravo v2\.0$' 5 "$main") || fail "F3 showed no input box"
wait_active "$input" || fail "the input box has no focus"
xdotool type "lost"
xdotool key Return
expect_box 5 "The deal could not be saved: there is no permission to write save.txt in the current folder." \
  "$main" "$input" || fail "the failed save is not told truly"
wait_active "$main" || fail "the focus did not come back after the save"
quit_program "$main"
cmp -s "$E2E_WORK/expected_save.txt" "$dir/save.txt" || fail "save.txt changed"
[ "$(ls -A "$dir" | wc -l)" -eq 2 ] || fail "files appeared in the read-only folder: $(ls -A "$dir")"
chmod 755 "$dir"
echo "1 passed, 0 failed"
