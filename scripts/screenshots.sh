#!/usr/bin/env bash
# Renews docs/screenshots.png: a week of sessions through the driver, then four screens side by side.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages build ci
build release build resonel-drive
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# drive DAY, with the commands on standard input. Fails when one of them does.
drive() {
  ! TZ=UTC "$root/build/resonel-drive" --data-dir "$folder/data" --now "2026-05-$1T20:00:00Z" --seed 4 2>/dev/null |
    grep '"ok":false'
}

drive 02 <<END
account someone@example.org
wait 5
drag WelcomePages -200 0 0.1
wait 1
drag WelcomePages -200 0 0.1
wait 1
link signUp
wait 1
tap SignInGoogle
wait 3
END

to_home=$'wait 5\ntap Continue\nwait 2'
day=3
for minutes in 8 14 11 20 16 24 18; do
  {
    printf '%s\n' "$to_home" 'tap DeepSleep' 'wait 3'
    printf '%s\n' 'tap WaysContinue' 'wait 1'
    printf '%s\n' 'hold Longer 1.2' 'tap Play' "wait $((minutes * 60))"
  } | drive "0$day"
  day=$((day + 1))
done

drive 09 <<END
$to_home
shot $folder/1.png
tap GoChakras
wait 1
tap Chakra6
tap Chakra1
wait 1
shot $folder/2.png
tap GoAffirmation
wait 1
tap EditAffirmation
type I am calm, and the night is kind
wait 2
shot $folder/4.png
tap TabChakras
wait 1
tap Meditate
wait 3
tap WaysContinue
wait 1
hold Shorter 3
hold Longer 0.8
tap Play
wait 7.3
shot $folder/3.png
END
convert "$folder"/[1-4].png -background none -splice 16x0 +append -chop 16x0 -strip "$root/docs/screenshots.png"
