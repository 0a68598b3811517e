#!/usr/bin/env bash
# The load dialog of the real game over a large save.txt, under Xvfb with
# openbox: from F4 to the dialog on screen, and the game's memory then.
#
#   bench/load_dialog.sh [RUNS [GAME...]]    (defaults: 5, build/release/app/ravo)
#
# save.txt holds 1 000 lines (196 KB), 1 000 000 lines (198 MB), or 1 000
# lines of 60 KB names (62 MB), as the game saves them; each is read from
# the page cache. The time is polled every few milliseconds, so it is good
# to about 5 ms. Prints every run, then the medians.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-5}
shift || true
games=("$@")
[ ${#games[@]} -gt 0 ] || games=("$here/../build/release/app/ravo")
for g in "${games[@]}"; do [ -x "$g" ] || { echo "missing $g" >&2; exit 2; }; done

source "$here/../tests/e2e/lib.sh"
start_display 1024x768
DEAL=" 7, 22, 2, 17, 44, 23, 4, 28, 31, 5, 27, 38, 11, 21, 12, 15, 39, 13, 14, 36, 16, 6, 34, 32, 19, 26, 20, 10, 29, 43, 18, 25, 1, 48, 30, 45, 42, 8, 24, 35, 9, 3, 37, 47, 33, 46, 40, 41"

make_folder() {  # name lines name_length
  local dir="$E2E_WORK/$1"
  mkdir -p "$dir"
  awk -v n="$2" -v len="$3" -v deal="$DEAL" 'BEGIN {
    pad = ""; for (i = 0; i < len; i++) pad = pad "x"
    for (i = 0; i < n; i++) printf "%s, %s%d, \r\n", deal, pad, i
  }' >"$dir/save.txt"
  printf '2\r\n' >"$dir/ini.txt"
  echo "$dir"
}
folders=("$(make_folder small 1000 6)" "$(make_folder million 1000000 8)" "$(make_folder long_names 1000 61440)")

dialog_up() { xdotool search --onlyvisible --name '^Раво v2\.0 - Загрузить расклад$' >/dev/null 2>&1; }
kb() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }

results=$E2E_WORK/results
: >"$results"
for run in $(seq 1 "$runs"); do
  for dir in "${folders[@]}"; do
    for game in "${games[@]}"; do
      cat "$dir/save.txt" >/dev/null
      program=$(realpath "$game")
      (cd "$dir" && exec "$program" >/dev/null 2>&1) &
      pid=$!
      main=$(pass_splash_to_main)
      wait_active "$main" || fail "no focus on the main window"
      sleep 0.2
      before=$(kb "$pid" VmRSS)
      started=$(date +%s%N)
      xdotool key F4
      wait_for 30 dialog_up || fail "no load dialog"
      took=$(( ($(date +%s%N) - started) / 1000000 ))
      line="save=$(basename "$dir") game=$game f4_to_dialog_ms=$took rss_before_MB=$((before / 1024)) rss_with_dialog_MB=$(($(kb "$pid" VmRSS) / 1024)) peak_MB=$(($(kb "$pid" VmHWM) / 1024))"
      echo "run $run: $line"
      echo "$line" >>"$results"
      kill "$pid"
      wait "$pid" 2>/dev/null || true
      rm -f "$dir/save1.txt" "$dir/load.txt"
    done
  done
done

echo
echo "medians of $runs runs: F4 -> dialog on screen (ms), resident memory with the dialog (MB), peak (MB)"
awk '
{ for (f = 1; f <= NF; f++) { split($f, kv, "="); v[kv[1]] = kv[2] }
  key = v["save"] " " v["game"]; if (!(key in n)) order[++keys] = key
  n[key]++; t[key, n[key]] = v["f4_to_dialog_ms"]; r[key, n[key]] = v["rss_with_dialog_MB"]; p[key, n[key]] = v["peak_MB"] }
function med(a, key, count,    i, j, x, s) {
  for (i = 1; i <= count; i++) s[i] = a[key, i] + 0
  for (i = 2; i <= count; i++) { x = s[i]; for (j = i - 1; j >= 1 && s[j] > x; j--) s[j + 1] = s[j]; s[j + 1] = x }
  return count % 2 ? s[(count + 1) / 2] : (s[count / 2] + s[count / 2 + 1]) / 2
}
END { for (k = 1; k <= keys; k++) { key = order[k]; printf "%-60s %7.0f %7.0f %7.0f\n", key, med(t, key, n[key]), med(r, key, n[key]), med(p, key, n[key]) } }
' "$results"
