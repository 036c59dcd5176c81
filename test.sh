#!/usr/bin/env bash
# Sets everything up, then runs every test headless: the test suite, the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer, the music-thread tests under
# ThreadSanitizer, and a bounded run of every file-reader fuzzer.
# TAVIN_QUICK=1 runs the first stage only.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)

echo "== build and test suite"
tools/setup.sh
(cd build && ctest --output-on-failure -j "$jobs" --timeout 600)
# The same tests once more in one process, so that no test relies on running alone. It runs
# by itself after ctest (never beside its processes) over the whole binary: headless runs draw
# only the frames they read back, so the whole binary takes well under a minute.
(cd build && SDL_VIDEODRIVER=offscreen TAVIN_MESSAGEBOX=stderr ALSOFT_DRIVERS=null \
  tests/tavin_tests --gtest_brief=1)
if [ "${TAVIN_QUICK:-0}" = "1" ]; then echo "== passed in ${SECONDS} s"; exit 0; fi

echo "== sanitizer build (clang, ASan + UBSan, fuzz targets), at ${SECONDS} s"
tools/gather_fuzz_seeds.sh build/game build/fuzz-seeds
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVIN_SANITIZE=address,undefined -DTAVIN_FUZZ=ON -DTAVIN_BUILD_BENCHMARKS=OFF \
  -DTAVIN_SEED_DIR="$PWD/build/fuzz-seeds" -DTAVIN_FUZZ_SECONDS="${TAVIN_FUZZ_SECONDS:-20}" >/dev/null
cmake --build build-san
# The GL driver leaks at exit and is unloaded before the report, so leaks are checked
# in the fuzz targets (no GPU) and memory errors everywhere.
# A 64 MB quarantine (of 256) keeps a test process's resident memory within about 450 MB
# while a freed block is still caught for the next 64 MB of frees.
(cd build-san && ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=64 ctest --output-on-failure -j "$jobs" --timeout 900 -E '^fuzz_')
echo "== fuzzers, at ${SECONDS} s"
(cd build-san && ctest --output-on-failure -j "$jobs" -R '^fuzz_' -V | grep -E '^[0-9]+: fuzz |tests passed|FAILED|Failed')

if [ -x tools/tsan.sh ]; then
  echo "== ThreadSanitizer, at ${SECONDS} s"
  tools/tsan.sh
fi
echo "== all passed in ${SECONDS} s"
