-- Prepayment kinds as the prepayment window knows them, a guard that keeps a
-- partner's prepayment on its side when a prepayment voucher is written, and a
-- commit-time check that a payment or receipt voucher's amount is what its lines
-- settle, on documents of its own partner.

-- List 6: advances received and paid, member top-ups, and the refunds of both.
update 公共数据 set 类别名字 = '预付款项' where 编号 = 61 and 类别 = 6;
update 公共数据 set 类别名字 = '预收款项' where 编号 = 63 and 类别 = 6;
insert into 公共数据 (编号, 类别, 类别名字, 排列编号)
select v.编号, 6, v.名字, v.排列
  from (values (64, '预付退回', 4), (65, '预收退回', 5)) as v(编号, 名字, 排列)
 where not exists (select 1 from 公共数据 p where p.编号 = v.编号);

-- The side a prepayment kind keeps the balance on: 1 a customer's advance (never
-- below zero), -1 a supplier's (never above zero), 0 a kind without a side.
create function kv_prepay_side(p_kind smallint) returns integer language sql stable as $$
    select case trim(coalesce((select 类别名字 from 公共数据 where 类别 = 6 and 编号 = p_kind), ''))
           when '预收款项' then 1 when '会员充值' then 1 when '预收退回' then 1
           when '预付款项' then -1 when '预付退回' then -1
           else 0 end
$$;

-- Checked at commit, when the voucher's movement has been written again: a
-- voucher that lowers a customer's prepayment below zero (deleting an advance
-- already drawn, a refund above the advance) or raises a supplier's above zero
-- is refused.
create function kv_prepay_voucher_check() returns trigger language plpgsql as $$
declare
    p integer;
    v_delta numeric;
    v_side integer;
    v_left numeric;
begin
    foreach p in array array[case when TG_OP <> 'INSERT' then OLD.往来单位 end,
                             case when TG_OP <> 'DELETE' then NEW.往来单位 end] loop
        continue when p is null;
        v_delta := 0;
        if TG_OP <> 'DELETE' and NEW.往来单位 = p then
            v_delta := v_delta + coalesce(NEW.金额, 0);
            v_side := kv_prepay_side(NEW.类别);
        end if;
        if TG_OP <> 'INSERT' and OLD.往来单位 = p then
            v_delta := v_delta - coalesce(OLD.金额, 0);
            if TG_OP = 'DELETE' or NEW.往来单位 <> p then
                v_side := kv_prepay_side(OLD.类别);
            end if;
        end if;
        select 预付款 into v_left from 联系资料 where 编号 = p;
        if (v_side = 1 and v_delta < 0 and v_left < 0) or (v_side = -1 and v_delta > 0 and v_left > 0) then
            raise exception '往来单位(%)预付款余额不足', p using errcode = 'check_violation';
        end if;
    end loop;
    return null;
end $$;

create constraint trigger kv_prepay_voucher_check after insert or update or delete on 预付管理
    deferrable initially deferred for each row execute function kv_prepay_voucher_check();

-- A payment or receipt voucher as it stands at commit: its amount is the sum of
-- its lines, and every document it settles is its partner's.
create function kv_voucher_check(p_no varchar, p_receive boolean) returns void language plpgsql as $$
declare
    h record;
    v_sum numeric;
    v_doc varchar;
begin
    if p_receive then
        select 单号, 往来单位, 金额 into h from 收款主表 where 单号 = p_no;
        select coalesce(sum(本次结算), 0) into v_sum from 收款明细 where 单号 = p_no;
    else
        select 单号, 往来单位, 金额 into h from 付款主表 where 单号 = p_no;
        select coalesce(sum(本次结算), 0) into v_sum from 付款明细 where 单号 = p_no;
    end if;
    if h.单号 is null then
        return;   -- deleted with its lines
    end if;
    if coalesce(h.金额, 0) <> v_sum then
        raise exception '结算单据(%)金额与结算明细合计不符', p_no using errcode = 'check_violation';
    end if;
    if p_receive then
        select m.结算单据 into v_doc from 收款明细 m
         where m.单号 = p_no and coalesce(m.本次结算, 0) <> 0
           and not exists (select 1 from 借贷结算 b where b.单号 = m.结算单据 and b.类别 = '应收' and b.往来单位 = h.往来单位)
         limit 1;
    else
        select m.结算单据 into v_doc from 付款明细 m
         where m.单号 = p_no and coalesce(m.本次结算, 0) <> 0
           and not exists (select 1 from 借贷结算 b where b.单号 = m.结算单据 and b.类别 = '应付' and b.往来单位 = h.往来单位)
         limit 1;
    end if;
    if v_doc is not null then
        raise exception '业务单据(%)不属于本单往来单位', v_doc using errcode = 'check_violation';
    end if;
end $$;

create function kv_voucher_check_trg() returns trigger language plpgsql as $$
declare
    v_receive boolean := TG_TABLE_NAME in ('收款主表', '收款明细');
begin
    if TG_OP <> 'DELETE' then
        perform kv_voucher_check(NEW.单号, v_receive);
    end if;
    if TG_OP <> 'INSERT' and (TG_OP = 'DELETE' or OLD.单号 is distinct from NEW.单号) then
        perform kv_voucher_check(OLD.单号, v_receive);
    end if;
    return null;
end $$;

do $$
declare t text;
begin
    foreach t in array array['收款主表', '付款主表', '收款明细', '付款明细'] loop
        execute format('create constraint trigger kv_voucher_check after insert or update or delete on %s '
                       'deferrable initially deferred for each row execute function kv_voucher_check_trg()', t);
    end loop;
end $$;
