#!/usr/bin/env bash
# Installs what is missing, builds the example client and runs it. With no arguments it talks
# to the bundled test peer on loopback; any arguments are handed to the example unchanged
# (scripts/example.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh
cmake -S . -B build -DOSTRANA_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)" --target example_client
exec build/example_client "$@"
