#!/usr/bin/env bash
# The packaged game unpacked into a staging root and started as the menu
# starts it, in a real X display with a fresh home: the splash shows, the
# files go to ~/.local/share/ravo (private to the user) and nowhere else,
# and a second start from another directory finds them there: the language
# and the deal saved in the first game. Then an
# explicit --data-dir, and one that cannot be created.
# Usage: installed_game.sh PACKAGE_BUILD_DIR VERSION
source "$(dirname "$0")/lib.sh" "$1"
version=$2
source "$(dirname "$0")/../e2e/lib.sh"
TITLE='^(Раво|Ravo) v2\.0$'

start_display
W=$E2E_WORK
root=$W/root
dpkg-deb -x "$DEB" "$root"
game=$root/usr/games/ravo
home=$W/home
mkdir -m 700 "$home" "$W/desktop" "$W/terminal"

# The command of the installed menu entry, with the binary from the staging root.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$RAVO_APP_ID.desktop")
read -r -a menu_command <<<"$exec_line"
[ "${menu_command[0]}" = ravo ] || fail "the menu entry runs '${menu_command[0]}'"
menu_command[0]=$game

# Starts "$@" from directory $1 with the fresh home, as a desktop session
# would; its pid in RAVO_PID.
start_in() {
  local dir=$1
  shift
  (cd "$dir" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$home" "$@" \
    >>"$W/ravo.log" 2>&1) &
  RAVO_PID=$!
  E2E_PIDS+=("$RAVO_PID")
}
# From the splash titled $1 to the main window; their ids go to splash and main.
splash_to_main() {
  splash=$(wait_sized_window "$1" 400 10) || fail "no splash titled $1"
  pass_splash "$splash" find_sized_window "$1" 707 >/dev/null || fail "no main window titled $1 after the splash"
  main=$(find_sized_window "$1" 707)
}
# Every file under $1, relative to it, sorted.
files_under() { (cd "$1" && find . -mindepth 1 -type f | sed 's|^\./||' | sort); }
mode_of() { stat -c %a "$1"; }

# First start from the menu: the data directory is made, private, before the
# main window opens its files in it.
start_in "$W/desktop" "${menu_command[@]}"
wait_sized_window '^Раво v2\.0$' 400 10 >/dev/null || fail "no splash from the installed game: $(cat "$W/ravo.log")"
data=$home/.local/share/ravo
[ -d "$data" ] || fail "no $data while the splash shows"
for dir in "$home/.local" "$home/.local/share" "$data"; do
  [ "$(mode_of "$dir")" = 700 ] || fail "$dir has mode $(mode_of "$dir")"
done
splash_to_main '^Раво v2\.0$'
wait_active "$main" || fail "the main window has no focus"
# The desktop ties the window to its menu entry, and shows the game's icon on it.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$RAVO_APP_ID.desktop")
# (Read whole first: grep -q would stop reading early and break the pipe.)
window_class=$(xprop -id "$main" WM_CLASS)
[ -n "$wm_class" ] && grep -qF "\"$wm_class\"" <<<"$window_class" ||
  fail "the window's $window_class does not match StartupWMClass=$wm_class"
window_icons=$(xprop -id "$main" _NET_WM_ICON)
grep -q 'Icon (48 x 48)' <<<"$window_icons" || fail "the main window shows no 48 px icon"
table_origin "$main"
deal_with_f2 "$data/save1.txt"
deal=$DEAL
save_deal_as "Расклад из меню" "$TITLE" "$main"
close_save_box "$TITLE" "$main"
xdotool key ctrl+e
wait_for 2 file_is "$data/ini.txt" '1\r\n' || fail "Ctrl+E did not write ini.txt in $data"
quit_with_yes "$main"

# The record of play is there too (no game was played: it is empty).
[ "$(files_under "$data" | tr '\n' ' ')" = "games.sqlite ini.txt save.txt " ] ||
  fail "after the first game $data holds: $(files_under "$data" | tr '\n' ' ')"
file_is "$data/save.txt" "$deal, Расклад из меню, \r\n" || fail "save.txt: $(od -c "$data/save.txt" | head -3)"

# Started again from the menu in another directory, it finds its files: the
# splash reads English from ini.txt.
start_in "$W/terminal" "${menu_command[@]}"
wait_sized_window "$TITLE" 400 10 >/dev/null || fail "no splash on the second start"
[ -n "$(find_sized_window '^Ravo v2\.0$' 400)" ] || fail "the second start did not read English from $data/ini.txt"
splash_to_main '^Ravo v2\.0$'
wait_active "$main" || fail "the main window has no focus"
# The deal saved in the first game comes back through the load dialog.
table_origin "$main"
xdotool key F4
dialog=$(wait_new_window '^Ravo v2\.0 - Load$' 5) || fail "F4 showed no load dialog"
wait_active "$dialog" || fail "the load dialog has no focus"
window_origin "$dialog"
click_control 240 720 1815 495  # Next: the first saved deal
sleep 0.2
click_control 4200 720 1815 495  # Load
wait_gone '^Ravo v2\.0 - Load$' 5 || fail "Load did not close the dialog"
wait_for 3 file_is "$data/load.txt" "$deal\r\n" || fail "load.txt in $data: $(od -c "$data/load.txt" | head -2)"
wait_active "$main" || fail "the focus did not come back after loading"
park_pointer
wait_for 3 table_matches "$W/dealt.ppm" || fail "the loaded table differs from the one saved in the first game"
quit_with_yes "$main"
file_is "$data/save.txt" "$deal, Расклад из меню, \r\n" || fail "the second start changed save.txt"

# Nothing anywhere else: not in the directories it was started from, and in
# the home not a file or a directory besides the data directory's own.
for dir in "$W/desktop" "$W/terminal"; do
  [ -z "$(find "$dir" -mindepth 1)" ] || fail "$dir holds: $(find "$dir" -mindepth 1)"
done
home_now=$( (cd "$home" && find . -mindepth 1 | sed 's|^\./||' | sort | tr '\n' ' ') )
[ "$home_now" = ".local .local/share .local/share/ravo .local/share/ravo/games.sqlite .local/share/ravo/games.sqlite.owners .local/share/ravo/ini.txt .local/share/ravo/save.txt " ] ||
  fail "the home after two games holds: $home_now"

# An explicit directory, made from nothing, holds the files while the game runs.
deals=$W/deals/ravo
start_in "$W/terminal" "$game" "--data-dir=$deals"
splash_to_main '^Раво v2\.0$'
wait_for 5 test -e "$deals/load.txt" || fail "no load.txt in $deals"
# Besides the record of play, which keeps its log and its owners beside it while open.
[ "$(files_under "$deals" | grep -v '^games\.sqlite' | tr '\n' ' ')" = "load.txt save.txt save1.txt " ] ||
  fail "while the game runs $deals holds: $(files_under "$deals" | tr '\n' ' ')"
[ -f "$deals/games.sqlite" ] || fail "no record of play in $deals"
wait_active "$main" || fail "the main window has no focus"
[ "$(mode_of "$W/deals")" = 700 ] && [ "$(mode_of "$deals")" = 700 ] || fail "$deals is not private"
quit_with_yes "$main"
[ -z "$(files_under "$W/terminal")" ] || fail "$W/terminal holds: $(files_under "$W/terminal")"

# A data directory that cannot be made: the player is told once, and plays.
echo blocker >"$W/blocker"
start_in "$W/terminal" "$game" "--data-dir=$W/blocker/ravo"
splash_to_main '^Раво v2\.0$'
# The splash may still be listed for a moment: it is no message.
box=$(wait_new_window '^Раво v2\.0$' 5 "$main" "$splash") || fail "no message about the data directory"
sleep 0.2
shot "$W/no_data_dir.png"
wait_active "$box" || fail "the message has no focus"
xdotool key Return
wait_for 5 one_window_titled '^Раво v2\.0$' || fail "the message did not close"
wait_active "$main" || fail "the focus did not come back to the main window"
table_origin "$main"
park_pointer
settled_table_shot "$W/before.ppm" || fail "the table does not settle"
xdotool key F2
wait_for 3 table_differs "$W/before.ppm" || fail "F2 dealt nothing without a data directory"
quit_with_yes "$main"
[ -z "$(files_under "$W/terminal")" ] || fail "$W/terminal holds: $(files_under "$W/terminal")"
[ "$(cat "$W/blocker")" = blocker ] || fail "the file in the way was changed"

bash "$(dirname "$0")/command_line.sh" "$game" "$version" || fail "the installed game's command line"
echo "1 passed, 0 failed"
