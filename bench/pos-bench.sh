#!/usr/bin/env bash
# Benchmark of the POS counter (not part of `make test`): 1,000 bar-code scans from
# the Enter key to the line shown, on 100 and on 100,000 products, and settling a
# 20-line sale in cash.
#   bench/pos-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_pos >/dev/null
# the state folder the test harness was built with
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/trade/bench_pos"
