#!/usr/bin/env bash
# The shared data server of the workstation tests, made by the server set-up
# script on a fresh folder: run three times (the second with a new port, listen
# addresses and name, which must replace or join the first's; the third with the
# second's values must change nothing), then checked over TCP with TLS and the
# login's password, as a workstation connects.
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
  first_port=$(( port == 20000 ? 49999 : port - 1 ))
  export PG_EXTRA_OPTS="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  setup() {
    local n=$1; shift
    "$top/scripts/setup-server.sh" --dir "$dir" --lan 127.0.0.1/32 "$@" > "$state/setup-$n.log" ||
      { cat "$state/setup-$n.log"; fail "run $n of the set-up"; }
  }
  setup 1 --name localhost --listen 127.0.0.1 --port "$first_port"
  grep -q "The certificate covers: localhost$" "$state/setup-1.log" || fail "the first run did not name the certificate's names"
  root_sum=$(sha256sum < "$dir/root.crt")
  # new values replace the old: the port, the listen addresses; a new name joins the certificate
  args=(--name 127.0.0.1 --listen 127.0.0.1,127.0.0.2 --port "$port")
  setup 2 "${args[@]}"
  grep -qF "listen_addresses = '127.0.0.1,127.0.0.2'" "$dir/pgdata/korvane.conf" || fail "the new listen addresses were not written"
  grep -qx "port = $port" "$dir/pgdata/korvane.conf" || fail "the new port was not written"
  grep -q "The certificate covers: localhost 127.0.0.1$" "$state/setup-2.log" || fail "the certificate was not made again for the new name"
  [ "$(sha256sum < "$dir/root.crt")" = "$root_sum" ] || fail "the root certificate changed: the workstations' copies no longer verify"
  if grep -q "password above" "$state/setup-2.log"; then fail "the second run speaks of a password above it"; fi
  grep -q "password is kept in" "$state/setup-2.log" || fail "the second run did not say where the password is"
  # the same values again: what exists stays as it is
  sums() { sha256sum "$dir/workstation-login" "$dir/root.crt" "$dir/pgdata/server.crt" "$dir/pgdata/korvane.conf" "$dir/pgdata/pg_hba.conf"; }
  before=$(sums)
  pid=$(head -1 "$dir/pgdata/postmaster.pid")
  setup 3 "${args[@]}"
  [ "$(sums)" = "$before" ] || fail "a run with the same values changed the server's files"
  [ "$(head -1 "$dir/pgdata/postmaster.pid")" = "$pid" ] || fail "a run with the same values started another server"
  grep -q "password is kept in" "$state/setup-3.log" || fail "the third run showed the password again"
  [ "$(stat -c %a "$dir/workstation-login")" = 600 ] || fail "the login's password file is not owner-only"
  [ "$(stat -c %a "$dir/tls/root.key")" = 600 ] || fail "the root key is not owner-only"
  [ "$(stat -c %a "$dir/server.log")" = 600 ] || fail "the server's log is not owner-only"
  BIN=$(pg_bindir)
  [ "$(pgrep -f -c -- "-D $dir/pgdata" || true)" -le 1 ] || fail "more than one server on the folder"
  # nothing is left on the first port; the second listen address answers on the new one
  if (exec 3<>"/dev/tcp/127.0.0.1/$first_port") 2>/dev/null; then fail "the server still listens on the old port"; fi

  # a workstation's connection: TCP, the login's password, the certificate verified
  pw=$(sed -n 2p "$dir/workstation-login")
  conn="host=localhost port=$port user=korvane dbname=zazo sslmode=verify-full sslrootcert=$dir/root.crt"
  out=$(PGPASSWORD=$pw "$BIN/psql" -X -tA -d "$conn" -c "select ssl from pg_stat_ssl where pid = pg_backend_pid()") ||
    fail "a verified TLS connection was refused"
  [ "$out" = t ] || fail "the connection is not encrypted"
  [ "$(PGPASSWORD=$pw "$BIN/psql" -X -tA -d "${conn/dbname=zazo/dbname=hytdata}" -c "select count(*) > 0 from userfiles")" = t ] ||
    fail "the account set hytdata is not usable by the login"
  if PGPASSWORD=wrong "$BIN/psql" -X -tA -d "$conn" -c "select 1" >/dev/null 2>&1; then fail "a wrong password was admitted"; fi
  # the name the second run added is in the certificate the server offers
  PGPASSWORD=$pw "$BIN/psql" -X -tA -d "${conn/host=localhost/host=127.0.0.1}" -c "select 1" >/dev/null ||
    fail "a verified TLS connection to 127.0.0.1 was refused"
  (exec 3<>"/dev/tcp/127.0.0.2/$port") 2>/dev/null || fail "the server does not listen on 127.0.0.2"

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
