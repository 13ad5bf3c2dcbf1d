#!/usr/bin/env bash
# Benchmark of transfers and assembly (not part of `make test`): opening and searching
# the transfer form with 100 and 100,000 transfers; saving and deleting 200-line documents
# against bare statements of the same rows.
#   bench/warehouse-move-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_movebills >/dev/null
# the state folder the test harness was built with
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/warehouse/bench_movebills"
