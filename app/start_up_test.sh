#!/bin/sh
# Starts the program ($1) on the offscreen platform with a fresh data folder and has it quit as soon
# as it has launched. Fails when it does not start, shows no window (status 3) or does not quit
# cleanly (a crash, or a sanitizer's report).
set -u
data=$(mktemp -d) || exit 1
trap 'rm -rf "$data"' EXIT
VELMORA_DATA_DIR="$data" QT_QPA_PLATFORM=offscreen "$1" --quit-after-launch
