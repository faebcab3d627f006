#!/usr/bin/env bash
# Instructions from exec to the first paint of the main window, beside the
# bare Qt floor with as many windows (qt_floor --hidden 12 --children 30),
# measured in the same run with the start-up kit (PERF_KIT, by default
# ../shared/perf next to this checkout). Quorbel starts in an empty working
# directory with private settings that already hold this release, so that no
# first-start window opens.
set -euo pipefail
program=$(realpath "${1:?usage: startup-bench.sh PATH/TO/quorbel [RUNS]}")
runs=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
kit=$(realpath "${PERF_KIT:-$root/../shared/perf}" 2>/dev/null || true)
if [ ! -x "$kit/startup_instr.sh" ]; then
  echo "start-up: skipped, no start-up kit at ${PERF_KIT:-$root/../shared/perf} (set PERF_KIT)"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
floor=$(bash "$kit/build_qt_floor.sh" "$work/bin" | tail -1)
version=$(sed -n 's/.*VersionText = "\(.*\)";/\1/p' "$root/src/engine/Version.h")
mkdir -p "$work/cwd" "$work/config/Quorbel"
# Quoted: QSettings reads an unquoted value with a comma as a list, which
# counts as another release and opens the first-start window.
printf '[Software]\nQuorbel\\Version="%s"\n' "$version" > "$work/config/Quorbel/Quorbel.ini"

ours=$(cd "$work/cwd" && XDG_CONFIG_HOME="$work/config" bash "$kit/startup_instr.sh" -n "$runs" -l quorbel '^Quorbel$' "$program")
theirs=$(bash "$kit/startup_instr.sh" -n "$runs" -l qt_floor '^QtFloor$' "$floor" --hidden 12 --children 30)
echo "$ours"
echo "$theirs"
best() { awk '{for (i = 1; i <= NF; i++) if ($i ~ /^ir_first_paint=/) {split($i, a, "="); if (a[2] > 0 && (m == "" || a[2] < m)) m = a[2]}} END {print m}'; }
q=$(echo "$ours" | best)
f=$(echo "$theirs" | best)
if [ -z "$q" ] || [ -z "$f" ]; then
  echo "start-up: a run did not reach its first paint" >&2
  exit 1
fi
awk -v q="$q" -v f="$f" 'BEGIN {
  printf "start-up: %.1f M instructions to first paint, floor %.1f M: %.3f times the floor (reference: at most 1.15)\n",
         q / 1e6, f / 1e6, q / f }'
