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
pointer=$(xdotool getmouselocation --shell | sed -n '1,2p' | tr '\n' ' ')

route() { "$ROUTE" keys "$E2E_WORK/save1.txt" 20 >"$E2E_WORK/keys.txt"; }
deal_until 10 ravo_play_route route
deal=$DEAL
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
[ "$(xdotool getmouselocation --shell | sed -n '1,2p' | tr '\n' ' ')" = "$pointer" ] || fail "the pointer moved"
wait_active "$victory" || fail "the victory window has no focus"
shot "$E2E_WORK/victory.png"
xdotool key Return
wait_gone '^Раво v2\.0 - О программе$' 5 || fail "OK did not close the victory window"

quit_with_yes "$main"
echo "1 passed, 0 failed"
