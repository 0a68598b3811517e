#!/usr/bin/env bash
# What a blind player hears: Orca, the screen reader, runs in its debug mode
# beside the game and writes every line it would speak. A short game, played
# with the keys and the reader's own commands, in Russian and then in
# English: each outcome must turn up among Orca's spoken lines.
source "$(dirname "$0")/lib.sh" || exit 1
HERE=$(cd "$(dirname "$0")" && pwd)
if [ -z "${RAVO_IN_DBUS:-}" ]; then
  [ -x /usr/bin/orca ] || { echo "SKIP: Orca is not installed (apt-get install orca speech-dispatcher)"; exit 77; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is missing"; exit 77; }
  # Orca's settings and the speech server's files stay out of the real home.
  ORCA_HOME_DIR=$(mktemp -d)
  trap 'rm -rf "$ORCA_HOME_DIR"' EXIT
  export HOME=$ORCA_HOME_DIR XDG_DATA_HOME=$ORCA_HOME_DIR/data XDG_CACHE_HOME=$ORCA_HOME_DIR/cache
  export GSETTINGS_BACKEND=memory
fi
in_private_bus "$0" "$@"
RAVO=$1
LOSING=$(realpath "$2")
reach() { /usr/bin/python3 "$HERE/orca_reach.py" "$@"; }

start_display
start_accessibility_bus
DEBUG=$E2E_WORK/orca.debug
/usr/bin/python3 "$HERE/orca_run.py" -d speech -d braille --debug-file="$DEBUG" -u "$E2E_WORK/orca-prefs" \
  >"$E2E_WORK/orca.log" 2>&1 &
ORCA_PID=$!
E2E_PIDS+=("$ORCA_PID")
orca_listens() { grep -aq 'registering listener for: object:state-changed:showing' "$DEBUG" 2>/dev/null; }
if ! wait_for 20 orca_listens; then
  kill -0 "$ORCA_PID" 2>/dev/null || { echo "SKIP: Orca does not start here: $(tail -n 3 "$E2E_WORK/orca.log")"; exit 77; }
  fail "Orca did not start listening in 20 s"
fi
sleep 1

# The spoken lines so far, one a line, without Orca's quotes and final stop.
spoken() { sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{'established.*/\1/p" "$DEBUG" | sed 's/\.$//'; }
# Until Orca has said, since the last mark, a line matching the regex $1.
MARK=0
heard() {
  local line
  line=$(spoken | tail -n +$((MARK + 1)) | grep -E -m1 -- "$1") || { seen "Orca said: $(spoken | tail -n +$((MARK + 1)) | tr '\n' '|')"; return 1; }
  echo "  heard: $line"
}
expect() { wait_for 10 heard "$1" || fail "Orca did not say /$1/ after $2"; }
mark() { MARK=$(spoken | wc -l); }
key() { mark; xdotool key "$1"; }

start_ravo() {
  local program
  program=$(realpath "$RAVO")
  (cd "$E2E_WORK" && exec "$program" --deal 48975 >"$E2E_WORK/ravo.log" 2>&1) &
  RAVO_PID=$!
  E2E_PIDS+=("$RAVO_PID")
}
open_main
main=$MAIN
expect '^карточный стол$' "the game's start"

play() {  # $1 ru|en, then the words expected for each step
  local lang=$1 first second centre
  shift
  first=$(reach first 2 | sed -n 1p) second=$(reach first 2 | sed -n 2p)
  [ "$lang" = ru ] && centre="центральная клетка" || centre="centre cell"
  echo "$lang: slot 1 holds $first, slot 2 $second"
  reach focus "$first"
  key Right; expect "^$second$" "Right moved the ring"
  key space; expect "^$1$" "Space on a card that is not the outermost"
  key Left; expect "^$first$" "Left"
  key space; expect "^$(printf "$2" "$first")$" "Space on the outermost card"
  # The reader's "where am I" reads the description: where the card lies.
  key KP_Enter; expect "^$8$" "Orca's where am I"
  mark; reach focus "$centre"; expect "^$centre$" "the reader moved the ring to the centre cell"
  key space; expect "$3" "Space on the centre cell"
  mark; reach press "$4"; expect "^$5$" "a press on an ace with nothing selected"
  key ctrl+z; expect "$6" "Ctrl+Z"
  key h; expect "$7" "H"
}

key ctrl+F2; expect '^Расклад сначала, 52 карты$' "Ctrl+F2"
play ru 'Неправильний ход' 'выбрана карта: %s' ' в центральную клетку$' 'туз ' 'Эту карту нельзя выбрать' \
  '^Ход отменён: .* в центральную клетку$' '^Подсказка: .+' 'ряд 1, слева от тузов'
# The table's menu from the keys; its last item is the mark's switch.
xdotool key shift+F10
wait_for 5 program_windows_are 2 || fail "Shift+F10 opened no menu"
key Up; expect '^Показывать, можно ли выиграть' "Up in the menu"
key Return
expect '^Можно ли выиграть: можно выиграть$' "the mark switched on"
echo "status bar: $(reach status | tr '\n' '|')"
reach status | grep -qx 'Можно ли выиграть: можно выиграть' || fail "the status bar does not hold the mark's verdict"

key ctrl+e; expect '^Can I still win: can be won$' "Ctrl+E with the mark on"
wait_for 5 title_is "$main" "Ravo v2.0" || fail "Ctrl+E did not switch to English"
key ctrl+F2; expect '^The deal laid out anew, 52 cards$' "Ctrl+F2 in English"
play en 'Wrong step' '%s selected' ' to the centre cell$' 'ace ' 'This card cannot be selected' \
  '^Undone: .* to the centre cell$' '^Hint: .+' 'row 1, left of the aces'
# One move that loses the deal, clicked: the mark's new verdict is said, and
# H offers to go back, in a box the reader reads; Yes goes back.
"$LOSING" "$E2E_WORK/save1.txt" >"$E2E_WORK/losing.txt" || fail "deal 48975 has no losing line"
mapfile -t losing < <(grep -v '^back ' "$E2E_WORK/losing.txt")
mark
for p in "${losing[@]}"; do xdotool mousemove $((TABLE_X + ${p% *})) $((TABLE_Y + ${p#* })) click 1; done
expect '^Can I still win: cannot be won any more$' "the losing move"
key h; expect 'Go back there\?$' "H on a lost table"
key Return; expect '^Undone: ' "Yes to the offer"
expect '^Can I still win: can be won$' "going back"

key F2; expect '^New deal, 52 cards$' "F2"

# The load dialog: its first focus is Next, each name it shows is said, and
# the layout laid out is told with its name.
TITLE='^(Раво|Ravo) v2\.0$'
save_deal_as "Orca deal" "$TITLE" "$main"
close_save_box "$TITLE" "$main"
key F4
dialog=$(wait_new_window '^Ravo v2\.0 - ' 5) || fail "F4 showed no load dialog"
wait_active "$dialog" || fail "the load dialog has no focus"
expect '^Next push button$' "F4"
key space; expect '^Orca deal$' "Space on Next"
key Tab; key Tab; expect '^Load push button$' "Tab to Load"
key space; expect '^Layout "Orca deal" loaded, 52 cards$' "Load"
wait_active "$main" || fail "the focus did not come back after loading"

echo "Orca said:"
spoken | sed 's/^/  | /'
quit_with_yes "$main"
echo "1 passed, 0 failed"
