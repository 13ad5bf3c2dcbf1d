#!/usr/bin/env bash
# Runs one SQL test file against a fresh account set cloned from the template.
# The file fails the test by raising an error (ASSERT, RAISE EXCEPTION).
set -euo pipefail
state=$1 file=$2
. "$state/pg.env"
export PGHOST PGPORT PGUSER
db="sqlt_$$_$RANDOM"
psql=("$PGBIN/psql" -X -q -v ON_ERROR_STOP=1)
run() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
run "${psql[@]}" -d postgres -c "create database $db template $KORVANE_TEMPLATE" >/dev/null
trap 'run "${psql[@]}" -d postgres -c "drop database if exists $db" >/dev/null 2>&1 || true' EXIT
run "${psql[@]}" -d "$db" -f "$file"
