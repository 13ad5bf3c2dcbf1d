#!/usr/bin/env bash
# Benchmark of the grid with many rows (not part of `make test`): open, footer, sort,
# group, paint and .xlsx export for 10,000 and 100,000 rows, with their ratio.
#   bench/grid-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_grid >/dev/null
# the state folder the test harness was built with
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/grid/bench_grid"
