#!/usr/bin/env bash
# `make run`: a PostgreSQL server of the user's own for the single-user mode
# (started when it is not running), the catalogue and the primary account set
# when missing, the local settings pointing at them, then the program.
set -euo pipefail
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/pg-common.sh"

data_home=${XDG_DATA_HOME:-$HOME/.local/share}
export KORVANE_HOME=${KORVANE_HOME:-$data_home/korvane}
mkdir -p "$KORVANE_HOME/data"
if [ "$(id -u)" -eq 0 ]; then
  # the server's own user cannot reach root's home
  pgroot=/var/lib/korvane
else
  pgroot=$data_home/korvane
fi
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

if ! as_pg "$BIN/pg_ctl" -D "$pgdata" status >/dev/null 2>&1; then
  if [ ! -f "$pgdata/PG_VERSION" ]; then
    mkdir -p "$pgdata"; [ "$(id -u)" -eq 0 ] && chown postgres: "$pgdata"; chmod 700 "$pgdata"
    as_pg "$BIN/initdb" -D "$pgdata" -U "$PGUSER" --auth-local=peer --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 >/dev/null
  fi
  start_cluster "$pgdata" "$sock" "$pgroot/server.log"
  PGHOST=$sock
  echo "PostgreSQL started on port $PGPORT ($pgdata)"
fi
psql_su() { as_pg "$BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$sock" -p "$PGPORT" -U "$PGUSER" "$@"; }
exists() { [ "$(psql_su -d postgres -tAc "select 1 from pg_database where datname='$1'")" = 1 ]; }

# the local settings file, and the password of the program's database login
local_db=$KORVANE_HOME/data/VOZI.db
if [ ! -f "$local_db" ]; then
  umask 077
  cat "$top"/db/local/*.sql | sqlite3 "$local_db"
fi
chmod 600 "$local_db"
pw=$(sqlite3 "$local_db" "select web3 from 一般数据表 order by 编号 limit 1")
if [ -z "$pw" ]; then
  pw=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
fi
sqlite3 "$local_db" "update 一般数据表 set type='单机', web1='', web2='korvane', web3='$pw', web4='hytdata', web6='$PGPORT'"

if [ "$(psql_su -d postgres -tAc "select 1 from pg_roles where rolname='korvane'")" != 1 ]; then
  psql_su -d postgres -c "create role korvane login createdb" >/dev/null
fi
psql_su -d postgres -v pw="$pw" >/dev/null <<'SQL'
alter role korvane password :'pw';
SQL

if ! exists zazo; then
  psql_su -d postgres -c "create database zazo owner korvane" >/dev/null
  psql_su -d zazo -c "grant create on schema public to korvane" >/dev/null
  apply_sql_dir "$top/db/catalog" zazo korvane
fi
if ! exists hytdata; then
  psql_su -d postgres -c "create database hytdata owner korvane" >/dev/null
  psql_su -d hytdata -c "grant create on schema public to korvane" >/dev/null
fi
# the schema files the account set has not had yet, in order (a new set gets them all)
psql_su -d hytdata -c "create table if not exists kv_schema_files (name text primary key, applied timestamp default now())" >/dev/null
for f in $(ls "$top"/db/account/*.sql | sort); do
  name=$(basename "$f")
  [ "$(psql_su -d hytdata -tAc "select 1 from kv_schema_files where name='$name'")" = 1 ] && continue
  as_pg "$BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$sock" -p "$PGPORT" -U "$PGUSER" -d hytdata -c "set role korvane" -f "$f" >/dev/null \
    || { echo "failed applying $f" >&2; exit 1; }
  psql_su -d hytdata -v n="$name" >/dev/null <<'SQL'
insert into kv_schema_files(name) values (:'n');
SQL
done

exe=$build/core/Korvane
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "no display: starting under xvfb-run"
  exec xvfb-run -a "$exe"
fi
exec "$exe"
