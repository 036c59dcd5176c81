#!/usr/bin/env bash
# Sets everything up, then runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 600
