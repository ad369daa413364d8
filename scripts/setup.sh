#!/usr/bin/env bash
# Installs the Debian packages Sorivan needs to build, run and test. Safe to run again: it installs
# only what is missing. Needs root or sudo.
set -euo pipefail

packages=(
  # build, and the Debian packages (CPack reads their dependencies with dpkg-shlibdeps and file; lintian
  # checks them)
  cmake ninja-build g++ pkg-config git dpkg-dev file lintian
  # Qt 6 widgets and the browser engine, and Qt's own translations (the standard buttons in Korean)
  qt6-base-dev qt6-webengine-dev libqt6webenginecore6-bin libgl-dev libvulkan-dev libxkbcommon-dev
  qt6-translations-l10n
  # the button's Qt Designer plugin (Qt6::Designer, Qt6::UiPlugin)
  qt6-tools-dev
  # page fetcher (and the decompressors it undoes gzip, deflate and brotli with) and the local demo club
  libcurl4-openssl-dev zlib1g-dev libbrotli-dev libcpp-httplib-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # fonts that show Korean, and the ones the tests expect
  fonts-nanum fonts-baekmuk fonts-dejavu-core fontconfig
  # links open in the user's browser through xdg-open
  xdg-utils
  # a virtual display for running the program without a desktop, and a VNC server that shows it; the
  # test of run.sh looks for the window there
  xvfb xauth x11vnc x11-utils
  # the screen-reader test: a private D-Bus session with the accessibility bus, the Python AT-SPI client,
  # and a way to give its window the keyboard focus without a window manager
  dbus-daemon at-spi2-core python3-pyatspi xdotool
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages are installed"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fc-cache -f >/dev/null 2>&1 || true
