#!/usr/bin/env bash
# `make stop`: stops the server `make run` started for this machine (the same folder:
# $KORVANE_PGROOT or its default). While a program is still connected to it the server
# is left running and the connections are named: close Korvane first.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/pg-common.sh"
pgroot=$(local_server_root)
pgdata=$pgroot/pgdata
BIN=$(pg_bindir)
if [ ! -f "$pgdata/PG_VERSION" ] || ! as_pg "$BIN/pg_ctl" -D "$pgdata" status >/dev/null 2>&1; then
  echo "PostgreSQL server not running ($pgdata)"
  exit 0
fi
stop_server_unless_used "$pgdata"
