#!/usr/bin/env bash
# The player's settings file (~/.config/ravo/ravo.conf) as a FIFO and as a
# link to a device node (one made here, never one of /dev): the main window
# opens within seconds, with no box, the "can I still win?" switch still
# works for the run, and what was in the way is still there afterwards, the
# node still a device.
SKIP=77
source "$(dirname "$0")/storage_lib.sh" || exit 1
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1
start_display
passed=0 skipped=0

corner_shot() {
  park_pointer
  shot "$E2E_WORK/screen.png"
  convert "$E2E_WORK/screen.png" -crop "260x18+$((TABLE_X + 447))+$((TABLE_Y - 19))" +repage "$1"
}
mark_shown() {
  corner_shot "$E2E_WORK/corner.png"
  local dark
  dark=$(dark_pixels "$E2E_WORK/corner.png" 260x18+0+0)
  seen "$dark dark pixels in the corner"
  [ "$dark" -gt 20 ]
}

# run_case NAME CHECK: the game in a fresh folder with the settings file
# made beforehand; CHECK must hold before and after.
run_case() {
  local name=$1 check=$2 dir main
  dir="$E2E_WORK/$name"
  mkdir -p "$dir"
  $check || fail "$name: not set up"
  start_ravo_in "$dir"
  main=$(main_within 5) || fail "$name: no main window within 5 seconds"
  holds_for 0.5 no_box_beside "$main" || fail "$name: a box at start-up"
  wait_active "$main" || fail "$name: the main window has no focus"
  table_origin "$main"
  xdotool key F2
  wait_file_line "$dir/save1.txt" 5 >/dev/null || fail "$name: F2 dealt nothing"
  # The switch is the context menu's last item.
  xdotool key shift+F10
  wait_for 5 program_windows_are 2 || fail "$name: Shift+F10 opened no context menu"
  xdotool key Up Return
  wait_for 5 program_windows_are 1 || fail "$name: the context menu stayed open"
  wait_for 10 mark_shown || fail "$name: the switch showed no mark"
  quit_program "$main"
  $check || fail "$name: the settings file was replaced: $(ls -l "$E2E_WORK/config/ravo" "$E2E_WORK/nodes" 2>&1)"
  echo "ok: $name"
  passed=$((passed + 1))
}

settings=$E2E_WORK/config/ravo
mkdir -p "$settings"
mkfifo "$settings/ravo.conf"
is_fifo() { [ -p "$settings/ravo.conf" ] && [ ! -L "$settings/ravo.conf" ]; }
run_case fifo is_fifo
rm "$settings/ravo.conf"

mkdir "$E2E_WORK/nodes"
if mknod -m 666 "$E2E_WORK/nodes/node" c 1 3 2>"$E2E_WORK/mknod.log"; then
  ln -s "$E2E_WORK/nodes/node" "$settings/ravo.conf"
  is_node_link() { [ -L "$settings/ravo.conf" ] && [ -c "$E2E_WORK/nodes/node" ]; }
  run_case device_node_link is_node_link
else
  echo "SKIP: device_node_link: this machine allows no mknod: $(cat "$E2E_WORK/mknod.log")"
  skipped=$((skipped + 1))
fi
echo "$passed passed, 0 failed, $skipped skipped"
[ "$skipped" -eq 0 ] || exit $SKIP
