#!/bin/sh
# Starts the program ($1) offscreen, hands it 1,000 files from a second start, and at once starts a
# third with one more: the running copy must take the third start's file while it still reads the
# thousand, and every start must end with status 0.
set -u
data=$(mktemp -d) || exit 1
first=""
cleanup() {
  if [ -n "$first" ]; then kill "$first" 2>/dev/null; wait "$first" 2>/dev/null; fi
  rm -rf "$data"
}
trap cleanup EXIT
export VELMORA_DATA_DIR="$data/data" QT_QPA_PLATFORM=offscreen
mkdir -p "$data/data" "$data/files"
i=0
while [ "$i" -lt 1000 ]; do
  echo '{}' > "$data/files/file$i.quorin"
  i=$((i + 1))
done
"$1" > /dev/null 2>&1 &
first=$!
waited=0
until [ -e "$data/data/instance.lock" ]; do
  sleep 0.2
  waited=$((waited + 1))
  if [ "$waited" -gt 300 ]; then echo "the first copy never took the data folder"; exit 1; fi
done
sleep 1
timeout 60 "$1" "$data"/files/*.quorin > /dev/null 2>&1
status=$?
if [ "$status" -ne 0 ]; then echo "the start with 1,000 files ended with status $status"; exit 1; fi
start=$(date +%s)
timeout 60 "$1" "$data/files/file0.quorin" > /dev/null 2>&1
status=$?
took=$(( $(date +%s) - start ))
if [ "$status" -ne 0 ]; then echo "the start after them ended with status $status after ${took}s"; exit 1; fi
if ! kill -0 "$first" 2>/dev/null; then echo "the first copy is gone"; exit 1; fi
echo "the running copy answered the next start after ${took}s"
