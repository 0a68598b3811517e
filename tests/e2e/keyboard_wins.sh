#!/usr/bin/env bash
# A whole game won with the keyboard alone in the real window: deal with F2
# until the solver wins the deal in save1.txt, press the ring's keys for
# its moves (arrows, Home, End, Space; the pointer never moves), and see the
# victory window. A Russian layout is active throughout.
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1
ROUTE=$(realpath "$2")

start_display
# Two layouts, the Russian one first and so active: the keys must not care.
setxkbmap -layout ru,us || fail "setxkbmap failed"
[ "$(setxkbmap -query | sed -n 's/^layout: *//p')" = "ru,us" ] || fail "the Russian layout is not active"
open_main
main=$MAIN
park_pointer
pointer=$(xdotool getmouselocation --shell | head -2 | tr '\n' ' ')

for attempt in $(seq 1 10); do
  xdotool key F2
  wait_for 5 test -s "$E2E_WORK/save1.txt" || fail "F2 wrote no save1.txt"
  deal=$(head -n 1 "$E2E_WORK/save1.txt" | tr -d '\r')
  [ "$deal" != "${last_deal:-}" ] || { sleep 0.05; continue; }
  last_deal=$deal
  status=0
  "$ROUTE" keys "$E2E_WORK/save1.txt" 20 >"$E2E_WORK/keys.txt" || status=$?
  [ $status -eq 0 ] && break
  [ $status -eq 1 ] || [ $status -eq 3 ] || fail "ravo_play_route failed with status $status"
done
[ $status -eq 0 ] || fail "no deal the solver wins in 10 deals"
echo "deal:$deal"
echo "moves: $(wc -l <"$E2E_WORK/keys.txt"), keys: $(wc -w <"$E2E_WORK/keys.txt")"

n=0
while read -r keys; do
  n=$((n + 1))
  visible_count '^Раво v2\.0 - О программе$' | grep -q '^0$' || fail "victory window before the last move (move $n)"
  # shellcheck disable=SC2086
  xdotool key --delay 12 $keys
done <"$E2E_WORK/keys.txt"

victory=$(wait_new_window '^Раво v2\.0 - О программе$' 10 "$main") || fail "no victory window after the last move"
[ "$(xdotool getmouselocation --shell | head -2 | tr '\n' ' ')" = "$pointer" ] || fail "the pointer moved"
sleep 0.2
shot "$E2E_WORK/victory.png"
wait_active "$victory" || fail "the victory window has no focus"
xdotool key Return
wait_gone '^Раво v2\.0 - О программе$' 5 || fail "OK did not close the victory window"

quit_with_yes "$main"
echo "1 passed, 0 failed"
