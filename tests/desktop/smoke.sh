#!/usr/bin/env bash
# smoke.sh CMAKE BUILD_FOLDER: installs the program, then plays it from another folder in a real window.
set -euo pipefail
source "$(dirname "$0")/session.sh"

"$1" --install "$2" --prefix "$scratch/prefix"
program=$scratch/prefix/bin/fernquill
"$program" --version | grep Fernquill

if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$scratch/data" "$program"; then
    echo "It claimed success without a display." >&2
    exit 1
fi

start_display
start_game "$program"
reach_main_menu

# Help is at (506, 346) on the stage, which this window shows at 1.25 times, between bars 300 wide.
xdotool windowsize --sync "$window" 1400 600
click_until_screen intro 932 432

kill "$game"
wait "$game"
if grep -E 'ERROR|WARNING|failure' "$scratch/log"; then exit 1; fi
