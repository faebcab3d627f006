#!/usr/bin/env bash
# Runs every fuzz job for the given number of seconds; fails when one finds a crash.
set -uo pipefail
build=$(realpath "${1:?usage: run-fuzzers.sh BUILD-DIR SECONDS}")
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build/artifacts"
status=0

run() { # name binary seeds extra-flags...
  local name=$1 binary=$2 seeds=$3; shift 3
  local corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  echo "== $name: ${seconds}s"
  if ! "$build/fuzz/$binary" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$build/artifacts/$name-" "$@" "$corpus" "$seeds" 2>"$build/$name.log"; then
    status=1
    echo "   FOUND A FAILURE: see $build/$name.log and $build/artifacts/"
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/$name.log" | sed 's/^/   /'
}

run evaluate fuzz_evaluate "$root/fuzz/seeds/evaluate" -dict="$root/fuzz/engine.dict"
# The default length control never grows inputs deep enough to exhaust a stack.
run evaluate-deep fuzz_evaluate "$root/fuzz/seeds/evaluate" -dict="$root/fuzz/engine.dict" \
    -len_control=0 -max_len=200000
run listfiles fuzz_listfiles "$root/fuzz/seeds/listfiles" -dict="$root/fuzz/engine.dict"
exit $status
