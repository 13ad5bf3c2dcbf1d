#!/usr/bin/env bash
# Benchmark of the document road (not part of `make test`): opening the sales outbound
# and saving a 50-line document, empty set against 100,000 documents, and against bare inserts.
#   bench/document-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_document >/dev/null
# the state folder the test harness was built with
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/trade/bench_document"
