-- Views of the archives, documents, stock and ledgers.

-- Product columns that the detail views add.
-- (written out per view: a view keeps the column list it was created with)

create view 采订明细VIEW as
    select m.*, g.条形码, g.料号, g.品名, g.规格, g.类别, g.单位
      from 采订明细 m left join 商品资料 g on g.商品编号 = m.商品编号;

create view 采购明细VIEW as
    select m.*, g.条形码, g.料号, g.品名, g.规格, g.类别, g.单位, g.序列, g.助记码
      from 采购明细 m left join 商品资料 g on g.商品编号 = m.商品编号;

create view 采退明细VIEW as
    select m.*, g.条形码, g.料号, g.品名, g.规格, g.类别, g.单位, g.序列
      from 采退明细 m left join 商品资料 g on g.商品编号 = m.商品编号;

create view 销订明细VIEW as
    select m.*, g.条形码, g.料号, g.品名, g.规格, g.类别, g.单位, g.平均价
      from 销订明细 m left join 商品资料 g on g.商品编号 = m.商品编号;

create view 销售明细VIEW as
    select m.*, g.条形码, g.料号, g.品名, g.规格, g.类别, g.单位, g.序列, g.助记码
      from 销售明细 m left join 商品资料 g on g.商品编号 = m.商品编号;

create view 销退明细VIEW as
    select m.*, g.条形码, g.料号, g.品名, g.规格, g.类别, g.单位, g.序列
      from 销退明细 m left join 商品资料 g on g.商品编号 = m.商品编号;

create view 盘点明细VIEW as
    select m.*, g.条形码, g.料号, g.品名, g.规格, g.类别, g.单位
      from 盘点明细 m left join 商品资料 g on g.商品编号 = m.商品编号;

-- Warehouse lines show the product's warranty text and shelf days.
do $$
declare t text;
begin
    foreach t in array array['调拨明细', '进仓明细', '领料明细', '退料明细', '损溢明细', '装配明细', '拆分明细'] loop
        execute format('create view %I as select m.*, g.条形码, g.料号, g.品名, g.规格, g.类别, g.单位, g.序列, '
                       'left(g.保修期, 10)::varchar(10) as 质保期, g.保质期::smallint as 质保天 '
                       'from %I m left join 商品资料 g on g.商品编号 = m.商品编号', t || 'view', t);
    end loop;
end $$;

create view 采订主表VIEW as
    select m.*, c.名称::varchar(50) as 供应商名称
      from 采订主表 m left join 联系资料 c on c.编号 = m.供应商;

create view 采购主表VIEW as
    select m.*, c.名称::varchar(50) as 供应商名称, w.仓库::varchar(20) as 进仓仓库, e.名字::varchar(25) as 采购员工
      from 采购主表 m
      left join 联系资料 c on c.编号 = m.供应商
      left join 企业仓库 w on w.编号 = m.采购仓库
      left join 雇员资料 e on e.编号 = m.采购员;

create view 销订主表VIEW as
    select m.*, c.名称::varchar(50) as 往来客商, c.类别
      from 销订主表 m left join 联系资料 c on c.编号 = m.客户编号;

create view 销售主表VIEW as
    select m.*, c.名称::varchar(50) as 往来客商, c.类别 as 联系类别, e.名字::varchar(25) as 业务人员,
           w.仓库::varchar(20) as 仓库
      from 销售主表 m
      left join 联系资料 c on c.编号 = m.客户编号
      left join 雇员资料 e on e.编号 = m.销售员
      left join 企业仓库 w on w.编号 = m.销售仓库;

create view 销退主表VIEW as
    select m.*, e.名字::varchar(25) as 业务人员, w.仓库::varchar(20) as 仓库名称, c.类别 as 联系类别,
           c.名称::varchar(50) as 客商名称
      from 销退主表 m
      left join 联系资料 c on c.编号 = m.客户编号
      left join 雇员资料 e on e.编号 = m.业务员
      left join 企业仓库 w on w.编号 = m.退货仓库;

-- Order lines with their order, partner, product and total stock. 完成 is the
-- order's flag; the line's own is 明细完成.
create view 采订分析VIEW as
    select m.autoid, m.单号, m.商品编号, m.数量, m.价格, m.件数, m.件数量, m.件单位,
           m.完成 as 明细完成, m.完成数量,
           h.订货日期, h.收货日期, h.跟单员, h.完成, h.终止, h.shopid,
           c.名称::varchar(50) as 供应商名称,
           g.条形码, g.料号, g.品名, g.规格, g.类别, g.单位, g.库存
      from 采订明细 m
      join 采订主表 h on h.单号 = m.单号
      left join 联系资料 c on c.编号 = h.供应商
      left join 商品资料 g on g.商品编号 = m.商品编号;

create view 销订分析VIEW as
    select m.*, h.订单日期, h.交货日期, h.业务员, h.终止, h.客户订单号, h.shopid,
           c.名称::varchar(50) as 名称,
           g.条形码, g.料号, g.品名, g.规格, g.类别, g.单位, g.进价, g.库存
      from 销订明细 m
      join 销订主表 h on h.单号 = m.单号
      left join 联系资料 c on c.编号 = h.客户编号
      left join 商品资料 g on g.商品编号 = m.商品编号;

create view POS商品VIEW as
    select m.autoid, m.单号, m.商品编号, m.数量, m.价格, m.进价, round(m.折扣)::integer as 折扣,
           m.实收金额, m.业务员,
           h.销售时间, w.仓库::varchar(20) as 销售仓库, h.shopid, u.name as 收款员工,
           c.名称::varchar(50) as 客商名称, c.VIP号 as VIP卡号,
           g.类别, g.品名, g.单位
      from POS明细 m
      join POS主表 h on h.单号 = m.单号
      left join 企业仓库 w on w.编号 = h.销售仓库
      left join userfiles u on u.userid = h.收款员
      left join 联系资料 c on c.编号 = h.客户编号
      left join 商品资料 g on g.商品编号 = m.商品编号;

create view 仓库库存VIEW as
    select s.仓库, s.商品编号, s.数量, g.品名, g.类别, g.单位
      from 仓库库存 s left join 商品资料 g on g.商品编号 = s.商品编号;

create view 库存商品VIEW as
    select s.仓库 as 仓库编号, w.仓库::varchar(20) as 仓库名称, w.shopid, g.停用, s.商品编号, g.类别, g.品名, g.单位,
           g.平均价 as 成本均价, g.销售价 as 推荐售价, g.进价 as 最新进价, s.数量 as 库存数量
      from 仓库库存 s
      join 商品资料 g on g.商品编号 = s.商品编号
      left join 企业仓库 w on w.编号 = s.仓库;

create view 商品流通VIEW as
    select m.autoid, m.类型, m.单号, m.日期, m.商品编号, m.进数量, m.出数量, m.价格, m.进出仓,
           w.仓库::varchar(20) as 仓库, g.条形码, g.料号, g.品名, g.规格, g.类别, g.产地, g.单位, g.打折
      from 商品流通 m
      left join 企业仓库 w on w.编号 = m.进出仓
      left join 商品资料 g on g.商品编号 = m.商品编号;

-- A scanned code with the product that carries it (the lowest number when several do).
create view 条码采集VIEW as
    select m.条形码, m.数量, m.仓库, g.商品编号, g.品名, g.类别, g.单位, g.平均价
      from 条码采集 m
      left join lateral (select 商品编号, 品名, 类别, 单位, 平均价 from 商品资料
                          where 条形码 = m.条形码 order by 商品编号 limit 1) g on true;

create view 商品序列VIEW as
    select m.*, g.条形码, g.料号, g.品名, g.规格, g.类别, g.单位
      from 商品序列 m left join 商品资料 g on g.商品编号 = m.商品编号;

-- Finance

create view 借贷结算VIEW as
    select m.*, c.名称::varchar(50) as 名称, c.类别 as 联系类别, kv_item_text(m.项目) as 业务项目,
           o.shop::varchar(50) as 所属机构名称
      from 借贷结算 m
      left join 联系资料 c on c.编号 = m.往来单位
      left join 企业体系 o on o.shopid = m.shopid;

create view 付款明细VIEW as
    select m.*, s.业务日期, o.shop::varchar(50) as 所属机构名称, kv_item_text(s.项目)::varchar(20) as 业务项目
      from 付款明细 m
      left join lateral (select 业务日期, shopid, 项目 from 借贷结算
                          where 单号 = m.结算单据 order by (类别 = '应付') desc, autoid limit 1) s on true
      left join 企业体系 o on o.shopid = s.shopid;

create view 收款明细VIEW as
    select m.*, s.业务日期, o.shop::varchar(50) as 所属机构名称, kv_item_text(s.项目)::varchar(20) as 业务项目
      from 收款明细 m
      left join lateral (select 业务日期, shopid, 项目 from 借贷结算
                          where 单号 = m.结算单据 order by (类别 = '应收') desc, autoid limit 1) s on true
      left join 企业体系 o on o.shopid = s.shopid;

create view 收入明细VIEW as
    select m.autoid, m.单号, m.类别, m.部门, m.说明, m.金额, d.名称::varchar(30) as 所属部门,
           k.科目名称, h.日期 as 收入日期, h.shopid
      from 收入明细 m
      left join 收入主表 h on h.单号 = m.单号
      left join 部门资料 d on d.编号 = m.部门
      left join 会计科目 k on k.科目编号 = m.类别;

create view 开支明细VIEW as
    select m.autoid, m.单号, m.类别, m.部门, m.说明, m.金额, d.名称::varchar(30) as 所属部门,
           k.科目名称, h.日期 as 支出日期, h.shopid
      from 开支明细 m
      left join 开支主表 h on h.单号 = m.单号
      left join 部门资料 d on d.编号 = m.部门
      left join 会计科目 k on k.科目编号 = m.类别;

create view 往来挂账VIEW as
    select m.*, c.名称::varchar(50) as 往来单位名称
      from 往来挂账 m left join 联系资料 c on c.编号 = m.往来单位;

create view 往来对账VIEW as
    select m.*, c.名称::varchar(50) as 往来单位名称, c.类别 as 联系类别
      from 往来对账 m left join 联系资料 c on c.编号 = m.往来单位;

-- The audit register as the batch audit lists it; 审核 and 审核员 can be written
-- through it (one base table; the kind's name is a subquery column).
create view 业务审核VIEW as
    select a.autoid as 自动编号, a.单号, a.业务编号, a.业务日期, a.金额, a.说明, a.操作员, a.审核, a.审核员, a.shopid,
           (select k.科目名称 from 会计科目 k where k.科目编号 = a.业务编号) as 科目名称
      from 业务审核 a;

-- Services

create view 维护用件VIEW as
    select m.autoid, m.单号, m.商品编号, coalesce(g.品名, m.商品名称)::varchar(50) as 商品名称,
           m.数量::numeric(9,2) as 数量, coalesce(g.单位, m.单位)::varchar(6) as 单位, m.价格, m.成本, m.保修
      from 维护用件 m left join 商品资料 g on g.商品编号 = m.商品编号;

-- Brand-sale records with the partner's and product's names; inserts and updates
-- go to 品牌档案 (the two names are subquery columns and read-only).
create view 品牌档案VIEW as
    select b.autoid, b.流水号, b.单号, b.客户编号,
           (select c.名称 from 联系资料 c where c.编号 = b.客户编号)::varchar(50) as 往来客商,
           b.联系人, b.联系电话, b.联系地址, b.商品编号,
           (select g.品名 from 商品资料 g where g.商品编号 = b.商品编号)::varchar(50) as 商品名称,
           b.销售价格, b.销售日期, b.销售人员, b.保修期限, b.回执单号, b.序列号1, b.序列号2, b.备注, b.录入日期, b.shopid
      from 品牌档案 b;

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
           r.商品编号, g.类别::varchar(25) as 商品类别,
           coalesce(g.品名, case when r.业务类型 = '维护业务' then '维护服务' end)::varchar(50) as 商品名称,
           g.单位::varchar(6) as 单位, r.仓库编号, w.仓库::varchar(20) as 业务仓库,
           r.业务员编号, e.名字::varchar(25) as 业务人员,
           round(r.数量)::numeric(18,0) as 数量, r.价格::numeric(19,4) as 价格, round(r.折扣)::integer as 折扣,
           r.小计::numeric(19,4) as 小计, r.成本::numeric(19,4) as 成本, r.shopid
      from rows r
      left join 联系资料 c on c.编号 = r.客户编号
      left join 商品资料 g on g.商品编号 = r.商品编号
      left join 企业仓库 w on w.编号 = r.仓库编号
      left join 雇员资料 e on e.编号 = r.业务员编号;
