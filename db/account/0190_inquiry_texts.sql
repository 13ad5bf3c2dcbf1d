-- The reconciliation ledger's kind of business as the inquiry shows it
-- (业务说明): the kinds that write 往来对账 rows; any other code shows itself.
-- Receipts and payments settled from prepayment are written as 90506 and 90507.
create function kv_ledger_text(p integer) returns varchar(40)
language sql immutable as $$
    select case p
        when 90202 then '销售出仓开单'
        when 90102 then '采购进仓开单'
        when 90204 then '销售退货开单'
        when 90103 then '采购退回开单'
        when 90504 then '往来挂账开单'
        when 90505 then '预收预付开单'
        when 90503 then '往来付款结算'
        when 90502 then '往来收款结算'
        when 90500 then '维护业务开单'
        when 90501 then '业务外包开单'
        when 90903 then '返修业务开单'
        when 90506 then '收款结算(预付款)'
        when 90507 then '付款结算(预付款)'
        else p::text end::varchar(40)
$$;

create or replace view 往来对账VIEW as
    select m.*, c.名称::varchar(50) as 往来单位名称, c.类别 as 联系类别, kv_ledger_text(m.业务编号) as 业务说明
      from 往来对账 m left join 联系资料 c on c.编号 = m.往来单位;
