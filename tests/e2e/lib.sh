# Shared helpers for tests that run the real program in a real X display.
# Source it; call start_display [WIDTHxHEIGHT] first.
set -Eeuo pipefail
# A command that fails outside a test's own checks ends the script: say which.
trap 'e2e_error $? "$BASH_COMMAND" "${BASH_SOURCE[0]}" $LINENO' ERR
e2e_error() { fail "'$2' exited with status $1 ($(basename "$3"), line $4)"; }

E2E_PIDS=()
e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -n "${E2E_WORK:-}" ] && [ -z "${E2E_KEEP:-}" ] && rm -rf "$E2E_WORK"
  return 0
}
trap e2e_cleanup EXIT

# Ends the test with what the screen showed: the last thing a wait saw, the
# focused window, every visible window, and a screenshot.
fail() {
  trap - ERR
  echo "FAIL: $*" >&2
  if [ -n "${E2E_WORK:-}" ]; then
    [ -s "$E2E_WORK/seen" ] && echo "last seen: $(cat "$E2E_WORK/seen")" >&2
    [ -s "$E2E_WORK/ravo.log" ] && { echo "the program's output:"; tail -n 20 "$E2E_WORK/ravo.log"; } >&2
    if [ -n "${DISPLAY:-}" ]; then
      echo "focused: $(describe_window "$(xdotool getactivewindow 2>/dev/null)")" >&2
      local id
      for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
        echo "visible: $(describe_window "$id")" >&2
      done
      shot "$E2E_WORK/failure.png" && echo "screenshot: $E2E_WORK/failure.png" >&2
    fi
    E2E_KEEP=1
  fi
  exit 1
}

describe_window() {
  [ -n "$1" ] || { echo "none"; return 0; }
  local w
  w=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | sed -n 's/^WIDTH=//p')
  echo "$1 '$(xdotool getwindowname "$1" 2>/dev/null)' ${w:-?} wide"
}

# Notes what a wait looked at last, for fail() to report if it times out.
seen() { [ -n "${E2E_WORK:-}" ] && printf '%s\n' "$*" >"$E2E_WORK/seen"; return 0; }

# A fresh directory to run the program in, and an X display of its own.
start_display() {
  local size=${1:-1024x768}
  E2E_WORK=$(mktemp -d)
  export XDG_RUNTIME_DIR="$E2E_WORK/xdg"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # The player's own settings (the "can I still win?" switch) stay out of the test.
  export XDG_CONFIG_HOME="$E2E_WORK/config"
  # And so does the record of the games played.
  export XDG_DATA_HOME="$E2E_WORK/share"
  # A display that a client cannot open (seen once in 180 runs side by
  # side: Xvfb handed out :0 and openbox could not reach it) is given up
  # for a fresh one.
  local try
  for try in 1 2 3; do
    start_x_with_wm "$size" && break
    echo "display ${DISPLAY:-none} unusable (try $try): $(cat "$E2E_WORK/openbox.log")" >&2
  done
  wm_ready || fail "no X display with a window manager after 3 tries"
  unset QT_QPA_PLATFORM
}

wm_ready() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST('; }

# One Xvfb of size $1 and openbox on it; DISPLAY set. Without a window
# manager key presses never reach the program. openbox sets the client list
# last in its start-up, after grabbing its keys (an empty screen has no
# active window to wait for). On failure both are stopped again.
start_x_with_wm() {
  local fdfile="$E2E_WORK/display" xvfb wm
  rm -f "$fdfile"
  : >"$E2E_WORK/openbox.log"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$fdfile" 2>>"$E2E_WORK/xvfb.log" &
  xvfb=$!
  E2E_PIDS+=($xvfb)
  wait_for 5 test -s "$fdfile" || { kill "$xvfb" 2>/dev/null; echo "Xvfb did not start" >"$E2E_WORK/openbox.log"; return 1; }
  export DISPLAY=":$(tr -d '\n' <"$fdfile")"
  openbox >>"$E2E_WORK/openbox.log" 2>&1 &
  wm=$!
  E2E_PIDS+=($wm)
  wait_for 5 wm_up "$wm" && wm_ready && return 0
  kill "$wm" "$xvfb" 2>/dev/null
  return 1
}
# Until openbox is up, or has given up.
wm_up() { wm_ready || ! kill -0 "$1" 2>/dev/null; }

# Starts the program in the work directory, with the options given; its pid
# in RAVO_PID.
start_ravo() {
  local program
  program=$(realpath "$RAVO")  # a relative path would not survive the cd
  (cd "$E2E_WORK" && exec "$program" "$@" >"$E2E_WORK/ravo.log" 2>&1) &
  RAVO_PID=$!
  E2E_PIDS+=("$RAVO_PID")
}

# The waits below poll every 10 ms through wait_for, up to a timeout in seconds.

# Until no visible window's title matches the anchored pattern $1.
wait_gone() { wait_for "${2:-10}" no_window "$1"; }
no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Until process $1 has ended.
wait_exit() { wait_for "${2:-10}" has_ended "$1"; }

# Until process $1, started by this shell, has ended with status 0 (a
# sanitizer's report ends it otherwise).
wait_exit_ok() {
  wait_exit "$1" "${2:-10}" || return 1
  local rc=0
  wait "$1" || rc=$?
  seen "exit status $rc"
  [ "$rc" -eq 0 ]
}
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# Until file $1 holds a whole first line; prints it without CR.
wait_file_line() { wait_for "${2:-10}" first_line "$1"; }
first_line() {
  seen "$1: $(head -c 200 "$1" 2>&1 | od -c | sed -n '1,3p')"
  local line
  line=$(head -n 1 "$1" 2>/dev/null | od -An -c | tr -d ' \n') || return 1
  [[ $line == *'\n' ]] || return 1  # still being written
  head -n 1 "$1" | tr -d '\r\n'
}

# Until file $1 holds a first line other than $2; prints it without CR.
wait_new_file_line() { wait_for "${3:-10}" other_first_line "$1" "$2"; }
other_first_line() {
  local line
  line=$(first_line "$1") && [ "$line" != "$2" ] && echo "$line"
}

shot() { import -window root "$1" 2>/dev/null; }

# The table's top-left corner on the screen: the window is the menu bar
# above a 707 x 526 table. (xdotool's geometry adds the frame's offset twice;
# xwininfo's absolute corner is right.)
table_origin() {
  local info
  info=$(xwininfo -id "$1")
  TABLE_X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  TABLE_Y=$(( $(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") + $(sed -n 's/.*Height: *//p' <<<"$info") - 526 ))
}

# Clicks the centre of a card-sized place whose Left and Top are in twips.
# The X server hands the clicks to the program in order; callers wait for
# what a click must show.
click_twips() {
  local left=$1 top=$2
  xdotool mousemove $((TABLE_X + left / 15 + 25)) $((TABLE_Y + top / 15 + 37)) click 1
}

# Colour of one screen pixel as "r,g,b" (0..255).
pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# Left and Top of slot n, in twips.
slot_left() {
  local n=$1
  local upper=(120 1080 2040 3000 3960 5880 6840 7800 8760 9720) bottom=(1080 2040 3000 3960 5880 6840 7800 8760)
  if [ "$n" -le 40 ]; then echo "${upper[$(((n - 1) % 10))]}"; else echo "${bottom[$((n - 41))]}"; fi
}
slot_top() {
  local n=$1 tops=(120 1680 3240 4800 6360)
  echo "${tops[$(((n - 1) / 10))]}"
}

# Waits for a visible window with a title matching $1 and width $2; prints its id.
wait_sized_window() { wait_for "${3:-10}" find_sized_window "$1" "$2"; }

# The splash is a 400-wide window with the program's title; the main
# window is 707 wide.
SPLASH_TITLE='^(Раво|Ravo) v2\.0$'
wait_splash() { wait_sized_window "$SPLASH_TITLE" 400 "${1:-10}"; }
find_main_window() { find_sized_window "$SPLASH_TITLE" 707; }

# Presses a key on splash $1 and waits until the command "$2..." holds (the
# main window, or the warning, has shown). A key that came before the splash
# could take it is pressed again while the splash is still up; nothing else
# would pass it but its ten-second timer.
pass_splash() {
  local splash=$1 try
  shift
  for try in 1 2 3; do
    wait_for 5 takes_focus "$splash" || fail "the splash never had the focus"
    xdotool key space
    wait_for 3 "$@" && return 0
    is_viewable "$splash" || break
  done
  wait_for 5 "$@"
}
# The window manager may leave a splash unfocused: ask for it.
takes_focus() {
  is_active "$1" && return 0
  xdotool windowactivate "$1" 2>/dev/null || true
  return 1
}

# From the start of the program to its main window. Prints its id.
pass_splash_to_main() {
  local splash
  splash=$(wait_splash) || fail "no splash window"
  pass_splash "$splash" find_main_window || fail "no main window after the splash"
}

# Ends the program, openbox and Xvfb and removes the work directory, so that
# one script can go on with another display (of another size).
stop_display() {
  e2e_cleanup
  E2E_PIDS=()
  E2E_WORK=
}

# Polls the command "$2..." every 10 ms until it succeeds, for up to $1
# seconds (by the clock, however slow each try is).
wait_for() {
  local deadline=$(($(date +%s%N) + ${1%.*} * 1000000000))
  shift
  [ -n "${E2E_WORK:-}" ] && rm -f "$E2E_WORK/seen"
  while :; do
    "$@" && return 0
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.01
  done
}

# True when the command "$2..." holds at every look for $1 seconds: the
# proof that something does not happen.
holds_for() {
  local deadline=$(($(date +%s%N) + $(awk "BEGIN { printf \"%d\", $1 * 1000000000 }")))
  shift
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    "$@" || return 1
    sleep 0.01
  done
  "$@"
}

# True when file $1 holds exactly the bytes of the printf format $2.
file_is() { seen "$1: $(od -c "$1" 2>&1 | sed -n '1,3p')"; [ -e "$1" ] && cmp -s "$1" <(printf "$2"); }

window_title() { xdotool getwindowname "$1"; }
title_is() {
  local now
  now=$(window_title "$1")
  seen "window $1 is titled '$now'"
  [ "$now" = "$2" ]
}

# True when the screen's pixel at $2,$3 has the colour $4 ("r,g,b"); the
# screenshot goes to $1.
pixel_is() {
  shot "$1"
  local now
  now=$(pixel "$1" "$2" "$3")
  seen "pixel $2,$3 is $now"
  [ "$now" = "$4" ]
}

visible_count() {  # visible windows whose title matches the anchored pattern $1
  xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l || true
}

# Waits for a visible window matching the title pattern $1 that is none of
# the windows $3...; prints its id. Tells a new box from its namesakes.
wait_new_window() {
  local pattern=$1 timeout=$2
  shift 2
  wait_for "$timeout" new_window "$pattern" "$@"
}
new_window() {
  local pattern=$1 id known
  shift
  for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null || true); do
    for known in "$@"; do [ "$id" = "$known" ] && continue 2; done
    echo "$id"
    return 0
  done
  return 1
}

# The absolute top-left corner of a window without a menu bar (a dialog's
# client area), in WIN_X and WIN_Y.
window_origin() {
  local info
  info=$(xwininfo -id "$1")
  WIN_X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  WIN_Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
}

# Clicks the middle of a control placed at Left $1, Top $2, Width $3,
# Height $4 twips in the window found by window_origin.
click_control() {
  xdotool mousemove $((WIN_X + ($1 + $3 / 2) / 15)) $((WIN_Y + ($2 + $4 / 2) / 15)) click 1
}

# Dark pixels in the name field (Text1: Left 240, Top 120, 5775 x 375
# twips, inside its frame) of the load dialog found by window_origin, in DARK.
load_dialog_name_pixels() {
  shot "$E2E_WORK/form5.png"
  DARK=$(dark_pixels "$E2E_WORK/form5.png" "377x17+$((WIN_X + 20))+$((WIN_Y + 12))")
  seen "$DARK dark pixels in the load dialog's name field"
}
load_dialog_shows_a_name() { load_dialog_name_pixels; [ "$DARK" -gt 0 ]; }
load_dialog_name_empty() { load_dialog_name_pixels; [ "$DARK" -eq 0 ]; }

# Presses a button of the load dialog found by window_origin: next, load or quit.
load_dialog_press() {
  case $1 in
    next) click_control 240 720 1815 495 ;;
    load) click_control 4200 720 1815 495 ;;
    quit) click_control 4200 1440 1815 495 ;;
    *) echo "load_dialog_press: no button $1" >&2; return 2 ;;
  esac
}

# Presses Load in the dialog titled like $1: it closes, the main window $2
# has the focus again, and the pointer is parked. On failure, what went
# wrong is in LOAD_FAILURE.
load_and_return() {
  LOAD_FAILURE=
  load_dialog_press load
  wait_gone "$1" 5 || { LOAD_FAILURE="Load did not close the dialog"; return 1; }
  wait_active "$2" || { LOAD_FAILURE="the focus did not come back after loading"; return 1; }
  park_pointer
}

# The pointer goes to the screen's corner, off every window, so that no
# hover effect differs between two screenshots.
# (Never mousemove --sync: where the pointer already is, it waits 15 s.)
park_pointer() { xdotool mousemove 0 0; }

# How many pixels differ between two pictures of one size.
pixels_differing() {
  local out
  out=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [[ $out =~ ^[0-9.e+]+$ ]] || { echo "compare: $out" >&2; return 1; }
  printf '%.0f\n' "$out"
}

# Dark pixels (text, lines) in the rectangle $2 (WxH+X+Y) of screenshot $1.
dark_pixels() {
  convert "$1" -crop "$2" +repage -colorspace gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}

# Milliseconds since the clock reading $1 (from date +%s%N).
ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }

# Waits (up to $2 seconds) until window $1 has the focus, so that the next
# key goes to it.
wait_active() { wait_for "${2:-5}" is_active "$1"; }
is_active() {
  local now
  now=$(xdotool getactivewindow 2>/dev/null) || true
  seen "focused window ${now:-none}, waiting for $1"
  [ "$now" = "$1" ]
}

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# One look, no waiting: the id of a visible window with a title matching $1
# and width $2, or failure.
find_sized_window() {
  local id w
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true); do
    w=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | sed -n 's/^WIDTH=//p')
    if [ "$w" = "$2" ]; then echo "$id"; return 0; fi
  done
  return 1
}

# The table as the player sees it now, into picture $1 (.ppm is quickest).
table_shot() { import -window root -crop "707x526+$TABLE_X+$TABLE_Y" +repage "$1" 2>/dev/null; }

# One look at the table against picture $1: the pixels that differ in
# DIFFERING; true when the table differs from it, or matches it.
table_against() {
  table_shot "$E2E_WORK/now.ppm"
  DIFFERING=$(pixels_differing "$1" "$E2E_WORK/now.ppm")
  seen "$DIFFERING pixels of the table differ from $1"
}
table_differs() { table_against "$1"; [ "$DIFFERING" != 0 ]; }
table_matches() { table_against "$1"; [ "$DIFFERING" = 0 ]; }

# The table into $1 once painting has settled: two shots in a row agree.
settled_table_shot() {
  table_shot "$1"
  wait_for 5 shot_again_agrees "$1"
}
shot_again_agrees() {
  table_shot "$E2E_WORK/again.ppm"
  local differing
  differing=$(pixels_differing "$1" "$E2E_WORK/again.ppm")
  seen "the table still changed in $differing pixels from one shot to the next"
  mv "$E2E_WORK/again.ppm" "$1"
  [ "$differing" = 0 ]
}

# Puts text $1 into the focused text field through the clipboard (xdotool
# type drops and merges Cyrillic letters), then copies the field back out
# and fails unless it holds exactly $1. The copy is read only once the
# program has taken the clipboard from xclip, so it is the field's text.
paste_text() {
  local owner
  printf '%s' "$1" | xclip -quiet -selection clipboard >>"$E2E_WORK/xclip.log" 2>&1 &
  owner=$!
  E2E_PIDS+=("$owner")
  wait_for 5 clipboard_is "$1" || fail "xclip does not offer the text"
  xdotool key ctrl+v ctrl+a ctrl+c
  wait_exit "$owner" 5 || fail "the program did not copy the field to the clipboard"
  wait_for 5 clipboard_is "$1" || fail "the text field does not hold '$1'"
}
clipboard_is() {
  local now
  now=$(xclip -o -selection clipboard 2>&1) || true
  seen "clipboard: '$now'"
  [ "$now" = "$1" ]
}

# Deals with F2 until the command "$3..." accepts the new deal in save1.txt
# (status 0), at most $1 deals; status 1 or 3 (cannot be won, undecided)
# asks for another deal, any other fails, naming the command $2. The deal
# in DEAL.
deal_until() {
  local tries=$1 what=$2 attempt status
  shift 2
  DEAL=
  for attempt in $(seq 1 "$tries"); do
    xdotool key F2
    DEAL=$(wait_new_file_line "$E2E_WORK/save1.txt" "$DEAL" 5) || fail "F2 wrote no new deal to save1.txt"
    status=0
    "$@" || status=$?
    [ $status -eq 0 ] && return 0
    [ $status -eq 1 ] || [ $status -eq 3 ] || fail "$what failed with status $status"
  done
  fail "no deal that $what takes in $tries deals"
}

# How many windows of the program are visible: the main window, and a menu
# or a box while one is open.
program_windows_are() {
  local n
  n=$(xdotool search --onlyvisible --class . 2>/dev/null | wc -l) || true
  seen "$n visible windows, waiting for $1"
  [ "$n" -eq "$1" ]
}

# Starts the program and passes its splash; the main window's id in MAIN,
# its table's corner in TABLE_X and TABLE_Y.
open_main() {
  start_ravo "$@"
  MAIN=$(pass_splash_to_main) || fail "no main window"
  wait_active "$MAIN" || fail "the main window has no focus"
  table_origin "$MAIN"
}

# Deals with F2 on the main window found by table_origin, the pointer parked:
# the table as it was into $E2E_WORK/design.ppm, the dealt one, once it has
# settled, into $E2E_WORK/dealt.ppm, and the deal that F2 wrote to the file
# $1 (save1.txt) into DEAL.
deal_with_f2() {
  park_pointer
  settled_table_shot "$E2E_WORK/design.ppm" || fail "the table does not settle"
  xdotool key F2
  DEAL=$(wait_file_line "$1") || fail "F2 wrote no $1"
  wait_for 3 table_differs "$E2E_WORK/design.ppm" || fail "F2 dealt nothing on the table"
  settled_table_shot "$E2E_WORK/dealt.ppm" || fail "the dealt table does not settle"
}

# True when exactly one visible window's title matches the anchored pattern $1.
one_window_titled() {
  local count
  count=$(visible_count "$1")
  seen "$count windows titled $1"
  [ "$count" -eq 1 ]
}

# Saves the deal on the table as a player does: F3 on the main window $3,
# the name $1 pasted into the input box, Return. Waits for the box that
# answers and its focus; its id in SAVE_BOX. Windows are told by the title
# pattern $2.
save_deal_as() {
  local name=$1 title=$2 main=$3 input
  xdotool key F3
  input=$(wait_new_window "$title" 5 "$main") || fail "F3 showed no input box"
  wait_active "$input" || fail "the input box has no focus"
  paste_text "$name"
  xdotool key Return
  SAVE_BOX=$(wait_new_window "$title" 5 "$main" "$input") || fail "no box after the name was given"
  wait_active "$SAVE_BOX" || fail "the save box has no focus"
}

# Return on the box that answered a save titled like $1: it closes, and the
# main window $2 has the focus again.
close_save_box() {
  xdotool key Return
  wait_for 5 one_window_titled "$1" || fail "the save box did not close"
  wait_active "$2" || fail "the focus did not come back to the main window"
}

# Alt+F4 on the main window $1 and Yes to the quit question: the program ends.
quit_with_yes() {
  local box
  xdotool key alt+F4
  box=$(wait_new_window '^(Раво|Ravo) v2\.0$' 5 "$1") || fail "Alt+F4 asked no quit question"
  wait_active "$box" || fail "the quit question has no focus"
  xdotool key Return
  wait_exit_ok "$RAVO_PID" || fail "the program did not end well after Yes"
}

# For a script that asks the program over the accessibility bus: run it
# again ("$@" is the script and its arguments) inside a private session
# bus, with a runtime directory of its own for the accessibility bus that
# bus starts (else that bus's socket lands in the home directory, shared
# with every other run), and exit with its status. Then, in the script,
# start_accessibility_bus after start_display.
in_private_bus() {
  [ -n "${RAVO_IN_DBUS:-}" ] && return 0
  local runtime status=0
  runtime=$(mktemp -d)
  XDG_RUNTIME_DIR=$runtime RAVO_IN_DBUS=1 dbus-run-session -- bash "$@" 2> >(grep -v 'Failed to set fd limit' >&2) ||
    status=$?
  rm -rf "$runtime"
  exit $status
}

# The bus a reader listens on, up before the program asks for it; the
# program is told to speak on it.
start_accessibility_bus() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null ||
    fail "no accessibility bus"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
