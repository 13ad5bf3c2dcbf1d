-- Indexes of the finance inquiries' openings, which the benchmark
-- (bench/inquiry-bench.sh) showed reading whole tables without them:
-- the open settlement rows newest first, the journal of a date range across
-- every account, and the unaudited documents newest first.
create index 借贷结算_未结算 on 借贷结算 (业务日期 desc, 项目, autoid) where 结算 = 0;
create index 账户流水_日期 on 账户流水 (业务日期);
create index 业务审核_未审核 on 业务审核 (业务日期 desc, autoid desc) where 审核 = 0;
