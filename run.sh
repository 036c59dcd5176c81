#!/usr/bin/env bash
# Sets everything up (Debian packages, build, sample data) and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
BUILD_TESTS=OFF tools/setup.sh
cd build/game
exec ./tavin "$@"
