#!/usr/bin/env bash
# Data files that are not regular files: FIFOs, links to /dev/zero and
# directories in their place. The window still opens within seconds, the
# box names the file and what it means, a saved layout still loads (unless
# save.txt itself is in the way), and save.txt keeps what it held.
source "$(dirname "$0")/storage_lib.sh" || exit 1
in_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1

NOT_A_FILE="это не обычный файл, и игра его не трогает"
LOAD_DIALOG='^Раво v2\.0 - Загрузить расклад$'
declare -A CONSEQUENCE=(
  [ini.txt]="выбор языка не запомнится"
  [save.txt]="расклады нельзя ни сохранить, ни загрузить"
  [load.txt]="выбранный для загрузки расклад всё равно раскладывается"
  [save1.txt]="последний новый расклад в нём не сохранится"
)
start_reading_display
passed=0

run_case() {
  local file=$1 kind=$2 name="$1 as $2" dir main dialog
  dir="$E2E_WORK/$file-$kind"
  mkdir -p "$dir"
  [ "$file" = save.txt ] || printf '%s, kept, \r\n' "$SAVED_DEAL" >"$dir/save.txt"
  case $kind in
    fifo) mkfifo "$dir/$file" ;;
    zero) ln -s /dev/zero "$dir/$file" ;;
    directory) mkdir "$dir/$file" ;;
  esac
  [ "$file" = save.txt ] || cp "$dir/save.txt" "$dir/expected_save.txt"

  start_ravo_in "$dir"
  main=$(main_within 5) || fail "$name: no main window within 5 seconds"
  expect_box 5 "$file: $NOT_A_FILE; ${CONSEQUENCE[$file]}.
Играть можно как обычно." "$main" || fail "$name: the start-up box is not true"
  wait_active "$main" || fail "$name: the main window has no focus"
  table_origin "$main"
  park_pointer
  settled_table_shot "$dir/design.ppm" || fail "$name: the table does not settle"

  xdotool key F4
  dialog=$(wait_new_window "$LOAD_DIALOG" 5) || fail "$name: F4 showed no load dialog"
  wait_active "$dialog" || fail "$name: the load dialog has no focus"
  window_origin "$dialog"
  load_dialog_press next
  if [ "$file" = save.txt ]; then
    expect_box 5 "Достигнут конец файла" "$main" "$dialog" || fail "$name: Next on nothing said something untrue"
    load_dialog_press quit
    wait_gone "$LOAD_DIALOG" 5 || fail "$name: Quit did not close the dialog"
    # Saving says why it cannot be done.
    xdotool key F2
    wait_file_line "$dir/save1.txt" 5 >/dev/null || fail "$name: F2 dealt nothing"
    xdotool key F3
    local input
    input=$(wait_new_window '^Раво v2\.0$' 5 "$main") || fail "$name: F3 showed no input box"
    wait_active "$input" || fail "$name: the input box has no focus"
    xdotool type "lost"
    xdotool key Return
    expect_box 5 "Расклад не сохранен: save.txt в текущей папке — не обычный файл." "$main" "$input" ||
      fail "$name: the failed save is not told truly"
  else
    wait_for 3 load_dialog_shows_a_name || fail "$name: Next showed no name"
    load_and_return "$LOAD_DIALOG" "$main" || fail "$name: $LOAD_FAILURE"
    wait_for 3 table_differs "$dir/design.ppm" || fail "$name: the chosen layout was not laid out"
    holds_for 0.3 no_box_beside "$main" || fail "$name: a second box about the same file"
  fi
  local mb
  mb=$(rss_mb "$RAVO_PID")
  [ "$mb" -lt 300 ] || fail "$name: the program holds $mb MB"
  quit_program "$main"
  if [ "$file" != save.txt ]; then
    cmp -s "$dir/expected_save.txt" "$dir/save.txt" || fail "$name: save.txt changed"
  fi
  echo "ok: $name (window, box, load, ${mb} MB)"
  passed=$((passed + 1))
}

for kind in fifo zero directory; do
  for file in ini.txt save.txt load.txt save1.txt; do
    run_case "$file" "$kind"
  done
done
echo "$passed passed, 0 failed"
