#!/bin/sh
# Starts the program ($1) offscreen on data folders it cannot use: a store that is no database, and
# a folder where the lock file should be. Each start must say why (the message window's text is
# logged too), end with status 1, and leave the folder's files as they were.
set -u
data=$(mktemp -d) || exit 1
trap 'rm -rf "$data"' EXIT
export QT_QPA_PLATFORM=offscreen
fail() { echo "$1"; exit 1; }

mkdir "$data/store"
head -c 4096 /dev/zero | tr '\0' 'x' > "$data/store/VelmoraDM.sqlite"
cp "$data/store/VelmoraDM.sqlite" "$data/store.copy"
VELMORA_DATA_DIR="$data/store" timeout 60 "$1" --quit-after-launch 2> "$data/store.log"
status=$?
[ "$status" -eq 1 ] || fail "a store that cannot be opened ended with status $status"
grep -q "VelmoraDM cannot start: The store at" "$data/store.log" || fail "the store's failure was not shown"
cmp -s "$data/store/VelmoraDM.sqlite" "$data/store.copy" || fail "the store that could not be opened was changed"

mkdir -p "$data/locked/instance.lock"
VELMORA_DATA_DIR="$data/locked" timeout 60 "$1" --quit-after-launch 2> "$data/locked.log"
status=$?
[ "$status" -eq 1 ] || fail "a folder without a lock ended with status $status"
grep -q "VelmoraDM cannot start: The data folder .* cannot be used" "$data/locked.log" || fail "the folder's failure was not shown"
[ ! -e "$data/locked/VelmoraDM.sqlite" ] || fail "a store was made in a folder that cannot be used"
echo "both folders were refused with their reason"
