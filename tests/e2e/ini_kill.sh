#!/usr/bin/env bash
# The game killed while it writes ini.txt: held by strace inside the very
# call that writes it (or the copy it writes beside it), or that renames it,
# after a language command and in the write at exit, then killed there.
# ini.txt must still hold a whole line, the next start must show the
# language that line names, and its own exit leaves no copy behind.
SKIP=77
command -v strace >/dev/null || { echo "SKIP: no strace to hold the game inside a write"; exit $SKIP; }
strace -qq -o /dev/null true 2>/dev/null || { echo "SKIP: this machine does not let strace trace a program"; exit $SKIP; }
source "$(dirname "$0")/storage_lib.sh" || exit 1
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1
start_display
program=$(realpath "$RAVO")
passed=0

# The game in $1 under strace: every call of $HELD (a|b|...) on ini.txt or
# ini.txt.new waits a minute on entry, while the trace names it. (strace
# matches a rename by the name it takes, the copy's.) The game's pid in
# GAME, strace's in TRACER.
start_traced() {
  local dir=$1
  (cd "$dir" && exec strace -f -qq -e signal=none -o "$dir.strace" -P ini.txt -P "$dir/ini.txt" \
    -P ini.txt.new -P "$dir/ini.txt.new" \
    -e trace="${HELD//|/,}" -e inject="${HELD//|/,}":delay_enter=60000000 "$program" >"$dir.log" 2>&1) &
  TRACER=$!
  E2E_PIDS+=("$TRACER")
  wait_for 5 game_of "$TRACER" >/dev/null || fail "strace started no game"
  GAME=$(game_of "$TRACER")
}
game_of() { ps -o pid= --ppid "$1" | tr -d ' ' | grep .; }

# The last line of the trace is a held call on ini.txt, not yet returned.
held_in_a_write() {
  local last
  last=$(tail -n 1 "$1" 2>/dev/null) || return 1
  seen "the trace ends with: $last"
  [[ $last =~ ^[0-9]+\ +($HELD)\( ]] && [[ $last != *") = "* ]]
}

whole_line() { file_is "$1" '1\r\n' || file_is "$1" '2\r\n'; }

# kill_case NAME LINE COMMAND...: ini.txt holds LINE; COMMAND, run once the
# main window is open, makes the game write ini.txt, and the game is killed
# in the first call of $HELD it makes on it.
kill_case() {
  local name=$1 line=$2 dir main title
  shift 2
  dir="$E2E_WORK/$name"
  mkdir "$dir"
  printf '%s\r\n' "$line" >"$dir/ini.txt"
  start_traced "$dir"
  main=$(main_within 10) || fail "$name: no main window within 10 seconds"
  wait_active "$main" || fail "$name: the main window has no focus"
  "$@"
  wait_for 10 held_in_a_write "$dir.strace" || fail "$name: no call of $HELD on ini.txt within 10 seconds"
  # A tracee held in a call dies only once it is let go: the kill is
  # pending, strace goes, and the call is never made.
  kill -KILL "$GAME"
  kill -KILL "$TRACER"
  wait "$TRACER" 2>/dev/null || true
  wait_exit "$GAME" 10 || fail "$name: the game outlived the kill"
  whole_line "$dir/ini.txt" || fail "$name: killed while it wrote, ini.txt holds: $(od -c "$dir/ini.txt" | head -2)"

  # The next start shows the language the file names.
  title='^Раво v2\.0$'
  [ "$(head -c 1 "$dir/ini.txt")" = 1 ] && title='^Ravo v2\.0$'
  start_ravo_in "$dir"
  wait_sized_window "$title" 400 10 >/dev/null || fail "$name: the next start's splash is not titled $title"
  main=$(main_within 10) || fail "$name: no main window on the next start"
  [ -n "$(find_sized_window "$title" 707)" ] || fail "$name: the next start's window is not titled $title"
  quit_program "$main"
  [ ! -e "$dir/ini.txt.new" ] || fail "$name: the copy of ini.txt stayed after the next exit"
  echo "ok: $name (killed in: $(tail -n 1 "$dir.strace" | sed 's/^[0-9]* *//'))"
  passed=$((passed + 1))
}

# Russian chosen in an English game.
switch_language() { xdotool key ctrl+r; }

# Quit with Yes: the language is written once more at exit.
quit_yes() {
  xdotool key alt+F4
  local box
  box=$(wait_new_window '^(Раво|Ravo) v2\.0$' 5 "$main") || fail "Alt+F4 asked no quit question"
  wait_active "$box" 5 || true
  xdotool key Return
}
for HELD in "write|pwrite64" "rename|renameat|renameat2"; do
  kill_case "language_command_in_${HELD%%|*}" 1 switch_language
  kill_case "exit_write_in_${HELD%%|*}" 1 quit_yes
done
echo "$passed passed, 0 failed"
