#!/usr/bin/env bash
# Runs one SQL test file against a fresh account set cloned from the template.
# The file fails the test by raising an error (ASSERT, RAISE EXCEPTION).
# The test server trusts connections on the loopback address, so psql runs as the caller,
# who can read the file and what it includes (\ir, relative to the file's folder) wherever
# the project lies; the file reaches psql on its standard input.
set -euo pipefail
state=$1 file=$2
. "$state/pg.env"
export PGHOST PGPORT PGUSER
db="sqlt_$$_$RANDOM"
psql=("$PGBIN/psql" -X -q -v ON_ERROR_STOP=1)
"${psql[@]}" -d postgres -c "create database $db template $KORVANE_TEMPLATE" >/dev/null
trap '"${psql[@]}" -d postgres -c "drop database if exists $db" >/dev/null 2>&1 || true' EXIT
cd "$(dirname "$file")"
"${psql[@]}" -d "$db" -f - < "$file" || { echo "failed: $file" >&2; exit 1; }
