#!/usr/bin/env bash
# Points a machine's local settings at the server of this machine alone (单机) on loopback, the way
# `make run` does before it starts the program: the settings file is made when missing,
# then run mode, login, password, account set and port are written.
#   point-local-settings.sh <korvane-home> <port> <login> <account-set>
# The login's password comes in the environment (KORVANE_DB_PASSWORD, may be empty) and
# never reaches a command line or the SQL text: sqlite3 reads it from an owner-only file.
set -euo pipefail
home=$1 port=$2 login=$3 dbname=$4
top=$(cd "$(dirname "$0")/.." && pwd)
case $port in ''|*[!0-9]*) echo "not a port number: $port" >&2; exit 1 ;; esac
# names reach the SQL text: only plain names pass
for v in "$login" "$dbname"; do
  case $v in ''|*[!A-Za-z0-9_]*) echo "not a plain name: $v" >&2; exit 1 ;; esac
done
mkdir -p "$home/data"
local_db=$home/data/VOZI.db
if [ ! -f "$local_db" ]; then
  (umask 077 && cat "$top"/db/local/*.sql | sqlite3 "$local_db")
fi
chmod 600 "$local_db"
pwfile=$(umask 077 && mktemp)
trap 'rm -f "$pwfile"' EXIT
printf '%s' "${KORVANE_DB_PASSWORD:-}" > "$pwfile"
sqlite3 "$local_db" <<SQL
update 一般数据表 set type='单机', web1='', web2='$login', web3=cast(readfile('$pwfile') as text), web4='$dbname', web6='$port';
SQL
