# Helpers for the real-window tests of data files the game cannot use.

# A real deal, for the layouts these tests save beforehand.
SAVED_DEAL=" 7, 22, 2, 17, 44, 23, 4, 28, 31, 5, 27, 38, 11, 21, 12, 15, 39, 13, 14, 36, 16, 6, 34, 32, 19, 26, 20, 10, 29, 43, 18, 25, 1, 48, 30, 45, 42, 8, 24, 35, 9, 3, 37, 47, 33, 46, 40, 41"

# Runs the script ($1, with its arguments) once more inside a session bus of
# its own, with a runtime directory of its own for the accessibility bus, so
# that tests running side by side never meet on one bus; exits with it.
in_private_bus() {
  [ -n "${RAVO_IN_DBUS:-}" ] && return 0
  local runtime rc=0
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime RAVO_IN_DBUS=1 dbus-run-session -- bash "$@" \
    2> >(grep -v 'Failed to set fd limit' >&2) || rc=$?
  rm -rf "$runtime"
  exit $rc
}

# Starts the program in directory $1, optionally through a command prefix
# ($2...) such as one that drops privileges; its pid in RAVO_PID.
start_ravo_in() {
  local dir=$1 program
  shift
  program=$(realpath "$RAVO")
  (cd "$dir" && exec "$@" "$program" >"$E2E_WORK/ravo-$(basename "$dir").log" 2>&1) &
  RAVO_PID=$!
  E2E_PIDS+=("$RAVO_PID")
}

# From the start to the main window within $1 seconds; prints its id.
main_within() {
  local limit=$1 started main
  started=$(date +%s%N)
  main=$(pass_splash_to_main) || return 1
  local took
  took=$(ms_since "$started")
  [ "$took" -le $((limit * 1000)) ] || { echo "the main window took $took ms" >&2; return 1; }
  echo "$main"
}

# An X display as start_display makes it, with an accessibility bus on
# which the boxes' texts can be read as a screen reader reads them. The
# script must run inside dbus-run-session (see the scripts' first lines).
start_reading_display() {
  start_display "$@"
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null || fail "no accessibility bus"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The texts of the boxes on show, as a screen reader hears them.
box_text() { wait_for 5 read_boxes; }
read_boxes() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/box_text.py"; }

# Waits for a new box beside the windows $3..., checks that its text holds
# every line of $2 (one fixed string per line), answers it with Return.
# The text read is kept in BOX_TEXT.
expect_box() {
  local timeout=$1 wanted=$2 box line
  shift 2
  box=$(wait_new_window '^(Раво|Ravo) v2\.0$' "$timeout" "$@") || { echo "no box appeared" >&2; return 1; }
  BOX_TEXT=$(box_text) || { echo "box $box reads as nothing" >&2; return 1; }
  while IFS= read -r line; do
    [ -z "$line" ] && continue
    grep -qF -- "$line" <<<"$BOX_TEXT" || { echo "the box does not say \"$line\"; it says: $BOX_TEXT" >&2; return 1; }
  done <<<"$wanted"
  xdotool key Return
  wait_gone_id "$box" 5
}

wait_gone_id() { wait_for "${2:-5}" not_viewable "$1"; }
not_viewable() { ! is_viewable "$1"; }

# No box is open beside the main window $1 right now.
no_box_beside() { [ -z "$(new_window '^(Раво|Ravo) v2\.0$' "$1" || true)" ]; }

# Resident memory of process $1 in MB.
rss_mb() { echo $(($(ps -o rss= -p "$1" | tr -d ' ') / 1024)); }

quit_program() {
  xdotool key alt+F4
  local box
  box=$(wait_new_window '^(Раво|Ravo) v2\.0$' 5 "$1") || fail "Alt+F4 asked no quit question"
  wait_active "$box" 5 || true
  xdotool key Return
  wait_exit_ok "$RAVO_PID" || fail "the program did not end well after Yes"
}
