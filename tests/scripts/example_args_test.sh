#!/usr/bin/env bash
# The example client's answer to its arguments, before it starts anything: --help prints the
# usage on stdout and succeeds; a bad argument prints it on stderr and exits with 2.
#   tests/scripts/example_args_test.sh EXAMPLE_CLIENT
set -uo pipefail
example=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
# Each case: the arguments, the exit status, and the stream that carries the usage.
cases=(
  '--help|0|stdout'
  '--port 1 --help|0|stdout'
  '--bogus|2|stderr'
  '--port|2|stderr'
  '--port 0|2|stderr'
  '--timeout x|2|stderr'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r args status stream <<<"$entry"
  read -ra argv <<<"$args"
  timeout 30 "$example" "${argv[@]}" >"$work/stdout" 2>"$work/stderr"
  got=$?
  other=stderr; [[ $stream == stderr ]] && other=stdout
  if ((got != status)); then
    echo "FAIL: '$args' exits with $got, not $status"; failed=1
  elif ! grep -q '^usage: example_client' "$work/$stream"; then
    echo "FAIL: '$args' prints no usage on $stream"; failed=1
  elif [[ -s $work/$other ]]; then
    echo "FAIL: '$args' writes to $other:"; cat "$work/$other"; failed=1
  fi
done
if ((failed)); then exit 1; fi
echo "example arguments: ${#cases[@]} cases answered as they should"
