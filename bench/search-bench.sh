#!/usr/bin/env bash
# Benchmark of the product searches (not part of `make test`): the selection
# dialog's search per keystroke and the product browser's search, on account
# sets of 1,000 and 100,000 products; prints the medians and their ratio.
#   bench/search-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_search >/dev/null
# the state folder the test harness was built with
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/archives/bench_search"
