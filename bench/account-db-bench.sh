#!/usr/bin/env bash
# Benchmark of the account set's own work (not part of `make test`):
# saving one 20-line sales outbound as the form does (header, then 20 lines, one
# statement each, in one transaction) with the database's triggers against the same
# inserts with the triggers switched off, on an empty account set and on one holding
# 100,000 products and 1,000,000 sales lines. Prints the times and ratios.
#   bench/account-db-bench.sh [documents per run, default 200]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
. "$root/scripts/pg-common.sh"
docs=${1:-200}

work=$(mktemp -d /tmp/korvane-bench.XXXXXX)
[ "$(id -u)" -eq 0 ] && chown postgres: "$work"
PG_EXTRA_OPTS="-c fsync=off -c synchronous_commit=off -c full_page_writes=off -c shared_buffers=512MB"
start_cluster "$work/data" "$work" "$work/server.log"
trap 'as_pg "$BIN/pg_ctl" -D "$work/data" -m fast -w stop >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

# The saves of one run: documents numbered with the given machine number.
save_file() {
  local machine=$1 off=$2 f=$work/save-$1.sql
  {
    [ "$off" = off ] && echo "set session_replication_role = replica;"
    for d in $(seq 1001 $((1000 + docs))); do
      no="XS${machine}-20260101${d}"
      echo "begin;"
      echo "insert into 销售主表(单号,流水号,shopid,客户编号,销售员,销售仓库,销售日期,销售方式,收款期限,默认折扣,实收金额,销售总额,录入日期,操作员) values('$no','№：01$d',1,1,1,1,'2026-01-01',18,30,100,2000,2000,'2026-01-01',1000);"
      for l in $(seq 1 20); do
        g=$(( (d * 20 + l) % 90000 + 1 ))
        echo "insert into 销售明细(单号,商品编号,数量,价格,进价,折扣,折扣金额,实收金额,订单号,件数,件数量) values('$no',$g,1,100,60,100,0,100,'',1,1);"
      done
      echo "commit;"
    done
  } > "$f"
  echo "$f"
}

# Seconds a file of saves takes.
timed() {
  local t0 t1
  t0=$(date +%s.%N)
  pg_psql -d bench < "$1" >/dev/null
  t1=$(date +%s.%N)
  echo "$t1 - $t0" | bc -l
}

run_set() {
  local label=$1 best_on=999999 best_off=999999 m on off
  for round in 1 2 3; do
    m=$((round * 2 + ${2}))
    on=$(timed "$(save_file $m on)")
    off=$(timed "$(save_file $((m + 1)) off)")
    best_on=$(echo "if ($on < $best_on) $on else $best_on" | bc -l)
    best_off=$(echo "if ($off < $best_off) $off else $best_off" | bc -l)
  done
  printf '%-6s %4d documents: with the database work %.3f s, without %.3f s, ratio %.2f\n' \
    "$label" "$docs" "$best_on" "$best_off" "$(echo "$best_on / $best_off" | bc -l)"
  echo "$best_on" > "$work/$label.on"
}

pg_psql -d postgres -c "create database bench" >/dev/null
apply_sql_dir "$root/db/account" bench
pg_psql -d bench -c "insert into 商品资料(商品编号,品名,类别,单位,销售价) select g, '商品'||g, '类别'||(g%50), '个', 100 from generate_series(1,100000) g;
                   insert into 联系资料(编号,名称,类别) values (1,'客户','往来客商');
                   insert into 雇员资料(编号,名字) values (1,'员工');" >/dev/null
run_set empty 10

echo "filling the large set: 1,000,000 sales lines ..." >&2
pg_psql -d bench <<'SQL' >/dev/null
set session_replication_role = replica;
insert into 销售主表(单号,shopid,客户编号,销售员,销售仓库,销售日期,实收金额)
    select 'XS99-' || to_char(date '2020-01-01' + (h / 1000), 'YYYYMMDD') || (1000 + h % 1000), 1, 1, 1, 1,
           date '2020-01-01' + (h / 1000), 2000
      from generate_series(0, 49999) h;
insert into 销售明细(单号,商品编号,数量,价格,进价,实收金额)
    select 'XS99-' || to_char(date '2020-01-01' + (h / 1000), 'YYYYMMDD') || (1000 + h % 1000), (h * 20 + l) % 100000 + 1, 1, 100, 60, 100
      from generate_series(0, 49999) h, generate_series(1, 20) l;
insert into 商品流通(类型,单号,日期,商品编号,进数量,出数量,价格,进出仓)
    select '销售出仓', 单号, date '2020-01-01', 商品编号, 0, 数量, 价格, 1 from 销售明细 where 单号 like 'XS99%';
insert into 仓库库存 as s (仓库,商品编号,数量) select 1, 商品编号, -count(*) from 销售明细 where 单号 like 'XS99%' group by 商品编号
    on conflict (仓库, 商品编号) do update set 数量 = s.数量 + excluded.数量;
update 商品资料 g set 库存 = s.数量 from 仓库库存 s where s.商品编号 = g.商品编号 and s.仓库 = 1;
insert into 业务审核(单号,业务编号,业务日期,金额) select 单号, 90202, 销售日期, 实收金额 from 销售主表 where 单号 like 'XS99%';
insert into 借贷结算(单号,往来单位,项目,类别,应收金额,业务日期) select 单号, 1, 10901, '应收', 实收金额, 销售日期 from 销售主表 where 单号 like 'XS99%';
insert into 往来对账(单号,业务日期,业务编号,往来单位,借方金额) select 单号, 销售日期, 90202, 1, 实收金额 from 销售主表 where 单号 like 'XS99%';
update 联系资料 set 欠款 = (select sum(应收金额 - 已收金额) from 借贷结算) where 编号 = 1;
vacuum analyze;
SQL
run_set large 20

printf 'large / empty with the database work: %.2f\n' "$(echo "$(cat "$work/large.on") / $(cat "$work/empty.on")" | bc -l)"
