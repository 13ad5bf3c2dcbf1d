-- The lists of the defective-part cases and the outsourcing jobs: newest first,
-- and searched by any part of a number, a name or a contact.
create index 返修管理_接件日期 on 返修管理 (接件日期);
create index 业务外包_外包日期 on 业务外包 (外包日期);
create index 业务外包_业务日期 on 业务外包 (业务日期);
create index 返修管理_单号_trgm on 返修管理 using gin (单号 gin_trgm_ops);
create index 返修管理_品名_trgm on 返修管理 using gin (品名 gin_trgm_ops);
create index 返修管理_客户名称_trgm on 返修管理 using gin (客户名称 gin_trgm_ops);
create index 返修管理_联系人_trgm on 返修管理 using gin (联系人 gin_trgm_ops);
create index 业务外包_单号_trgm on 业务外包 using gin (单号 gin_trgm_ops);
create index 业务外包_客户名称_trgm on 业务外包 using gin (客户名称 gin_trgm_ops);
create index 业务外包_联系人_trgm on 业务外包 using gin (联系人 gin_trgm_ops);
