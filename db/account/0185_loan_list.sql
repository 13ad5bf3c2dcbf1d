-- The loan list shows the organisation a loan belongs to. Its two filters read
-- by index: 所有未结算 the open loans, 查询 a part of the number or of the
-- partner's name.
create or replace view 往来挂账VIEW as
    select m.*, c.名称::varchar(50) as 往来单位名称, o.shop::varchar(50) as 所属机构名称
      from 往来挂账 m
      left join 联系资料 c on c.编号 = m.往来单位
      left join 企业体系 o on o.shopid = m.shopid;

create index if not exists 往来挂账_未结算 on 往来挂账 (autoid) where 结算 = 0;
create index if not exists 往来挂账_单号_trgm on 往来挂账 using gin (单号 gin_trgm_ops);
create index if not exists 联系资料_名称_trgm on 联系资料 using gin (名称 gin_trgm_ops);
