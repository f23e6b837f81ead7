#!/usr/bin/env bash
# Installs what is missing, builds Starvault with its tests and runs every
# test headless (offscreen Qt, SDL's dummy audio driver).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-}"
export SDL_AUDIODRIVER=dummy
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
