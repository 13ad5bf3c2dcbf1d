#!/usr/bin/env bash
# Sets up the data server that the firm's workstations share (局域网 and 互联网
# run modes): a PostgreSQL server of its own listening on the addresses given,
# admitting the local network (and, for the Internet mode, the addresses given)
# with scram-sha-256 passwords, TLS on with a certificate for the server's name,
# the catalogue zazo and the primary account set hytdata, and the login the
# workstations use. Run it on the machine that serves the others:
#
#   scripts/setup-server.sh --name NAME [--name NAME...] [--lan CIDR...] [--internet CIDR...]
#                           [--listen ADDRESSES] [--port PORT] [--dir FOLDER]
#                           [--cert FILE --key FILE [--root-cert FILE]]
#
#   --name      the server's host name or address as the workstations write it
#               (Hostmate's 数据主机, Farlink's address); the certificate is made for
#               every name given. Default: this machine's host name.
#   --lan       a local network admitted (192.168.1.0/24); TLS is used when offered.
#   --internet  an address or network admitted from the Internet, with TLS only.
#   --listen    listen_addresses of the server (default '*': pg_hba admits only
#               the networks given).
#   --port      default 5432 (another when the system's own PostgreSQL has that port).
#   --dir       where the server lives: pgdata/, server.log, root.crt (for the
#               workstations), tls/ (the certificate authority, owner-only) and
#               workstation-login (the login's password, owner-only). Default:
#               /var/lib/korvane-server as root, else ~/.local/share/korvane-server.
#   --cert/--key  a certificate the administrator supplies instead of a made one;
#               --root-cert the root certificate the workstations verify it with.
#
# Running it again changes nothing that exists (the server's settings, its
# certificate, the login's password, the databases); it adds networks not yet
# admitted, schema files the account set has not had yet, and starts the server
# when it is not running.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/pg-common.sh"
. "$top/scripts/pg-tls.sh"

usage() { sed -n '2,31p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
names=() lans=() internets=() listen='*' port=5432 dir='' cert='' key='' rootcert=''
while [ $# -gt 0 ]; do
  case "$1" in
    --name) names+=("$2"); shift 2 ;;
    --lan) lans+=("$2"); shift 2 ;;
    --internet) internets+=("$2"); shift 2 ;;
    --listen) listen=$2; shift 2 ;;
    --port) port=$2; shift 2 ;;
    --dir) dir=$2; shift 2 ;;
    --cert) cert=$2; shift 2 ;;
    --key) key=$2; shift 2 ;;
    --root-cert) rootcert=$2; shift 2 ;;
    -h|--help) usage ;;
    *) echo "unknown argument: $1" >&2; usage ;;
  esac
done
[ ${#names[@]} -gt 0 ] || names=("$(hostname)")
[[ $port =~ ^[0-9]+$ ]] || { echo "--port takes a number" >&2; exit 2; }
if [ -n "$cert$key" ] && { [ -z "$cert" ] || [ -z "$key" ]; }; then
  echo "--cert and --key go together" >&2; exit 2
fi
# a network in pg_hba form: a lone address admits that address only
cidr() {
  case "$1" in
    */*) echo "$1" ;;
    *:*) echo "$1/128" ;;
    *) echo "$1/32" ;;
  esac
}
for n in "${lans[@]}" "${internets[@]}"; do
  [[ $(cidr "$n") =~ ^[0-9a-fA-F.:]+/[0-9]+$ ]] || { echo "not an address or network: $n" >&2; exit 2; }
done

if [ -z "$dir" ]; then
  if [ "$(id -u)" -eq 0 ]; then dir=/var/lib/korvane-server; else dir=${XDG_DATA_HOME:-$HOME/.local/share}/korvane-server; fi
fi
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
pgdata=$dir/pgdata sock=$dir/run log=$dir/server.log
# the server's own user must reach its data; the administrator's files inside stay owner-only
[ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
BIN=$(pg_bindir)
PGUSER=$(pg_superuser)
PGHOST=$sock
PGPORT=$port
export PGHOST PGPORT PGUSER
said() { echo "  $*"; }

echo "Korvane data server in $dir"
if [ ! -f "$pgdata/PG_VERSION" ]; then
  mkdir -p "$pgdata"; [ "$(id -u)" -eq 0 ] && chown postgres: "$pgdata"; chmod 700 "$pgdata"
  as_pg "$BIN/initdb" -D "$pgdata" -U "$PGUSER" --auth-local=peer --auth-host=scram-sha-256 \
    -E UTF8 --locale=C.UTF-8 >/dev/null
  said "database cluster created"
fi

# TLS: the server's key and certificate in its data folder, the root certificate
# beside it for the workstations
if [ ! -f "$pgdata/server.crt" ]; then
  if [ -n "$cert" ]; then
    install -m 600 "$key" "$pgdata/server.key"
    install -m 644 "$cert" "$pgdata/server.crt"
    install -m 644 "${rootcert:-$cert}" "$dir/root.crt"
    said "TLS certificate: $cert (supplied)"
  else
    make_root_ca "$dir/tls"
    make_server_cert "$dir/tls" "$dir/tls" "${names[@]}"
    install -m 600 "$dir/tls/server.key" "$pgdata/server.key"
    install -m 644 "$dir/tls/server.crt" "$pgdata/server.crt"
    rm -f "$dir/tls/server.key"
    install -m 644 "$dir/tls/root.crt" "$dir/root.crt"
    said "TLS certificate made for: ${names[*]}"
  fi
  [ "$(id -u)" -eq 0 ] && chown postgres: "$pgdata/server.key" "$pgdata/server.crt"
elif [ -n "$cert" ]; then
  said "TLS certificate kept (the server has one; remove $pgdata/server.crt to replace it)"
fi

# the server's settings: in a file of their own, included once
if [ ! -f "$pgdata/korvane.conf" ]; then
  as_pg tee "$pgdata/korvane.conf" >/dev/null <<CONF
# Written by scripts/setup-server.sh: the shared data server of the workstations.
listen_addresses = '$listen'
port = $port
unix_socket_directories = '$sock'
ssl = on
ssl_cert_file = 'server.crt'
ssl_key_file = 'server.key'
ssl_min_protocol_version = 'TLSv1.2'
password_encryption = 'scram-sha-256'
CONF
  echo "include_if_exists = 'korvane.conf'" | as_pg tee -a "$pgdata/postgresql.conf" >/dev/null
  said "listening on $listen, port $port, TLS on"
else
  port=$(sed -n "s/^port = \([0-9]*\)$/\1/p" "$pgdata/korvane.conf")
  PGPORT=$port
fi

# pg_hba: the networks admitted, each once; over the Internet only with TLS
added=0
admit() {
  local line=$1
  if ! grep -qxF "$line" "$pgdata/pg_hba.conf"; then
    echo "$line" | as_pg tee -a "$pgdata/pg_hba.conf" >/dev/null
    said "admitted: $line"
    added=1
  fi
}
grep -qxF "# korvane workstations" "$pgdata/pg_hba.conf" || echo "# korvane workstations" | as_pg tee -a "$pgdata/pg_hba.conf" >/dev/null
for n in "${lans[@]}"; do admit "host all korvane $(cidr "$n") scram-sha-256"; done
for n in "${internets[@]}"; do admit "hostssl all korvane $(cidr "$n") scram-sha-256"; done

mkdir -p "$sock"; [ "$(id -u)" -eq 0 ] && chown postgres: "$sock"
touch "$log"; [ "$(id -u)" -eq 0 ] && chown postgres: "$log"
if as_pg "$BIN/pg_ctl" -D "$pgdata" status >/dev/null 2>&1; then
  [ "$added" = 1 ] && as_pg "$BIN/pg_ctl" -D "$pgdata" reload >/dev/null
  said "server running"
else
  # PG_EXTRA_OPTS: server options for this start only (the tests switch fsync off)
  as_pg "$BIN/pg_ctl" -D "$pgdata" -l "$log" -w -t 60 start ${PG_EXTRA_OPTS:+-o "$PG_EXTRA_OPTS"} >/dev/null ||
    { echo "the server did not start; see $log" >&2; exit 1; }
  said "server started"
fi

# the workstations' login: a new password, shown once and kept owner-only
login_file=$dir/workstation-login
if [ "$(pg_psql -tA -d postgres <<<"select 1 from pg_roles where rolname = 'korvane'")" != 1 ]; then
  pw=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
  (umask 077; printf 'korvane\n%s\n' "$pw" > "$login_file.new")
  # the password reaches psql on its standard input, never its command line
  { printf '\\set pw %s\n' "$pw"; echo "create role korvane login createdb password :'pw';"; } | pg_psql -d postgres >/dev/null
  mv "$login_file.new" "$login_file"
  echo
  echo "  The workstations log in as korvane with the password:"
  echo
  echo "      $pw"
  echo
  echo "  It is shown this once; it is kept in $login_file (readable by you only)."
  echo
else
  said "login korvane exists; its password is kept in $login_file"
fi

ensure_account_databases "$top" korvane
said "catalogue zazo and account set hytdata ready"

cat <<DONE

Workstations: set up each with Hostmate (运行模式 局域网, 数据主机 ${names[0]}, 用户账号 korvane,
the password above, 数据库名 hytdata) and start Korvane; over the Internet use Farlink
(address ${names[0]}, port $port) and import $dir/root.crt as the server's root
certificate. A new workstation registers at its first login; approve it in 系统设置.
DONE
