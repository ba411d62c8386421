#!/usr/bin/env bash
# Shows the game in each of its languages: the main menu, the options and the panel at the end
# of stage 3, played by the headless game from a profile that speaks the language.
#
#   bash tools/language-screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR is a built game with its data (default build/release); the pictures go to OUT_DIR
# (default BUILD_DIR/language-screenshots) as <language>-menu.png, <language>-options.png and
# <language>-stage-end.png, and, when ImageMagick is there, the three side by side, small, as
# <language>.png (docs/screenshots/languages/ keeps those).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/lib/profile-home.sh
source "$root/tools/lib/profile-home.sh"
build="$(cd "${1:-$root/build/release}" && pwd)"
out="${2:-$build/language-screenshots}"
game="$build/lanceheart"
streams="$build/tools/vnstreams/vnstreams"
for tool in "$game" "$streams"; do
    if [[ ! -x "$tool" ]]; then
        echo "language-screenshots: $tool is missing; build the game first" >&2
        exit 1
    fi
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# make_home HOME LANGUAGE: one profile, "Zoë", on stage 3 (an ordinary one, past the story) with
# the tutorials seen, as the stage's stored solution was played: keyboard steering, 3 stones,
# seed 1.
make_home() {
    mkdir -p "$1"
    cat >"$work/profiles.ini" <<INI
[PROFILES]
ProfilesCount=1
ActualProfile=0
[GENERAL]
Fullscreen=0
CustomCursors=1
Language=$2
[Profile_0]
Name=Zoë
Continue=1
Tutorial=0
TutorialBonus=0
Progress=$stage
UnKey=1
BonusAddons=3
INI
    pack_profile_home "$build" "$1" "$work/profiles.ini"
}

click() {
    printf '%d move %d %d\n%d down\n%d up\n' "$1" "$2" "$3" "$1" "$(($1 + 1))"
}

# shoot LANGUAGE NAME TICK: the frame of TICK, with the input script on standard input.
shoot() {
    local language="$1" name="$2" tick="$3"
    local home="$work/$language-$name"
    make_home "$home" "$language"
    cat >"$work/input"
    "$game" --headless --seed 1 --home "$home" --input "$work/input" --ticks "$tick" \
        --screenshot "$tick:$out/$language-$name.png" --trace "$work/trace"
    if grep -q '"event":"error"' "$work/trace"; then
        echo "language-screenshots: the $language $name run reported errors:" >&2
        grep '"event":"error"' "$work/trace" >&2
        exit 1
    fi
}

# The ticks of the menu, the play window, the world map and the stage's ready window (as
# tools/screenshots.sh), then the stored solution of the stage from the ready window's Go on.
menu_play=620
play_continue=680
map_continue=900
ready_go=1100
stage=3
# The stage is won some 1 220 ticks after Go; its panel has counted up 80 ticks later.
stage_end=$((ready_go + 1300))
for language in ${LH_LANGUAGES:-en pl de fr es it pt_BR}; do
    shoot "$language" menu 700 </dev/null
    click 620 657 540 | shoot "$language" options 680
    {
        click $menu_play 400 540
        click $play_continue 400 330
        click $map_continue 400 540
        click $ready_go 400 400
        grep -v '^#' "$root/assets/levels/solutions/stage-$stage.txt" |
            awk -v start=$((ready_go + 1)) '{ $1 += start; print }'
    } | shoot "$language" stage-end $stage_end
    if command -v montage >/dev/null; then
        montage "$out/$language-menu.png" "$out/$language-options.png" "$out/$language-stage-end.png" \
            -tile 3x1 -geometry 360x270+2+2 "PNG8:$out/$language.png"
    fi
    echo "$out/$language-*.png"
done
