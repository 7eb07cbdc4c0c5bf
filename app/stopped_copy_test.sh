#!/bin/sh
# Starts the program ($1) offscreen, stops it (as a hung copy is), and starts it again with a file:
# the start must give up by itself, saying why, and keep the file; once the stopped copy runs
# again it must take the file, so that exactly one of the two opens it.
set -u
data=$(mktemp -d) || exit 1
first=""
cleanup() {
  if [ -n "$first" ]; then kill -CONT "$first" 2>/dev/null; kill "$first" 2>/dev/null; wait "$first" 2>/dev/null; fi
  rm -rf "$data"
}
trap cleanup EXIT
export VELMORA_DATA_DIR="$data/data" QT_QPA_PLATFORM=offscreen
mkdir -p "$data/data"
echo '{}' > "$data/Goblins.quorin"
"$1" > /dev/null 2>&1 &
first=$!
waited=0
until [ -S "$data/data/instance.socket" ]; do
  sleep 0.2
  waited=$((waited + 1))
  if [ "$waited" -gt 300 ]; then echo "the first copy never listened in the data folder"; exit 1; fi
done
sleep 1
kill -STOP "$first"
timeout 120 "$1" "$data/Goblins.quorin" > "$data/second.log" 2>&1
status=$?
if [ "$status" -ne 1 ]; then echo "the start beside a stopped copy ended with status $status"; exit 1; fi
if ! grep -q "does not answer. The files you opened are kept" "$data/second.log"; then
  echo "the start did not say why it gave up:"; cat "$data/second.log"; exit 1
fi
kept=$(ls "$data/data/handed-over" 2>/dev/null | wc -l)
if [ "$kept" -ne 1 ]; then echo "the start kept $kept lists of files, not one"; exit 1; fi
kill -CONT "$first"
waited=0
while [ -n "$(ls "$data/data/handed-over" 2>/dev/null)" ]; do
  sleep 0.2
  waited=$((waited + 1))
  if [ "$waited" -gt 300 ]; then echo "the copy never took the kept file once it ran again"; exit 1; fi
done
if ! kill -0 "$first" 2>/dev/null; then echo "the first copy is gone"; exit 1; fi
echo "the stopped copy took the file once it ran again"
