-- The transfer list opens with the organisation's newest transfers and every
-- transfer into one of its warehouses, and is searched by any part of the
-- number or by either warehouse: each of these reads an index, not the table.
create index 调拨主表_调入仓 on 调拨主表 (调入仓);
create index 调拨主表_调出仓 on 调拨主表 (调出仓);
create index 调拨主表_shopid on 调拨主表 (shopid, autoid);
create index 调拨主表_单号_trgm on 调拨主表 using gin (单号 gin_trgm_ops);
