#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing Starvault need.
# Only what is missing is installed; with everything present this does nothing.
# What the build and its tests need is what debian/control names in Build-Depends.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake pkg-config
  qt6-base-dev libxcb1-dev libgl-dev libsdl2-dev libfluidsynth-dev libglib2.0-dev libebur128-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # translations: lupdate and lrelease; Qt's own catalogues for its dialogs
  qt6-l10n-tools qt6-translations-l10n
  # run: SoundFont for the music, the screens' two faces
  timgm6mb-soundfont fonts-liberation fonts-roboto-unhinted
  # run: fallback faces for players' names in other scripts (CJK) and emoji
  fonts-droid-fallback fonts-noto-color-emoji
  # asset tools: music from ABC notation, sound effects, renders for checks
  abcmidi sox fluidsynth
  # headless runs and real-window checks
  xvfb xauth xdotool imagemagick python3-xlib openbox
  # install and package checks (the saved games' MIME type through GLib's and
  # xdg-mime's lookups, the package made by debian/rules, Debian's package checks),
  # start-up bench
  strace desktop-file-utils appstream dpkg-dev debhelper file shared-mime-info libglib2.0-bin
  xdg-utils libfile-mimeinfo-perl lintian
  libx11-dev libxtst-dev x11-utils openbox dbus
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
