#!/usr/bin/env bash
# The server set-up script's refusals: each bad value is refused before anything is made,
# a folder holding other files is not taken over, a port another program listens on is
# named and not taken, and --help is an answer, not an error. (A whole set-up, run again
# with new values, is the tlsserver fixture's.)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
script=$top/scripts/setup-server.sh
work=$(mktemp -d /tmp/korvane-setup-test.XXXXXX)
listener=""
cleanup() { [ -z "$listener" ] || kill "$listener" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# expect <status> <text the output must hold> <folder that must stay as it was> -- args...
expect() {
  local want=$1 text=$2 dir=$3 before out rc
  shift 4
  before=$(ls -lAn --time-style=+ "$dir" 2>/dev/null; stat -c '%U %a' "$dir" 2>/dev/null || true)
  rc=0
  out=$("$script" "$@" 2>&1) || rc=$?
  [ "$rc" = "$want" ] || fail "$(printf '%q ' "$@"): exit status $rc, not $want: $out"
  grep -qF -- "$text" <<<"$out" || fail "$(printf '%q ' "$@"): no \"$text\" in: $out"
  [ "$(ls -lAn --time-style=+ "$dir" 2>/dev/null; stat -c '%U %a' "$dir" 2>/dev/null || true)" = "$before" ] ||
    fail "$(printf '%q ' "$@"): $dir changed"
}

# each bad value, on a folder that does not exist yet and must not be made
new=$work/new
while IFS='|' read -r option value message; do
  value=$(printf '%b' "$value")
  expect 2 "$message" "$new" -- --dir "$new" "$option" "$value"
  [ ! -e "$new" ] || fail "$option $value: the folder was made"
done <<'CASES'
--listen|127.0.0.1\nssl = off|--listen takes
--listen|127.0.0.1'\nssl='off|--listen takes
--listen|localhost|--listen takes
--listen|127.0.0.1,|--listen takes
--listen|,127.0.0.1|--listen takes
--listen|10.0.0.1,,10.0.0.2|--listen takes
--listen|256.1.1.1|--listen takes
--listen|'*'|--listen takes
--listen|* |--listen takes
--port|0|--port takes
--port|65536|--port takes
--port|54a|--port takes
--port|5432\nssl = off|--port takes
--name|shop\nDNS:evil.example|--name takes
--name|shop,DNS:evil.example|--name takes
--name|shop/CN=x|--name takes
--name|-shop|--name takes
--lan|10.0.0.0/33|not an address or network
--lan|10.0.0.0/8 trust|not an address or network
--internet|all|not an address or network
--internet|203.0.113.0/24\nhost all all 0.0.0.0/0 trust|not an address or network
CASES
expect 2 "no quote, backslash or line break" "$work" -- --dir "$work/it's"
expect 2 "--port needs a value" "$work" -- --port
expect 2 "unknown argument" "$work" -- --lsiten 127.0.0.1

# a folder that holds other files is not taken over (as root: not given to the server's user)
other=$work/other
mkdir -m 750 "$other"; echo keep > "$other/notes.txt"
expect 2 "is not a Korvane data server's folder" "$other" -- --dir "$other"
expect 2 "is not a Korvane data server's folder" "$other" -- --dir "$other" --stop
expect 2 "exists and is not a folder" "$work" -- --dir "$other/notes.txt"

# --help answers on standard output and ends well
out=$("$script" --help 2>/dev/null) || fail "--help ended with status $?"
grep -q -- "--listen" <<<"$out" || fail "--help did not list the options"

# a port another program listens on: named, and nothing is made
port=$(( 20000 + (RANDOM * 7 + $$) % 30000 ))
python3 -c '
import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", int(sys.argv[1]))); s.listen()
time.sleep(600)' "$port" &
listener=$!
for i in $(seq 1 300); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done
expect 1 "Port $port is in use by another program" "$new" -- --dir "$new" --port "$port" --listen 127.0.0.1
[ ! -e "$new" ] || fail "a taken port: the folder was made"

[ $failed = 0 ] && echo "all refusals as expected"
exit $failed
