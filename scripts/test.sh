#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test; then builds the tests that need
# no browser with AddressSanitizer and UndefinedBehaviorSanitizer and runs them too, and last the
# browser tests of lifetimes with the sanitizers as well.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORIVAN_SITE=demo
(cd build && ctest --output-on-failure --timeout 600 -j "$(nproc)")

scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSORIVAN_SANITIZE=ON -DSORIVAN_WITH_BROWSER=OFF \
  -DSORIVAN_BUILD_BENCH=OFF
(cd build-sanitize && ctest --output-on-failure --timeout 600 -j "$(nproc)")

# The tests of what outlives what in the browser panes (a window closed while pages and scripts are
# under way), with AddressSanitizer and the browser.
scripts/build.sh build-sanitize-browser -DCMAKE_BUILD_TYPE=Debug -DSORIVAN_SANITIZE=ON -DSORIVAN_BUILD_BENCH=OFF \
  -- sanitize_browser_tests
(cd build-sanitize-browser && ctest --output-on-failure --timeout 900 -j "$(nproc)" -L sanitize-browser)

echo "test: every test passed"
