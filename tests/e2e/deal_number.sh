#!/usr/bin/env bash
# Numbered deals in the real window: ravo --deal N lays out ravo-solve's
# deal N, a bad number is refused before any window, and the number goes to
# the clipboard and back through the menu's keys.
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1
SOLVE=$2
TITLE='^Раво v2\.0$'

# The deal text ravo-solve makes of seed $1.
solver_deal() { "$SOLVE" --json --seed "$1" | python3 -c 'import json, sys; print(json.load(sys.stdin)["deal"])'; }
save1_holds() { [ "$(head -n1 "$E2E_WORK/save1.txt" 2>/dev/null | tr -d '\r')" = "$1" ]; }

start_display

# Refused: one line on standard error, exit status 2, no window.
for bad in 0 -1 4294967296 abc ''; do
  status=0
  (cd "$E2E_WORK" && exec timeout 10 "$(realpath "$RAVO")" --deal "$bad" >"$E2E_WORK/out" 2>"$E2E_WORK/err") ||
    status=$?
  [ $status -eq 2 ] || fail "--deal '$bad' ended with $status, not 2"
  [ "$(wc -l <"$E2E_WORK/err")" -eq 1 ] || fail "--deal '$bad' said more than one line: $(cat "$E2E_WORK/err")"
  [ ! -s "$E2E_WORK/out" ] || fail "--deal '$bad' printed on standard output"
  [ ! -e "$E2E_WORK/save1.txt" ] || fail "--deal '$bad' opened the game's files"
done

program=$(realpath "$RAVO")
(cd "$E2E_WORK" && exec "$program" --deal 48975 >"$E2E_WORK/ravo.log" 2>&1) &
RAVO_PID=$!
E2E_PIDS+=("$RAVO_PID")
main=$(pass_splash_to_main)
wait_active "$main" || fail "the main window has no focus"
expected=$(solver_deal 48975)
wait_for 5 save1_holds "$expected" || fail "ravo --deal 48975 laid out another deal than ravo-solve --seed 48975"
echo "deal 48975: $expected"

# Copy the deal number: Ctrl+C, and the clipboard holds it.
printf 'nothing' | xclip -selection clipboard
xdotool key ctrl+c
wait_for 5 clipboard_is 48975 || fail "Ctrl+C did not copy the deal number"

# Play deal number 7, typed (digits type safely), then the copied number
# pasted back: deal 48975 again.
xdotool key ctrl+g
input=$(wait_new_window '^Расклад по номеру$' 5 "$main") || fail "Ctrl+G showed no input box"
wait_active "$input" || fail "the input box has no focus"
xdotool type 7
xdotool key Return
wait_for 5 save1_holds "$(solver_deal 7)" || fail "deal number 7 was not laid out"
wait_active "$main" || fail "the focus did not come back to the main window"
xdotool key ctrl+g
input=$(wait_new_window '^Расклад по номеру$' 5 "$main") || fail "Ctrl+G showed no input box"
wait_active "$input" || fail "the input box has no focus"
xdotool key ctrl+v
xdotool key Return
wait_for 5 save1_holds "$expected" || fail "the number pasted back did not lay out deal 48975 again"
wait_active "$main" || fail "the focus did not come back to the main window"

quit_with_yes "$main"
echo "1 passed, 0 failed"
