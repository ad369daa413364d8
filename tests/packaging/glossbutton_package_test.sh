#!/usr/bin/env bash
# glossbutton_package_test.sh <build dir> <consumer project>
# Installs GlossButton for other programs (`cmake --install` of the components glossbutton, the
# library, and glossbutton_dev, what building against it needs) into a scratch prefix and checks what
# they lay out: the shared library exporting the button alone, and beside it nothing else; the one
# public header, the `.so` link, the CMake package and the designer plugin. Then configures the consumer
# project against that prefix with find_package(GlossButton), builds it and runs it offscreen at device
# pixel ratios 1 and 2.
# Everything lives in one scratch folder, removed at the end.
set -euo pipefail

build=$1
consumer=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/glossbutton-package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "glossbutton_package_test: $*" >&2
  exit 1
}

prefix=$work/prefix
installed() { (cd "$prefix" && find . \( -type f -o -type l \) | sed 's#^\./##' | sort); }
cmake --install "$build" --prefix "$prefix" --component glossbutton > "$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
# The library's component: the library with its SONAME link, and its package's documents.
others=$(installed | grep -vE '^lib/[^/]+/libglossbutton\.so\.1(\.[0-9.]+)?$|^share/doc/libglossbutton1/' || true)
[ -z "$others" ] || fail "the library's component installs more than the library: $others"
cmake --install "$build" --prefix "$prefix" --component glossbutton_dev >> "$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
installed > "$work/files"
echo "installed:"
sed 's/^/  /' "$work/files"

[ "$(grep -c '^include/' "$work/files")" = 1 ] && grep -qx 'include/glossbutton/gloss_button.h' "$work/files" ||
  fail "include/ should hold the public header alone"
library=$(grep -E '^lib/[^/]+/libglossbutton\.so\.1\.[0-9.]+$' "$work/files") || fail "no versioned libglossbutton.so.1.x in the multiarch folder"
libdir=$(dirname "$library")
for link in libglossbutton.so libglossbutton.so.1; do
  [ -L "$prefix/$libdir/$link" ] || fail "$libdir/$link is missing"
done
[ "$(objdump -p "$prefix/$library" | awk '/SONAME/ {print $2}')" = libglossbutton.so.1 ] || fail "wrong SONAME"
for file in GlossButtonConfig.cmake GlossButtonConfigVersion.cmake GlossButtonTargets.cmake; do
  grep -qx "$libdir/cmake/GlossButton/$file" "$work/files" || fail "the CMake package lacks $file"
done
grep -qE '/qt6/plugins/designer/libglossbuttonplugin\.so$' "$work/files" || fail "no designer plugin in Qt's plugin folder"

# The library shows the button and nothing of its insides (the platform stand-ins, the private class).
others=$(nm -D --defined-only "$prefix/$library" | c++filt | awk '{$1=$2=""; print}' |
  grep -vE '^ *(controls::GlossButton::|(vtable|typeinfo|typeinfo name) for controls::GlossButton$|controls::design::)' || true)
[ -z "$others" ] || fail "the library exports more than the button: $others"

# Someone else's program: find_package(GlossButton) and one target to link.
cmake -S "$consumer" -B "$work/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
  > "$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "the consumer does not configure"; }
cmake --build "$work/consumer" > "$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the consumer does not build"; }
# On an ordinary screen and on one with two device pixels to each pixel.
for scale in 1 2; do
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$work/consumer/consumer" || fail "the consumer failed at scale $scale"
done
echo "glossbutton_package_test: installed, found, built against and run"
