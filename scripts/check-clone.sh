#!/usr/bin/env bash
# Tries the two commands of the README as a new user meets them: clones this checkout
# (what is committed on its current branch) into a new folder of the caller's home that
# only the caller may enter, runs `make test` there, then `make run` twice with a server
# and settings of the check's own, each until the program has started (offscreen), and
# removes the clone. As root, the database server's own user cannot enter that folder.
# Run it as root and as an ordinary user; two of them started together must both pass.
#   scripts/check-clone.sh [ctest regex, default every test]
#   KEEP=1 keeps the clone and its logs.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
tests=${1:-}

dir=$(mktemp -d "$HOME/korvane-check.XXXXXX")
chmod 700 "$dir"
clone=$dir/korvane
pgroot=""
cleanup() {
  local rc=$?
  if [ -n "$pgroot" ] && [ -f "$pgroot/pgdata/postmaster.pid" ]; then
    as_pg "$(pg_bindir)/pg_ctl" -D "$pgroot/pgdata" -m fast -w stop >/dev/null 2>&1 || true
  fi
  [ -n "$pgroot" ] && rm -rf "$pgroot"
  if [ "${KEEP:-}" = 1 ] || [ $rc -ne 0 ]; then
    echo "the clone and its logs stay in $dir"
  else
    rm -rf "$dir"
  fi
}
trap cleanup EXIT

# git refuses to read another user's repository unless its global settings say so
printf '[safe]\n\tdirectory = *\n' > "$dir/gitconfig"
GIT_CONFIG_GLOBAL=$dir/gitconfig git clone -q "$src" "$clone"
. "$clone/scripts/pg-common.sh"
cd "$clone"
# the same sources under another path: let ccache find what it compiled before
export CCACHE_BASEDIR=$clone CCACHE_NOHASHDIR=true

echo "== make test in $clone"
make test ${tests:+TESTS="$tests"} > "$dir/test.log" 2>&1 || {
  tail -40 "$dir/test.log"; echo "make test failed; see $dir/test.log" >&2; exit 1; }
grep -E 'tests passed|tests failed' "$dir/test.log"

# `make run` until the program is up: a few seconds after the script hands over to it,
# it must still be running; then it is stopped.
run_once() {
  local log=$1 pid i
  QT_QPA_PLATFORM=offscreen setsid make run > "$log" 2>&1 &
  pid=$!
  for i in $(seq 1 600); do
    grep -q '^starting ' "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 1
  done
  sleep 5
  if ! kill -0 "$pid" 2>/dev/null; then
    cat "$log"; echo "make run ended before the program was up; see $log" >&2; return 1
  fi
  kill -- -"$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  cat "$log"
  grep -q '^starting ' "$log" || { echo "make run did not start the program" >&2; return 1; }
  # what a person should not have to read
  if grep -E 'NOTICE|already exists|Permission denied|could not change directory|^\[ *[0-9]+%\]' "$log"; then
    echo "make run printed the lines above" >&2; return 1
  fi
}

export KORVANE_HOME=$dir/home
pgroot=$(mktemp -d /tmp/korvane-run.XXXXXX)
export KORVANE_PGROOT=$pgroot
export KORVANE_PGPORT=$(( 20000 + (RANDOM * 7 + $$) % 30000 ))
echo "== make run (a new server and account set)"
run_once "$dir/run1.log"
echo "== make run again (the same ones)"
run_once "$dir/run2.log"
echo "check passed"
