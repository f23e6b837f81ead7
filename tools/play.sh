#!/usr/bin/env bash
# Installs what is missing, builds Starvault and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# A release build with Debian's hardening flags, as the package is built.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTARVAULT_HARDENING=ON >/dev/null
cmake --build build -j"$(nproc)" --target starvault
exec build/starvault "$@"
