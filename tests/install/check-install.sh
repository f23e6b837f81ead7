#!/usr/bin/env bash
# The installed game and its Debian package, made from a finished build:
#   check-install.sh tree BUILD      cmake --install into a scratch prefix; checks the
#                                    files, then starts the installed program offscreen
#                                    and watches it read its music and pictures from
#                                    share/starvault
#   check-install.sh package BUILD   cpack -G DEB; checks the package's file list and
#                                    its dependencies
set -euo pipefail
mode=$1
build=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Every file the installed game needs, relative to the prefix: the program,
# whatever the build made beside it in Music/, Sounds/ and Pictures/, the
# desktop entry, the icons and the metainfo.
expected() {
    echo bin/starvault
    for dir in Music Sounds Pictures; do
        [ -d "$build/$dir" ] || continue
        (cd "$build" && find "$dir" -type f | sed 's|^|share/starvault/|')
    done
    echo share/applications/starvault.desktop
    echo share/metainfo/starvault.metainfo.xml
    for size in 16 32 48 64 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/starvault.png"; done
}
[ "$(cd "$build" && ls Music/*.mid | wc -l)" -ge 6 ] || fail "the build has no music to install"
[ "$(cd "$build" && ls Sounds/*.wav | wc -l)" -ge 5 ] || fail "the build has no sounds to install"

case "$mode" in
tree)
    prefix=$scratch/usr
    cmake --install "$build" --prefix "$prefix" >/dev/null
    while read -r f; do [ -s "$prefix/$f" ] || fail "not installed: $f"; done < <(expected)
    [ -x "$prefix/bin/starvault" ] || fail "the program is not executable"
    desktop-file-validate "$prefix/share/applications/starvault.desktop" || fail "desktop entry"
    # The game has no internet domain of its own to build a reverse-DNS id from.
    validate=(appstreamcli validate --no-net --pedantic --override=cid-desktopapp-is-not-rdns=info
              "$prefix/share/metainfo/starvault.metainfo.xml")
    "${validate[@]}" >/dev/null || fail "metainfo: $("${validate[@]}")"
    exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/starvault.desktop")
    [ "$exec_line" = starvault ] || fail "desktop entry starts '$exec_line'"

    # The installed program, with no data beside it, starts offscreen on an
    # 800 x 600 screen (so no resolution warning waits for a click), reads
    # the intro's world pictures and plays its music from share/starvault.
    echo '{"screens":[{"name":"s0","x":0,"y":0,"width":800,"height":600,"logicalDpi":96,"dpr":1}]}' \
        >"$scratch/screen.json"
    trace=$scratch/trace
    cd "$scratch"
    SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM="offscreen:configfile=$scratch/screen.json" \
        strace -f -qq -e trace=openat -o "$trace" "$prefix/bin/starvault" >"$scratch/log" 2>&1 &
    tracer=$!
    music="openat(AT_FDCWD, \"$prefix/share/starvault/Music/[A-Za-z]*\\.mid\", O_RDONLY) = [0-9]"
    world="openat(AT_FDCWD, \"$prefix/share/starvault/Pictures/World[A-Za-z]*\\.gif\", O_RDONLY[A-Z_|]*) = [0-9]"
    found=
    for _ in $(seq 300); do
        grep -q "$music" "$trace" 2>/dev/null && grep -q "$world" "$trace" && { found=1; break; }
        kill -0 "$tracer" 2>/dev/null || break
        sleep 0.1
    done
    game=$(pgrep -P "$tracer" || true)
    [ -n "$game" ] || fail "the installed program ended by itself: $(cat "$scratch/log")"
    kill "$game"
    wait "$tracer" 2>/dev/null || true
    [ -n "$found" ] || fail "the installed program did not read its music and world pictures from $prefix/share/starvault"
    ;;
package)
    (cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >/dev/null)
    deb=$(ls "$scratch"/*.deb)
    listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
    while read -r f; do grep -qx "./usr/$f" <<<"$listing" || fail "not in the package: /usr/$f"; done < <(expected)
    depends=$(dpkg-deb -f "$deb" Depends)
    for lib in libqt6widgets6 libqt6gui6 libfluidsynth3 libsdl2-2.0-0 timgm6mb-soundfont; do
        grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib: $depends"
    done
    ;;
*) fail "unknown mode $mode" ;;
esac
echo "ok"
