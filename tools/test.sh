#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test build and runs every test through CTest.
# The benchmarks are not built here: they are measured in release builds (see docs/performance.md).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLH_SANITIZE=ON -DLH_BENCH=OFF
cmake --build "$root/build/test"
cd "$root/build/test"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
ctest --output-on-failure -j "$(nproc)"
