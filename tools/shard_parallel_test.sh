#!/usr/bin/env bash
# Runs the README's GNU Parallel lines for a --stats range cut into shards,
# as they stand, on this machine's cores, and holds the merged result
# against one run over the same range.
# Called as: shard_parallel_test.sh <ravo-solve> <README.md> <scratch directory>
set -euo pipefail
solve=$1 readme=$2 work=$3

if ! command -v parallel >/dev/null 2>&1; then
  echo "SKIP: GNU Parallel is not installed (scripts/setup installs it)"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work/bin" "$work/home"
ln -s "$solve" "$work/bin/ravo-solve"
export PATH="$work/bin:$PATH" HOME="$work/home"
cd "$work"

# The two lines after the one that sets the variables, in the section on shards.
lines=$(awk '/^### A range on many machines/ { in_section = 1 }
             in_section && /^DEALS=/ { take = 2; next }
             take > 0 { print; --take }' "$readme")
if [ "$(printf '%s\n' "$lines" | grep -c .)" -ne 2 ] || ! grep -q '^seq .*| parallel --sshlogin "\$HOSTS"' <<<"$lines"; then
  echo "FAIL: the README's GNU Parallel lines were not found; found:"
  printf '%s\n' "$lines"
  exit 1
fi
echo "running:"
printf '  %s\n' "$lines"

DEALS=150 SHARDS=7 HOSTS=2/:
eval "$lines" > merged.txt
grep -c '"shard"' parts.json | grep -qx 7 || { echo "FAIL: parts.json does not hold 7 results"; exit 1; }

# The times are measured on other clocks; everything else must be the same.
threads=$(sed -n 's/^Deals: .*, threads \([0-9]*\)$/\1/p' merged.txt)
[ -n "$threads" ] || { echo "FAIL: no threads in the merged result:"; cat merged.txt; exit 1; }
ravo-solve --stats "$DEALS" --jobs "$threads" > single.txt
untimed() { grep -v '^Solve time:' "$1" | sed -E 's/^(  seed [0-9]+: [0-9]+ positions, )[^,]+,/\1(time),/'; }
if ! diff <(untimed single.txt) <(untimed merged.txt); then
  echo "FAIL: the merged shards differ from one run over seeds 1..$DEALS"
  exit 1
fi
grep -q "^Deals: $DEALS, seeds 1..$DEALS, threads $threads\$" merged.txt
echo "the $SHARDS shards merged print what one run prints"
