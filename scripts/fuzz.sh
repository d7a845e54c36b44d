#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/, writes the seed corpus (fuzz/corpus/) from
# the wire forms, runs every target at once for N seconds (default 60), then replays each
# target's corpus. Fails on a crash, a leak, an oracle failure, a hang or an allocation over the
# limit, in the run or the replay. Prints each target's executions and coverage.
#
#   bash scripts/fuzz.sh [seconds] [target ...]     # targets: frame compound values ...
#
# Installs clang and its fuzzer runtime when they are missing (as root, on Debian 12).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[[ $# -gt 0 ]] && shift
all_targets=(frame compound values transfer records text opening sqlite table fields cursor sql pictures server
             links)
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=("${all_targets[@]}")

missing=()
command -v clang++ >/dev/null || missing+=(clang)
dpkg -s libclang-rt-14-dev >/dev/null 2>&1 || missing+=(libclang-rt-14-dev)
if [[ ${#missing[@]} -gt 0 ]]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DOSTRANA_FUZZ=ON -DOSTRANA_TESTS=OFF \
  -DOSTRANA_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j8 --target fuzz_seed_writer "${targets[@]/#/fuzz_}"
build-fuzz/fuzz/fuzz_seed_writer fuzz/corpus

# Every limit the issue sets, and a bound on one input (the loopback peer bounds its waits by
# 10 seconds).
limits=(-rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=30)

runs=build-fuzz/runs
rm -rf "$runs"
for t in "${targets[@]}"; do
  mkdir -p "$runs/$t/corpus"
  (
    set +e
    build-fuzz/fuzz/fuzz_$t "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$runs/$t/" "$runs/$t/corpus" "fuzz/corpus/$t" >"$runs/$t/run.log" 2>&1
    echo $? >"$runs/$t/run.rc"
  ) &
done
wait

# The replay: every kept seed once, each in a process of its own.
for t in "${targets[@]}"; do
  set +e
  build-fuzz/fuzz/fuzz_$t "${limits[@]}" fuzz/corpus/$t/* >"$runs/$t/replay.log" 2>&1
  echo $? >"$runs/$t/replay.rc"
  set -e
done

failed=0
printf '\n%-10s %-8s %-8s %12s %8s %8s\n' target run replay executions cov ft
for t in "${targets[@]}"; do
  run_rc=$(cat "$runs/$t/run.rc")
  replay_rc=$(cat "$runs/$t/replay.rc")
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$runs/$t/run.log" | tail -1)
  last=$(grep -E '^#[0-9]+.*cov: ' "$runs/$t/run.log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  run_result=ok; replay_result=ok
  [[ $run_rc != 0 ]] && run_result=FAILED && failed=1
  [[ $replay_rc != 0 ]] && replay_result=FAILED && failed=1
  printf '%-10s %-8s %-8s %12s %8s %8s\n' "$t" "$run_result" "$replay_result" "${execs:-?}" "${cov:-?}" "${ft:-?}"
done
if [[ $failed != 0 ]]; then
  echo
  for t in "${targets[@]}"; do
    for phase in run replay; do
      if [[ $(cat "$runs/$t/$phase.rc") != 0 ]]; then
        echo "== $t: $phase failed ($runs/$t/$phase.log) =="
        grep -E 'oracle failed|ERROR: |SUMMARY: |^    #[0-9] |Running: |artifact_prefix|Test unit written' "$runs/$t/$phase.log" | head -30
      fi
    done
  done
  exit 1
fi
