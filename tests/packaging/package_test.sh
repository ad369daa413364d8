#!/usr/bin/env bash
# package_test.sh <build dir> <democlub> <demo port> <consumer project>
# Builds the Debian packages with CPack (the program, libglossbutton1 and libglossbutton-dev), checks
# them with lintian (no error, no warning) and installs all of them with dpkg into a scratch root, where
# the maintainer scripts run with $DPKG_ROOT. Starts the installed program offscreen against democlub
# with no registration but the package's system-wide one, and checks that the banner was created from
# that library and that start-up printed nothing; builds the consumer project against the installed
# button packages. Then removes the packages with dpkg and checks that nothing of them is left, the
# registration and the registry folder included. Everything lives in one scratch folder.
set -euo pipefail

build=$1
democlub=$2
port=$3
consumer=$4

for tool in cpack dpkg dpkg-deb dpkg-shlibdeps file lintian; do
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

# --- the packages --------------------------------------------------------------------------------
(cd "$build" && cpack -G DEB -B "$work/out") > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
package_file() {
  local files=("$work"/out/"$1"_*.deb)
  [ -f "${files[0]}" ] || fail "cpack made no $1_*.deb: $(ls "$work/out")"
  echo "${files[0]}"
}
deb=$(package_file sorivan)
library_deb=$(package_file libglossbutton1)
dev_deb=$(package_file libglossbutton-dev)
for package in "$deb" "$library_deb" "$dev_deb"; do
  echo "package: $(basename "$package"), $(du -k "$package" | cut -f1) KiB"
  echo "  Depends: $(dpkg-deb -f "$package" Depends)"
done

# Debian's own checks, errors and warnings alike.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" "$library_deb" "$dev_deb" > "$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian found errors or warnings"; }

# has <package> <dependency>...: its Depends names each of them.
has_dependencies() {
  local depends
  depends=$(dpkg-deb -f "$1" Depends)
  shift
  for needed in "$@"; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
  done
}
has_dependencies "$deb" libqt6webenginecore6 libqt6widgets6 libcurl4 libqt6webenginecore6-bin qt6-qpa-plugins \
  qt6-translations-l10n
has_dependencies "$library_deb" libqt6widgets6
has_dependencies "$dev_deb" "libglossbutton1 \\(= $(dpkg-deb -f "$library_deb" Version)\\)" qt6-base-dev libqt6designer6
# The program has the button built in: neither the button's library nor Qt Designer.
if grep -Eq "libglossbutton|libqt6designer" <<<"$(dpkg-deb -f "$deb" Depends)"; then
  fail "the program's package depends on the button's packages or on Qt Designer"
fi
# Every dependency is a package that exists here: the lists came from real libraries.
for package in "$deb" "$library_deb" "$dev_deb"; do
  IFS=',' read -ra entries <<<"$(dpkg-deb -f "$package" Depends)"
  for entry in "${entries[@]}"; do
    name=$(sed -E 's/^ *([^ |]+).*/\1/' <<<"$entry")
    [[ $name == libglossbutton* ]] && continue
    dpkg-query -W "$name" >/dev/null 2>&1 || fail "the dependency $name is not a package installed here"
  done
done
[ "$(dpkg-deb --ctrl-tarfile "$library_deb" | tar -xO ./triggers)" = "activate-noawait ldconfig" ] ||
  fail "libglossbutton1 does not activate the ldconfig trigger"
grep -qx "libglossbutton 1 libglossbutton1 .*" <<<"$(dpkg-deb --ctrl-tarfile "$library_deb" | tar -xO ./shlibs)" ||
  fail "libglossbutton1 has no shlibs entry for libglossbutton.so.1"

contents() { dpkg-deb -c "$1" | awk '{print $6}'; }
contains() {
  local package=$1 file
  shift
  for file in "$@"; do
    grep -qx "$file" <<<"$(contents "$package")" || fail "$(basename "$package") lacks $file"
  done
}
multiarch=./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
contains "$deb" ./usr/bin/sorivan ./usr/bin/regcomponent ./usr/lib/sorivan/libtavoline.so \
  ./usr/share/applications/sorivan.desktop ./usr/share/icons/hicolor/16x16/apps/sorivan.png \
  ./usr/share/icons/hicolor/48x48/apps/sorivan.png ./usr/share/icons/hicolor/256x256/apps/sorivan.png \
  ./usr/share/man/man1/sorivan.1.gz ./usr/share/man/man1/regcomponent.1.gz ./usr/share/doc/sorivan/README.md \
  ./usr/share/doc/sorivan/copyright ./usr/share/doc/sorivan/changelog.gz
contains "$library_deb" "$multiarch/libglossbutton.so.1.0" ./usr/share/doc/libglossbutton1/copyright
contains "$dev_deb" ./usr/include/glossbutton/gloss_button.h "$multiarch/libglossbutton.so" \
  "$multiarch/cmake/GlossButton/GlossButtonConfig.cmake" "$multiarch/qt6/plugins/designer/libglossbuttonplugin.so"
button_files="libglossbutton|/include/|/cmake/|/designer/"
if grep -Eq "$button_files" <<<"$(contents "$deb")"; then
  fail "the program's package carries the button's files for other programs: $(contents "$deb" | grep -E "$button_files")"
fi
if grep -q "components.ini" <<<"$(contents "$deb")"; then
  fail "the package ships a registry file; registrations belong to its scripts"
fi

# --- installed with dpkg into a scratch root -----------------------------------------------------
# The maintainer scripts run outside a chroot with $DPKG_ROOT set, as for any other root folder. The
# packages' dependencies are the host's: checked above.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
in_root() {
  dpkg --root="$root" --force-script-chrootless --force-depends --force-not-root --log=/dev/null "$@" \
    > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg $* failed"; }
}
in_root --install "$deb" "$library_deb" "$dev_deb"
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

# --- someone else's program, built against the installed button packages ------------------------------
cmake -S "$consumer" -B "$work/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$root/usr" \
  > "$work/consumer.log" 2>&1 || { cat "$work/consumer.log"; fail "the consumer does not configure against the packages"; }
cmake --build "$work/consumer" >> "$work/consumer.log" 2>&1 || { cat "$work/consumer.log"; fail "the consumer does not build"; }
grep -q "$root/usr/include" "$work/consumer/build.ninja" || fail "the consumer did not use the installed header"
LD_LIBRARY_PATH="$root/${multiarch#./}" QT_QPA_PLATFORM=offscreen "$work/consumer/consumer" ||
  fail "the consumer failed with the installed library"

# --- removed again -------------------------------------------------------------------------------
in_root --purge sorivan libglossbutton-dev libglossbutton1
left=$(cd "$root" && find . -mindepth 1 -not -path "./var/lib/dpkg*" -not -path ./var -not -path ./var/lib)
[ -z "$left" ] || fail "removal left files behind: $left"
echo "package_test: passed lintian, installed, ran with the system-wide banner registration, was built against and removed cleanly"
