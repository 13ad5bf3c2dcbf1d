#!/usr/bin/env bash
# Benchmark of reading files from outside (not part of `make test`): a goods
# sheet (.xlsx) and a scanner file, each at 100,000 and 1,000,000 rows, read
# in a process of its own; prints time and peak memory per 1,000 rows and the
# ratios of the large size to the small (1.0: cost grows linearly).
#   bench/fileread-bench.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target bench_fileread >/dev/null
bin=$build/tests/warehouse/bench_fileread
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for n in 100000 1000000; do
    "$bin" write-sheet $n "$work/sheet-$n.xlsx"
    "$bin" write-scan $n "$work/scan-$n.txt"
done
for kind in sheet scan; do
    small=$("$bin" read-$kind "$work/$kind-100000".*)
    large=$("$bin" read-$kind "$work/$kind-1000000".*)
    echo "$small"
    echo "$large"
    per() { sed -E 's/.*per 1,000 rows +([0-9.]+) ms.*\(([0-9.]+) per 1,000 rows\).*/\1 \2/' <<<"$1"; }
    read -r ts ms_ <<<"$(per "$small")"
    read -r tl ml <<<"$(per "$large")"
    awk -v k=$kind -v ts=$ts -v tl=$tl -v ms=$ms_ -v ml=$ml \
        'BEGIN { printf "%s: time per row, 1,000,000 against 100,000: %.2f; memory per row: %.2f\n", k, tl/ts, (ms > 0 ? ml/ms : 0) }'
done
