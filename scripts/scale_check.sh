#!/usr/bin/env bash
# On an X display large enough for both, sees the window grow with the desktop's scale, set either way.
set -euo pipefail
program=$1
folder=$(mktemp -d)
export XDG_DATA_HOME=$folder/data XDG_CONFIG_HOME=$folder/config SDL_AUDIODRIVER=dummy
trap 'rm -rf "$folder"' EXIT

# Starts the program with the given environment and prints its window's width.
width_with() {
  env "$@" "$program" &
  local app=$! window=""
  for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name '^Resonel$' 2>/dev/null | head -n 1) && break
    sleep 0.2
  done
  [ -n "$window" ] && xwininfo -id "$window" | awk '/Width:/ { print $2 }'
  kill -TERM $app
  wait $app
}

plain=$(width_with GDK_SCALE=)
[ "$(width_with GDK_SCALE=2)" = $((2 * plain)) ] || { echo "scale check: GDK_SCALE=2 was not honoured" >&2; exit 1; }
echo 'Xft.dpi: 192' | xrdb -nocpp -merge
[ "$(width_with GDK_SCALE=)" = $((2 * plain)) ] || { echo "scale check: Xft.dpi was not honoured" >&2; exit 1; }
echo "scale check: passed"
