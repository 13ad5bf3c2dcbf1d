-- The scanner tables are kept per workstation: two workstations importing at
-- once keep their own scans (each empties and reads only its own rows).
alter table lsczmx add column 机器号 integer not null default 0;
alter table 条码采集 add column 机器号 integer not null default 0;
create index lsczmx_机器号 on lsczmx (机器号, 条形码);
create index 条码采集_机器号 on 条码采集 (机器号);

drop view 条码采集VIEW;
create view 条码采集VIEW as
    select m.条形码, m.数量, m.仓库, m.机器号, g.商品编号, g.品名, g.类别, g.单位, g.平均价
      from 条码采集 m
      left join lateral (select 商品编号, 品名, 类别, 单位, 平均价 from 商品资料
                          where 条形码 = m.条形码 order by 商品编号 limit 1) g on true;
