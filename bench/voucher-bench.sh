#!/usr/bin/env bash
# Benchmark of the payment voucher (not part of `make test`): the partner list, loading a
# partner's 1,000 open documents, saving and deleting a 200-line voucher; a small set against
# 100,000 partners and 1,000,000 settlement rows (100,000 open).
#   bench/voucher-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_vouchers >/dev/null
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/finance/bench_vouchers"
