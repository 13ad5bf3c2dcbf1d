#!/usr/bin/env bash
# Benchmark of the income and expense vouchers, bank transfers and partner loans (not part of
# `make test`): save, change and delete of each, the loan list's 所有未结算 and 查询; a small set
# against 2,000,000 journal rows, 100,000 partners and 100,000 loans.
#   bench/money-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_moneybills >/dev/null
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/finance/bench_moneybills"
