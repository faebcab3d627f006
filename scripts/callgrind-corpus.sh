#!/usr/bin/env bash
# Counts the instructions of one pass over the benchmark corpus with callgrind
# and prints them per line.
set -euo pipefail
program=${1:?usage: callgrind-corpus.sh PATH/TO/corpus_pass}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
lines=$(valgrind --tool=callgrind --collect-atstart=no --instr-atstart=no \
        --callgrind-out-file="$out/callgrind.out" "$program" 2>"$out/log")
total=$(awk '/^totals:/ {print $2}' "$out/callgrind.out")
echo "callgrind: $total instructions for one pass over $lines corpus lines:" \
     "$((total / lines)) instructions per line (reference: at most 4000)"
