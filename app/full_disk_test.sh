#!/bin/sh
# Starts the program ($1) offscreen on a data folder whose disk is full: a new folder, and one with a
# store made before. Each start must say once, in its message window (whose text is logged), that
# the disk is full and what to free, and nothing of SQLite's other words; end with status 1; and
# leave the store as it was. The full disk is a small memory file system of the test's own, mounted
# in a namespace of its own, which needs no rights the user lacks.
set -u
fail() { echo "$1"; exit 1; }

if [ "${2:-}" = "inside" ]; then
  program=$1
  work=$3
  disk="$work/disk"
  mount -t tmpfs -o size=64m tmpfs "$disk" || fail "no file system of the test's own could be mounted"
  for case in new made; do
    mkdir "$disk/$case"
    if [ "$case" = made ]; then cp "$work/made/VelmoraDM.sqlite" "$disk/$case/"; fi
    # Every block taken: the next write that needs one finds no space.
    dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null
    VELMORA_DATA_DIR="$disk/$case" timeout 120 "$program" --quit-after-launch 2> "$work/$case.log"
    status=$?
    rm -f "$disk/filler"
    [ "$status" -eq 1 ] || fail "$case: a start on a full disk ended with status $status"
    told=$(grep -c "VelmoraDM cannot start: " "$work/$case.log")
    [ "$told" -eq 1 ] || fail "$case: the start was told $told times: $(grep "cannot start" "$work/$case.log")"
    grep -q "VelmoraDM cannot start: The store at .* could not be opened: the disk that holds it is full. Free some space on that disk" "$work/$case.log" ||
      fail "$case: the full disk was not told: $(grep "cannot start" "$work/$case.log")"
    if grep "VelmoraDM cannot start: " "$work/$case.log" | grep -q "disk I/O error\|prepare a statement"; then
      fail "$case: the start told SQLite's words: $(grep "cannot start" "$work/$case.log")"
    fi
    if [ "$case" = made ]; then
      cmp -s "$disk/$case/VelmoraDM.sqlite" "$work/made/VelmoraDM.sqlite" || fail "made: the store was changed"
    fi
    rm -rf "${disk:?}/$case"
  done
  umount "$disk"
  echo "both starts on a full disk said so once"
  exit 0
fi

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
VELMORA_DATA_DIR="$work/made" timeout 120 "$1" --quit-after-launch 2> "$work/made.log" ||
  fail "the store to start on was not made: $(tail -5 "$work/made.log")"
mkdir "$work/disk"
unshare --user --map-root-user --mount sh "$0" "$1" inside "$work"
