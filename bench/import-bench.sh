#!/usr/bin/env bash
# Benchmark of the Excel import of archives (not part of `make test`): a
# 10,000-row goods sheet as .xls and .xlsx into 100 and 100,000 products;
# prints read and import medians and the ratio of the two account sets.
#   bench/import-bench.sh [build folder, default build]
# Needs Debian's python3-xlwt for the .xls (scripts/install-deps.sh installs it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_import >/dev/null
work=$(mktemp -d)
state=$build/testdb
/usr/bin/python3 "$root/tests/archives/make_xls_fixtures.py" --goods 10000 "$work/goods.xls"
"$root/tests/support/pgcluster.sh" start "$state" "$root/db" >/dev/null
trap '"$root/tests/support/pgcluster.sh" stop "$state"; rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/archives/bench_import" "$work/goods.xls"
