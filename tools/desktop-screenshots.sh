#!/usr/bin/env bash
# Plays the game's window on a virtual desktop with a window manager, as a player's desktop
# runs it, and keeps what the screen shows: the window it opens in, full screen by Alt+Enter,
# back, then full screen by the options window's check box and back.
#
#   bash tools/desktop-screenshots.sh [BUILD_DIR] [OUT_DIR] [SIZE ...]
#
# BUILD_DIR is a built game with its data (default build/release); OUT_DIR (default
# BUILD_DIR/desktop-screenshots) gets <size>-1-window.png, <size>-2-alt-enter.png,
# <size>-3-back.png, <size>-4-check-box.png and <size>-5-back.png for each desktop SIZE
# (default 1920x1080 1280x1024 1024x768), plus <size>.png, the five side by side, small.
# Needs Xvfb, openbox, xdotool and ImageMagick (Debian: xvfb openbox xdotool imagemagick).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/lib/profile-home.sh
source "$root/tools/lib/profile-home.sh"
build="$(cd "${1:-$root/build/release}" && pwd)"
out="${2:-$build/desktop-screenshots}"
shift $(($# > 2 ? 2 : $#))
sizes=("$@")
((${#sizes[@]})) || sizes=(1920x1080 1280x1024 1024x768)
game="$build/lanceheart"
streams="$build/tools/vnstreams/vnstreams"
for tool in "$game" "$streams" Xvfb openbox xdotool import montage; do
    if ! command -v "$tool" >/dev/null; then
        echo "desktop-screenshots: $tool is missing" >&2
        exit 1
    fi
done
work="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$out"

# A profile past the story, windowed, with neither a window size nor the widescreen choice:
# what a profile file of an older game leaves.
make_home() {
    mkdir -p "$1"
    cat >"$work/profiles.ini" <<INI
[PROFILES]
ProfilesCount=1
ActualProfile=0
[GENERAL]
Fullscreen=0
CustomCursors=1
[Profile_0]
Name=Rider
Lifes=3
Continue=1
Tutorial=0
TutorialBonus=0
Progress=2
INI
    pack_profile_home "$build" "$1" "$work/profiles.ini"
}

# The game's window, once it is mapped.
game_window() {
    local window=""
    for _ in $(seq 1 100); do
        window="$(xdotool search --onlyvisible --name '^Lanceheart$' 2>/dev/null | head -1 || true)"
        [[ -n "$window" ]] && break
        sleep 0.2
    done
    echo "$window"
}

# click X Y: a left click at logical point (X, Y) of the picture, wherever the window shows it.
click() {
    local window x y width height left top scale
    window="$(game_window)"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    width=$WIDTH height=$HEIGHT
    # The picture is the largest 4:3 rectangle in the middle of the client area.
    if ((width * 3 > height * 4)); then
        scale=$((height * 1000 / 600))
    else
        scale=$((width * 1000 / 800))
    fi
    left=$(((width - 800 * scale / 1000) / 2))
    top=$(((height - 600 * scale / 1000) / 2))
    x=$((left + $1 * scale / 1000))
    y=$((top + $2 * scale / 1000))
    xdotool mousemove --window "$window" "$x" "$y" sleep 0.3 mousedown 1 sleep 0.2 mouseup 1
}

shoot() {
    sleep "${2:-3}"
    import -window root "$out/$1.png"
    echo "desktop-screenshots: $1 ($(xdotool getwindowgeometry "$(game_window)" | tr -s ' \n' ' '))"
}

for size in "${sizes[@]}"; do
    display=:$((90 + RANDOM % 9))
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    export DISPLAY="$display"
    sleep 1
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 1
    home="$work/home-$size"
    make_home "$home"
    SDL_AUDIODRIVER=dummy "$game" --home "$home" --seed 3 >"$work/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    window="$(game_window)"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    # The loading screen, then the main menu with its greeting.
    shoot "$size-1-window" 45
    xdotool key alt+Return
    shoot "$size-2-alt-enter"
    xdotool key alt+Return
    shoot "$size-3-back"
    click 657 540 # Options
    sleep 2
    click 400 290 # its Full screen check box
    shoot "$size-4-check-box"
    click 400 290
    shoot "$size-5-back"
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    kill "${pids[@]}" 2>/dev/null || true
    pids=()
    montage "$out/$size"-[1-5]-*.png -tile 5x1 -geometry 384x+4+4 -background '#333' "$out/$size.png"
done
