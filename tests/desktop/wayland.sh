#!/usr/bin/env bash
# wayland.sh PROGRAM: plays the program under a Wayland compositor at scales 1 and 2. The compositor's output is a
# window of the X server, where clicks can be sent and the picture read back. At either scale the window must show
# the whole game, and a click must land where the player sees its target.
set -euo pipefail
source "$(dirname "$0")/session.sh"

program=$(realpath "$1")
# In points. The stage fits it at 1.25 times, without bars.
WIDTH=800
HEIGHT=600
export XDG_RUNTIME_DIR=$scratch/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

# start_compositor SCALE: sets `compositor` to its process and `window` to its output's window.
start_compositor() {
    weston --no-config --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so --idle-time=0 \
        --width=$WIDTH --height=$HEIGHT --scale="$1" --socket="fernquill-$1" >"$scratch/compositor-$1.log" 2>&1 &
    compositor=$!
    started+=("$compositor")
    eventually "the compositor" test -S "$XDG_RUNTIME_DIR/fernquill-$1"
    window=$(xdotool search --class 'Weston Compositor')
}

# click_stage_until_screen NAME X Y SCALE: X and Y are on the stage.
click_stage_until_screen() {
    click_until_screen "$1" $(($2 * WIDTH * $4 / 640)) $(($3 * HEIGHT * $4 / 480))
}

# shoot NAME: the compositor's output as it stands, without the pointer over anything.
shoot() {
    xdotool mousemove --window "$window" 0 0
    import -window "$window" "$scratch/$1.png"
    if [[ -n ${FERNQUILL_SCREENSHOTS:-} ]]; then cp "$scratch/$1.png" "$FERNQUILL_SCREENSHOTS/wayland-$1.png"; fi
}

# mean_difference FIRST SECOND [RESIZE]: between FIRST and SECOND resized, from 0 to 1.
mean_difference() {
    convert "$scratch/$1.png" \( "$scratch/$2.png" -resize "${3:-100%}" \) -compose difference -composite \
        -colorspace gray -format '%[fx:mean]' info:
}

# The gate has opened once two pictures in a row are alike.
menu_is_still() {
    mv "$scratch/menu-1.png" "$scratch/before.png"
    shoot menu-1
    awk -v difference="$(mean_difference before menu-1)" 'BEGIN { exit !(difference < 0.005) }'
}

# Fireflies move, and text is hinted differently at each size.
shows_what_scale_1_shows() {
    shoot menu-2
    local difference
    difference=$(mean_difference menu-1 menu-2 50%)
    echo "Scale 2, halved, differs from scale 1 by $difference on average" >&2
    awk -v difference="$difference" 'BEGIN { exit !(difference < 0.03) }'
}

# play SCALE
play() {
    start_compositor "$1"
    # A sound device that is not there must go unmentioned.
    launch_game env -u DISPLAY WAYLAND_DISPLAY="fernquill-$1" SDL_AUDIODRIVER=alsa AUDIODEV=absent "$program"
    click_stage_until_screen main_menu 320 383 "$1"
    if (($1 == 1)); then
        shoot menu-1
        eventually "a still main menu" menu_is_still
    else
        eventually "the whole game at scale 2" shows_what_scale_1_shows
    fi
    click_stage_until_screen intro 506 346 "$1"
    kill "$game" "$compositor"
    wait "$game" "$compositor" || true
    if grep -E 'ERROR|WARNING|failure|ALSA' "$scratch/log"; then exit 1; fi
}

start_display
play 1
play 2
