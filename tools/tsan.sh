#!/usr/bin/env bash
# The music thread under ThreadSanitizer: the test suite built with -fsanitize=thread into
# build-tsan (no fuzz targets, no benchmarks, no sample data), running the audio tests,
# which start, feed and stop the music thread while the main thread rewinds tracks, loads
# effects and sets volumes. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTAVIN_SANITIZE=thread \
  -DTAVIN_FUZZ=OFF -DTAVIN_BUILD_BENCHMARKS=OFF -DTAVIN_BUILD_DATA=OFF >/dev/null
cmake --build build-tsan --target tavin_tests
# The audio test suites (each gtest fixture of tests/audio).
filter='^(AudioWithoutDevice|EffectTest|LoopPointsFile|MusicStreamTest|RiffReader|SoundLoadingTest|SourceVoiceTest)\.'
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tools/tsan-suppressions.txt"
(cd build-tsan && ctest --output-on-failure -j "$(nproc)" --timeout 600 -R "$filter")
