#!/usr/bin/env bash
# Runs a build command with its whole output in a log, showing only a few lines: each
# quarter of the build reached while it compiles, and the errors when it fails.
#   scripts/quiet-build.sh <log> <command...>
set -euo pipefail
log=$1; shift
mkdir -p "$(dirname "$log")"
echo "building (full output in $log)"
set +e
# progress lines: "[ 42%] ..." of make, "[12/345] ..." of ninja; shown once something
# is compiled or linked, so a build with nothing left to do shows none
"$@" 2>&1 | tee "$log" | awk '
  /^\[ *[0-9]+%\]/ { p = substr($0, 2) + 0 }
  /^\[[0-9]+\/[0-9]+\]/ { split(substr($0, 2), a, /[\/\]]/); p = int(100 * a[1] / a[2]) }
  / (Building|Linking) / { work = 1 }
  work && p >= mark + 25 { mark = p - p % 25; printf "  %d%%\n", mark; fflush() }
  END { if (!work) print "  up to date" }'
rc=${PIPESTATUS[0]}
set -e
if [ "$rc" -ne 0 ]; then
  echo "the build failed:" >&2
  grep -E -A3 'error|Error' "$log" | head -40 >&2 || tail -20 "$log" >&2
  exit "$rc"
fi
