#!/usr/bin/env bash
# Benchmark of the finance inquiries (not part of `make test`): the opening and a partner-name
# (account, number) query of 来往借贷, 往来对账, 现金流水 and 业务审核 filled into the grid, against
# the same SQL fetched bare, and a batch audit of 10,000 documents; on 1,000,000 settlement rows
# (100,000 open), 2,000,000 reconciliation and journal rows and 1,000,000 audit rows.
#   bench/inquiry-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_inquiries >/dev/null
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/finance/bench_inquiries"
