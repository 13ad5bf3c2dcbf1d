#!/usr/bin/env bash
# `make run`: a PostgreSQL server of the user's own for this machine alone (单机: the
# program and its server on one machine, over loopback), started when it is not running;
# the catalogue and the primary account set when missing, the local settings pointing
# at them, then the program. The server keeps running after the program ends:
# `make stop` (scripts/stop-local.sh) stops it.
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/pg-common.sh"

data_home=${XDG_DATA_HOME:-$HOME/.local/share}
export KORVANE_HOME=${KORVANE_HOME:-$data_home/korvane}
mkdir -p "$KORVANE_HOME/data"
pgroot=$(local_server_root)
pgdata=$pgroot/pgdata
sock=$pgroot/run
export PGPORT_WANTED=${KORVANE_PGPORT:-54329}
BIN=$(pg_bindir)
PGUSER=$(pg_superuser)
PGHOST=$sock
PGPORT=$PGPORT_WANTED
export PGHOST PGPORT PGUSER
mkdir -p "$pgroot"
[ "$(id -u)" -eq 0 ] && chown postgres: "$pgroot"

if as_pg "$BIN/pg_ctl" -D "$pgdata" status >/dev/null 2>&1; then
  how="running"
else
  if [ ! -f "$pgdata/PG_VERSION" ]; then
    mkdir -p "$pgdata"; [ "$(id -u)" -eq 0 ] && chown postgres: "$pgdata"; chmod 700 "$pgdata"
    as_pg "$BIN/initdb" -D "$pgdata" -U "$PGUSER" --auth-local=peer --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 >/dev/null
  fi
  start_cluster "$pgdata" "$sock" "$pgroot/server.log"
  PGHOST=$sock
  how="started"
fi
echo "PostgreSQL server ($how): $pgdata, port $PGPORT, log $pgroot/server.log (make stop stops it)"
# one value of a query given on standard input (:'n' is the value of -v n=...)
value() { pg_psql -tA "$@"; }

# the local settings file, and the password of the program's database login. The password
# never goes on a command line (every local user can read those in the process list) nor
# into SQL text: sqlite3 reads it from an owner-only file, psql from its environment.
local_db=$KORVANE_HOME/data/VOZI.db
pw=""
if [ -f "$local_db" ]; then
  pw=$(sqlite3 "$local_db" <<<"select web3 from 一般数据表 order by 编号 limit 1")
fi
if [ -z "$pw" ]; then
  pw=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
fi
KORVANE_DB_PASSWORD=$pw "$top/scripts/point-local-settings.sh" "$KORVANE_HOME" "$PGPORT" korvane hytdata
echo "local settings: $local_db"

if [ "$(value -d postgres <<<"select 1 from pg_roles where rolname = 'korvane'")" != 1 ]; then
  pg_psql -d postgres -c "create role korvane login createdb" >/dev/null
fi
KORVANE_DB_PASSWORD=$pw pg_psql -d postgres >/dev/null <<'SQL'
\getenv pw KORVANE_DB_PASSWORD
alter role korvane password :'pw';
SQL
unset pw

ensure_account_databases "$top" korvane

exe=$build/core/Korvane
# Qt wants a private runtime folder: a session without one (root's, a bare console) gets
# the program's own, owner-only, rather than a warning at every start
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$KORVANE_HOME/runtime
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
fi
run=("$exe")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "starting $exe (no display: under xvfb-run)"
  run=(xvfb-run -a "$exe")
else
  echo "starting $exe"
fi
# what the program says on its error output is kept, and shown as it comes
log=$KORVANE_HOME/korvane.log
echo "--- $(date '+%F %T') $exe" >> "$log"
set +e
"${run[@]}" 2> >(tee -a "$log" >&2)
status=$?
set -e
if [ $status -gt 128 ]; then
  sig=$((status - 128))
  name=$(kill -l $sig 2>/dev/null || echo "?")
  echo "Korvane crashed: it ended by signal $sig (SIG$name), exit status $status." >&2
  echo "Its error output is in $log; the database server's log is $pgroot/server.log." >&2
elif [ $status -ne 0 ]; then
  echo "Korvane ended with status $status; its error output is in $log." >&2
fi
exit $status
