#!/usr/bin/env bash
# idle_load.sh PROGRAM: what the real window costs on the main menu, music playing, and in a level left alone
# with only its clock going, beside their targets.
set -euo pipefail
source "$(dirname "$0")/session.sh"

SPAN=10
missed=0

nanoseconds_used() {
    cat /proc/"$game"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'
}

# measure WHAT TARGET
measure() {
    sleep 4
    local before
    before=$(nanoseconds_used)
    sleep $SPAN
    awk -v what="$1" -v target="$2" -v used=$(($(nanoseconds_used) - before)) -v span=$SPAN 'BEGIN {
        share = used / span / 1e7
        printf "%-58s %8.2f %-6s target %g%s\n", what, share, "%", target, share <= target ? "" : "   MISSED"
        exit share > target
    }' || missed=1
}

start_display
start_game "$(realpath "$1")"
reach_main_menu
measure "Share of a core on the idle main menu" 2
xdotool windowunmap "$window"
measure "The same when minimised" 0.1
xdotool windowmap --sync "$window"
click_until_screen select 757 362
click_until_screen game 606 649
# The pointer rests over the first picture.
xdotool mousemove --window "$window" 240 360
measure "Share of a core in a level at rest" 2
xdotool windowunmap "$window"
measure "The same when minimised" 0.1
exit $missed
