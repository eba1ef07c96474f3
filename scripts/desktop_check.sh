#!/usr/bin/env bash
# Runs the program under a window manager, on a display server of its own: another workspace is not the
# background and a minimise is, and when the display server goes away the app saves before it ends.
set -euo pipefail
program=$1
folder=$(mktemp -d)
export XDG_DATA_HOME=$folder/data XDG_CONFIG_HOME=$folder/config SDL_AUDIODRIVER=dummy
log=$XDG_DATA_HOME/resonel-data/resonel.log

fail() { echo "desktop check: $1" >&2; exit 1; }

within_twenty_seconds() {
  for _ in $(seq 100); do
    "$@" && return
    sleep 0.2
  done
  return 1
}

logged() { grep -q "$1" "$log" 2>/dev/null; }
has_display() { [ -s "$folder/display" ]; }
has_ended() { ! kill -0 "$app" 2>/dev/null; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$folder/display" 2>/dev/null &
server=$!
end_all() {
  kill -KILL $server ${app:-} ${manager:-} 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$folder"
}
trap end_all EXIT
within_twenty_seconds has_display || fail "Xvfb did not start"
export DISPLAY=:$(cat "$folder/display")
openbox >/dev/null 2>&1 &
manager=$!
within_twenty_seconds wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"

"$program" 2>"$folder/terminal" &
app=$!
within_twenty_seconds xdotool search --onlyvisible --name '^Resonel$' >/dev/null || fail "no window appeared"
window=$(xdotool search --onlyvisible --name '^Resonel$' | head -1)
within_twenty_seconds logged "GameState/Start end" || fail "the app did not start"

wmctrl -s 1
sleep 2
wmctrl -s 0
sleep 1
! logged "in the background" || fail "another workspace sent the app to the background"

xdotool windowminimize "$window"
within_twenty_seconds logged "in the background" || fail "a minimise did not send the app to the background"
wmctrl -ia "$window"
within_twenty_seconds logged "in the foreground" || fail "a restore did not bring the app back"

touch "$folder/before-the-end"
sleep 1
{ kill -KILL $server && wait $server; } 2>/dev/null || true
within_twenty_seconds has_ended || fail "the app went on without its display"
status=0
wait $app || status=$?
[ $status -eq 1 ] || fail "the end of the display ended the app with status $status"
logged "The display has gone away" || fail "the app did not say that the display went away"
# The record, which the pause writes; other files, such as the usage events, may be written at any time.
[ "$XDG_DATA_HOME/resonel-data/playerdata.dat" -nt "$folder/before-the-end" ] ||
  fail "the record was not saved when the display went away"
echo "desktop check: passed"
