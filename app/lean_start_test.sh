#!/bin/sh
# The program ($1) starts without Qt's PDF module and network library: only the PDF reader's own
# process loads them, and the one-copy guard needs neither. Each brings libraries of its own that
# would be loaded before the first frame.
set -u
libraries=$(ldd "$1") || { echo "ldd could not read $1"; exit 1; }
found=$(echo "$libraries" | grep -E -o 'libQt6(Pdf|Network)\.so[^ ]*' | sort -u | tr '\n' ' ')
if [ -n "$found" ]; then echo "the program's start loads $found"; exit 1; fi
echo "the program's start loads neither the PDF module nor the network library"
