#!/usr/bin/env bash
# A save on a full disk (a 64 KiB tmpfs): the game says the disk is full,
# save.txt keeps exactly what it held, and once there is room again the
# next save goes through. Mounting needs root; elsewhere the test is skipped.
SKIP=77
[ "$(id -u)" -eq 0 ] || { echo "SKIP: mounting a small tmpfs needs root"; exit $SKIP; }
source "$(dirname "$0")/storage_lib.sh" || exit 1
in_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh" || exit 1
RAVO=$1
start_reading_display
disk="$E2E_WORK/disk"
mkdir "$disk"
if ! mount -t tmpfs -o size=64k tmpfs "$disk" 2>"$E2E_WORK/mount.log"; then
  echo "SKIP: this machine allows no tmpfs mount: $(cat "$E2E_WORK/mount.log")"
  exit $SKIP
fi
# The program's directory is on the disk: it ends before the disk goes.
unmount() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  umount "$disk" 2>/dev/null || echo "could not unmount $disk" >&2
  e2e_cleanup
}
trap unmount EXIT

# 21 saved lines fill 4011 bytes of save.txt's first 4 KiB page: a new line
# needs a second page, which a full disk does not have, so the write stops
# halfway, as it did on a real full disk.
for n in $(seq 10 30); do printf '%s, n%s, \r\n' "$SAVED_DEAL" "$n"; done >"$disk/save.txt"
[ "$(wc -c <"$disk/save.txt")" -eq 4011 ] || fail "save.txt is not 4011 bytes"
cp "$disk/save.txt" "$E2E_WORK/expected_save.txt"
dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null || true
[ "$(df --output=avail -B1 "$disk" | tail -1 | tr -d ' ')" -eq 0 ] || fail "the disk did not fill up"

start_ravo_in "$disk"
main=$(main_within 5) || fail "no main window within 5 seconds"
wait_active "$main" || fail "the main window has no focus"
xdotool key F2
expect_box 5 "save1.txt: диск заполнен; последний новый расклад в нём не сохранится." "$main" ||
  fail "the full disk under save1.txt is not told truly"
wait_active "$main" || fail "the focus did not come back"

save_as() {
  local input
  xdotool key F3
  input=$(wait_new_window '^Раво v2\.0$' 5 "$main") || fail "F3 showed no input box"
  wait_active "$input" || fail "the input box has no focus"
  xdotool type "$1"
  xdotool key Return
  expect_box 5 "$2" "$main" "$input" || fail "saving as $1 is not told truly"
  wait_active "$main" || fail "the focus did not come back after the save"
}
save_as full "Расклад не сохранен: диск заполнен. В save.txt осталось то, что было."
cmp -s "$E2E_WORK/expected_save.txt" "$disk/save.txt" ||
  fail "the failed save left $(($(wc -c <"$disk/save.txt") - 4011)) bytes in save.txt"

rm "$disk/filler"
save_as roomy "Расклад сохранен"
head -c 4011 "$disk/save.txt" | cmp -s - "$E2E_WORK/expected_save.txt" || fail "the earlier lines changed"
last=$(tail -n 1 "$disk/save.txt" | tr -d '\r')
[ ${#last} -eq 191 ] && [[ $last == " "*", roomy, " ]] || fail "the save after the room came back is not one whole line: $last"
[ "$(wc -l <"$disk/save.txt")" -eq 22 ] || fail "save.txt does not hold 22 lines"
quit_program "$main"
echo "1 passed, 0 failed"
