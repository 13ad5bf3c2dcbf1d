#!/usr/bin/env bash
# Benchmark of the brand-sale register and the customer follow-up list (not part of `make test`):
# on 200,000 brand records and 500,000 follow-up rows, the opening lists, 查询所有业务数据, a
# partner-name search and the follow-up searches with text, each against its bare statement.
#   bench/customercare-bench.sh [build folder, default build]
KORVANE_SERVICES_BENCH=bench_customercare exec "$(dirname "$0")/services-bench.sh" "$@"
