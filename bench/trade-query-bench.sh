#!/usr/bin/env bash
# Benchmark of 采购查询, 销售查询 and 进销商品查询 (not part of `make test`): on
# 1,000,000 purchase and 1,000,000 sales lines, the opening and 查询 of each
# window against the same SQL fetched bare; prints the medians and ratios.
#   bench/trade-query-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_tradequeries >/dev/null
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/trade/bench_tradequeries"
