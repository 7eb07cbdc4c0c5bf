#!/bin/sh
# Starts the program ($1) offscreen on a data folder whose own files cannot be read: the settings a
# folder, the saved screens and the announcements FIFOs that nobody writes. It must start and quit
# cleanly and soon, keep the settings folder aside under its date and write new settings.
set -u
data=$(mktemp -d) || exit 1
trap 'rm -rf "$data"' EXIT
export VELMORA_DATA_DIR="$data" QT_QPA_PLATFORM=offscreen
mkdir -p "$data/preferences.json/inside"
mkfifo "$data/restoration.json" "$data/announcements.json"
timeout 60 "$1" --quit-after-launch
status=$?
if [ "$status" -ne 0 ]; then echo "the start ended with status $status"; exit 1; fi
ls -d "$data"/"preferences 2"*".json" > /dev/null 2>&1 || { echo "the unreadable settings were not kept aside"; exit 1; }
if [ ! -f "$data/preferences.json" ]; then echo "no new settings were written"; exit 1; fi
echo "the program started past its unreadable files"
