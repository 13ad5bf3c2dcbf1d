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
