#!/usr/bin/env bash
# Benchmark of stocktaking (not part of `make test`): applying a 10,000-line sheet against bare
# statements, generating from 100,000 stock rows, importing a 100,000-line scanner file and the
# trace of a product among 1,000,000 movements.
#   bench/stocktake-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_stocktake >/dev/null
# the state folder the test harness was built with
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/warehouse/bench_stocktake"
