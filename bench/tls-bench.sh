#!/usr/bin/env bash
# Benchmark of the encrypted connection (not part of `make test`): a 20-line sales
# outbound saved over TLS with the server's certificate verified, against the same
# save over loopback without TLS, on the test run's server. Prints both and the ratio.
#   bench/tls-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_tls >/dev/null
# the state folder the test harness was built with
state=$build/testdb
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/login/bench_tls"
