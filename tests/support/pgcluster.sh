#!/usr/bin/env bash
# The tests' own PostgreSQL: started once per test run, stopped at its end.
#   pgcluster.sh start <state-dir> <db-dir>   builds the template account set and the catalogue
#   pgcluster.sh stop  <state-dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/pg-common.sh"

cmd=$1 state=$2
env_file=$state/pg.env

# The cluster lives in $data/data (its pid file too); the watcher's pid is kept
# beside the state so that a stop ends it as well.
stop() {
  [ -f "$state/watcher" ] && { kill "$(cat "$state/watcher")" 2>/dev/null || true; rm -f "$state/watcher"; }
  [ -f "$state/datadir" ] || return 0
  local data; data=$(cat "$state/datadir")
  BIN=$(pg_bindir)
  if [ -f "$data/data/postmaster.pid" ]; then
    as_pg "$BIN/pg_ctl" -D "$data/data" -m immediate -w -t 30 stop >/dev/null 2>&1 || true
  fi
  # its files go only once it is gone: a server left running on deleted files is the leak
  if [ -f "$data/data/postmaster.pid" ] && as_pg "$BIN/pg_ctl" -D "$data/data" status >/dev/null 2>&1; then
    echo "test PostgreSQL in $data/data did not stop" >&2
    return 1
  fi
  rm -rf "$data" "$state/datadir" "$env_file"
}

# A run that is interrupted (Ctrl-C, a killed ctest) never reaches pg_stop: a
# detached watcher stops the server once the process that started it is gone.
watch_owner() {
  local owner=$1
  ( trap '' HUP INT
    while kill -0 "$owner" 2>/dev/null; do sleep 2; done
    rm -f "$state/watcher"
    "$here/pgcluster.sh" stop "$state" ) </dev/null >/dev/null 2>&1 &
  echo $! > "$state/watcher"
}

case "$cmd" in
start)
  dbdir=$3
  mkdir -p "$state"
  stop
  data=$(mktemp -d /tmp/korvane-pg.XXXXXX)
  echo "$data" > "$state/datadir"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$data"
  PG_EXTRA_OPTS="-c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200"
  # TLS as on a shared data server, for the network run modes' connections
  . "$here/../../scripts/pg-tls.sh"
  make_root_ca "$data/tls" && make_server_cert "$data/tls" "$data/tls" localhost 127.0.0.1
  [ "$(id -u)" -eq 0 ] && chown -R postgres: "$data/tls"
  PG_EXTRA_OPTS="$PG_EXTRA_OPTS -c ssl=on -c ssl_cert_file=$data/tls/server.crt -c ssl_key_file=$data/tls/server.key"
  start_cluster "$data/data" "$data" "$data/server.log"
  pg_psql -d postgres -c "create database korvane_tpl" >/dev/null
  apply_sql_dir "$dbdir/account" korvane_tpl
  pg_psql -d postgres -c "create database zazo" >/dev/null
  apply_sql_dir "$dbdir/catalog" zazo
  pg_psql -d postgres -c "update pg_database set datistemplate=true where datname in ('korvane_tpl','zazo')" >/dev/null
  cat > "$env_file" <<ENV
PGHOST=$PGHOST
PGPORT=$PGPORT
PGUSER=$PGUSER
PGBIN=$BIN
KORVANE_TEMPLATE=korvane_tpl
PGROOTCERT=$data/tls/root.crt
ENV
  # the owner is whoever runs the tests (ctest, a benchmark script), not this script
  watch_owner "${KORVANE_PG_OWNER:-$PPID}"
  echo "test PostgreSQL on port $PGPORT"
  ;;
stop)
  stop
  ;;
*)
  echo "usage: $0 start|stop <state-dir> [db-dir]" >&2; exit 2 ;;
esac
