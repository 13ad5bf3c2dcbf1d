#!/usr/bin/env bash
# Benchmark of the service windows (not part of `make test`): the views and searches of the
# repair jobs (100,000 jobs, 300,000 parts, and a 20-part save), the defective-part cases and the
# outsourcing jobs (100,000 each) against their bare statements.
#   bench/services-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
# another benchmark of the service windows may be named (bench/customercare-bench.sh)
bench=${KORVANE_SERVICES_BENCH:-bench_services}
cmake --build "$build" --target "$bench" >/dev/null
# the state folder the test harness was built with
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/services/$bench"
