-- Audit register, settlement ledger, reconciliation ledger and the balances the
-- database keeps, all inside the saving transaction.
--
-- Document kinds (业务编号, also 会计科目.科目编号 of the kind's name):
--   CD 90101 XD 90201 CG 90102 CT 90103 XS 90202 XT 90204
--   PD 90401 DB 90402 JC 90403 LL 90404 TL 90405 SY 90406 ZP 90407 CF 90408
--   SR 90306 ZC 90307 ZZ 90308 GZ 90504 YF 90505 SK 90502 FK 90503
--   SK from prepayment 90506, FK from prepayment 90507
--   BZ 90500 WB 90501 ZD 90901 BJ 90902 FX 90903

-- Writes one side of a document into the settlement ledger. Amounts already paid
-- stay; a document can never owe less than was paid on it.
create function kv_settle_put(p_no varchar, p_item integer, p_kind varchar, p_partner integer,
                              p_recv numeric, p_pay numeric, p_date timestamp, p_due timestamp,
                              p_shop smallint)
returns void language plpgsql as $$
declare
    r record;
begin
    p_recv := coalesce(p_recv, 0);
    p_pay := coalesce(p_pay, 0);
    select * into r from 借贷结算 where 单号 = p_no and 项目 = p_item for update;
    if not found then
        insert into 借贷结算 (单号, 往来单位, 项目, 类别, 应付金额, 应收金额, 业务日期, 期限日期, shopid)
        values (p_no, p_partner, p_item, p_kind, p_pay, p_recv, p_date, p_due, p_shop);
        return;
    end if;
    if not kv_within(p_recv, r.已收金额) or not kv_within(p_pay, r.已付金额) then
        raise exception '业务单据(%)已结算金额大于单据金额,不能修改', p_no using errcode = 'check_violation';
    end if;
    if (r.往来单位, r.类别, r.应付金额, r.应收金额, r.业务日期, r.期限日期, r.shopid)
       is distinct from (p_partner, p_kind, p_pay, p_recv, p_date, p_due, p_shop) then
        update 借贷结算
           set 往来单位 = p_partner, 类别 = p_kind, 应付金额 = p_pay, 应收金额 = p_recv,
               业务日期 = p_date, 期限日期 = p_due, shopid = p_shop,
               结算 = kv_settled(p_recv, 已收金额) + kv_settled(p_pay, 已付金额)
         where autoid = r.autoid;
    end if;
end $$;

-- A voucher line settles amount on the receivable (收款) or payable (付款) side of
-- the document it names. The row is locked while it is read, so two workstations
-- settling one document wait for each other, and the second fails when the two
-- together would settle more than is due.
create function kv_settle_apply(p_doc varchar, p_receive boolean, p_amount numeric)
returns void language plpgsql as $$
declare
    r record;
begin
    if coalesce(p_amount, 0) = 0 or p_doc is null then
        return;
    end if;
    select * into r from 借贷结算
     where 单号 = p_doc and 类别 = case when p_receive then '应收' else '应付' end
     order by autoid limit 1 for update;
    if not found then
        if p_amount > 0 then
            raise exception '结算业务库没有业务单据(%)的结算资料', p_doc using errcode = 'check_violation';
        end if;
        return;   -- giving back on a row that the clearing removed
    end if;
    if p_receive then
        if not kv_within(r.应收金额, r.已收金额 + p_amount) then
            raise exception '业务单据(%)结算金额不能大于应收金额', p_doc using errcode = 'check_violation';
        end if;
        update 借贷结算 set 已收金额 = 已收金额 + p_amount,
                            结算金额 = 已收金额 + p_amount + 已付金额,
                            结算 = kv_settled(应收金额, 已收金额 + p_amount)
         where autoid = r.autoid;
    else
        if not kv_within(r.应付金额, r.已付金额 + p_amount) then
            raise exception '业务单据(%)结算金额不能大于应付金额', p_doc using errcode = 'check_violation';
        end if;
        update 借贷结算 set 已付金额 = 已付金额 + p_amount,
                            结算金额 = 已付金额 + p_amount + 已收金额,
                            结算 = kv_settled(应付金额, 已付金额 + p_amount)
         where autoid = r.autoid;
    end if;
end $$;

create function kv_voucher_line() returns trigger language plpgsql as $$
declare
    v_receive boolean := TG_TABLE_NAME = '收款明细';
begin
    if TG_OP in ('UPDATE', 'DELETE') then
        perform kv_settle_apply(OLD.结算单据, v_receive, -coalesce(OLD.本次结算, 0));
    end if;
    if TG_OP in ('INSERT', 'UPDATE') then
        perform kv_settle_apply(NEW.结算单据, v_receive, coalesce(NEW.本次结算, 0));
    end if;
    return null;
end $$;

create trigger kv_voucher_line after insert or update or delete on 付款明细
    for each row execute function kv_voucher_line();
create trigger kv_voucher_line after insert or update or delete on 收款明细
    for each row execute function kv_voucher_line();

-- 联系资料.欠款: what the partner owes on the settlement ledger, receivables less payables.
-- Settled amounts also reach the jobs and loans that carry them.
create function kv_settle_row() returns trigger language plpgsql as $$
declare
    v_old numeric := 0;
    v_new numeric := 0;
begin
    if TG_OP in ('UPDATE', 'DELETE') then
        v_old := (OLD.应收金额 - OLD.已收金额) - (OLD.应付金额 - OLD.已付金额);
    end if;
    if TG_OP in ('INSERT', 'UPDATE') then
        v_new := (NEW.应收金额 - NEW.已收金额) - (NEW.应付金额 - NEW.已付金额);
    end if;
    if TG_OP = 'UPDATE' and OLD.往来单位 is not distinct from NEW.往来单位 then
        if v_new <> v_old then
            update 联系资料 set 欠款 = 欠款 + v_new - v_old where 编号 = NEW.往来单位;
        end if;
    else
        if TG_OP <> 'INSERT' and v_old <> 0 then
            update 联系资料 set 欠款 = 欠款 - v_old where 编号 = OLD.往来单位;
        end if;
        if TG_OP <> 'DELETE' and v_new <> 0 then
            update 联系资料 set 欠款 = 欠款 + v_new where 编号 = NEW.往来单位;
        end if;
    end if;
    if TG_OP = 'UPDATE' and (OLD.已收金额, OLD.已付金额, OLD.结算) is distinct from (NEW.已收金额, NEW.已付金额, NEW.结算) then
        case NEW.项目
        when 10902 then
            update 维护资料 set 已收金额 = NEW.已收金额,
                               收款 = case when OLD.结算 <> NEW.结算 then NEW.结算 else 收款 end
             where 报障单号 = NEW.单号;
        when 10906 then
            update 往来挂账 set 结算金额 = NEW.已收金额 + NEW.已付金额, 结算 = NEW.结算 where 单号 = NEW.单号;
        when 20305 then
            if OLD.结算 <> NEW.结算 then
                update 业务外包 set 付款 = NEW.结算 where 单号 = NEW.单号;
            end if;
        when 20306 then
            if OLD.结算 <> NEW.结算 then
                update 返修管理 set 付款 = NEW.结算 where 单号 = NEW.单号;
            end if;
        when 10907 then
            if OLD.结算 <> NEW.结算 then
                update 返修管理 set 收款 = NEW.结算 where 单号 = NEW.单号;
            end if;
        else
            null;
        end case;
    end if;
    return null;
end $$;

create trigger kv_settle_row after insert or update or delete on 借贷结算
    for each row execute function kv_settle_row();

-- 账户资料.金额: the sum of the account's journal.
create function kv_journal_row() returns trigger language plpgsql as $$
begin
    if TG_OP in ('UPDATE', 'DELETE') then
        update 账户资料 set 金额 = 金额 - (coalesce(OLD.收入金额, 0) - coalesce(OLD.支出金额, 0)) where 编号 = OLD.账户;
    end if;
    if TG_OP in ('INSERT', 'UPDATE') then
        update 账户资料 set 金额 = 金额 + (coalesce(NEW.收入金额, 0) - coalesce(NEW.支出金额, 0)) where 编号 = NEW.账户;
    end if;
    return null;
end $$;

create trigger kv_journal_row after insert or update or delete on 账户流水
    for each row execute function kv_journal_row();

-- 联系资料.预付款: the sum of the partner's prepayment movements. A movement
-- replaces the earlier ones of its 单号 (a changed prepayment voucher writes its
-- row again).
create function kv_prepay_replace() returns trigger language plpgsql as $$
begin
    if NEW.单号 is not null then
        delete from 预付明细 where 单号 = NEW.单号;
    end if;
    return NEW;
end $$;

create trigger kv_prepay_replace before insert on 预付明细
    for each row execute function kv_prepay_replace();

create function kv_prepay_row() returns trigger language plpgsql as $$
begin
    if TG_OP in ('UPDATE', 'DELETE') then
        update 联系资料 set 预付款 = 预付款 - coalesce(OLD.往来金额, 0) where 编号 = OLD.单位编号;
    end if;
    if TG_OP in ('INSERT', 'UPDATE') then
        update 联系资料 set 预付款 = 预付款 + coalesce(NEW.往来金额, 0) where 编号 = NEW.单位编号;
    end if;
    return null;
end $$;

create trigger kv_prepay_row after insert or update or delete on 预付明细
    for each row execute function kv_prepay_row();

-- A movement drawn from a prepayment: the customer's balance may not fall below
-- zero, nor may a supplier's (negative) balance rise above it.
create function kv_prepay_draw(p_no varchar, p_partner integer, p_date timestamp, p_text varchar,
                               p_amount numeric, p_customer boolean)
returns void language plpgsql as $$
declare
    v_left numeric;
begin
    insert into 预付明细 (单号, 单位编号, 业务日期, 业务说明, 往来金额)
    values (p_no, p_partner, p_date, p_text, p_amount);
    select 预付款 into v_left from 联系资料 where 编号 = p_partner;
    if v_left is null or (p_customer and v_left < 0) or (not p_customer and v_left > 0) then
        raise exception '往来单位(%)预付款余额不足', p_partner using errcode = 'check_violation';
    end if;
end $$;

-- What a document header stands for in the registers.
create type kv_doc as (
    no varchar, code integer, day timestamp, amount numeric, note varchar, op integer, shop smallint,
    -- up to two settlement sides: item, kind, partner, receivable, payable, due date
    s1_item integer, s1_kind varchar, s1_partner integer, s1_recv numeric, s1_pay numeric, s1_due timestamp,
    s2_item integer, s2_kind varchar, s2_partner integer, s2_recv numeric, s2_pay numeric, s2_due timestamp,
    -- up to two reconciliation rows: partner, debit, credit
    r1_partner integer, r1_debit numeric, r1_credit numeric,
    r2_partner integer, r2_debit numeric, r2_credit numeric,
    -- member points (sales add, returns take away)
    pt_partner integer, pt_points numeric
);

create function kv_days(d timestamp, n numeric) returns timestamp language sql immutable as $$
    select d + make_interval(days => coalesce(n, 0)::integer)
$$;

create function kv_doc_of(t text, j jsonb) returns kv_doc language plpgsql stable as $$
declare
    d kv_doc;
    v_partner integer;
begin
    d.no := j->>'单号';
    d.op := (j->>'操作员')::integer;
    d.shop := (j->>'shopid')::smallint;
    case t
    when '销售主表' then
        v_partner := (j->>'客户编号')::integer;
        d.code := 90202; d.day := (j->>'销售日期')::timestamp; d.amount := (j->>'实收金额')::numeric;
        d.s1_item := 10901; d.s1_kind := '应收'; d.s1_partner := v_partner; d.s1_recv := d.amount;
        d.s1_due := kv_days(d.day, (j->>'收款期限')::numeric);
        d.r1_partner := v_partner; d.r1_debit := d.amount;
        d.pt_partner := v_partner; d.pt_points := trunc(coalesce(d.amount, 0));
    when '采购主表' then
        v_partner := (j->>'供应商')::integer;
        d.code := 90102; d.day := (j->>'采购日期')::timestamp; d.amount := (j->>'实付金额')::numeric;
        d.s1_item := 20301; d.s1_kind := '应付'; d.s1_partner := v_partner; d.s1_pay := d.amount;
        d.s1_due := kv_days(d.day, (j->>'付款期限')::numeric);
        d.r1_partner := v_partner; d.r1_credit := d.amount;
    when '采退主表' then
        v_partner := (j->>'供应商')::integer;
        d.code := 90103; d.day := (j->>'退货日期')::timestamp; d.amount := (j->>'金额')::numeric;
        d.s1_item := 10903; d.s1_kind := '应收'; d.s1_partner := v_partner; d.s1_recv := d.amount;
        d.s1_due := kv_days(d.day, (j->>'收款期限')::numeric);
        d.r1_partner := v_partner; d.r1_debit := d.amount;
    when '销退主表' then
        v_partner := (j->>'客户编号')::integer;
        d.code := 90204; d.day := (j->>'退货日期')::timestamp; d.amount := (j->>'金额')::numeric;
        d.s1_item := 20302; d.s1_kind := '应付'; d.s1_partner := v_partner; d.s1_pay := d.amount;
        d.s1_due := kv_days(d.day, (j->>'付款期限')::numeric);
        d.r1_partner := v_partner; d.r1_credit := d.amount;
        d.pt_partner := v_partner; d.pt_points := -trunc(coalesce(d.amount, 0));
    when '采订主表' then
        v_partner := (j->>'供应商')::integer;
        d.code := 90101; d.day := (j->>'订货日期')::timestamp; d.amount := (j->>'金额')::numeric;
    when '销订主表' then
        v_partner := (j->>'客户编号')::integer;
        d.code := 90201; d.day := (j->>'订单日期')::timestamp; d.amount := (j->>'订单金额')::numeric;
    when '盘点主表' then
        d.code := 90401; d.day := (j->>'盘点日期')::timestamp; d.amount := (j->>'盈亏金额')::numeric;
    when '调拨主表' then
        d.code := 90402; d.day := (j->>'调仓日期')::timestamp; d.amount := (j->>'金额')::numeric;
    when '进仓主表' then
        d.code := 90403; d.day := (j->>'进仓日期')::timestamp; d.amount := (j->>'进仓金额')::numeric;
    when '领料主表' then
        d.code := 90404; d.day := (j->>'领料日期')::timestamp; d.amount := (j->>'金额')::numeric;
    when '退料主表' then
        d.code := 90405; d.day := (j->>'退料日期')::timestamp; d.amount := (j->>'金额')::numeric;
    when '损溢主表' then
        d.code := 90406; d.day := (j->>'业务日期')::timestamp; d.amount := (j->>'金额')::numeric;
        d.note := j->>'类型';
    when '装配主表' then
        d.code := 90407; d.day := (j->>'装配日期')::timestamp; d.amount := (j->>'产品总值')::numeric;
    when '拆分主表' then
        d.code := 90408; d.day := (j->>'拆分日期')::timestamp; d.amount := (j->>'产品总值')::numeric;
    when '收入主表' then
        d.code := 90306; d.day := (j->>'日期')::timestamp; d.amount := (j->>'金额')::numeric;
    when '开支主表' then
        d.code := 90307; d.day := (j->>'日期')::timestamp; d.amount := (j->>'金额')::numeric;
    when '银行转账' then
        d.code := 90308; d.day := (j->>'转账日期')::timestamp; d.amount := (j->>'金额')::numeric;
    when '往来挂账' then
        v_partner := (j->>'往来单位')::integer;
        d.code := 90504; d.day := (j->>'挂账日期')::timestamp;
        d.s1_item := 10906; d.s1_partner := v_partner; d.s1_due := (j->>'期限日期')::timestamp;
        d.r1_partner := v_partner;
        if trim(coalesce(j->>'业务类别', '')) = '借入' then
            d.amount := (j->>'借入金额')::numeric;
            d.s1_kind := '应付'; d.s1_pay := d.amount; d.r1_credit := d.amount;
        else
            d.amount := (j->>'借出金额')::numeric;
            d.s1_kind := '应收'; d.s1_recv := d.amount; d.r1_debit := d.amount;
        end if;
    when '预付管理' then
        v_partner := (j->>'往来单位')::integer;
        d.code := 90505; d.day := (j->>'日期')::timestamp; d.amount := (j->>'金额')::numeric;
        d.r1_partner := v_partner;
        -- money the partner paid in lowers what it owes; money paid out to it raises it
        d.r1_debit := greatest(-coalesce(d.amount, 0), 0); d.r1_credit := greatest(coalesce(d.amount, 0), 0);
    when '收款主表' then
        v_partner := (j->>'往来单位')::integer;
        d.day := (j->>'收款日期')::timestamp; d.amount := (j->>'金额')::numeric;
        d.r1_partner := v_partner; d.r1_credit := d.amount;
        if coalesce((j->>'预付')::integer, 0) <> 0 then
            d.code := 90506; d.r1_debit := d.amount;   -- paid out of the advance: no change
        else
            d.code := 90502;
        end if;
    when '付款主表' then
        v_partner := (j->>'往来单位')::integer;
        d.day := (j->>'付款日期')::timestamp; d.amount := (j->>'金额')::numeric;
        d.r1_partner := v_partner; d.r1_debit := d.amount;
        if coalesce((j->>'预付')::integer, 0) <> 0 then
            d.code := 90507; d.r1_credit := d.amount;
        else
            d.code := 90503;
        end if;
    when 'diy主表' then
        d.code := 90901; d.day := (j->>'日期')::timestamp; d.amount := (j->>'金额')::numeric;
        d.note := j->>'客户名称';
    when '报价主表' then
        d.code := 90902; d.day := (j->>'报价日期')::timestamp; d.amount := (j->>'报价金额')::numeric;
        d.note := j->>'客户';
    when '维护资料' then
        v_partner := (j->>'客户编号')::integer;
        d.no := j->>'报障单号';
        d.code := 90500; d.day := (j->>'报障日期')::timestamp; d.amount := (j->>'收款总额')::numeric;
        d.note := j->>'客户名称';
        d.s1_item := 10902; d.s1_kind := '应收'; d.s1_partner := v_partner; d.s1_recv := d.amount;
        d.s1_due := (j->>'规定日期')::timestamp;
        d.r1_partner := v_partner; d.r1_debit := d.amount;
    when '业务外包' then
        v_partner := (j->>'外包单位')::integer;
        d.code := 90501; d.day := (j->>'业务日期')::timestamp; d.amount := (j->>'外包费用')::numeric;
        d.note := j->>'客户名称';
        d.s1_item := 20305; d.s1_kind := '应付'; d.s1_partner := v_partner; d.s1_pay := d.amount;
        d.s1_due := (j->>'完成日期')::timestamp;
        d.r1_partner := v_partner; d.r1_credit := d.amount;
    when '返修管理' then
        v_partner := (j->>'客户编号')::integer;
        d.code := 90903; d.day := (j->>'接件日期')::timestamp; d.amount := (j->>'收取费用')::numeric;
        d.note := j->>'客户名称';
        d.s1_item := 10907; d.s1_kind := '应收'; d.s1_partner := v_partner; d.s1_recv := d.amount;
        d.s2_item := 20306; d.s2_kind := '应付'; d.s2_partner := (j->>'返修商')::integer;
        d.s2_pay := (j->>'返修费用')::numeric;
        d.r1_partner := v_partner; d.r1_debit := d.amount;
        d.r2_partner := d.s2_partner; d.r2_credit := d.s2_pay;
    end case;
    if d.note is null then
        d.note := coalesce(kv_partner_name(v_partner), j->>'备注');
    end if;
    d.note := left(d.note, 50);
    return d;
end $$;

-- Keeps the registers of one document header: its audit row (审核 0 when new),
-- its settlement rows, its reconciliation rows and the member points of sales.
-- A document whose audit row the clearing removed is left out of the registers
-- when it is changed later.
create function kv_doc_sync() returns trigger language plpgsql as $$
declare
    n kv_doc;
    o kv_doc;
    v_registered boolean := true;
begin
    if TG_OP <> 'INSERT' then
        o := kv_doc_of(TG_TABLE_NAME, to_jsonb(OLD));
    end if;
    if TG_OP = 'DELETE' then
        if exists (select 1 from 借贷结算 where 单号 = o.no and (已收金额 <> 0 or 已付金额 <> 0)) then
            raise exception '业务单据(%)已结算全部或部份金额,不能删除', o.no using errcode = 'check_violation';
        end if;
        delete from 业务审核 where 单号 = o.no;
        delete from 借贷结算 where 单号 = o.no;
        delete from 往来对账 where 单号 = o.no;
        if o.pt_points <> 0 then
            update 联系资料 set 积分 = 积分 - o.pt_points where 编号 = o.pt_partner;
        end if;
        return null;
    end if;

    n := kv_doc_of(TG_TABLE_NAME, to_jsonb(NEW));
    if n.no is null or n.no = '0' then   -- the quotation templates
        return null;
    end if;
    if TG_OP = 'UPDATE' then
        v_registered := exists (select 1 from 业务审核 where 单号 = n.no);
        if o.no is distinct from n.no then
            delete from 业务审核 where 单号 = o.no;
            delete from 往来对账 where 单号 = o.no;
        end if;
    end if;

    if coalesce(o.pt_points, 0) <> 0 then
        update 联系资料 set 积分 = 积分 - o.pt_points where 编号 = o.pt_partner;
    end if;
    if coalesce(n.pt_points, 0) <> 0 then
        update 联系资料 set 积分 = 积分 + n.pt_points where 编号 = n.pt_partner;
    end if;

    if not v_registered then
        return null;
    end if;

    insert into 业务审核 (单号, 审核, 业务编号, 业务日期, 金额, 说明, 操作员, shopid)
    values (n.no, 0, n.code, n.day, coalesce(n.amount, 0), n.note, n.op, n.shop)
    on conflict (单号) do update
       set 业务编号 = excluded.业务编号, 业务日期 = excluded.业务日期, 金额 = excluded.金额,
           说明 = excluded.说明, 操作员 = excluded.操作员, shopid = excluded.shopid
     where (业务审核.业务编号, 业务审核.业务日期, 业务审核.金额, 业务审核.说明, 业务审核.操作员, 业务审核.shopid)
           is distinct from (excluded.业务编号, excluded.业务日期, excluded.金额, excluded.说明, excluded.操作员, excluded.shopid);

    if n.s1_item is not null then
        perform kv_settle_put(n.no, n.s1_item, n.s1_kind, n.s1_partner, n.s1_recv, n.s1_pay, n.day, n.s1_due, n.shop);
    end if;
    if n.s2_item is not null then
        perform kv_settle_put(n.no, n.s2_item, n.s2_kind, n.s2_partner, n.s2_recv, n.s2_pay, n.day, n.s2_due, n.shop);
    end if;

    if TG_OP = 'UPDATE' then
        delete from 往来对账 where 单号 = n.no;
    end if;
    if coalesce(n.r1_partner, 0) <> 0 then
        insert into 往来对账 (单号, 业务日期, 业务编号, 往来单位, 借方金额, 贷方金额, shopid)
        values (n.no, n.day, n.code, n.r1_partner, coalesce(n.r1_debit, 0), coalesce(n.r1_credit, 0), n.shop);
    end if;
    if coalesce(n.r2_partner, 0) <> 0 then
        insert into 往来对账 (单号, 业务日期, 业务编号, 往来单位, 借方金额, 贷方金额, shopid)
        values (n.no, n.day, n.code, n.r2_partner, coalesce(n.r2_debit, 0), coalesce(n.r2_credit, 0), n.shop);
    end if;
    return null;
end $$;

do $$
declare t text;
begin
    foreach t in array array['采购主表', '采退主表', '销退主表', '采订主表', '销订主表', '盘点主表', '调拨主表',
                             '进仓主表', '领料主表', '退料主表', '损溢主表', '装配主表', '拆分主表', '收入主表',
                             '开支主表', '银行转账', '往来挂账', '预付管理', '收款主表', '付款主表', 'diy主表',
                             '报价主表', '维护资料', '业务外包', '返修管理'] loop
        execute format('create trigger kv_doc_sync after insert or update or delete on %s '
                       'for each row execute function kv_doc_sync()', t);
    end loop;
end $$;

-- The sales outbound registers on insert and change; its deletion is the trigger
-- delxszb, which the clearing of sales data switches off around its bulk delete.
create trigger kv_doc_sync after insert or update on 销售主表
    for each row execute function kv_doc_sync();
create trigger delxszb after delete on 销售主表
    for each row execute function kv_doc_sync();

-- Journal rows and prepayment movements that belong to a money document.
create function kv_money_doc() returns trigger language plpgsql as $$
begin
    if TG_OP = 'DELETE' then
        -- a deleted voucher takes its journal rows and prepayment movements along
        delete from 账户流水 where 单号 = OLD.单号;
        delete from 预付明细 where 单号 = OLD.单号;
        return null;
    end if;
    case TG_TABLE_NAME
    when '收款主表' then
        if NEW.预付 <> 0 then
            perform kv_prepay_draw(NEW.单号, NEW.往来单位, NEW.收款日期, '收款业务(预付款结算)', -coalesce(NEW.金额, 0), true);
        elsif TG_OP = 'UPDATE' then
            delete from 预付明细 where 单号 = NEW.单号;
        end if;
    when '付款主表' then
        if NEW.预付 <> 0 then
            perform kv_prepay_draw(NEW.单号, NEW.往来单位, NEW.付款日期, '付款业务(预付款结算)', coalesce(NEW.金额, 0), false);
        elsif TG_OP = 'UPDATE' then
            delete from 预付明细 where 单号 = NEW.单号;
        end if;
    when '预付管理' then
        -- a changed voucher writes its journal row again, under its kind as it now stands
        if TG_OP = 'UPDATE' then
            delete from 账户流水 where 单号 = NEW.单号;
        end if;
    when '往来挂账' then
        -- a loan no longer posted to an account has no journal row
        if TG_OP = 'UPDATE' and NEW.账户 = 0 then
            delete from 账户流水 where 单号 = NEW.单号;
        end if;
    else
        null;
    end case;
    return null;
end $$;

create trigger kv_money_doc after insert or update or delete on 收款主表 for each row execute function kv_money_doc();
create trigger kv_money_doc after insert or update or delete on 付款主表 for each row execute function kv_money_doc();
create trigger kv_money_doc after update or delete on 预付管理 for each row execute function kv_money_doc();
create trigger kv_money_doc after update or delete on 往来挂账 for each row execute function kv_money_doc();
create trigger kv_money_doc after delete on 收入主表 for each row execute function kv_money_doc();
create trigger kv_money_doc after delete on 开支主表 for each row execute function kv_money_doc();
create trigger kv_money_doc after delete on 银行转账 for each row execute function kv_money_doc();

-- A POS sale: member points, and a sale paid from stored value draws on the
-- member's prepayment (never below zero). Deleting POS data (the clearing) gives
-- nothing back.
create function kv_pos_sale() returns trigger language plpgsql as $$
begin
    if TG_OP = 'UPDATE' then
        update 联系资料 set 积分 = 积分 - trunc(coalesce(OLD.实收金额, 0)) where 编号 = OLD.客户编号;
    end if;
    update 联系资料 set 积分 = 积分 + trunc(coalesce(NEW.实收金额, 0)) where 编号 = NEW.客户编号;
    if NEW.储值扣款 <> 0 then
        perform kv_prepay_draw(NEW.单号, NEW.客户编号, NEW.销售时间, 'POS储值消费', -coalesce(NEW.实收金额, 0), true);
    elsif TG_OP = 'UPDATE' and OLD.储值扣款 <> 0 then
        delete from 预付明细 where 单号 = NEW.单号;
    end if;
    return null;
end $$;

create trigger kv_pos_sale after insert or update on POS主表 for each row execute function kv_pos_sale();

-- Columns of jobs and loans that only the database writes: what the settlement
-- ledger says was received or settled, and a repair job's profit.
create function kv_job_columns() returns trigger language plpgsql as $$
declare
    r record;
begin
    if TG_TABLE_NAME = '维护资料' then
        select 已收金额 into r from 借贷结算 where 单号 = NEW.报障单号 and 项目 = 10902;
        NEW.已收金额 := case when found then r.已收金额
                             when TG_OP = 'UPDATE' then OLD.已收金额 else 0 end;
        NEW.利润 := coalesce(NEW.收款总额, 0) - coalesce(NEW.配件成本, 0);
    else
        select 已收金额 + 已付金额 as paid, 结算 into r from 借贷结算 where 单号 = NEW.单号 and 项目 = 10906;
        if found then
            NEW.结算金额 := r.paid;
            NEW.结算 := r.结算;
        elsif TG_OP = 'UPDATE' then
            NEW.结算金额 := OLD.结算金额;
            NEW.结算 := OLD.结算;
        else
            NEW.结算金额 := 0;
            NEW.结算 := 0;
        end if;
    end if;
    return NEW;
end $$;

create trigger kv_job_columns before insert or update on 维护资料 for each row execute function kv_job_columns();
create trigger kv_job_columns before insert or update on 往来挂账 for each row execute function kv_job_columns();
