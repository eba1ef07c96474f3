#!/usr/bin/env bash
# Starts the program on the current X display, sees a drawn frame, and ends it with SIGTERM.
set -euo pipefail
program=$1
folder=$(mktemp -d)
export XDG_DATA_HOME=$folder/data XDG_CONFIG_HOME=$folder/config SDL_AUDIODRIVER=dummy

fail() { echo "window check: $1" >&2; exit 1; }

# A window that nothing has been drawn in holds one colour; the night sky holds hundreds.
is_drawn() {
  local window
  window=$(xdotool search --onlyvisible --name '^Resonel$') &&
    [ "$(import -window "$window" -format %k info:)" -gt 100 ]
}

has_saved() { [ -s "$XDG_DATA_HOME/resonel-data/playerdata.dat" ]; }

within_a_minute() {
  for _ in $(seq 300); do
    "$1" && return
    sleep 0.2
  done
  return 1
}

"$program" 2>"$folder/terminal" &
app=$!
trap 'kill -KILL $app 2>/dev/null || true; rm -rf "$folder"' EXIT

within_a_minute is_drawn || fail "no frame was drawn"
within_a_minute has_saved || fail "no record was saved"
timeout 20 "$program" 'resonel://open' || fail "a second start did not hand over and leave"
# The desktop's opener finds the program through the installed desktop entry, as a user's link would.
XDG_DATA_DIRS="$(cd "$(dirname "$program")/.." && pwd)/share" timeout 20 xdg-open 'resonel://open' ||
  fail "xdg-open did not hand a link to the installed program"
kill -TERM $app
wait $app || fail "SIGTERM ended the program with status $?"
[ -s "$XDG_DATA_HOME/resonel-data/resonel.log" ] || fail "nothing was logged in resonel.log"
[ ! -s "$folder/terminal" ] || fail "a first run printed on the terminal: $(cat "$folder/terminal")"
open_folders=$(find "$XDG_DATA_HOME/resonel-data" -type d ! -perm 700)
[ -z "$open_folders" ] || fail "others may look into these folders of the data: $open_folders"

env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" 2>"$folder/errors" && fail "it ran without a display"
grep -q '^resonel: ' "$folder/errors" || fail "it did not say that there is no display"
echo "window check: passed"
