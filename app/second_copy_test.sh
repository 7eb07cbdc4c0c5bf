#!/bin/sh
# Starts the program ($1) offscreen on a fresh data folder, then starts it again on the same folder:
# the second start must hand over to the running copy and end by itself with status 0, and the
# first copy must still be running.
set -u
data=$(mktemp -d) || exit 1
first=""
cleanup() {
  if [ -n "$first" ]; then kill "$first" 2>/dev/null; wait "$first" 2>/dev/null; fi
  rm -rf "$data"
}
trap cleanup EXIT
export VELMORA_DATA_DIR="$data" QT_QPA_PLATFORM=offscreen
"$1" &
first=$!
waited=0
until [ -e "$data/instance.lock" ]; do
  sleep 0.2
  waited=$((waited + 1))
  if [ "$waited" -gt 300 ]; then echo "the first copy never took the data folder"; exit 1; fi
done
sleep 1
# Without the hand-over the second copy would open its window and stay until the timeout.
timeout 60 "$1"
status=$?
if [ "$status" -ne 0 ]; then echo "the second start ended with status $status"; exit 1; fi
if ! kill -0 "$first" 2>/dev/null; then echo "the first copy is gone"; exit 1; fi
echo "the second start handed over to the running copy"
