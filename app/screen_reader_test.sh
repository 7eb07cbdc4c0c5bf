#!/bin/sh
# Starts the program ($1) on a headless X server with a session bus of its own, over which the
# AT-SPI registry carries what the program tells a screen reader, and has screen_reader_test.py
# read and drive it through that bus alone. Fails when a step cannot be read or done.
set -u
program=$1
here=$(dirname "$0")
work=$(mktemp -d) || exit 1
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# The server picks a free display and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
while [ ! -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ] || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "screen reader test: the X server did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
mkdir -p "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work/runtime" VELMORA_DATA_DIR="$work/data" \
  dbus-run-session -- /usr/bin/python3 "$here/screen_reader_test.py" "$program"
