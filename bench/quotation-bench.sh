#!/usr/bin/env bash
# Benchmark of the assembly quotations (not part of `make test`): on 100,000 quotations with
# 1,000,000 lines, opening the window, a name search and turning a 50-line quotation into a
# sale, each against its bare statements.
#   bench/quotation-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_quotations >/dev/null
# the state folder the test harness was built with
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/services/bench_quotations"
