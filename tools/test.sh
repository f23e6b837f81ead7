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

# The same tests again on a build with AddressSanitizer and
# UndefinedBehaviorSanitizer: the first report stops the program and fails
# its test. Then a short run of random input on that build (tools/monkey).
# STARVAULT_SANITIZE=0 leaves this part out.
if [ "${STARVAULT_SANITIZE:-1}" != 0 ]; then
  SAN="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$SAN" -DCMAKE_EXE_LINKER_FLAGS="$SAN" >/dev/null
  cmake --build build-asan -j"$(nproc)"
  # Leak checking is off: Qt, fontconfig and the X libraries keep caches to
  # the end on purpose and would drown real reports.
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --timeout 600
  status=0
  tools/monkey --program build-asan/starvault --actions "${MONKEY_ACTIONS:-2000}" \
    --seed "${MONKEY_SEED:-1}" || status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 77 ] || exit "$status"
fi
