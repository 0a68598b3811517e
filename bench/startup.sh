#!/usr/bin/env bash
# Start-up, memory and clicks of the game against the floor of its toolkit,
# under Xvfb with openbox, the two programs alternated run by run.
#
#   bench/startup.sh [BUILD_DIR [RUNS]]      (defaults: build/release, 10)
#
# For each program: launch -> first window drawn, its peak memory, key ->
# main window drawn, its peak memory, click -> first changed pixel and
# processor time per click (the game selects and deselects a card, the floor
# toggles a frame of a card's size), and what an equal stretch without clicks
# costs, which should be nothing.
# Prints every run, then the medians and the game's ratios to the floor.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/release}")
runs=${2:-10}
probe=$build/bench/ravo_startup_probe
game=$build/app/ravo
floor=$build/bench/ravo_floor_window
for f in "$probe" "$game" "$floor"; do [ -x "$f" ] || { echo "missing $f (build with benchmarks on)" >&2; exit 2; }; done

# A program just linked shows about 0.9 MB more of its file resident than the
# same file read back from disk, as a player's installed copy is: both are
# dropped from the page cache and read afresh, so that the peak memory does
# not depend on how recently the tree was built.
for f in "$game" "$floor"; do
  dd if="$f" iflag=nocache count=0 status=none
  cat "$f" >/dev/null
done

source "$here/../tests/e2e/lib.sh"
start_display 1024x768

# The centres of the outer cards of each row: one of them can be selected.
clicks=()
for slot in "8 8" "648 8" "8 112" "648 112" "8 216" "648 216" "8 320" "648 320" "264 8" "392 8" "72 424" "584 424"; do
  set -- $slot
  clicks+=(--click "$(( $1 + 25 )),$(( $2 + 37 ))")
done

results=$E2E_WORK/results
: >"$results"
for run in $(seq 1 "$runs"); do
  for who in game floor; do
    dir=$(mktemp -d -p "$E2E_WORK")
    if [ $who = game ]; then
      line=$(cd "$dir" && "$probe" --table 707x526 --deal-key F2 --clicks 50 "${clicks[@]}" -- "$game")
    else
      line=$(cd "$dir" && "$probe" --table 707x526 --deal-key F2 --clicks 50 "${clicks[@]}" -- "$floor")
    fi
    echo "$who run $run: $line"
    echo "$who $line" >>"$results"
  done
done

awk '
function median(name, who,    n, k, v, i, j, t) {
  n = 0
  for (k = 1; k <= count[who]; k++) { v = value[who, k, name]; if (v != "") { n++; a[n] = v + 0 } }
  for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
  return n == 0 ? -1 : (n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2)
}
{
  who = $1; count[who]++
  for (f = 2; f <= NF; f++) { split($f, kv, "="); value[who, count[who], kv[1]] = kv[2] }
}
END {
  printf "\nmedians of %d runs each          game      floor   ratio  target\n", count["game"]
  split("first_drawn_ms first_peak_kB second_drawn_ms second_peak_kB", names, " ")
  split("1.05 1.10 - 1.05", targets, " ")
  split("launch -> first window drawn (ms)|peak RSS at the first window (kB)|key -> main window drawn (ms)|peak RSS with the main window (kB)", labels, "|")
  for (i = 1; i <= 4; i++) {
    g = median(names[i], "game"); f = median(names[i], "floor")
    printf "%-36s %9.1f %9.1f  %5.2fx  %s\n", labels[i], g, f, (f > 0 ? g / f : 0), (targets[i] == "-" ? "" : "<= " targets[i] "x")
  }
  split("click_to_pixel_median_ms click_to_pixel_worst_ms cpu_per_click_ms cpu_idle_per_click_ms", names, " ")
  split("<= 2 ms||<= 0.3 ms|", targets, "|")
  split("click -> first changed pixel (ms)|  worst click of a run (ms)|CPU per click (ms)|  the same stretch idle (ms)", labels, "|")
  for (i = 1; i <= 4; i++) {
    g = median(names[i], "game"); f = median(names[i], "floor")
    printf "%-36s %9.3f %9.3f  %5.2fx  %s\n", labels[i], g, f, (f > 0 ? g / f : 0), targets[i]
  }
}' "$results"
