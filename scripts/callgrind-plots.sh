#!/usr/bin/env bash
# Counts the instructions of an entry in each tool window that has a plot,
# with callgrind: the entry alone and the entry with the plot open (curves
# computed and the plot window painted), and prints their difference, the
# plot's update, beside its limit.
set -euo pipefail
program=${1:?usage: callgrind-plots.sh PATH/TO/plot_bench}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
entries=$(valgrind --tool=callgrind --collect-atstart=no --instr-atstart=no \
          --callgrind-out-file="$out/callgrind.out.%p" "$program" 2>"$out/log") ||
  { cat "$out/log" >&2; exit 1; }
# Each dump file names its part ("entry NAME" or "plot NAME") and its total.
for file in "$out"/callgrind.out.*; do
  awk '/^desc: Trigger: Client Request: / {sub(/^desc: Trigger: Client Request: /, ""); part=$0}
       /^(totals|summary):/ {total=$2}
       END {if (part != "") print part, total}' "$file"
done | awk -v n="$entries" '
  {kind=$1; name=$2; count[kind, name]=$3; names[name]=1}
  END {
    printf "%-14s %20s %26s %22s  %s\n", "plot", "entry alone", "entry with the plot open", "plot update", "limit"
    for (name in names) {
      entry = count["entry", name] / n; plot = count["plot", name] / n
      printf "%-14s %20.0f %26.0f %22.0f  30000000 instructions\n", name, entry, plot, plot - entry
    }
  }'
