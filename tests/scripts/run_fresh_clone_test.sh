#!/usr/bin/env bash
# run_fresh_clone_test.sh <source tree> <democlub>
# scripts/run.sh as a new user runs it: in a fresh clone of the commit under test (no build folder),
# with no display, a home and a temporary folder of its own, while another demo club holds the default
# demo port. It must say that the port is taken and which one it uses instead, build and start
# everything, show the main window on a virtual display, and have its club answer there. Ctrl+C (SIGINT
# to its process group) must then end everything it started and leave nothing in the temporary folder.
# A second run in the same clone must end the same way on its own once the program ends, as when its
# window is closed.
set -euo pipefail

source_tree=$1
democlub=$2
default_port=18917 # run.sh's

for tool in git xwininfo curl; do
  if ! command -v "$tool" >/dev/null; then
    echo "run_fresh_clone_test: $tool is missing (scripts/setup.sh installs it); skipped"
    exit 77
  fi
done
if ! commit=$(git -C "$source_tree" rev-parse --verify HEAD 2>/dev/null); then
  echo "run_fresh_clone_test: $source_tree is not a git clone; skipped"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/sorivan-fresh-clone.XXXXXX")
holder="" runner=""
# On a failure, the run is stopped as a user would, and killed only when that does not end it.
cleanup() {
  if [ -n "$runner" ]; then
    kill -INT -- "-$runner" 2>/dev/null || true
    for _ in $(seq 1 30); do
      kill -0 "$runner" 2>/dev/null || break
      sleep 1
    done
    kill -KILL -- "-$runner" 2>/dev/null || true
    wait "$runner" 2>/dev/null || true
  fi
  if [ -n "$holder" ]; then
    kill "$holder" 2>/dev/null || true
    wait "$holder" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "run_fresh_clone_test: $*" >&2
  if [ -f "$work/run.log" ]; then
    echo "--- run.sh said (last lines):" >&2
    tail -n 40 "$work/run.log" >&2
  fi
  exit 1
}

if [ -n "$(git -C "$source_tree" status --porcelain --untracked-files=no)" ]; then
  echo "note: $source_tree has uncommitted changes; this test runs the commit $commit without them"
fi
clone=$work/clone
git -c advice.detachedHead=false clone --quiet "$source_tree" "$clone"
git -C "$clone" -c advice.detachedHead=false checkout --quiet --detach "$commit"

# Another clone's club, say, on the default port (unless something holds it already).
"$democlub" --port "$default_port" > "$work/holder.log" 2>&1 &
holder=$!

home=$work/home
tmp=$work/tmp
mkdir -p "$home" "$tmp"

# Starts run.sh as its own job, as a terminal does, in a fresh environment without a display. A compiler
# launcher that the caller names (ccache and its settings) is kept: it changes how fast the clone
# builds, not what.
start_run() {
  local name kept=()
  for name in CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER $(compgen -e | grep '^CCACHE_' || true); do
    if [ -n "${!name:-}" ]; then kept+=("$name=${!name}"); fi
  done
  set -m
  env -i PATH="$PATH" HOME="$home" TMPDIR="$tmp" LANG=C.UTF-8 TERM=dumb "${kept[@]}" bash "$clone/scripts/run.sh" \
    > "$work/run.log" 2>&1 < /dev/null &
  runner=$!
  set +m
}

# The club's port and process id, once run.sh says it listens.
club_port="" club_pid=""
wait_for_club() {
  local limit=$1 line
  for _ in $(seq 1 "$limit"); do
    line=$(grep -m1 "the demo club listens on" "$work/run.log" || true)
    if [ -n "$line" ]; then
      club_port=$(sed -E 's#.*127\.0\.0\.1:([0-9]+) .*#\1#' <<<"$line")
      club_pid=$(sed -E 's#.* as process ([0-9]+);.*#\1#' <<<"$line")
      return 0
    fi
    kill -0 "$runner" 2>/dev/null || fail "run.sh ended before its club listened"
    sleep 1
  done
  fail "run.sh's club did not listen within $limit seconds"
}

# The program of this clone, its display and the main window on it.
program="" display="" auth=""
wait_for_window() {
  local pid window=""
  for _ in $(seq 1 120); do
    kill -0 "$runner" 2>/dev/null || fail "run.sh ended before its window was up"
    if [ -z "$program" ]; then
      for pid in $(pgrep -x sorivan || true); do
        if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$clone/build/stage/bin/sorivan" ]; then program=$pid; fi
      done
    fi
    if [ -n "$program" ] && [ -z "$display" ]; then
      display=$(tr '\0' '\n' < "/proc/$program/environ" | sed -n 's/^DISPLAY=//p')
      auth=$(tr '\0' '\n' < "/proc/$program/environ" | sed -n 's/^XAUTHORITY=//p')
    fi
    if [ -n "$display" ]; then
      window=$(DISPLAY=$display XAUTHORITY=$auth xwininfo -root -tree 2>/dev/null |
        awk '/\("sorivan" "sorivan"\)/ {print $1; exit}')
    fi
    if [ -n "$window" ] &&
       DISPLAY=$display XAUTHORITY=$auth xwininfo -id "$window" 2>/dev/null | grep -q "Map State: IsViewable"; then
      return 0
    fi
    sleep 1
  done
  fail "the main window did not show on the virtual display within two minutes"
}

# Everything the run started: the processes of its job and those that carry its mark.
started_by_run() {
  local mark file
  mark=$(tr '\0' '\n' < "/proc/$program/environ" | sed -n 's/^SORIVAN_RUN_MARK=//p')
  [ -n "$mark" ] || fail "the program carries no run mark"
  {
    ps -o pid= -g "$runner" || true
    for file in /proc/[0-9]*/environ; do
      if grep -qzx "SORIVAN_RUN_MARK=$mark" "$file" 2>/dev/null; then
        file=${file#/proc/}
        echo "${file%/environ}"
      fi
    done
  } | tr -d ' ' | sort -u
}

# Waits for run.sh to end, then checks that nothing it started runs on, and nothing of it is left in the
# temporary folder or of its display in /tmp.
check_all_gone() {
  local started=$1 pid left="" number=${display#:}
  for _ in $(seq 1 60); do
    kill -0 "$runner" 2>/dev/null || break
    sleep 1
  done
  kill -0 "$runner" 2>/dev/null && fail "run.sh still runs a minute later"
  wait "$runner" 2>/dev/null || true
  runner=""
  for pid in $started; do
    if [ -d "/proc/$pid" ]; then left+=" $pid ($(cat "/proc/$pid/comm" 2>/dev/null))"; fi
  done
  [ -z "$left" ] || fail "still running:$left"
  [ -z "$(ls -A "$tmp")" ] || fail "left in the temporary folder: $(ls -A "$tmp")"
  for file in "/tmp/.X$number-lock" "/tmp/.X11-unix/X$number"; do
    [ ! -e "$file" ] || fail "the virtual display left $file"
  done
}

# --- first run: a fresh clone, the default port taken, ended with Ctrl+C --------------------------------
started=$(date +%s)
start_run
wait_for_club 3600
echo "first run: built and started in $(($(date +%s) - started)) s; its club is on port $club_port"
[ "$club_port" != "$default_port" ] || fail "run.sh used the default port $default_port, which another club holds"
grep -q "port $default_port on 127.0.0.1 is taken.*uses $club_port" "$work/run.log" ||
  fail "run.sh did not say that port $default_port is taken and which one it uses"
grep -qx "SORIVAN_DEMO_PORT:STRING=$club_port" "$clone/build/CMakeCache.txt" ||
  fail "the program was not built for the club's port $club_port"
[ "$(cat "/proc/$club_pid/comm" 2>/dev/null)" = democlub ] || fail "process $club_pid, which run.sh named, is no demo club"
wait_for_window
echo "first run: the window is up $(($(date +%s) - started)) s after the start, on display $display"
curl -sf -o /dev/null "http://127.0.0.1:$club_port/" || fail "the club does not answer on port $club_port"
pids=$(started_by_run)
kill -INT -- "-$runner"
check_all_gone "$pids"
echo "first run: Ctrl+C ended all of its $(wc -w <<<"$pids") processes and left nothing behind"
# What the fresh build cost, whatever else ran on the machine: the processor time of the run.
times > "$work/times"
echo "first run: processor time, user and system: $(tail -n 1 "$work/times")"

# --- second run: the same clone, ended by the program's end ---------------------------------------------
program="" display="" auth=""
start_run
wait_for_club 600
[ "$(sed -n 's/^SORIVAN_DEMO_PORT:STRING=//p' "$clone/build/CMakeCache.txt")" = "$club_port" ] ||
  fail "the second run built for another port than the first"
wait_for_window
pids=$(started_by_run)
kill "$program"
check_all_gone "$pids"
echo "second run: ended with its program and left nothing behind"
echo "run_fresh_clone_test: passed"
