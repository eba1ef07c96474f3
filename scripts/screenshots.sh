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

to_home=$'wait 5\ntap Continue\nwait 2'
drive 03 <<<"$to_home"$'\ntap DeepSleep\nwait 2\ntap WaysContinue\nwait 2\ntap Play\nwait 130\ntap FinishClose\nwait 2'
day=4
for longer in 0.6 0.5 0.4 0 0.5 0.4; do
  drive "0$day" <<END
wait 5
tap Continue
wait 1
$([ $day -lt 6 ] || echo $'tap SignInLater\nwait 1')
tap DeepSleep
wait 3
hold $([ $((day % 3)) = 0 ] && echo Shorter || echo Longer) $longer
tap Play
wait 1800
END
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
tap Play
wait ${MOMENT:-5.2}
shot $folder/3.png
END
convert "$folder"/[1-4].png -background none -splice 16x0 +append -chop 16x0 -strip "$root/docs/screenshots.png"
