-- The POS goods reports filter and sort by the sale's entry time.
create or replace view POS商品VIEW as
    select m.autoid, m.单号, m.商品编号, m.数量, m.价格, m.进价, round(m.折扣)::integer as 折扣,
           m.实收金额, m.业务员,
           h.销售时间, w.仓库::varchar(20) as 销售仓库, h.shopid, u.name as 收款员工,
           c.名称::varchar(50) as 客商名称, c.VIP号 as VIP卡号,
           g.类别, g.品名, g.单位,
           h.录入日期
      from POS明细 m
      join POS主表 h on h.单号 = m.单号
      left join 企业仓库 w on w.编号 = h.销售仓库
      left join userfiles u on u.userid = h.收款员
      left join 联系资料 c on c.编号 = h.客户编号
      left join 商品资料 g on g.商品编号 = m.商品编号;

-- The movement report filters by the organisation of the warehouse a movement went through.
create or replace view 商品流通VIEW as
    select m.autoid, m.类型, m.单号, m.日期, m.商品编号, m.进数量, m.出数量, m.价格, m.进出仓,
           w.仓库::varchar(20) as 仓库, g.条形码, g.料号, g.品名, g.规格, g.类别, g.产地, g.单位, g.打折,
           w.shopid
      from 商品流通 m
      left join 企业仓库 w on w.编号 = m.进出仓
      left join 商品资料 g on g.商品编号 = m.商品编号;
