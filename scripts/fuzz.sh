#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan and UBSan) in build-fuzz and runs each for the
# given number of seconds (default 60), all at once, seeded with copies of the project's
# fixtures and of ../shared/corpus. Prints the executions of each target; exits non-zero
# when one found something (the input is kept in build-fuzz/artifacts/<target>/).
# The mission target also checks that an unedited mission builds to its own lines and to a
# fixed point (ZEV_FUZZ_ROUNDTRIP=0 leaves that out).
#   bash scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build-fuzz
targets=(fuzz_mission fuzz_briefing fuzz_tables)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZEV_BUILD_FUZZ=ON -DZEV_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

# Seeds: copies, so nothing the fuzzer does can touch the originals. Inputs are cut at
# 32 KB: every construct of a mission fits, and big inputs would slow the runs down.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{fuzz_mission,fuzz_briefing,fuzz_tables}
shared=../shared/corpus
n=0
while IFS= read -r -d '' f; do
  cp "$f" "$seeds/fuzz_mission/$((n++)).mis"
done < <(find tests/fixtures "$shared" -iname '*.mis' -type f -print0 2>/dev/null)
while IFS= read -r -d '' f; do
  cp "$f" "$seeds/fuzz_briefing/$((n++)).properties"
done < <(find tests/fixtures "$shared" -iname '*.properties' -type f -print0 2>/dev/null)
# A table seed is the table's number (its order in fuzz_tables.cpp) followed by its file.
tables=(ZEV_Aircraft.txt ZEV_Weapons.txt ZEV_Squadron.txt ZEV_Countries.txt ZEV_Maps.txt ZEV_DF.txt
  ZEV_Stationary.txt)
for i in "${!tables[@]}"; do
  while IFS= read -r -d '' f; do
    { printf "\\x$(printf %02x "$i")"; cat "$f"; } > "$seeds/fuzz_tables/$((n++)).txt"
  done < <(find data tests/fixtures -name "${tables[$i]}" -type f -print0)
done

export ZEV_FUZZ_ROUNDTRIP="${ZEV_FUZZ_ROUNDTRIP:-1}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
  "$build/bin/$t" "$build/corpus/$t" "$seeds/$t" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=4096 -max_len=32768 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t/" > "$build/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "$t: $runs executions in ${seconds} s, nothing found"
  else
    failed=1
    echo "$t: FOUND A FAULT (log $build/$t.log, input in $build/artifacts/$t/)"
    grep -E 'ERROR|runtime error|property failed|SUMMARY' "$build/$t.log" | head -20 || true
  fi
done
exit "$failed"
