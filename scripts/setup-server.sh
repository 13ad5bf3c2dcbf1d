#!/usr/bin/env bash
# Sets up the data server that the firm's workstations share (局域网 and 互联网
# run modes): a PostgreSQL server of its own listening on the addresses given,
# admitting the local network (and, for the Internet mode, the addresses given)
# with scram-sha-256 passwords, TLS on with a certificate for the server's names,
# the catalogue zazo and the primary account set hytdata, and the login the
# workstations use. Run it on the machine that serves the others:
#
#   scripts/setup-server.sh [--name NAME...] [--lan CIDR...] [--internet CIDR...]
#                           [--listen ADDRESSES] [--port PORT] [--dir FOLDER]
#                           [--cert FILE --key FILE [--root-cert FILE]]
#   scripts/setup-server.sh --stop [--dir FOLDER]
#
#   --name      a host name or address by which the workstations reach the server
#               (Hostmate's 数据主机, Farlink's address); give it once for each (the
#               name and the address, say). The certificate is made for every name
#               given, and a later run adds the names it does not cover yet.
#               Default: this machine's host name.
#   --lan       a local network admitted (192.168.1.0/24); TLS is used when offered.
#   --internet  an address or network admitted from the Internet, with TLS only.
#   --listen    the addresses the server listens on: '*' (every address of the
#               machine; only the networks given are admitted) or addresses
#               separated by commas (192.168.1.10,127.0.0.1). Default: '*'.
#   --port      default 5432, or the next free one when another program has it.
#   --dir       where the server lives: pgdata/, server.log, root.crt (for the
#               workstations), tls/ (the certificate authority, owner-only) and
#               workstation-login (the login's password, owner-only). A new or empty
#               folder, or one this script set up. Default: /var/lib/korvane-server
#               as root, else ~/.local/share/korvane-server.
#   --cert/--key  a certificate the administrator supplies instead of a made one;
#               --root-cert the root certificate the workstations verify it with.
#   --stop      stops the server of the folder (unless workstations are connected).
#
# Running it again changes nothing that exists (the server's certificate authority,
# the login's password, the databases) unless a value given says otherwise: a new
# --listen or --port replaces the old one (the server restarts), a new --name is
# added to the certificate, networks not yet admitted are added, schema files the
# account set has not had yet are applied, and the server starts when it is not
# running.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/pg-common.sh"
. "$top/scripts/pg-tls.sh"

# the comment at the top, without its first line
help_text() { sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'; }
refuse() { echo "$*" >&2; exit 2; }
names=() lans=() internets=() listen='' port='' dir='' cert='' key='' rootcert='' stop=0
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) help_text; exit 0 ;;
    --stop) stop=1; shift; continue ;;
    --name|--lan|--internet|--listen|--port|--dir|--cert|--key|--root-cert)
      [ $# -ge 2 ] || refuse "$1 needs a value (scripts/setup-server.sh --help lists the options)" ;;
    *) refuse "unknown argument: $1 (scripts/setup-server.sh --help lists the options)" ;;
  esac
  case "$1" in
    --name) names+=("$2") ;;
    --lan) lans+=("$2") ;;
    --internet) internets+=("$2") ;;
    --listen) listen=$2 ;;
    --port) port=$2 ;;
    --dir) dir=$2 ;;
    --cert) cert=$2 ;;
    --key) key=$2 ;;
    --root-cert) rootcert=$2 ;;
  esac
  shift 2
done

# Every value given is checked here, before anything is made: a value reaches the
# server's settings, pg_hba.conf and the certificate's request only in a form that
# cannot add a line or a setting of its own.
ipv4() {
  local IFS=. o
  [[ $1 =~ ^[0-9]{1,3}(\.[0-9]{1,3}){3}$ ]] || return 1
  for o in $1; do [ $((10#$o)) -le 255 ] || return 1; done
}
ipv6() { [[ $1 == *:* && $1 =~ ^[0-9a-fA-F:]+(:[0-9]{1,3}(\.[0-9]{1,3}){3})?$ ]]; }
address() { ipv4 "$1" || ipv6 "$1"; }
hostname_ok() { [[ ${#1} -le 253 && $1 =~ ^[A-Za-z0-9]([A-Za-z0-9-]{0,62}[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]{0,62}[A-Za-z0-9])?)*$ ]]; }
# a network in pg_hba form: a lone address admits that address only
cidr() {
  case "$1" in
    */*) echo "$1" ;;
    *:*) echo "$1/128" ;;
    *) echo "$1/32" ;;
  esac
}
network_ok() {
  local net bits
  net=$(cidr "$1"); bits=${net##*/}; net=${net%/*}
  [[ $bits =~ ^[0-9]{1,3}$ ]] || return 1
  if ipv4 "$net"; then [ "$bits" -le 32 ]; elif ipv6 "$net"; then [ "$bits" -le 128 ]; else return 1; fi
}
if [ -n "$port" ]; then
  [[ $port =~ ^[0-9]{1,5}$ ]] && [ $((10#$port)) -ge 1 ] && [ $((10#$port)) -le 65535 ] ||
    refuse "--port takes a port number from 1 to 65535, not: $port"
  port=$((10#$port))
fi
if [ -n "$listen" ]; then
  bad_listen="--listen takes '*' or addresses separated by commas (192.168.1.10,127.0.0.1), not: ${listen//$'\n'/\\n}"
  if [ "$listen" != '*' ]; then
    case $listen in ,*|*,|*,,*|*$'\n'*) refuse "$bad_listen" ;; esac
    IFS=, read -r -a items <<<"$listen"
    for a in "${items[@]}"; do address "$a" || refuse "$bad_listen"; done
  fi
fi
for n in "${names[@]}"; do
  address "$n" || hostname_ok "$n" || refuse "--name takes a host name or an address, not: $n"
done
for n in "${lans[@]}" "${internets[@]}"; do
  network_ok "$n" || refuse "not an address or network: $n"
done
if [ -n "$cert$key" ] && { [ -z "$cert" ] || [ -z "$key" ]; }; then
  refuse "--cert and --key go together"
fi
for f in "$cert" "$key" "$rootcert"; do
  [ -z "$f" ] || [ -f "$f" ] || refuse "no such file: $f"
done

if [ -z "$dir" ]; then
  if [ "$(id -u)" -eq 0 ]; then dir=/var/lib/korvane-server; else dir=${XDG_DATA_HOME:-$HOME/.local/share}/korvane-server; fi
fi
# the folder's path is written into the server's settings
[[ $dir != *[\'\\$'\n\r']* ]] || refuse "--dir: a folder whose path holds no quote, backslash or line break, please: $dir"
# A folder the script set up holds its mark (or, set up before the mark was kept, the
# server's settings file); any other folder that holds something is not taken over.
mark=.korvane-server
ours() { [ -f "$1/$mark" ] || [ -f "$1/pgdata/korvane.conf" ]; }
if [ -e "$dir" ]; then
  [ -d "$dir" ] || refuse "--dir: $dir exists and is not a folder"
  if [ -n "$(ls -A "$dir")" ] && ! ours "$dir"; then
    refuse "--dir: $dir holds other files and is not a Korvane data server's folder; give a new or empty folder"
  fi
fi
BIN=$(pg_bindir)
PGUSER=$(pg_superuser)

if [ $stop = 1 ]; then
  if [ -f "$dir/pgdata/PG_VERSION" ] && as_pg "$BIN/pg_ctl" -D "$dir/pgdata" status >/dev/null 2>&1; then
    stop_server_unless_used "$dir/pgdata"
  else
    echo "Korvane data server not running ($dir)"
  fi
  exit 0
fi

pgdata=$dir/pgdata sock=$dir/run log=$dir/server.log conf=$dir/pgdata/korvane.conf
# a setting the server's own file holds: listen, port
setting() { [ -f "$conf" ] && sed -n "s/^$1 = '\{0,1\}\([^']*\)'\{0,1\}$/\1/p" "$conf" || true; }
# The port: one given, else the one set up before, else 5432 or the next free one.
# A port that another program listens on is not taken: the server would not get it, or
# get it on some addresses only and workstations would reach the other program.
# $1: the port the server of this folder listens on now (empty when it is not running).
port_holder() {
  local hex
  hex=$(printf '%04X' "$1")
  awk -v p=":$hex" '$4 == "0A" && substr($2, length($2) - 4) == p { print $2 }' /proc/net/tcp /proc/net/tcp6 2>/dev/null | head -1
}
running_port=""
if [ -f "$pgdata/PG_VERSION" ] && as_pg "$BIN/pg_ctl" -D "$pgdata" status >/dev/null 2>&1; then
  running_port=$(sed -n 4p "$pgdata/postmaster.pid")
fi
old_listen=$(setting listen_addresses) old_port=$(setting port)
if [ -z "$port" ] && [ -n "$old_port" ]; then port=$old_port; fi
if [ -z "$port" ]; then
  for port in $(seq 5432 5441); do
    [ "$port" = "$running_port" ] || [ -z "$(port_holder "$port")" ] && break
  done
fi
if [ "$port" != "$running_port" ] && [ -n "$(port_holder "$port")" ]; then
  echo "Port $port is in use by another program; the server cannot listen on it. Give a free one with --port." >&2
  exit 1
fi
[ -n "$listen" ] || listen=${old_listen:-*}

mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
pgdata=$dir/pgdata sock=$dir/run log=$dir/server.log conf=$dir/pgdata/korvane.conf
[ -f "$dir/$mark" ] || echo "the folder of a Korvane data server (scripts/setup-server.sh)" > "$dir/$mark"
# the server's own user must reach its data; the administrator's files inside stay owner-only
[ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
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

# the names a certificate covers, one a line (DNS:... and IP Address:... as openssl writes them)
cert_names() {
  openssl x509 -in "$1" -noout -ext subjectAltName 2>/dev/null | tail -n +2 | tr ',' '\n' | sed 's/^ *//;/^$/d'
}
covered() {
  local n=$1
  if address "$n"; then
    # openssl writes IPv6 addresses in full; compare through the same program
    grep -qxiF "IP Address:$n" <<<"$2" && return 0
    [[ $n == *:* ]] && python3 -c 'import ipaddress,sys; a=ipaddress.ip_address(sys.argv[1]); sys.exit(0 if any(l.startswith("IP Address:") and ipaddress.ip_address(l[11:])==a for l in sys.argv[2].split("\n")) else 1)' "$n" "$2" 2>/dev/null
  else
    grep -qxiF "DNS:$n" <<<"$2"
  fi
}
# TLS: the server's key and certificate in its data folder, the root certificate
# beside it for the workstations
reload=0
if [ ! -f "$pgdata/server.crt" ]; then
  [ ${#names[@]} -gt 0 ] || names=("$(hostname)")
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
    said "TLS certificate made"
  fi
  [ "$(id -u)" -eq 0 ] && chown postgres: "$pgdata/server.key" "$pgdata/server.crt"
elif [ -n "$cert" ]; then
  said "TLS certificate kept (the server has one; remove $pgdata/server.crt to replace it)"
else
  # names given that the certificate does not cover yet: a new certificate from the
  # same authority for the old names and the new, so the workstations' root.crt stays good
  have=$(cert_names "$pgdata/server.crt")
  new=()
  for n in "${names[@]}"; do covered "$n" "$have" || new+=("$n"); done
  if [ ${#new[@]} -gt 0 ]; then
    if [ -f "$dir/tls/root.key" ]; then
      old=()
      while IFS= read -r l; do [ -n "$l" ] && old+=("${l#*:}"); done <<<"$have"
      make_server_cert "$dir/tls" "$dir/tls" "${old[@]}" "${new[@]}"
      [ "$(id -u)" -eq 0 ] && chown postgres: "$dir/tls/server.key" "$dir/tls/server.crt"
      mv "$dir/tls/server.key" "$pgdata/server.key"
      cp "$dir/tls/server.crt" "$pgdata/server.crt.new" && mv "$pgdata/server.crt.new" "$pgdata/server.crt"
      rm -f "$dir/tls/server.crt"
      said "TLS certificate made again, now also for: ${new[*]}"
      reload=1
    else
      said "the certificate was supplied and does not cover: ${new[*]}; supply one that does (remove $pgdata/server.crt, then --cert and --key)"
    fi
  fi
fi

# the server's settings: in a file of their own, included once; a new --listen or
# --port replaces the old value
settings=$(cat <<CONF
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
)
write_settings() {
  printf '%s\n' "$1" | as_pg tee "$conf.new" >/dev/null
  as_pg mv "$conf.new" "$conf"
}
restart=0 old_settings=""
[ -f "$conf" ] && old_settings=$(cat "$conf")
if [ "$old_settings" != "$settings" ]; then
  write_settings "$settings"
  grep -qxF "include_if_exists = 'korvane.conf'" "$pgdata/postgresql.conf" ||
    echo "include_if_exists = 'korvane.conf'" | as_pg tee -a "$pgdata/postgresql.conf" >/dev/null
  if [ -n "$old_port$old_listen" ]; then
    [ "$old_listen" = "$listen" ] || said "listen addresses: $listen (were $old_listen)"
    [ "$old_port" = "$port" ] || said "port: $port (was $old_port)"
  fi
  restart=1
fi

# pg_hba: the networks admitted, each once; over the Internet only with TLS
admit() {
  local line=$1
  if ! grep -qxF "$line" "$pgdata/pg_hba.conf"; then
    echo "$line" | as_pg tee -a "$pgdata/pg_hba.conf" >/dev/null
    said "admitted: $line"
    reload=1
  fi
}
grep -qxF "# korvane workstations" "$pgdata/pg_hba.conf" || echo "# korvane workstations" | as_pg tee -a "$pgdata/pg_hba.conf" >/dev/null
for n in "${lans[@]}"; do admit "host all korvane $(cidr "$n") scram-sha-256"; done
for n in "${internets[@]}"; do admit "hostssl all korvane $(cidr "$n") scram-sha-256"; done

mkdir -p "$sock"; [ "$(id -u)" -eq 0 ] && chown postgres: "$sock"
# the server's log is the administrator's (and the server's) to read only
(umask 077; touch "$log"); chmod 600 "$log"; [ "$(id -u)" -eq 0 ] && chown postgres: "$log"
# PG_EXTRA_OPTS: server options for this start only (the tests switch fsync off)
start_opts=(-l "$log" -w -t 60 ${PG_EXTRA_OPTS:+-o "$PG_EXTRA_OPTS"})
log_size=$(stat -c %s "$log")
# A server that does not start with new settings gets its old ones back and is started
# with them, so that a refused value does not leave the workstations without a server.
start_failed() {
  if [ $restart = 1 ] && [ -n "$old_settings" ]; then
    write_settings "$old_settings"
    if as_pg "$BIN/pg_ctl" -D "$pgdata" start "${start_opts[@]}" >/dev/null; then
      echo "The server did not start with the new settings (see $log); it runs with its old ones again (listen addresses $old_listen, port $old_port)." >&2
      exit 1
    fi
  fi
  echo "The server did not start; see $log" >&2
  exit 1
}
if [ -n "$running_port" ]; then
  if [ $restart = 1 ]; then
    as_pg "$BIN/pg_ctl" -D "$pgdata" -m fast restart "${start_opts[@]}" >/dev/null 2>&1 || start_failed
    said "server restarted with the new settings"
  else
    [ $reload = 1 ] && as_pg "$BIN/pg_ctl" -D "$pgdata" reload >/dev/null
    said "server running"
  fi
else
  as_pg "$BIN/pg_ctl" -D "$pgdata" start "${start_opts[@]}" >/dev/null 2>&1 || start_failed
  said "server started"
fi
# an address the server could not listen on is in its log of this start, not an error to it
unbound=$(tail -c +$((log_size + 1)) "$log" | grep -E 'could not (bind|create listen socket)' || true)
if [ -n "$unbound" ]; then
  said "listening on port $port, TLS on, but not on every address asked for ($listen):"
  sed 's/^/    /' <<<"$unbound"
else
  said "listening on $listen, port $port, TLS on"
fi

# the workstations' login: a new password, shown once and kept owner-only
login_file=$dir/workstation-login
shown=0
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
  shown=1
else
  said "login korvane exists; its password is kept in $login_file (readable by you only)"
fi

ensure_account_databases "$top" korvane
said "catalogue zazo and account set hytdata ready"

# the names the workstations may use: those the certificate covers
covers=$(cert_names "$pgdata/server.crt" | sed 's/^[^:]*://' | paste -sd' ' -)
first=${covers%% *}
[ -n "$first" ] || first="the server's name"
if [ $shown = 1 ]; then password="the password above"; else password="the password in $login_file"; fi
cat <<DONE

The certificate covers: ${covers:-(no names)}
A workstation that reaches the server by another name or address fails the certificate
check: run this again with --name for each such name or address (--name shopserver
--name 192.168.1.10); the certificate is then made again for them as well.

Workstations: set up each with Hostmate (运行模式 局域网, 数据主机 $first, 用户账号 korvane,
$password, 数据库名 hytdata) and start Korvane; over the Internet use Farlink
(address $first, port $port) and import $dir/root.crt as the server's root
certificate. A new workstation registers at its first login; approve it in 系统设置.
The server keeps running; scripts/setup-server.sh --stop --dir $dir stops it.
DONE
