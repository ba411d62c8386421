#!/usr/bin/env bash
# Makes the README's screenshots with the headless game: the main menu, the world map, a stage
# and a catapult stage, each played from a profile made for it, into docs/screenshots/.
#
#   bash tools/screenshots.sh [BUILD_DIR]
#
# BUILD_DIR is a built game with its data (default build/release, which tools/play.sh builds).
# Headless runs have no frame cap and a fixed seed, so the same build makes the same pictures.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/lib/profile-home.sh
source "$root/tools/lib/profile-home.sh"
build="$(cd "${1:-$root/build/release}" && pwd)"
game="$build/lanceheart"
streams="$build/tools/vnstreams/vnstreams"
out="$root/docs/screenshots"
for tool in "$game" "$streams"; do
    if [[ ! -x "$tool" ]]; then
        echo "screenshots: $tool is missing; build the game first (tools/play.sh)" >&2
        exit 1
    fi
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# The profile file is enciphered with the installation's key, as the game reads it.

# The scores that win the eight trophy coins (the game's trophy table).
trophy_scores=(3000 10000 15000 20000 25000 30000 40000 50000)

# make_home HOME STAGE: a game folder whose one profile, "Rider", stands on STAGE with the
# tutorials already seen and the trophies of his score won, windowed.
make_home() {
    local home="$1" stage="$2"
    local points=$((stage * 450))
    mkdir -p "$home"
    cat >"$work/profiles.ini" <<INI
[PROFILES]
ProfilesCount=1
ActualProfile=0
[GENERAL]
Fullscreen=0
CustomCursors=1
[Profile_0]
Name=Rider
Points=$points
Lifes=3
Continue=1
Tutorial=0
TutorialBonus=0
Progress=$stage
BonusAddons=3
INI
    local trophy
    for trophy in "${!trophy_scores[@]}"; do
        if ((points > trophy_scores[trophy])); then
            echo "Trophy$((trophy + 1))=1" >>"$work/profiles.ini"
        fi
    done
    pack_profile_home "$build" "$home" "$work/profiles.ini"
}

# click TICK X Y: a left click on the logical 800 × 600 screen, released on the next tick.
click() {
    printf '%d move %d %d\n%d down\n%d up\n' "$1" "$2" "$3" "$1" "$(($1 + 1))"
}

# shoot NAME STAGE TICK: runs the game on a profile at STAGE with the input script on standard
# input and keeps the frame of TICK as docs/screenshots/NAME.png.
shoot() {
    local name="$1" stage="$2" tick="$3"
    local home="$work/$name"
    make_home "$home" "$stage"
    cat >"$work/$name.input"
    "$game" --headless --seed 7 --home "$home" --input "$work/$name.input" --ticks "$tick" \
        --screenshot "$tick:$out/$name.png" --trace "$work/$name.trace"
    if grep -q '"event":"error"' "$work/$name.trace"; then
        echo "screenshots: the $name run reported errors:" >&2
        grep '"event":"error"' "$work/$name.trace" >&2
        exit 1
    fi
    echo "docs/screenshots/$name.png"
}

# The main menu is up once the splash, the logo and the loading screen have gone; Play opens
# the play window, whose Continue goes to the world map; the map's Continue starts the stage
# behind the ready window, whose button starts it.
menu_play=620
play_continue=680
map_continue=900
ready_go=1100
into_the_stage() {
    click $menu_play 400 540
    click $play_continue 400 330
    click $map_continue 400 540
    click $ready_go 400 400
}

shoot menu 12 660 </dev/null
# The road on the map fills one dot every ten ticks up to the stage ahead.
{
    click $menu_play 400 540
    click $play_continue 400 330
} | shoot world-map 40 1100
# The knight rides toward the pointer, up the step onto a beetle.
{
    into_the_stage
    click $((ready_go + 10)) 700 420
} | shoot stage 15 1300
# A press on the catapult throws the stone; it flies with its fiery trail.
{
    into_the_stage
    click $((ready_go + 20)) 200 460
} | shoot catapult 30 1150
