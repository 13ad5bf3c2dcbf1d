#!/usr/bin/env bash
# The scripts' way of applying SQL, against the test run's server, from a folder only the
# caller may enter (as root the server's own user cannot read it, as with a checkout in
# root's home): a schema file is applied whole or not at all, with the line that records
# it; an SQL test including a file of its folder runs.
#   tst_sql_scripts.sh <state-dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
state=$1
. "$here/../../scripts/pg-common.sh"
. "$state/pg.env"
BIN=$PGBIN
export PGHOST PGPORT PGUSER

priv=$(mktemp -d)
db="scripts_$$_$RANDOM"
trap 'pg_psql -d postgres -c "drop database if exists $db" >/dev/null 2>&1 || true; rm -rf "$priv"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
value() { pg_psql -d "$db" -tA -c "$1"; }

pg_psql -d postgres -c "create database $db" >/dev/null
pg_psql -d "$db" -c "create role scripts_owner" >/dev/null 2>&1 || true
pg_psql -d "$db" -c "grant create on schema public to scripts_owner" >/dev/null
pg_psql -d "$db" -c "create table applied (name text primary key)" >/dev/null
mkdir "$priv/schema"
cat > "$priv/schema/0001_good.sql" <<'SQL'
create table one (a int);
insert into one values (1);
-- the last statement may end without its semicolon
select 1
SQL
cat > "$priv/schema/0002_bad.sql" <<'SQL'
create table two (a int);
insert into two values ('not a number');
SQL

apply_sql_file "$db" "$priv/schema/0001_good.sql" scripts_owner \
    "insert into applied values (:'n');" -v n=0001_good.sql 2>"$priv/err" || fail "good file: $(cat "$priv/err")"
[ "$(value "select count(*) from one")" = 1 ] || fail "the good file's row is missing"
[ "$(value "select tableowner from pg_tables where tablename = 'one'")" = scripts_owner ] \
    || fail "the good file's table is not owned by the role it was applied as"
[ "$(value "select string_agg(name, ',') from applied")" = 0001_good.sql ] || fail "the good file is not recorded"

if apply_sql_file "$db" "$priv/schema/0002_bad.sql" "" "insert into applied values (:'n');" -v n=0002_bad.sql \
    2>"$priv/err"; then
  fail "a failing file was reported applied"
fi
grep -q "failed applying $priv/schema/0002_bad.sql" "$priv/err" || fail "no message naming the failed file"
[ "$(value "select to_regclass('two') is null")" = t ] || fail "a failed file left its first table behind"
[ "$(value "select count(*) from applied")" = 1 ] || fail "a failed file was recorded"

# an SQL test in a private folder including a file next to it
mkdir -p "$priv/tests/support"
echo "create table included (a int);" > "$priv/tests/support/part.psql"
printf '\\ir support/part.psql\ndo $$ begin assert to_regclass(%s) is not null; end $$;\n' "'included'" \
    > "$priv/tests/case.sql"
"$here/run-sql-test.sh" "$state" "$priv/tests/case.sql" >/dev/null 2>"$priv/err" || fail "SQL test: $(cat "$priv/err")"
echo "passed"
