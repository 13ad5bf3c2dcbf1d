-- The combined sales report keeps quantities and discounts as the lines hold
-- them (cost and profit are quantity times price), and a repair job's charges
-- carry the category 维护服务, so the report's category filter, which matches
-- only rows with a category, keeps them.
drop view 销退查询VIEW;

-- The combined sales report: the lines of the kinds ticked in ywcx within its
-- dates. Returns count against the sales (negative quantity and amount); a repair
-- job shows as one line of its service charges, its parts as their own lines.
create view 销退查询VIEW as
    with p as (select kv_text_date(开始日期) as d1, kv_text_date(结束日期) as d2,
                      coalesce(操作1, 0) as k1, coalesce(操作2, 0) as k2, coalesce(操作3, 0) as k3,
                      coalesce(操作4, 0) as k4, coalesce(操作5, 0) as k5
                 from ywcx limit 1),
    rows as (
        select '销售出仓'::varchar(8) as 业务类型, h.单号, h.销售日期 as 日期, h.客户编号, m.商品编号,
               h.销售仓库::integer as 仓库编号, h.销售员::integer as 业务员编号, m.数量, m.价格, m.折扣,
               m.实收金额 as 小计, m.进价 as 成本, h.shopid
          from 销售明细 m join 销售主表 h on h.单号 = m.单号, p
         where p.k1 = 1 and h.销售日期::date between p.d1 and p.d2
        union all
        select 'POS销售', h.单号, h.销售时间, h.客户编号, m.商品编号, h.销售仓库, m.业务员, m.数量, m.价格, m.折扣,
               m.实收金额, m.进价, h.shopid
          from POS明细 m join POS主表 h on h.单号 = m.单号, p
         where p.k2 = 1 and h.销售时间::date between p.d1 and p.d2
        union all
        select '销售退货', h.单号, h.退货日期, h.客户编号, m.商品编号, h.退货仓库, h.业务员, -m.数量, m.价格, 100,
               -(m.数量 * m.价格), m.成本, h.shopid
          from 销退明细 m join 销退主表 h on h.单号 = m.单号, p
         where p.k3 = 1 and h.退货日期::date between p.d1 and p.d2
        union all
        select '维护业务', h.报障单号, h.报障日期, h.客户编号, 0, h.仓库, h.维护员ID, 1,
               coalesce(h.人工收费, 0) + coalesce(h.上门服务费, 0), 100,
               coalesce(h.人工收费, 0) + coalesce(h.上门服务费, 0), 0, h.shopid
          from 维护资料 h, p
         where p.k4 = 1 and h.报障日期::date between p.d1 and p.d2
        union all
        select '维修用件', h.报障单号, h.报障日期, h.客户编号, m.商品编号, h.仓库, h.维护员ID, m.数量, m.价格, 100,
               m.数量 * m.价格, m.成本, h.shopid
          from 维护用件 m join 维护资料 h on h.报障单号 = m.单号, p
         where p.k5 = 1 and h.报障日期::date between p.d1 and p.d2
    )
    select (row_number() over (order by r.日期, r.单号))::integer as 自动编号,
           r.业务类型, r.单号::varchar(17) as 业务单号, r.日期 as 业务日期, r.客户编号,
           c.名称::varchar(50) as 往来客商, c.类别 as 联系类别,
           r.商品编号,
           coalesce(g.类别, case when r.业务类型 = '维护业务' then '维护服务' end)::varchar(25) as 商品类别,
           coalesce(g.品名, case when r.业务类型 = '维护业务' then '维护服务' end)::varchar(50) as 商品名称,
           g.单位::varchar(6) as 单位, r.仓库编号, w.仓库::varchar(20) as 业务仓库,
           r.业务员编号, e.名字::varchar(25) as 业务人员,
           r.数量::numeric(18,4) as 数量, r.价格::numeric(19,4) as 价格, r.折扣::numeric(9,2) as 折扣,
           r.小计::numeric(19,4) as 小计, r.成本::numeric(19,4) as 成本, r.shopid
      from rows r
      left join 联系资料 c on c.编号 = r.客户编号
      left join 商品资料 g on g.商品编号 = r.商品编号
      left join 企业仓库 w on w.编号 = r.仓库编号
      left join 雇员资料 e on e.编号 = r.业务员编号;
