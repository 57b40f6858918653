# Sourced. Runs the desktop program in an X server and a data folder of its own, which go at exit.

scratch=$(mktemp -d)
started=()
finish() {
    kill "${started[@]}" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap finish EXIT

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
    local what=$1 deadline=$((SECONDS + 90))
    shift
    until "$@"; do
        if ((SECONDS > deadline)); then
            echo "Waited in vain for $what. The program's log:" >&2
            cat "$scratch/log" >&2
            exit 1
        fi
        sleep 0.3
    done
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/log" &
    started+=($!)
    eventually "the X server" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    unset WAYLAND_DISPLAY
}

# start_game PROGRAM: sets `game` to its process and `window` to its window.
start_game() {
    launch_game "$1"
    eventually "the window" find_window
}

# launch_game COMMAND...: sets `game` to its process.
launch_game() {
    (cd "$scratch" && XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy exec "$@") >"$scratch/log" 2>&1 &
    game=$!
    started+=("$game")
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Fernquill$')
}

# click_until_screen NAME X Y: a button may show before it answers, so this keeps clicking.
click_until_screen() {
    eventually "the screen $1" click_unless_running "$@"
}

click_unless_running() {
    grep -q "Running Screen: '$1'" "$scratch/log" || {
        xdotool mousemove --window "$window" "$2" "$3" click 1
        false
    }
}

reach_main_menu() {
    click_until_screen main_menu 480 575
}
