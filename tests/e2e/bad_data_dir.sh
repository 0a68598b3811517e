#!/usr/bin/env bash
# --data-dir=DIR where DIR cannot hold the game's files: a regular file, a
# link to nothing, /dev/null, /proc/self, a name with a part longer than
# the system allows, a name longer than PATH_MAX, a folder under one that
# may not be written. The game plays; one box names DIR and why, standard
# error says the same, nothing is made anywhere, and no other box follows.
# Then a name that is not UTF-8 is made with its own bytes. Root writes
# anywhere, so root hands this test to "nobody", as read_only_dir.sh does.
SKIP=77
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "SKIP: root, and no setpriv to run as nobody"; exit $SKIP; }
  id nobody >/dev/null 2>&1 || { echo "SKIP: root, and no user nobody"; exit $SKIP; }
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  mkdir "$home/e2e"
  cp "$(dirname "$0")"/*.sh "$(dirname "$0")"/*.py "$home/e2e/"
  cp "$1" "$home/ravo"
  chown -R nobody "$home"
  chmod 755 "$home" "$home/e2e"
  HOME=$home setpriv --reuid=nobody --regid=nogroup --clear-groups -- \
    bash "$home/e2e/$(basename "$0")" "$home/ravo" "${@:2}"
  exit $?
fi
source "$(dirname "$0")/storage_lib.sh" || exit 1
in_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1
start_reading_display
echo "running as $(id -un)"
program=$(realpath "$RAVO")
W=$E2E_WORK
passed=0

# The game started from an empty folder with --data-dir=$1, its standard
# error in $W/err, in English (the box is Russian: no ini.txt can be read).
start_with_dir() {
  (cd "$W/here" && exec env LC_ALL= LC_MESSAGES= LANG=C.UTF-8 "$program" "--data-dir=$1" >"$W/out" 2>"$W/err") &
  RAVO_PID=$!
  E2E_PIDS+=("$RAVO_PID")
}

everything() { find "$W/made" "$W/here" -mindepth 1 | sort; }

# bad_case NAME DIR RUSSIAN_REASON ENGLISH_REASON: the box and standard
# error say why DIR cannot hold the files, with the reason given.
bad_case() {
  local name=$1 dir=$2 russian=$3 english=$4 main before line
  before=$(everything)
  start_with_dir "$dir"
  main=$(main_within 5) || fail "$name: no main window within 5 seconds"
  expect_box 5 "не годится для файлов игры: $russian. Язык и расклады не сохранятся; играть можно как обычно." \
    "$main" || fail "$name: the start-up box is not true"
  # A name too long for a line of the box is cut there, but the folder is named.
  if [ "${#dir}" -le 80 ]; then
    grep -qF "Папка $dir не годится" <<<"$BOX_TEXT" || fail "$name: the box does not name $dir: $BOX_TEXT"
  else
    grep -qF "Папка ${dir:0:39}…${dir: -39} не годится" <<<"$BOX_TEXT" || fail "$name: the box names no $dir: $BOX_TEXT"
  fi
  ! grep -qE '(ini|save|save1|load)\.txt' <<<"$BOX_TEXT" || fail "$name: the box names a file: $BOX_TEXT"
  line="ravo: The folder $dir cannot hold the game's files: $english. Neither the language nor the layouts will be kept; the game can still be played."
  grep -qxF "$line" "$W/err" || fail "$name: standard error does not say: $line; it says: $(cat "$W/err")"
  [ "$(grep -c "cannot hold the game's files" "$W/err")" -eq 1 ] || fail "$name: said more than once: $(cat "$W/err")"
  # Nothing more about the files, whatever follows.
  wait_active "$main" || fail "$name: the main window has no focus"
  xdotool key ctrl+e
  xdotool key F2
  holds_for 0.5 no_box_beside "$main" || fail "$name: a second box"
  quit_program "$main"
  [ "$(everything)" = "$before" ] || fail "$name: files were made: $(diff <(echo "$before") <(everything))"
  echo "ok: $name"
  passed=$((passed + 1))
}

mkdir "$W/made" "$W/here"
echo "not a folder" >"$W/made/file"
ln -s "$W/made/gone" "$W/made/dangling"
mkdir -m 555 "$W/made/locked"
(: >"$W/made/locked/probe") 2>/dev/null && fail "this user writes into a folder of mode 555"
long_part=$W/made/new/$(printf 'n%.0s' $(seq 300))/ravo
long_path=$W/made/new
while [ "${#long_path}" -lt 4200 ]; do long_path=$long_path/$(printf 'd%.0s' $(seq 200)); done

bad_case "a regular file" "$W/made/file" "$W/made/file — не папка" "$W/made/file is not a folder"
bad_case "under a regular file" "$W/made/file/ravo" "$W/made/file — не папка" "$W/made/file is not a folder"
bad_case "a link to nothing" "$W/made/dangling" "$W/made/dangling — ссылка, которая не ведёт к папке" \
  "$W/made/dangling is a link that leads to no folder"
bad_case "/dev/null" /dev/null "/dev/null — не папка" "/dev/null is not a folder"
bad_case "/proc/self" /proc/self "в /proc/self нельзя создавать файлы" "no files can be made in /proc/self"
bad_case "a part of the name too long" "$long_part" "часть её имени длиннее, чем допускает система" \
  "a part of its name is longer than the system allows"
bad_case "a name longer than PATH_MAX" "$long_path" "её имя длиннее, чем допускает система" \
  "its name is longer than the system allows"
bad_case "under a folder that may not be written" "$W/made/locked/ravo" "нет прав на запись в $W/made/locked" \
  "there is no permission to write in $W/made/locked"

# A name that is not UTF-8: the folder is made with exactly these bytes.
entries() { find "$W/made" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort; }
before=$(entries)
odd=$W/made/$'\xff\xfe'
start_with_dir "$odd"
main=$(main_within 5) || fail "not UTF-8: no main window within 5 seconds"
holds_for 0.5 no_box_beside "$main" || fail "not UTF-8: a box at start-up: $(box_text)"
wait_for 5 test -e "$odd/load.txt" || fail "not UTF-8: no load.txt in the folder of these bytes: $(entries | od -c)"
quit_program "$main"
[ "$(comm -13 <(echo "$before") <(entries))" = $'\xff\xfe' ] ||
  fail "not UTF-8: made $(comm -13 <(echo "$before") <(entries) | od -c)"
! grep -q "cannot hold" "$W/err" || fail "not UTF-8: standard error: $(cat "$W/err")"
echo "ok: a name that is not UTF-8"
passed=$((passed + 1))
chmod 755 "$W/made/locked"
echo "$passed passed, 0 failed"
