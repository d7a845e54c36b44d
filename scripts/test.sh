#!/usr/bin/env bash
# Installs what the build needs when it is missing, configures, builds and runs every test.
#   scripts/test.sh               the normal build, in build/
#   scripts/test.sh --sanitize    AddressSanitizer + UndefinedBehaviorSanitizer, in build-asan/
#   scripts/test.sh --thread      ThreadSanitizer over the threaded runtime's tests, in build-tsan/
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
cmake_args=(-DOSTRANA_BENCH=ON)
if [[ "${1:-}" == "--sanitize" ]]; then
  build_dir=build-asan
  cmake_args=(-DOSTRANA_SANITIZE=ON -DOSTRANA_BENCH=OFF)
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
fi

bash scripts/install-packages.sh

# ThreadSanitizer: only the test folders whose code runs threads (connection, proxies,
# notifications, sockets, the SQLite statements that build cursors with the lock released,
# tables and databases looked up from several threads, cursors and their owners),
# each executable split in shards that run side by side. Every race is reported, and any one
# fails the run.
if [[ "${1:-}" == "--thread" ]]; then
  tsan_targets=(runtime_connection_tests runtime_remote_tests runtime_notify_tests runtime_net_tests
                sqlite_tests schema_tests sql_tests)
  tsan_shards=4
  export TSAN_OPTIONS="halt_on_error=0:exitcode=66:second_deadlock_stack=1:history_size=4"
  cmake -S . -B build-tsan -DOSTRANA_TSAN=ON -DOSTRANA_BENCH=OFF
  cmake --build build-tsan -j "$(nproc)" --target "${tsan_targets[@]}"
  mkdir -p build-tsan/tsan-logs
  pids=()
  for target in "${tsan_targets[@]}"; do
    for ((shard = 0; shard < tsan_shards; shard++)); do
      (cd build-tsan/tests && GTEST_TOTAL_SHARDS=$tsan_shards GTEST_SHARD_INDEX=$shard \
        timeout 900 "./$target" >"../tsan-logs/$target.$shard.log" 2>&1) &
      pids+=("$!:$target.$shard")
    done
  done
  failed=0
  for entry in "${pids[@]}"; do
    if ! wait "${entry%%:*}"; then
      echo "== ${entry#*:} failed: build-tsan/tsan-logs/${entry#*:}.log =="
      cat "build-tsan/tsan-logs/${entry#*:}.log"
      failed=1
    fi
  done
  if ((failed == 0)); then
    tests=$(cat build-tsan/tsan-logs/*.log | sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' |
            awk '{n += $1} END {print n + 0}')
    echo "test.sh --thread: $tests tests in ${#pids[@]} shards passed under ThreadSanitizer, no race"
  fi
  exit "$failed"
fi

jobs=$(nproc)
cmake -S . -B "$build_dir" "${cmake_args[@]}"
cmake --build "$build_dir" -j "$jobs"

# The discovery daemon test's own DNS-SD daemon, in a network namespace that only has loopback
# (needs root); stopped on exit. When it cannot start, that test skips with the reason.
dnssd_skip=""
if [[ -z ${OSTRANA_DNSSD_NETNS:-} ]]; then
  trap 'bash scripts/dnssd-namespace.sh stop' EXIT
  if dnssd_env=$(bash scripts/dnssd-namespace.sh start 2>"$build_dir/dnssd.log"); then
    eval "$dnssd_env"
  else
    why=$(sed -n '1{s/^dnssd-namespace: //;p}' "$build_dir/dnssd.log")
    dnssd_skip="scripts/dnssd-namespace.sh could not start it: ${why:-see $build_dir/dnssd.log}"
    export OSTRANA_DNSSD_UNAVAILABLE=$dnssd_skip
  fi
fi

ctest --test-dir "$build_dir" -j "$jobs" --output-on-failure --timeout 300
if [[ -n $dnssd_skip ]]; then echo "test.sh: DiscoveryDaemon skipped: $dnssd_skip"; fi
