#!/usr/bin/env bash
# Installs what the program needs, builds it for the local demo club, starts the club on 127.0.0.1
# and opens the program's window. Closing the window stops the club as well.
set -euo pipefail
cd "$(dirname "$0")/.."

port=18917

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "run: start it from a desktop session, or under a virtual display: xvfb-run -a $0" >&2
  exit 1
fi

scripts/setup.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORIVAN_SITE=demo -DSORIVAN_DEMO_PORT=$port \
  -- sorivan democlub tavoline regcomponent

# Register the banner library as an installer would, so the program can create the banner.
build/tools/regcomponent/regcomponent "$PWD/build/banner/libtavoline.so" || \
  echo "run: the banner library could not be registered; the window shows the advertising page instead" >&2

build/tools/democlub/democlub --port $port --auto-sign-in 20071234 --linked 54425617,74477353 > build/democlub.log 2>&1 &
club=$!
trap 'kill $club 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do
  grep -q "listening" build/democlub.log 2>/dev/null && break
  if ! kill -0 $club 2>/dev/null; then
    echo "run: the demo club did not start:" >&2
    cat build/democlub.log >&2
    exit 1
  fi
  sleep 0.1
done

build/app/sorivan
