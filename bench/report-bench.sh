#!/usr/bin/env bash
# Benchmark of the reports (not part of `make test`): on an account set of
# 100,000 products and 1,000,000 sales lines, 查询 of the sold goods line
# report over 100,000 lines, of the sold goods summary over all lines, of the
# movement report over one month of 1,000,000 ledger rows and of the open
# receivables (100,000), against the same SQL fetched bare; prints the
# medians, their ratio and the window's resident memory.
#   bench/report-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_reports >/dev/null
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/reports/bench_reports"
