#!/usr/bin/env bash
# `make run` without a display: it stops at once, names the package that
# brings xvfb-run, and builds nothing.
set -u
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

output=$(env -u DISPLAY -u WAYLAND_DISPLAY make -C "$source_dir" --no-print-directory run BUILD="$scratch/build" 2>&1)
status=$?
fail() { echo "make run without a display: $1"; echo "$output"; exit 1; }
[ $status -ne 0 ] || fail "exit status 0"
grep -q 'No display' <<<"$output" || fail "no message about the display"
grep -q 'xvfb-run -a make run' <<<"$output" || fail "no xvfb-run command"
grep -q 'Debian package xvfb' <<<"$output" || fail "no package named"
[ ! -e "$scratch/build" ] || fail "a build folder was made"
echo "ok"
