# Shared helpers for starting a private PostgreSQL server. Sourced, not run.
# PostgreSQL refuses to run as root: as root the server runs as the user "postgres".
# That user may not be able to enter the folder the project lies in (root's home, a
# folder made by mktemp -d are mode 700), so nothing here hands it a path into the
# project: SQL reaches psql on its standard input, and the server's data, socket and
# log live in folders made for it.

pg_bindir() {
  local d
  for d in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
    [ -x "$d/pg_ctl" ] && { echo "$d"; return 0; }
  done
  command -v pg_ctl >/dev/null 2>&1 && { dirname "$(command -v pg_ctl)"; return 0; }
  echo "PostgreSQL server binaries not found" >&2
  return 1
}

# Runs a command as the server's own user; as root from /, since that user may not be
# allowed into the current folder (its programs complain), so paths given must be absolute.
as_pg() {
  if [ "$(id -u)" -eq 0 ]; then
    (cd / && exec runuser -u postgres -- "$@")
  else
    "$@"
  fi
}

pg_superuser() {
  if [ "$(id -u)" -eq 0 ]; then echo postgres; else id -un; fi
}

# psql as the server's superuser on $PGHOST/$PGPORT, stopping at the first error and
# keeping the server's notices ("... already exists, skipping") to itself.
pg_psql() {
  PGOPTIONS="-c client_min_messages=warning ${PGOPTIONS:-}" \
    as_pg "$BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$PGHOST" -p "$PGPORT" -U "$PGUSER" "$@"
}

# Applies one SQL file to a database in one transaction: as the role $3 when given (so
# that it owns what the file creates), then the statements $4 when given, as the
# superuser again. Further arguments are psql options (-v name=value for $4).
apply_sql_file() {
  local db=$1 file=$2 role=${3:-} then=${4:-}
  shift $(( $# < 4 ? $# : 4 ))
  {
    if [ -n "$role" ]; then echo "set role $role;"; fi
    cat "$file"
    # the lone ; ends a last statement the file left open
    if [ -n "$then" ]; then printf '\n;\nreset role;\n%s\n' "$then"; fi
  } | pg_psql -1 -d "$db" "$@" -f - >/dev/null || {
    echo "failed applying $file" >&2; return 1; }
}

# Applies every *.sql of a folder, in file-name order, to a database (as the role $3 when given).
apply_sql_dir() {
  local dir=$1 db=$2 role=${3:-} f
  for f in $(ls "$dir"/*.sql 2>/dev/null | sort); do
    apply_sql_file "$db" "$f" "$role" || return 1
  done
}

# Starts a cluster in $1 (created when missing) on a free port; sets PGHOST/PGPORT/PGUSER.
# The socket folder $2 and the folder of the log $3 are made for the server: as root they
# are given to its user.
start_cluster() {
  local data=$1 sock=$2 log=$3 tries port
  BIN=$(pg_bindir)
  PGUSER=$(pg_superuser)
  PGHOST=127.0.0.1
  if [ ! -f "$data/PG_VERSION" ]; then
    mkdir -p "$data"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$data"
    chmod 700 "$data"
    as_pg "$BIN/initdb" -D "$data" -U "$PGUSER" -A trust -E UTF8 --locale=C.UTF-8 >/dev/null
  fi
  mkdir -p "$sock"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$sock" "$(dirname "$log")"
  for tries in 1 2 3 4 5 6 7 8; do
    port=${PGPORT_WANTED:-$(( 20000 + (RANDOM * 7 + $$) % 30000 ))}
    if as_pg "$BIN/pg_ctl" -D "$data" -l "$log" -w -t 60 start \
        -o "-p $port -k $sock -c listen_addresses=127.0.0.1 ${PG_EXTRA_OPTS:-}" >/dev/null; then
      PGPORT=$port
      export PGHOST PGPORT PGUSER
      return 0
    fi
    [ -n "${PGPORT_WANTED:-}" ] && break
  done
  echo "could not start PostgreSQL; see $log" >&2
  return 1
}

# The catalogue zazo and the primary account set hytdata, owned by the role $2,
# when missing; then the schema files of $1/db/account the set has not had yet.
# A later run adds what is missing and changes nothing that exists.
ensure_account_databases() {
  local top=$1 owner=$2 f name applied
  # the catalogue is built under another name and named zazo only when whole, so that a
  # run stopped half-way leaves none that later runs would take for complete
  if [ "$(pg_psql -tA -d postgres <<<"select 1 from pg_database where datname = 'zazo'")" != 1 ]; then
    pg_psql -d postgres -c "drop database if exists zazo_new" >/dev/null
    pg_psql -d postgres -c "create database zazo_new owner $owner" >/dev/null
    pg_psql -d zazo_new -c "grant create on schema public to $owner" >/dev/null
    apply_sql_dir "$top/db/catalog" zazo_new "$owner" || return 1
    pg_psql -d postgres -c "alter database zazo_new rename to zazo" >/dev/null
  fi
  if [ "$(pg_psql -tA -d postgres <<<"select 1 from pg_database where datname = 'hytdata'")" != 1 ]; then
    pg_psql -d postgres -c "create database hytdata owner $owner" >/dev/null
    pg_psql -d hytdata -c "grant create on schema public to $owner" >/dev/null
  fi
  # the schema files the account set has not had yet, in order (a new set gets them all);
  # a file and the line recording it are one transaction
  if [ "$(pg_psql -tA -d hytdata <<<"select to_regclass('kv_schema_files') is not null")" != t ]; then
    pg_psql -d hytdata -c "create table kv_schema_files (name text primary key, applied timestamp default now())" >/dev/null
  fi
  applied=$(pg_psql -tA -d hytdata <<<"select name from kv_schema_files")
  for f in $(ls "$top"/db/account/*.sql | sort); do
    name=$(basename "$f")
    grep -qxF "$name" <<<"$applied" && continue
    apply_sql_file hytdata "$f" "$owner" "insert into kv_schema_files(name) values (:'n');" -v n="$name" || return 1
  done
}

# The folder of the server `make run` starts for this machine alone (单机): $KORVANE_PGROOT,
# else /var/lib/korvane as root (the server's own user cannot reach root's home), else
# korvane-pg beside the program's own folder. A server made in the program's folder by
# an earlier version, before the two were kept apart, stays in use there.
local_server_root() {
  local data_home=${XDG_DATA_HOME:-$HOME/.local/share}
  if [ -n "${KORVANE_PGROOT:-}" ]; then
    echo "$KORVANE_PGROOT"
  elif [ "$(id -u)" -eq 0 ]; then
    echo /var/lib/korvane
  elif [ -f "$data_home/korvane/pgdata/PG_VERSION" ] && [ ! -d "$data_home/korvane-pg" ]; then
    echo "$data_home/korvane"
  else
    echo "$data_home/korvane-pg"
  fi
}

# Stops the running server of the data folder $1 (fast: it does not wait for clients), unless
# a program is connected to it: then it says which and stays up (exit status 1). The server
# is reached on its own socket, whose folder and port its postmaster.pid names.
stop_server_unless_used() {
  local data=$1 port sock users
  BIN=$(pg_bindir)
  port=$(sed -n 4p "$data/postmaster.pid")
  sock=$(sed -n 5p "$data/postmaster.pid")
  users=$(PGHOST=$sock PGPORT=$port PGUSER=$(pg_superuser) pg_psql -tA -d postgres <<'SQL'
select string_agg(format('%s@%s (%s)', usename, datname, coalesce(host(client_addr), 'local')), ', ')
  from pg_stat_activity where backend_type = 'client backend' and pid <> pg_backend_pid()
SQL
  ) || users=""
  if [ -n "$users" ]; then
    echo "PostgreSQL server left running ($data): still connected: $users. Close the programs using it, then stop it again." >&2
    return 1
  fi
  as_pg "$BIN/pg_ctl" -D "$data" -m fast -w -t 60 stop >/dev/null
  echo "PostgreSQL server stopped ($data)"
}
