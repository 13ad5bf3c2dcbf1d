#!/usr/bin/env bash
# Benchmark of the repair jobs (not part of `make test`): the views and searches of the
# job window on 100,000 jobs and 300,000 parts against their bare statements, and a 20-part save.
#   bench/services-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_services >/dev/null
# the state folder the test harness was built with
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/services/bench_services"
