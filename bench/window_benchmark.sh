#!/bin/sh
# The window programs as a user meets them, on an Xvfb display of their own:
# kgraph showing the demo workspace's chart and kmenu its menus. Prints each
# program's start to its first picture, its peak resident memory (VmHWM, in
# MB of 2^20 bytes) after the keys, and the time from a key press to the
# window's changed picture: the median over 20 presses in each program (the
# bar cursor moved left and right in kgraph, the open menu moved right and
# left in kmenu), timed by present_timer from the XTEST press to the X
# server's report of the drawing (DAMAGE). KESTRELLA_RENDERER and
# SDL_RENDER_DRIVER, when set, choose the presenter measured.
# Usage: bench/window_benchmark.sh [build folder, build/release by default]
set -eu

build=$(cd "${1:-build/release}" && pwd)
timer="$build/bench/window/present_timer"
for program in "$timer" "$build/kgraph" "$build/kmenu"; do
  [ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }
done
command -v Xvfb > /dev/null || { echo "needs Xvfb" >&2; exit 1; }
demo=$(cd "$(dirname "$0")/../demo" && pwd)

dir=$(mktemp -d)
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2> /dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT INT TERM

# Xvfb writes its display number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$dir/display" 2> /dev/null &
server=$!
while [ ! -s "$dir/display" ]; do
  kill -0 "$server" 2> /dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
DISPLAY=":$(cat "$dir/display")"
export DISPLAY
export SDL_AUDIODRIVER=dummy

# measure NAME [present_timer options]: runs the program in a fresh copy of
# the demo workspace; its figures go to $dir/NAME.
measure() {
  name=$1
  shift
  rm -rf "$dir/workspace"
  cp -R "$demo" "$dir/workspace"
  (cd "$dir/workspace" && "$timer" --title "KESTRELLA $name" --count 20 "$@" -- "$build/$name") > "$dir/$name"
}
measure kgraph --keys "Left Right"
measure kmenu --setup "Return alt+p" --keys "Right Left"

figure() { sed -n "s/^$2: //p" "$dir/$1"; }
megabytes() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

if [ -n "${KESTRELLA_RENDERER:-}" ]; then
  echo "presenter: $KESTRELLA_RENDERER"
elif [ -n "${SDL_RENDER_DRIVER:-}" ]; then
  echo "presenter: SDL's renderer $SDL_RENDER_DRIVER"
else
  echo "presenter: surface"
fi
for name in kgraph kmenu; do
  echo "$name first picture: $(figure $name "first present") ms"
  echo "$name key to present: $(figure $name "key to present") ms"
done
for name in kgraph kmenu; do
  echo "$name peak RSS: $(megabytes "$(figure $name "peak RSS kB")") MB"
done
cat "$dir/kgraph" "$dir/kmenu" | sed -n 's/^key ms: //p' | tr ' ' '\n' | sort -n |
  awk '{ t[NR] = $1 } END { m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "key to present: %.1f ms\n", m }'
