#!/usr/bin/env bash
# The shared data server of the workstation tests, made by the server set-up
# script on a fresh folder: run twice (the second run must change nothing), then
# checked over TCP with TLS and the login's password, as a workstation connects.
#   tlsserver.sh start <state-dir>   writes <state-dir>/tls.env
#   tlsserver.sh stop  <state-dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
. "$top/scripts/pg-common.sh"
cmd=$1 state=$2
env_file=$state/tls.env
fail() { echo "FAIL: $*" >&2; exit 1; }

stop() {
  [ -f "$state/tlsdir" ] || return 0
  local dir; dir=$(cat "$state/tlsdir")
  BIN=$(pg_bindir)
  [ -f "$dir/pgdata/postmaster.pid" ] && as_pg "$BIN/pg_ctl" -D "$dir/pgdata" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$dir" "$state/tlsdir" "$env_file"
}

case "$cmd" in
start)
  mkdir -p "$state"
  stop
  dir=$(mktemp -d /tmp/korvane-srv.XXXXXX)
  echo "$dir" > "$state/tlsdir"
  port=$(( 20000 + (RANDOM * 7 + $$) % 30000 ))
  export PG_EXTRA_OPTS="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  args=(--dir "$dir" --name localhost --name 127.0.0.1 --listen 127.0.0.1 --port "$port" --lan 127.0.0.1/32)
  "$top/scripts/setup-server.sh" "${args[@]}" > "$state/setup-1.log" || { cat "$state/setup-1.log"; fail "first run"; }
  # what exists must stay as it is
  sums() { sha256sum "$dir/workstation-login" "$dir/root.crt" "$dir/pgdata/server.crt" "$dir/pgdata/korvane.conf" "$dir/pgdata/pg_hba.conf"; }
  before=$(sums)
  pid=$(head -1 "$dir/pgdata/postmaster.pid")
  "$top/scripts/setup-server.sh" "${args[@]}" > "$state/setup-2.log" || { cat "$state/setup-2.log"; fail "second run"; }
  [ "$(sums)" = "$before" ] || fail "the second run changed the server's files"
  [ "$(head -1 "$dir/pgdata/postmaster.pid")" = "$pid" ] || fail "the second run started another server"
  grep -q "password is kept in" "$state/setup-2.log" || fail "the second run showed the password again"
  [ "$(stat -c %a "$dir/workstation-login")" = 600 ] || fail "the login's password file is not owner-only"
  [ "$(stat -c %a "$dir/tls/root.key")" = 600 ] || fail "the root key is not owner-only"
  BIN=$(pg_bindir)
  [ "$(pgrep -f -c -- "-D $dir/pgdata" || true)" -le 1 ] || fail "more than one server on the folder"

  # a workstation's connection: TCP, the login's password, the certificate verified
  pw=$(sed -n 2p "$dir/workstation-login")
  conn="host=localhost port=$port user=korvane dbname=zazo sslmode=verify-full sslrootcert=$dir/root.crt"
  out=$(PGPASSWORD=$pw "$BIN/psql" -X -tA -d "$conn" -c "select ssl from pg_stat_ssl where pid = pg_backend_pid()") ||
    fail "a verified TLS connection was refused"
  [ "$out" = t ] || fail "the connection is not encrypted"
  [ "$(PGPASSWORD=$pw "$BIN/psql" -X -tA -d "${conn/dbname=zazo/dbname=hytdata}" -c "select count(*) > 0 from userfiles")" = t ] ||
    fail "the account set hytdata is not usable by the login"
  if PGPASSWORD=wrong "$BIN/psql" -X -tA -d "$conn" -c "select 1" >/dev/null 2>&1; then fail "a wrong password was admitted"; fi

  cat > "$env_file" <<ENV
KV_TLS_HOST=localhost
KV_TLS_PORT=$port
KV_TLS_ROOTCERT=$dir/root.crt
KV_TLS_LOGIN=$dir/workstation-login
KV_TLS_DIR=$dir
ENV
  echo "shared data server with TLS on port $port"
  ;;
stop)
  stop
  ;;
*)
  echo "usage: $0 start|stop <state-dir>" >&2; exit 2 ;;
esac
