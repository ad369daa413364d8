#!/usr/bin/env bash
# package_test.sh <build dir> <democlub> <demo port>
# Builds the Debian package with CPack and installs it into a scratch root as dpkg does (its files,
# then its postinst with $DPKG_ROOT), starts the installed program offscreen against democlub with
# no registration but the package's system-wide one, and checks that the banner was created from
# that library and that start-up printed nothing. Then removes it (prerm, files, postrm) and checks
# that no registration and no registry folder is left. Everything lives in one scratch folder.
set -euo pipefail

build=$1
democlub=$2
port=$3

for tool in cpack dpkg-deb dpkg-shlibdeps file; do
  if ! command -v "$tool" >/dev/null; then
    echo "package_test: $tool is missing (scripts/setup.sh installs it); skipped"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/sorivan-package-test.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "package_test: $*" >&2
  exit 1
}

# --- the package ---------------------------------------------------------------------------------
(cd "$build" && cpack -G DEB -B "$work/out") > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/sorivan_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no sorivan_*.deb: $(ls "$work/out")"
deb=${debs[0]}
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6webenginecore6 libqt6widgets6 libcurl4 libqt6webenginecore6-bin qt6-qpa-plugins; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done
# Every dependency is a package that exists here: the list came from real libraries.
IFS=',' read -ra entries <<<"$depends"
for entry in "${entries[@]}"; do
  name=$(sed -E 's/^ *([^ |]+).*/\1/' <<<"$entry")
  dpkg-query -W "$name" >/dev/null 2>&1 || fail "the dependency $name is not a package installed here"
done

dpkg-deb -c "$deb" | awk '{print $6}' > "$work/contents"
for file in ./usr/bin/sorivan ./usr/bin/regcomponent ./usr/lib/sorivan/libtavoline.so \
            ./usr/share/applications/sorivan.desktop ./usr/share/icons/hicolor/16x16/apps/sorivan.png \
            ./usr/share/icons/hicolor/48x48/apps/sorivan.png ./usr/share/icons/hicolor/256x256/apps/sorivan.png \
            ./usr/share/doc/sorivan/README.md ./usr/include/glossbutton/gloss_button.h ./usr/lib/libglossbutton.so.1 \
            ./usr/lib/cmake/GlossButton/GlossButtonConfig.cmake \
            ./usr/lib/x86_64-linux-gnu/qt6/plugins/designer/libglossbuttonplugin.so; do
  grep -qx "$file" "$work/contents" || fail "the package lacks $file"
done
if grep -q "components.ini" "$work/contents"; then
  fail "the package ships a registry file; registrations belong to its scripts"
fi

# --- installed into a scratch root, as dpkg does it --------------------------------------------
root=$work/root
mkdir -p "$root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -e "$deb" "$work/control"
DPKG_ROOT=$root "$work/control/postinst" configure
registry=$root/usr/share/sorivan/components.ini
grep -q "InprocServer32=$root/usr/lib/sorivan/libtavoline.so" "$registry" ||
  fail "postinst did not register the library system-wide: $(cat "$registry" 2>/dev/null)"

# --- the installed program against democlub -----------------------------------------------------
"$democlub" --port "$port" > "$work/democlub.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  grep -q "listening" "$work/democlub.log" && break
  kill -0 "${pids[0]}" 2>/dev/null || fail "democlub could not listen on the demo port $port: $(cat "$work/democlub.log")"
  sleep 0.1
done

# A user of their own, without a registration; no system data folder but the installation's.
home=$work/home
mkdir -p "$home/data" "$home/config" "$home/cache" "$home/runtime" "$work/no-system-data"
chmod 700 "$home/runtime"
env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" XDG_DATA_DIRS="$work/no-system-data" \
  QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 NO_PROXY=127.0.0.1 \
  "$root/usr/bin/sorivan" > "$work/stdout" 2> "$work/stderr" &
program=$!
pids=("$program" "${pids[@]}")

library=$root/usr/lib/sorivan/libtavoline.so
created=no
for _ in $(seq 1 600); do
  kill -0 "$program" 2>/dev/null || fail "the program ended early: $(cat "$work/stderr")"
  if grep -q "$library" "/proc/$program/maps" 2>/dev/null; then
    created=yes
    break
  fi
  sleep 0.1
done
[ "$created" = yes ] || fail "the program did not load the banner library: $(cat "$work/stderr")"
# The window is up once the engine is: give it the time a start-up takes, then it must still run.
sleep 5
kill -0 "$program" 2>/dev/null || fail "the program ended after loading the banner: $(cat "$work/stderr")"
if [ -s "$work/stderr" ] || [ -s "$work/stdout" ]; then
  fail "start-up printed something:
$(cat "$work/stdout" "$work/stderr")"
fi
kill "$program"
wait "$program" 2>/dev/null || true

# --- removed again -------------------------------------------------------------------------------
DPKG_ROOT=$root "$work/control/prerm" remove
[ ! -e "$registry" ] || fail "prerm left the registration: $(cat "$registry")"
tac "$work/contents" | while read -r entry; do
  path=$root/${entry#./}
  if [ -d "$path" ] && [ ! -L "$path" ]; then rmdir "$path" 2>/dev/null || true; else rm -f "$path"; fi
done
DPKG_ROOT=$root "$work/control/postrm" remove
[ ! -e "$root/usr/share/sorivan" ] || fail "removal left $(find "$root/usr/share/sorivan")"
echo "package_test: installed, ran with the system-wide banner registration and removed cleanly"
