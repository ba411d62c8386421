#!/usr/bin/env bash
# Installs what is missing, builds the release game with its data and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLH_BENCH=OFF
cmake --build "$root/build/release" --target lanceheart
exec "$root/build/release/lanceheart" "$@"
