#!/usr/bin/env bash
# Checks the house style, builds everything and runs every test, headless: the suite, then
# the same suite under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan; any
# finding fails), each fuzz target for 60 seconds and the kill test with 200 killed saves.
#   bash scripts/test.sh          what CI runs
#   bash scripts/test.sh --quick  the suite only
#   bash scripts/test.sh --long   fuzz targets 10 minutes each, 1,000 killed saves
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds=60
kills=200
full=1
case "${1:-}" in
  --quick) full=0 ;;
  --long) fuzz_seconds=600; kills=1000 ;;
esac
start=$SECONDS
step() { echo "== $1 ($((SECONDS - start)) s)"; }
jobs="$(nproc)"
bash scripts/deps.sh

step "house style"
# Every source in the style of .clang-format; `clang-format -i` on a file puts it right.
find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run -Werror

step "test suite"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEV_BUILD_BENCH=ON
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"

if [ "$full" = 0 ]; then
  step "all done"
  exit 0
fi

step "test suite under ASan and UBSan"
# Leak reports are off: Qt's and fontconfig's process-wide caches would be reported at
# every exit. The build runs the test programs too, to list their tests.
export ASAN_OPTIONS="detect_leaks=0" UBSAN_OPTIONS="print_stacktrace=1"
# -O1, as the sanitizers recommend: it keeps their reports exact and the build short.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEV_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG"
cmake --build build-asan -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 600
unset ASAN_OPTIONS UBSAN_OPTIONS

step "fuzz targets, $fuzz_seconds s each"
bash scripts/fuzz.sh "$fuzz_seconds"

step "kill test, $kills kills"
ZEV_KILLS="$kills" QT_QPA_PLATFORM=offscreen build/bin/test_reliability --gtest_filter='KillTest.*'

step "all done"
