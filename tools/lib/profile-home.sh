# Sourced by the screenshot scripts. Packs a profile file, written as plain INI text, into a
# game folder the way the game keeps it: encrypted with the build's container key, or with the
# default key when the build has no key file of its own.
#
#   pack_profile_home BUILD_DIR HOME_DIR INI_FILE
pack_profile_home() {
    local build="$1" home="$2" ini="$3"
    local key_options=()
    if [[ -f "$build/data/container.key" ]]; then
        key_options=(--key-file "$build/data/container.key")
    fi
    "$build/tools/vnstreams/vnstreams" pack "$home/profiles.sav" "profiles.ini=$ini" --encrypt "${key_options[@]}"
}
