#!/usr/bin/env bash
# Installs what is missing, builds the example client and runs it; the install and build output
# goes to build/example-build.log, so that what is printed is the example's own lines. Without
# --host it talks to the bundled test peer (build/tests/ostrana-test-peer), started here on a
# free loopback port and stopped on exit. Every argument is handed to the example unchanged
# (scripts/example.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."

log=build/example-build.log
mkdir -p build
echo "building the example (output in $log) ..."
if ! { bash scripts/install-packages.sh &&
       cmake -S . -B build -DOSTRANA_BENCH=OFF &&
       cmake --build build -j "$(nproc)" --target example_client ostrana-test-peer; } >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "example.sh: the build failed; the whole output is in $log" >&2
  exit 1
fi

host_given=false tls=false
for arg in "$@"; do
  case $arg in
    --host) host_given=true ;;
    --tls) tls=true ;;
    --help) exec build/example_client --help ;;
  esac
done
if $host_given; then exec build/example_client "$@"; fi

peer_out=$(mktemp)
peer_args=(--port 0)
if $tls; then peer_args+=(--tls); fi
build/tests/ostrana-test-peer "${peer_args[@]}" >"$peer_out" 2>>"$log" &
peer_pid=$!
trap 'kill "$peer_pid" 2>/dev/null; wait "$peer_pid" 2>/dev/null; rm -f "$peer_out"' EXIT
port=""
for _ in $(seq 100); do  # it prints its port at once; ten seconds at most
  port=$(sed -n 's/^port //p' "$peer_out")
  [[ -n $port ]] || ! kill -0 "$peer_pid" 2>/dev/null && break
  sleep 0.1
done
if [[ -z $port ]]; then
  echo "example.sh: the test peer did not start; see $log" >&2
  exit 1
fi
if $tls; then export SSL_CERT_FILE=$(sed -n 's/^ca-file //p' "$peer_out"); fi
echo "started the bundled test peer on 127.0.0.1:$port (any user, password \"demo\")"
# The peer's host and port come last, so they win over a --port among the arguments.
build/example_client "$@" --host 127.0.0.1 --port "$port"
