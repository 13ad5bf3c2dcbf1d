-- Audit register, settlement ledger, reconciliation, balances and the guards on
-- settling: worked examples.
\ir support/fixture.psql

-- Every audited kind gets an audit row 审核 0 within its save; deleting loses it.
do $$
declare
    t record;
begin
    for t in select * from (values
        ('采订主表', 'CD', 90101), ('销订主表', 'XD', 90201), ('采购主表', 'CG', 90102), ('采退主表', 'CT', 90103),
        ('销售主表', 'XS', 90202), ('销退主表', 'XT', 90204), ('盘点主表', 'PD', 90401), ('调拨主表', 'DB', 90402),
        ('进仓主表', 'JC', 90403), ('领料主表', 'LL', 90404), ('退料主表', 'TL', 90405), ('损溢主表', 'SY', 90406),
        ('装配主表', 'ZP', 90407), ('拆分主表', 'CF', 90408), ('收入主表', 'SR', 90306), ('开支主表', 'ZC', 90307),
        ('银行转账', 'ZZ', 90308), ('往来挂账', 'GZ', 90504), ('预付管理', 'YF', 90505), ('收款主表', 'SK', 90502),
        ('付款主表', 'FK', 90503), ('diy主表', 'ZD', 90901), ('报价主表', 'BJ', 90902), ('业务外包', 'WB', 90501),
        ('返修管理', 'FX', 90903)) k(tab, prefix, code) loop
        perform t_ins(t.tab, jsonb_build_object('单号', t.prefix || '01-202605011001'));
        assert (select 审核 = 0 and 业务编号 = t.code from 业务审核 where 单号 = t.prefix || '01-202605011001'), t.tab;
        assert (select 科目名称 is not null from 业务审核VIEW where 单号 = t.prefix || '01-202605011001'), t.tab;
        execute format('delete from %s where 单号 = $1', t.tab) using t.prefix || '01-202605011001';
        assert not exists (select 1 from 业务审核 where 单号 = t.prefix || '01-202605011001'), t.tab;
    end loop;
    perform t_ins('维护资料', '{"报障单号":"BZ01-202605011001","客户编号":1}');
    assert (select 业务编号 from 业务审核 where 单号 = 'BZ01-202605011001') = 90500;
    delete from 维护资料;
    assert not exists (select 1 from 业务审核 where 单号 <> '0');
    assert not exists (select 1 from 业务审核 where 单号 = '0'), 'the templates are no documents';
end $$;

-- A sale books its receivable, reconciliation and points; a receipt settles it;
-- the batch audit writes through the view.
do $$
begin
    perform t_ins('销售主表', '{"单号":"XS01-202605021001","客户编号":1,"销售仓库":1,"销售日期":"2026-05-02","收款期限":30,"实收金额":250.5,"操作员":1000,"shopid":1}');
    assert (select 项目 = 10901 and 类别 = '应收' and 应收金额 = 250.5 and 结算 = 0 and 往来单位 = 1
                   and 期限日期 = '2026-06-01'::timestamp
              from 借贷结算 where 单号 = 'XS01-202605021001');
    assert (select 业务项目 from 借贷结算VIEW where 单号 = 'XS01-202605021001') = '销售应收款项';
    assert (select 借方金额 = 250.5 and 业务编号 = 90202 from 往来对账 where 单号 = 'XS01-202605021001');
    assert (select 欠款 = 250.5 and 积分 = 250 from 联系资料 where 编号 = 1);
    assert (select 说明 = '客户一' and 金额 = 250.5 from 业务审核VIEW where 单号 = 'XS01-202605021001');

    -- changed amount: the rows follow
    perform t_upd('销售主表', '单号', 'XS01-202605021001', '{"实收金额":300}');
    assert (select 应收金额 from 借贷结算 where 单号 = 'XS01-202605021001') = 300;
    assert (select count(*) from 往来对账 where 单号 = 'XS01-202605021001') = 1;
    assert (select 欠款 = 300 and 积分 = 300 from 联系资料 where 编号 = 1);

    -- receipt of 100 then of 200: settled
    perform t_ins('收款主表', '{"单号":"SK01-202605021001","往来单位":1,"收款日期":"2026-05-03","金额":100,"账户":1}');
    perform t_ins('收款明细', '{"单号":"SK01-202605021001","结算单据":"XS01-202605021001","结算金额":300,"已结金额":0,"本次结算":100}');
    insert into 账户流水 (单号, 款项类别, 账户, 收入金额, 支出金额) values ('SK01-202605021001', '收款业务结算', 1, 100, 0);
    assert (select 已收金额 = 100 and 结算 = 0 from 借贷结算 where 单号 = 'XS01-202605021001');
    assert (select 欠款 from 联系资料 where 编号 = 1) = 200;
    assert (select 贷方金额 from 往来对账 where 单号 = 'SK01-202605021001') = 100;
    assert (select 金额 from 账户资料 where 编号 = 1) = 100;
    perform t_ins('收款主表', '{"单号":"SK01-202605021002","往来单位":1,"收款日期":"2026-05-03","金额":200,"账户":1}');
    perform t_ins('收款明细', '{"单号":"SK01-202605021002","结算单据":"XS01-202605021001","结算金额":300,"已结金额":100,"本次结算":200}');
    assert (select 已收金额 = 300 and 结算 = -1 and 结算金额 = 300 from 借贷结算 where 单号 = 'XS01-202605021001');

    -- one cent more can never be stored
    begin
        perform t_ins('收款明细', '{"单号":"SK01-202605021002","结算单据":"XS01-202605021001","本次结算":0.01}');
        raise exception 'over-settling was accepted';
    exception when check_violation then null;
    end;
    -- nor can the settled sale be deleted
    begin
        delete from 销售主表 where 单号 = 'XS01-202605021001';
        raise exception 'a settled sale was deleted';
    exception when check_violation then null;
    end;

    -- deleting the second voucher gives its amount back and drops its journal row
    delete from 收款明细 where 单号 = 'SK01-202605021001';
    delete from 收款主表 where 单号 = 'SK01-202605021001';
    assert (select 已收金额 = 200 and 结算 = 0 from 借贷结算 where 单号 = 'XS01-202605021001');
    assert not exists (select 1 from 账户流水 where 单号 = 'SK01-202605021001');
    assert (select 金额 from 账户资料 where 编号 = 1) = 0;

    -- batch audit through the view
    update 业务审核VIEW set 审核 = -1, 审核员 = 1000 where 单号 like 'XS%';
    assert (select 审核 = -1 and 审核员 = 1000 from 业务审核 where 单号 = 'XS01-202605021001');
    perform t_check('sale and receipts');
end $$;

-- Receivable or payable kind and sign of every other document.
do $$
begin
    perform t_ins('采购主表', '{"单号":"CG01-202605031001","供应商":2,"采购日期":"2026-05-03","付款期限":10,"实付金额":56.5}');
    perform t_ins('采退主表', '{"单号":"CT01-202605031001","供应商":2,"退货日期":"2026-05-03","金额":6.5}');
    perform t_ins('销退主表', '{"单号":"XT01-202605031001","客户编号":4,"退货日期":"2026-05-03","金额":20}');
    perform t_ins('往来挂账', '{"单号":"GZ01-202605031001","往来单位":4,"业务类别":"借出","借出金额":500,"挂账日期":"2026-05-03"}');
    perform t_ins('往来挂账', '{"单号":"GZ01-202605031002","往来单位":2,"业务类别":"借入","借入金额":300,"挂账日期":"2026-05-03"}');
    perform t_ins('业务外包', '{"单号":"WB01-202605031001","客户编号":4,"外包单位":2,"外包费用":80,"业务日期":"2026-05-03"}');
    perform t_ins('返修管理', '{"单号":"FX01-202605031001","客户编号":4,"返修商":2,"物流":3,"返修费用":30,"收取费用":45,"接件日期":"2026-05-03"}');
    perform t_ins('维护资料', '{"报障单号":"BZ01-202605031001","客户编号":4,"收款总额":120,"配件成本":20,"报障日期":"2026-05-03"}');
    assert (select string_agg(单号 || ':' || 项目 || 类别 || (应收金额 - 应付金额)::numeric(19,2), ' ' order by 单号, 项目)
              from 借贷结算 where 单号 not like 'XS%')
           = 'BZ01-202605031001:10902应收120.00 CG01-202605031001:20301应付-56.50 CT01-202605031001:10903应收6.50 '
             'FX01-202605031001:10907应收45.00 FX01-202605031001:20306应付-30.00 GZ01-202605031001:10906应收500.00 '
             'GZ01-202605031002:10906应付-300.00 WB01-202605031001:20305应付-80.00 XT01-202605031001:20302应付-20.00';
    assert (select 期限日期 from 借贷结算 where 单号 = 'CG01-202605031001') = '2026-05-13'::timestamp;
    -- partner 2: owes 6.50 on the return, is owed 56.50 + 300 + 80 + 30
    assert (select 欠款 from 联系资料 where 编号 = 2) = 6.5 - 56.5 - 300 - 80 - 30;
    assert (select 欠款 from 联系资料 where 编号 = 4) = 500 + 45 + 120 - 20;
    assert (select sum(借方金额 - 贷方金额) from 往来对账 where 往来单位 = 2) = 6.5 - 56.5 - 300 - 80 - 30;
    assert (select 积分 from 联系资料 where 编号 = 4) = -20, 'a return takes its points away';
    assert (select 利润 from 维护资料 where 报障单号 = 'BZ01-202605031001') = 100;

    -- paying the outsourcing fee and the vendor side of the repair sets their flags
    perform t_ins('付款主表', '{"单号":"FK01-202605031001","往来单位":2,"付款日期":"2026-05-04","金额":110,"账户":2}');
    perform t_ins('付款明细', '{"单号":"FK01-202605031001","结算单据":"WB01-202605031001","本次结算":80}');
    perform t_ins('付款明细', '{"单号":"FK01-202605031001","结算单据":"FX01-202605031001","本次结算":30}');
    assert (select 付款 from 业务外包 where 单号 = 'WB01-202605031001') = -1;
    assert (select 付款 = -1 and 收款 = 0 from 返修管理 where 单号 = 'FX01-202605031001');
    -- receiving on the repair job and the loan
    perform t_ins('收款主表', '{"单号":"SK01-202605031001","往来单位":4,"收款日期":"2026-05-04","金额":620,"账户":2}');
    perform t_ins('收款明细', '{"单号":"SK01-202605031001","结算单据":"BZ01-202605031001","本次结算":120}');
    perform t_ins('收款明细', '{"单号":"SK01-202605031001","结算单据":"GZ01-202605031001","本次结算":500}');
    assert (select 已收金额 = 120 and 收款 = -1 from 维护资料 where 报障单号 = 'BZ01-202605031001');
    assert (select 结算金额 = 500 and 结算 = -1 from 往来挂账 where 单号 = 'GZ01-202605031001');
    -- a program writing the kept columns back does not change them
    update 维护资料 set 已收金额 = 0, 利润 = 1 where 报障单号 = 'BZ01-202605031001';
    assert (select 已收金额 = 120 and 利润 = 100 from 维护资料 where 报障单号 = 'BZ01-202605031001');
    -- a repair job that owes less than was received cannot be saved
    begin
        perform t_upd('维护资料', '报障单号', 'BZ01-202605031001', '{"收款总额":100}');
        raise exception 'a job below its receipts was saved';
    exception when check_violation then null;
    end;
    -- deleting the voucher unsettles again
    delete from 收款明细 where 单号 = 'SK01-202605031001';
    delete from 收款主表 where 单号 = 'SK01-202605031001';
    assert (select 已收金额 = 0 and 收款 = 0 from 维护资料 where 报障单号 = 'BZ01-202605031001');
    assert (select 结算金额 = 0 and 结算 = 0 from 往来挂账 where 单号 = 'GZ01-202605031001');
    perform t_check('other kinds');
end $$;

-- Prepayments: the voucher's movement, its change and delete, payments from it,
-- a member's stored value at the POS, which can never go below zero.
do $$
begin
    perform t_ins('预付管理', '{"单号":"YF01-202605051001","往来单位":3,"类别":62,"账户":1,"金额":100,"日期":"2026-05-05"}');
    insert into 预付明细 (单号, 单位编号, 业务说明, 往来金额) values ('YF01-202605051001', 3, '会员充值', 100);
    insert into 账户流水 (单号, 款项类别, 账户, 收入金额) values ('YF01-202605051001', '会员充值', 1, 100);
    assert (select 预付款 from 联系资料 where 编号 = 3) = 100;
    assert (select 贷方金额 from 往来对账 where 单号 = 'YF01-202605051001') = 100;
    -- changed to 120 under another kind: one movement, one journal row
    perform t_upd('预付管理', '单号', 'YF01-202605051001', '{"类别":63,"金额":120}');
    insert into 预付明细 (单号, 单位编号, 业务说明, 往来金额) values ('YF01-202605051001', 3, '预收款项', 120);
    insert into 账户流水 (单号, 款项类别, 账户, 收入金额) values ('YF01-202605051001', '预收款项', 1, 120);
    assert (select count(*) from 预付明细 where 单号 = 'YF01-202605051001') = 1;
    assert (select count(*) from 账户流水 where 单号 = 'YF01-202605051001') = 1;
    assert (select 预付款 from 联系资料 where 编号 = 3) = 120;

    -- POS sale of 50 from stored value, then one of 70 exactly, then one cent more
    perform t_ins('POS主表', '{"单号":"PS01-202605051001","客户编号":3,"销售仓库":1,"实收金额":50,"储值扣款":-1}');
    perform t_ins('POS主表', '{"单号":"PS01-202605051002","客户编号":3,"销售仓库":1,"实收金额":70,"储值扣款":-1}');
    assert (select 预付款 = 0 and 积分 = 120 from 联系资料 where 编号 = 3);
    begin
        perform t_ins('POS主表', '{"单号":"PS01-202605051003","客户编号":3,"销售仓库":1,"实收金额":0.01,"储值扣款":-1}');
        raise exception 'stored value went below zero';
    exception when check_violation then null;
    end;
    -- a cash sale does not touch it
    perform t_ins('POS主表', '{"单号":"PS01-202605051004","客户编号":3,"销售仓库":1,"实收金额":10,"储值扣款":0}');
    assert (select 预付款 from 联系资料 where 编号 = 3) = 0;

    -- a supplier prepaid 200; a payment of 150 from it; a second one of 60 is refused
    perform t_ins('预付管理', '{"单号":"YF01-202605051002","往来单位":2,"类别":61,"账户":1,"金额":-200}');
    insert into 预付明细 (单号, 单位编号, 业务说明, 往来金额) values ('YF01-202605051002', 2, '预付款项', -200);
    perform t_ins('采购主表', '{"单号":"CG01-202605051001","供应商":2,"实付金额":300}');
    perform t_ins('付款主表', '{"单号":"FK01-202605051001","往来单位":2,"金额":150,"账户":0,"方式":137,"预付":-1}');
    perform t_ins('付款明细', '{"单号":"FK01-202605051001","结算单据":"CG01-202605051001","本次结算":150}');
    assert (select 预付款 from 联系资料 where 编号 = 2) = -50;
    assert (select 业务编号 = 90507 and 借方金额 = 150 and 贷方金额 = 150 from 往来对账 where 单号 = 'FK01-202605051001');
    begin
        perform t_ins('付款主表', '{"单号":"FK01-202605051002","往来单位":2,"金额":60,"账户":0,"预付":-1}');
        raise exception 'a payment drew more than the prepayment';
    exception when check_violation then null;
    end;
    -- deleting the payment gives the prepayment back
    delete from 付款明细 where 单号 = 'FK01-202605051001';
    delete from 付款主表 where 单号 = 'FK01-202605051001';
    assert (select 预付款 from 联系资料 where 编号 = 2) = -200;
    -- an advance already spent cannot be deleted
    set constraints all immediate;
    begin
        delete from 预付管理 where 单号 = 'YF01-202605051001';
        raise exception 'a spent advance was deleted';
    exception when check_violation then null;
    end;
    -- deleting a voucher removes its movement and journal row
    delete from 预付管理 where 单号 = 'YF01-202605051002';
    set constraints all deferred;
    assert not exists (select 1 from 账户流水 where 单号 = 'YF01-202605051002');
    assert not exists (select 1 from 预付明细 where 单号 = 'YF01-202605051002');
    assert (select 预付款 from 联系资料 where 编号 = 2) = 0;
    perform t_check('prepayments');
end $$;

-- Money documents keep the account balances; deleting one takes its journal along.
do $$
begin
    perform t_ins('银行转账', '{"单号":"ZZ01-202605061001","转出账户":1,"转入账户":2,"金额":40}');
    insert into 账户流水 (单号, 款项类别, 账户, 收入金额, 支出金额) values
        ('ZZ01-202605061001', '银行转出', 1, 0, 40), ('ZZ01-202605061001', '银行转入', 2, 40, 0);
    perform t_ins('开支主表', '{"单号":"ZC01-202605061001","账户":2,"金额":15}');
    insert into 账户流水 (单号, 款项类别, 账户, 支出金额) values ('ZC01-202605061001', '其它开支', 2, 15);
    update 账户流水 set 账户 = 1 where 单号 = 'ZC01-202605061001';   -- modified account: the row moves
    perform t_check('accounts');
    delete from 开支主表 where 单号 = 'ZC01-202605061001';
    delete from 银行转账 where 单号 = 'ZZ01-202605061001';
    assert not exists (select 1 from 账户流水 where 单号 like 'Z%');
    -- a loan posted and then no longer posted loses its journal row
    perform t_ins('往来挂账', '{"单号":"GZ01-202605061001","往来单位":4,"业务类别":"借出","借出金额":10,"账户":-1,"挂账账户":1}');
    insert into 账户流水 (单号, 款项类别, 账户, 支出金额) values ('GZ01-202605061001', '挂账借出款项', 1, 10);
    perform t_upd('往来挂账', '单号', 'GZ01-202605061001', '{"账户":0,"挂账账户":0}');
    assert not exists (select 1 from 账户流水 where 单号 = 'GZ01-202605061001');
    -- a posted loan deleted takes its journal, settlement, reconciliation and audit rows along
    perform t_ins('往来挂账', '{"单号":"GZ01-202605061002","往来单位":4,"业务类别":"借入","借入金额":25,"账户":-1,"挂账账户":2}');
    insert into 账户流水 (单号, 款项类别, 账户, 收入金额) values ('GZ01-202605061002', '挂账借入款项', 2, 25);
    assert (select 所属机构名称 is not null and 往来单位名称 is not null from 往来挂账VIEW where 单号 = 'GZ01-202605061002');
    perform t_check('a posted loan');
    delete from 往来挂账 where 单号 = 'GZ01-202605061002';
    assert not exists (select 1 from 账户流水 where 单号 = 'GZ01-202605061002');
    assert not exists (select 1 from 借贷结算 where 单号 = 'GZ01-202605061002');
    assert not exists (select 1 from 往来对账 where 单号 = 'GZ01-202605061002');
    assert not exists (select 1 from 业务审核 where 单号 = 'GZ01-202605061002');
    perform t_check('loans');
end $$;

-- The clearing functions: money data emptied, sales data deleted with delxszb off.
do $$
begin
    delete from 账户流水;
    update 账户资料 set 金额 = 0;
    delete from 业务审核;
    delete from 借贷结算;
    delete from 往来对账;
    assert (select sum(abs(欠款)) from 联系资料) = 0, 'no ledger, nothing owed';
    -- a document changed after the clearing stays out of the registers
    perform t_upd('采购主表', '单号', 'CG01-202605031001', '{"实付金额":60}');
    assert not exists (select 1 from 借贷结算);
    perform t_ins('销售主表', '{"单号":"XS01-202605071001","客户编号":1,"实收金额":10}');
    alter table 销售主表 disable trigger delxszb;
    delete from 销售明细;
    delete from 销售主表;
    alter table 销售主表 enable trigger delxszb;
    assert exists (select 1 from 借贷结算 where 单号 = 'XS01-202605071001'), 'the clearing keeps the ledger row';
end $$;
