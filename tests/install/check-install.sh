#!/usr/bin/env bash
# The installed game and its Debian package, made from a finished build:
#   check-install.sh tree BUILD      cmake --install into a scratch prefix; checks the
#                                    files, the desktop entry, the metainfo and its
#                                    releases against the changelog, and the saved games'
#                                    MIME type as the desktop looks it up (GLib, and
#                                    xdg-mime's own lookup): our files by their content,
#                                    other programs' .sav files left alone; then starts
#                                    the installed program offscreen: alone it reads its
#                                    music and pictures from share/starvault, given a
#                                    saved game it goes straight to that game's map
#   check-install.sh package BUILD   debian/rules binary on this build (its build steps
#                                    taken as done) and dpkg-source on the source; checks
#                                    the package's file list, its relations, the hardening
#                                    of its program and lintian's verdict on both
# KEEP_SCRATCH=1 keeps the scratch folder (the traces, the package) for a look.
set -euo pipefail
mode=$1
build=$(cd "$2" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'if [ -n "${KEEP_SCRATCH:-}" ]; then echo "kept $scratch" >&2; else rm -rf "$scratch"; fi' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

app_id=io.github.starvault.starvault
mime_type=application/x-starvault-saved-game
mime_icon=${mime_type/\//-}
# Every file the installed game needs, relative to the prefix: the program,
# whatever the build made beside it in Music/, Sounds/ and Pictures/, the
# desktop entry, the metainfo, the MIME type, the icons, the manual pages, the
# changelog and the copyright.
expected() {
    echo games/starvault
    for dir in Music Sounds Pictures; do
        [ -d "$build/$dir" ] || continue
        (cd "$build" && find "$dir" -type f | sed 's|^|share/starvault/|')
    done
    echo "share/applications/$app_id.desktop"
    echo "share/metainfo/$app_id.metainfo.xml"
    echo share/mime/packages/starvault.xml
    for size in 16 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/starvault.png"
        echo "share/icons/hicolor/${size}x${size}/mimetypes/$mime_icon.png"
    done
    echo share/man/man6/starvault.6.gz
    echo share/man/de/man6/starvault.6.gz
    echo share/man/fr/man6/starvault.6.gz
    echo share/doc/starvault/changelog.gz
    echo share/doc/starvault/copyright
}
[ "$(cd "$build" && ls Music/*.mid | wc -l)" -ge 6 ] || fail "the build has no music to install"
[ "$(cd "$build" && ls Sounds/*.wav | wc -l)" -ge 5 ] || fail "the build has no sounds to install"

# The installed program runs offscreen on an 800 x 600 screen (so no
# resolution warning waits for a click), its openat calls traced. Sets tracer
# and game, the id of the program's main thread.
installed() {
    local trace=$1
    shift
    (cd "$scratch" && SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$scratch/data" \
        QT_QPA_PLATFORM="offscreen:configfile=$scratch/screen.json" \
        exec strace -f -qq -e trace=openat -o "$trace" "$prefix/games/starvault" "$@" >"$trace.log" 2>&1) &
    tracer=$!
    game=
    for _ in $(seq 100); do
        game=$(pgrep -P "$tracer" || true)
        [ -n "$game" ] && return 0
        sleep 0.05
    done
    fail "the installed program did not start: $(cat "$trace.log")"
}
# A file the program's main thread opened for reading, as a pattern of the
# trace. (The audio starts by reading every track on a thread of its own;
# the main thread opens a track when it plays it.)
opened() { echo "^$game  *openat(AT_FDCWD, \"$1\", O_RDONLY"; }
# Waits up to 30 s until the trace holds every pattern; false when it does not.
traced() {
    local trace=$1
    shift
    for _ in $(seq 300); do
        local all=1
        for p in "$@"; do grep -q "$p" "$trace" 2>/dev/null || { all=; break; }; done
        [ -n "$all" ] && return 0
        kill -0 "$tracer" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
stop_installed() {
    kill -0 "$game" 2>/dev/null || fail "the installed program ended by itself: $(cat "$1.log")"
    kill "$game"
    wait "$tracer" 2>/dev/null || true
}

case "$mode" in
tree)
    prefix=$scratch/usr
    cmake --install "$build" --prefix "$prefix" >/dev/null
    while read -r f; do [ -s "$prefix/$f" ] || fail "not installed: $f"; done < <(expected)
    [ -x "$prefix/games/starvault" ] || fail "the program is not executable"

    desktop=$prefix/share/applications/$app_id.desktop
    desktop-file-validate "$desktop" || fail "desktop entry"
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ "$exec_line" = "starvault %f" ] || fail "desktop entry starts '$exec_line'"
    grep -qx "MimeType=$mime_type;" "$desktop" || fail "desktop entry does not open saved games"
    # The desktop's words for the game and its saved games in each shipped language.
    for lang in de fr; do
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$lang\]=." "$desktop" || fail "desktop entry has no $key[$lang]"
        done
        grep -q "<comment xml:lang=\"$lang\">" "$prefix/share/mime/packages/starvault.xml" ||
            fail "the MIME type has no $lang comment"
    done

    # The metainfo: nothing for the validator to say, not even a pedantic note;
    # the desktop entry it launches is the one installed.
    metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
    validate=(appstreamcli validate --no-net --pedantic "$metainfo")
    verdict=$("${validate[@]}" 2>&1) && [ "$verdict" = "✔ Validation was successful." ] || fail "metainfo: $verdict"
    launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
    [ "$launchable" = "$(basename "$desktop")" ] || fail "the metainfo launches '$launchable'"
    for lang in de fr; do
        grep -q "<summary xml:lang=\"$lang\">" "$metainfo" && grep -q "<p xml:lang=\"$lang\">" "$metainfo" ||
            fail "the metainfo has no $lang summary and description"
    done
    # One release for every changelog entry, with the entry's version and day.
    releases=$(grep -c '<release ' "$metainfo")
    entries=0
    while IFS='|' read -r version day; do
        entries=$((entries + 1))
        grep -q "<release version=\"$version\" date=\"$(date -u -d "$day" +%F)\"/>" "$metainfo" ||
            fail "no release $version of $day in the metainfo: $(grep '<release ' "$metainfo")"
    done < <(dpkg-parsechangelog -l "$source/debian/changelog" --all --format rfc822 |
             awk -F': ' '/^Version:/ {v = $2} /^Date:/ {print v "|" $2}')
    [ "$entries" -ge 1 ] && [ "$releases" -eq "$entries" ] ||
        fail "$releases releases in the metainfo for $entries changelog entries"

    # Saved games as the desktop knows them: GLib's lookup, and xdg-mime's
    # own outside a known desktop (File::MimeInfo), in a MIME database of the
    # shared types and ours. Ours by their first line, even under a name
    # without an ending or cut short after it; other programs' .sav files,
    # binary or text, are not taken for ours, and SPSS data (which shares the
    # ending) stays SPSS data.
    xdg=$scratch/xdg
    mkdir -p "$xdg/mime/packages"
    cp /usr/share/mime/packages/freedesktop.org.xml "$prefix/share/mime/packages/starvault.xml" "$xdg/mime/packages/"
    update-mime-database "$xdg/mime" >/dev/null 2>&1
    gio_info() { XDG_DATA_HOME="$scratch/data" XDG_DATA_DIRS="$xdg" gio info -a "$1" "$2" | sed -n "s/^ *$1: //p"; }
    xdg_type() {
        env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
            XDG_DATA_HOME="$scratch/data" XDG_DATA_DIRS="$xdg" xdg-mime query filetype "$1"
    }
    saved=$source/save/fuzz/corpus/three-players.sav
    cp "$saved" "$scratch/evening.sav"
    cp "$saved" "$scratch/Saturday evening"
    head -c 300 "$saved" >"$scratch/cut short.sav"
    { printf '$FL2@(#) SPSS DATA FILE'; head -c 200 /dev/zero; } >"$scratch/survey.sav"
    { printf 'QSAV\1\0\0\0'; head -c 4088 /dev/zero; } >"$scratch/quest.sav"
    printf '[Save]\nlevel=3\nscore=1200\nhero=Starvault saved game\n' >"$scratch/quest-text.sav"
    while IFS='|' read -r f how want; do
        for lookup in gio xdg-mime; do
            if [ "$lookup" = gio ]; then type=$(gio_info standard::content-type "$scratch/$f")
            else type=$(xdg_type "$scratch/$f"); fi
            case "$how" in
            is) [ "$type" = "$want" ] || fail "$lookup takes '$f' for $type, not $want" ;;
            not) [ -n "$type" ] && [ "$type" != "$want" ] || fail "$lookup takes '$f' for '$type'" ;;
            esac
        done
    done <<EOF
evening.sav|is|$mime_type
Saturday evening|is|$mime_type
cut short.sav|is|$mime_type
survey.sav|is|application/x-spss-sav
quest.sav|not|$mime_type
quest-text.sav|not|$mime_type
EOF
    icon=$(gio_info standard::icon "$scratch/evening.sav")
    [ "${icon%%,*}" = "$mime_icon" ] || fail "a saved game shows the icons $icon"

    echo '{"screens":[{"name":"s0","x":0,"y":0,"width":800,"height":600,"logicalDpi":96,"dpr":1}]}' \
        >"$scratch/screen.json"
    data=$prefix/share/starvault
    # Alone, the installed program (with no data beside it) begins the intro:
    # its world pictures and music come from share/starvault.
    installed "$scratch/intro"
    seen=yes
    traced "$scratch/intro" "$(opened "$data/Pictures/World[A-Za-z]*\\.gif")" "$(opened "$data/Music/IntroDark\\.mid")" ||
        seen=no
    stop_installed "$scratch/intro"
    [ "$seen" = yes ] || fail "the installed program did not read its music and world pictures from $data"

    # Given a saved game, it reads the file and plays that game's music on the
    # map (the saved track 3, Fear): no intro (its world pictures, IntroDark),
    # no start menu (Mystery), no new game (Dynamic).
    installed "$scratch/game" "$scratch/evening.sav"
    seen=yes
    traced "$scratch/game" "$(opened "$scratch/evening\\.sav")" "$(opened "$data/Music/Fear\\.mid")" || seen=no
    stop_installed "$scratch/game"
    [ "$seen" = yes ] || fail "the installed program did not play the saved game's music"
    if grep -q "Pictures/World\|$(opened "$data/Music/\\(IntroDark\\|Mystery\\|Dynamic\\)\\.mid")" "$scratch/game"; then
        fail "the saved game opened behind another screen: $(grep "Pictures/World\|^$game  *openat.*Music/" "$scratch/game")"
    fi
    ;;
package)
    # The package as debian/rules makes it, of this build: a copy of debian/
    # whose build steps count as done (dh's stamp), with dh's build folder
    # linked to this one; then the source package of the source tree.
    src=$scratch/starvault
    mkdir "$src"
    cp -r "$source/debian" "$src/"
    (cd "$src" && dh_clean)
    ln -s "$build" "$src/build-deb"
    echo starvault >"$src/debian/debhelper-build-stamp"
    (cd "$src" && debian/rules binary) >"$scratch/binary.log" 2>&1 || fail "debian/rules binary: $(tail -n 40 "$scratch/binary.log")"
    deb=$(ls "$scratch"/starvault_*.deb)
    (cd "$scratch" && dpkg-source -b "$source") >"$scratch/source.log" 2>&1 || fail "dpkg-source: $(cat "$scratch/source.log")"
    dsc=$(ls "$scratch"/starvault_*.dsc)
    # The installed files.
    listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
    while read -r f; do
        grep -qx "./usr/$f" <<<"$listing" || fail "not in the package: /usr/$f"
    done < <(expected)
    depends=$(dpkg-deb -f "$deb" Depends)
    for lib in libqt6widgets6 libqt6gui6 libfluidsynth3 libsdl2-2.0-0 timgm6mb-soundfont fonts-liberation \
        fonts-roboto-unhinted; do
        grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib: $depends"
    done
    recommends=$(dpkg-deb -f "$deb" Recommends)
    for recommended in fonts-droid-fallback fonts-noto-color-emoji qt6-translations-l10n; do
        grep -q "$recommended" <<<"$recommends" || fail "the package does not recommend $recommended: $recommends"
    done

    # The program is hardened as Debian's are: position-independent, its
    # relocations read-only after binding them all at start, the stack
    # protector and the checked functions of _FORTIFY_SOURCE in use.
    dpkg-deb -x "$deb" "$scratch/root"
    program=$scratch/root/usr/games/starvault
    readelf -h "$program" | grep -q 'Type: *DYN' || fail "the program is not position-independent"
    dynamic=$(readelf -d "$program")
    grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "the program is not a PIE"
    grep -q 'BIND_NOW\|FLAGS_1.*NOW' <<<"$dynamic" || fail "the program binds lazily"
    readelf -lW "$program" | grep -q GNU_RELRO || fail "the program has no read-only relocations"
    symbols=$(readelf --dyn-syms -W "$program")
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
    grep -q '__[a-z]*_chk@' <<<"$symbols" || fail "the program uses no checked functions"

    # Debian's own checks on the package and the source, the pedantic ones
    # and the notes included: nothing to say but what the package's override
    # file gives a reason for.
    lintian=(lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" "$dsc")
    "${lintian[@]}" >/dev/null 2>&1 || fail "lintian: $("${lintian[@]}" 2>&1)"
    ;;
*) fail "unknown mode $mode" ;;
esac
echo "ok"
