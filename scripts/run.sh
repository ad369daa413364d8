#!/usr/bin/env bash
# Installs what is missing, builds the program for the local demo club, installs it into build/stage
# with the banner library registered for that installation alone, starts the club on 127.0.0.1 and
# opens the window. Without a display the window opens on a virtual one that a VNC viewer shows.
# Closing the window, or Ctrl+C here, stops the program, the club and everything else the run started.
set -euo pipefail
cd "$(dirname "$0")/.."

default_port=18917
stage=$PWD/build/stage
# Options given to this script go to the demo club, e.g. --page-delay-ms 1600 for a slow club or
# --failing-members ID,ID... for members whose request page fails (democlub --help lists them all).
club_options=("$@")

say() { echo "run: $*" >&2; }

# Every process this run starts carries this mark in its environment, the browser engine's helpers
# included, so that the run can end them all however it ends, and no process of another run.
mark="run-$$-$(date +%s%N)"
export SORIVAN_RUN_MARK=$mark
program="" club="" run_dir=""

marked_processes() {
  local file pid
  for file in /proc/[0-9]*/environ; do
    pid=${file#/proc/}
    pid=${pid%/environ}
    [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] || continue
    if grep -qzx "SORIVAN_RUN_MARK=$mark" "$file" 2>/dev/null; then echo "$pid"; fi
  done
}

# Waits up to $1 tenths of a second for the processes named after it to end.
wait_gone() {
  local tenths=$1 pid alive
  shift
  for _ in $(seq 1 "$tenths"); do
    alive=""
    for pid in "$@"; do
      if kill -0 "$pid" 2>/dev/null; then alive=yes; fi
    done
    [ -n "$alive" ] || return 0
    sleep 0.1
  done
  return 1
}

# The program first, so that it never sees its display go; then the club, the VNC server, the display
# and whatever of the browser engine is left; then the run's folder.
cleanup() {
  trap '' INT TERM HUP
  if [ -n "$program" ]; then
    kill "$program" 2>/dev/null || true
    wait_gone 100 "$program" || kill -KILL "$program" 2>/dev/null || true
  fi
  local left
  left=$(marked_processes)
  if [ -n "$left" ]; then
    # shellcheck disable=SC2086 # one process id per word
    kill $left 2>/dev/null || true
    # shellcheck disable=SC2086
    wait_gone 100 $left || kill -KILL $left 2>/dev/null || true
  fi
  wait 2>/dev/null || true
  if [ -n "$run_dir" ]; then rm -rf "$run_dir"; fi
  rm -f build/vnc-password
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Something answers on 127.0.0.1:$1: another clone's demo club, say.
port_taken() { timeout 2 bash -c "exec 3<>/dev/tcp/127.0.0.1/$1" 2>/dev/null; }

# The club's port is built into the program: keep the one this build has, unless something else
# answers there now; then the next free one.
free_port_from() {
  local port=$1
  while port_taken "$port"; do
    port=$((port + 1))
    if [ "$port" -gt $(($1 + 200)) ]; then
      say "no free port between $1 and $port on 127.0.0.1 for the demo club"
      exit 1
    fi
  done
  echo "$port"
}

build_for_port() {
  scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORIVAN_SITE=demo -DSORIVAN_DEMO_PORT="$1" \
    -- democlub sorivan_files
  # Installed as a package would be, in a folder of this clone's own: the banner is registered for this
  # installation only, so other clones and builds keep theirs. sorivan_files is everything the
  # program's install component lays out; this build leaves out the button library for other programs.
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

# Starts the club on $port; fails when the port cannot be had (taken since it was chosen).
start_club() {
  build/tools/democlub/democlub --port "$port" --auto-sign-in 20071234 --linked 54425617,74477353 "${club_options[@]}" \
    > build/democlub.log 2>&1 &
  club=$!
  for _ in $(seq 1 100); do
    grep -q "listening" build/democlub.log 2>/dev/null && return 0
    if ! kill -0 "$club" 2>/dev/null; then
      wait "$club" 2>/dev/null || true
      club=""
      grep -q "cannot listen" build/democlub.log && return 1
      say "the demo club did not start:"
      cat build/democlub.log >&2
      exit 1
    fi
    sleep 0.1
  done
  say "the demo club did not start listening within 10 seconds (build/democlub.log)"
  exit 1
}

# A virtual display of this run's own: the first free display number, its cookie in the run's folder.
start_virtual_display() {
  local auth=$run_dir/Xauthority number=99 xvfb
  : > "$auth"
  for _ in $(seq 1 20); do
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
    xauth -q -f "$auth" add ":$number" . "$(mcookie)"
    Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -auth "$auth" > build/xvfb.log 2>&1 &
    xvfb=$!
    for _ in $(seq 1 100); do
      if [ -S "/tmp/.X11-unix/X$number" ]; then
        export DISPLAY=":$number" XAUTHORITY="$auth"
        return 0
      fi
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
    # Another server took that number first: the next one.
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    number=$((number + 1))
  done
  say "no virtual display could be started (build/xvfb.log)"
  exit 1
}

# A VNC server shows the virtual display on 127.0.0.1 only, with a password.
show_virtual_display() {
  local password vnc vnc_port=""
  password=$(head -c 12 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 8)
  (umask 077 && printf '%s\n' "$password" > build/vnc-password)
  x11vnc -display "$DISPLAY" -localhost -autoport 5900 -forever -shared -passwdfile rm:build/vnc-password \
    -quiet > build/x11vnc.out 2> build/x11vnc.log &
  vnc=$!
  for _ in $(seq 1 100); do
    vnc_port=$(sed -n 's/^PORT=//p' build/x11vnc.out)
    [ -n "$vnc_port" ] && break
    kill -0 "$vnc" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$vnc_port" ]; then
    say "the VNC server did not start (build/x11vnc.log); the window runs where nobody can see it."
    return
  fi
  say "there is no display here, so the window is on a virtual display ($DISPLAY). To see and use it,"
  say "open a VNC viewer"
  say "  on this machine:     at 127.0.0.1:$vnc_port"
  say "  from another one:    ssh -L $vnc_port:127.0.0.1:$vnc_port <this machine>, then a viewer at localhost:$vnc_port"
  say "  password:            $password"
  say "Or run it where there is a display: from a desktop session, or over ssh -X."
}

# The run's own temporary folder, removed again at its end: the virtual display's cookie, and the
# runtime folder when the session has none (Qt would otherwise make one in the temporary folder and
# leave it there).
run_dir=$(mktemp -d "${TMPDIR:-/tmp}/sorivan-run.XXXXXX")
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$run_dir/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

scripts/setup.sh
built_port=$(sed -n 's/^SORIVAN_DEMO_PORT:STRING=//p' build/CMakeCache.txt 2>/dev/null || true)
wanted=${built_port:-$default_port}
port=$(free_port_from "$wanted")
[ "$port" = "$wanted" ] || say "port $wanted on 127.0.0.1 is taken (another demo club?); this run's club uses $port"
for attempt in 1 2 3; do
  build_for_port "$port"
  start_club && break
  [ "$attempt" -lt 3 ] || { say "the demo club could not listen on 127.0.0.1:$port"; exit 1; }
  taken=$port
  port=$(free_port_from $((port + 1)))
  say "port $taken was taken while building; this run's club uses $port"
done
say "the demo club listens on http://127.0.0.1:$port as process $club; kill $club stops it alone."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  start_virtual_display
  show_virtual_display
  say "stop it with Ctrl+C."
else
  say "the window is open; close it, or press Ctrl+C here, to stop the program and the demo club."
fi
"$stage/bin/sorivan" &
program=$!
# Until the window is closed; Ctrl+C ends the wait at once, and the cleanup ends the rest.
status=0
wait "$program" || status=$?
program=""
exit "$status"
