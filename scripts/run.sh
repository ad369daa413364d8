#!/usr/bin/env bash
# Installs what is missing, builds the program for the local demo club, installs it into build/stage
# with the banner library registered for that installation alone, starts the club on 127.0.0.1 and
# opens the window. Without a display the window opens on a virtual one that a VNC viewer shows.
# Closing the window, or Ctrl+C here, stops the program and the club.
set -euo pipefail
cd "$(dirname "$0")/.."

port=18917
stage=$PWD/build/stage
# Options given to this script go to the demo club, e.g. --page-delay-ms 1600 for a slow club or
# --failing-members ID,ID... for members whose request page fails (democlub --help lists them all).
club_options=("$@")

say() { echo "run: $*" >&2; }

prepare() {
  scripts/setup.sh
  scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORIVAN_SITE=demo -DSORIVAN_DEMO_PORT=$port \
    -- sorivan democlub tavoline regcomponent desktop_icons
  # Installed as a package would be, in a folder of this clone's own: the banner is registered for this
  # installation only, so other clones and builds keep theirs.
  # Only the program's own files: this build leaves out the button's library for other programs.
  rm -rf "$stage"
  cmake --install build --prefix "$stage" --component sorivan > build/install.log
  local library
  library=$(find "$stage" -name libtavoline.so -print -quit)
  "$stage/bin/regcomponent" --system "$library" > /dev/null ||
    say "the banner library could not be registered; the window shows the advertising page instead"
  # A registration of the user's own wins over the installation's: say so when it names another library.
  local own="${XDG_DATA_HOME:-$HOME/.local/share}/sorivan/components.ini"
  if [ -f "$own" ] && grep -q '^InprocServer32=' "$own" && ! grep -qx "InprocServer32=$library" "$own"; then
    local other
    other=$(sed -n 's/^InprocServer32=//p' "$own" | head -n 1)
    say "your own registration in $own names $other; it wins over this build's."
    say "to use this build's banner, remove it: $stage/bin/regcomponent /u $other"
  fi
}

start_club() {
  build/tools/democlub/democlub --port $port --auto-sign-in 20071234 --linked 54425617,74477353 "${club_options[@]}" \
    > build/democlub.log 2>&1 &
  club=$!
  for _ in $(seq 1 50); do
    grep -q "listening" build/democlub.log 2>/dev/null && return 0
    if ! kill -0 $club 2>/dev/null; then
      say "the demo club did not start:"
      cat build/democlub.log >&2
      exit 1
    fi
    sleep 0.1
  done
}

# On the virtual display that xvfb-run made: a VNC server shows it on 127.0.0.1 only, with a password.
show_virtual_display() {
  local password
  password=$(head -c 12 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 8)
  (umask 077 && printf '%s\n' "$password" > build/vnc-password)
  x11vnc -display "$DISPLAY" -localhost -autoport 5900 -forever -shared -passwdfile rm:build/vnc-password \
    -quiet > build/x11vnc.out 2> build/x11vnc.log &
  vnc=$!
  local vnc_port=""
  for _ in $(seq 1 100); do
    vnc_port=$(sed -n 's/^PORT=//p' build/x11vnc.out)
    [ -n "$vnc_port" ] && break
    kill -0 $vnc 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$vnc_port" ]; then
    say "the VNC server did not start (build/x11vnc.log); the window runs where nobody can see it."
    return
  fi
  say "there is no display here, so the window is on a virtual display. To see and use it, open a VNC viewer"
  say "  on this machine:     at 127.0.0.1:$vnc_port"
  say "  from another one:    ssh -L $vnc_port:127.0.0.1:$vnc_port <this machine>, then a viewer at localhost:$vnc_port"
  say "  password:            $password"
  say "Or run it where there is a display: from a desktop session, or over ssh -X."
}

if [ "${1:-}" = "--on-virtual-display" ]; then
  club_options=("${@:2}")
  club="" vnc=""
  trap 'kill $club $vnc 2>/dev/null || true' EXIT
  start_club
  show_virtual_display
  say "stop it with Ctrl+C."
  "$stage/bin/sorivan"
  exit
fi

prepare
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$PWD/scripts/run.sh" --on-virtual-display "${club_options[@]}"
fi
club=""
trap 'kill $club 2>/dev/null || true' EXIT
start_club
say "the window is open; close it, or press Ctrl+C here, to stop the program and the demo club."
"$stage/bin/sorivan"
