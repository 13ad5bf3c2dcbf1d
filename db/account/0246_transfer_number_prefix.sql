-- The transfer search finds a number typed from its letters by prefix; the number's
-- unique index does not serve LIKE under this database's collation, this one does.
create index if not exists 调拨主表_单号_prefix on 调拨主表 (单号 varchar_pattern_ops);
