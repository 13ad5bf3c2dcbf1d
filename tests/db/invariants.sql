-- Invariants after random sequences of saves, changes and deletes of many document
-- kinds, written the way the forms write them; a document saved and deleted leaves
-- everything as it was; a rolled-back transaction changes nothing.
\ir support/fixture.psql

-- Kinds with one warehouse: header, lines, warehouse column, date column, the
-- reversal direction of their stored lines (1 adds back) and whether lines carry orders.
create table t_kind (k text primary key, head text, lines text, wh text, day text, rev integer, ord boolean, partner text);
insert into t_kind values
    ('XS', '销售主表', '销售明细', '销售仓库', '销售日期', 1, true, '客户编号'),
    ('CG', '采购主表', '采购明细', '采购仓库', '采购日期', 2, true, '供应商'),
    ('CT', '采退主表', '采退明细', '退货仓库', '退货日期', 1, false, '供应商'),
    ('XT', '销退主表', '销退明细', '退货仓库', '退货日期', 2, false, '客户编号'),
    ('JC', '进仓主表', '进仓明细', '进仓仓库', '进仓日期', 2, false, null),
    ('LL', '领料主表', '领料明细', '领料仓库', '领料日期', 1, false, null),
    ('TL', '退料主表', '退料明细', '退料仓库', '退料日期', 2, false, null),
    ('SY', '损溢主表', '损溢明细', '所属仓库', '业务日期', 0, false, null),
    ('DB', '调拨主表', '调拨明细', '调出仓', '调仓日期', 0, false, null),
    ('ZP', '装配主表', '装配明细', '装配仓库', '装配日期', 1, false, null);

create function t_rand(n integer) returns integer language sql as $$ select 1 + floor(random() * n)::integer $$;

-- Random lines of a document; lines of a sale or receipt may deliver an open order line.
create function t_lines(p_kind text, p_no text) returns void language plpgsql as $$
declare
    k t_kind;
    o record;
    i integer;
    v_order text;
begin
    select * into k from t_kind where t_kind.k = p_kind;
    for i in 1 .. t_rand(3) loop
        v_order := null;
        if k.ord and random() < 0.4 then
            select m.单号, m.商品编号, m.数量 - m.完成数量 as open into o
              from (select 单号, 商品编号, 数量, 完成数量 from 销订明细 where p_kind = 'XS'
                    union all select 单号, 商品编号, 数量, 完成数量 from 采订明细 where p_kind = 'CG') m
             where m.数量 - m.完成数量 >= 1 order by random() limit 1;
            if found then v_order := o.单号; end if;
        end if;
        if v_order is not null then
            perform t_ins(k.lines, jsonb_build_object('单号', p_no, '商品编号', o.商品编号, '数量', least(o.open, t_rand(3)),
                                                     '价格', t_rand(20), '成本', t_rand(10), '订单号', o.单号));
        else
            perform t_ins(k.lines, jsonb_build_object('单号', p_no, '商品编号', t_rand(5), '数量', t_rand(5),
                                                     '价格', t_rand(20), '成本', t_rand(10)));
        end if;
    end loop;
end $$;

create function t_header(p_kind text, p_no text) returns jsonb language plpgsql as $$
declare
    k t_kind;
    j jsonb;
begin
    select * into k from t_kind where t_kind.k = p_kind;
    j := jsonb_build_object(k.wh, t_rand(2), k.day, '2026-07-01', '金额', t_rand(100), '实收金额', t_rand(100),
                            '实付金额', t_rand(100));
    if k.partner is not null then j := j || jsonb_build_object(k.partner, t_rand(4)); end if;
    if p_kind = 'SY' then j := j || jsonb_build_object('类型', case when random() < 0.5 then '报损' else '报溢' end); end if;
    if p_kind = 'DB' then j := j || jsonb_build_object('调入仓', 3 - (j->>'调出仓')::integer); end if;
    if p_kind = 'ZP' then j := j || jsonb_build_object('商品编号', 5, '装配数量', t_rand(3), '成本价格', t_rand(30)); end if;
    return j;
end $$;

create function t_new(p_kind text, p_no text) returns void language plpgsql as $$
declare k t_kind;
begin
    select * into k from t_kind where t_kind.k = p_kind;
    perform t_ins(k.head, t_header(p_kind, p_no) || jsonb_build_object('单号', p_no));
    perform t_lines(p_kind, p_no);
end $$;

-- The reversal rows a change or delete queues, at the warehouses the stored document has.
create function t_reverse(p_kind text, p_no text) returns void language plpgsql as $$
declare
    k t_kind;
    h jsonb;
begin
    select * into k from t_kind where t_kind.k = p_kind;
    execute format('select to_jsonb(h) from %s h where 单号 = $1', k.head) into h using p_no;
    if p_kind = 'ZP' then
        delete from lskcb;
        insert into lskcb (商品编号, 加数量, 减数量, 仓库, 价格, 单号, 订单号)
        values ((h->>'商品编号')::integer, 0, (h->>'装配数量')::numeric, (h->>'装配仓库')::smallint,
                (h->>'成本价格')::numeric, p_no, '组装删除');
    end if;
    if p_kind = 'SY' then
        perform t_batch(k.lines, p_no, case when h->>'类型' = '报溢' then 2 else 1 end, (h->>k.wh)::smallint, false);
    elsif p_kind = 'DB' then
        perform t_batch(k.lines, p_no, 1, (h->>'调出仓')::smallint, false);
        perform t_batch(k.lines, p_no, 2, (h->>'调入仓')::smallint, false);
    else
        perform t_batch(k.lines, p_no, k.rev, (h->>k.wh)::smallint, k.ord);
    end if;
    execute format('delete from %s where 单号 = $1', k.lines) using p_no;
end $$;

create function t_change(p_kind text, p_no text) returns void language plpgsql as $$
declare k t_kind;
begin
    select * into k from t_kind where t_kind.k = p_kind;
    perform t_reverse(p_kind, p_no);
    perform t_upd(k.head, '单号', p_no, t_header(p_kind, p_no));
    perform t_lines(p_kind, p_no);
end $$;

create function t_delete(p_kind text, p_no text) returns void language plpgsql as $$
declare k t_kind;
begin
    select * into k from t_kind where t_kind.k = p_kind;
    perform t_reverse(p_kind, p_no);
    execute format('delete from %s where 单号 = $1', k.head) using p_no;
end $$;

-- An order: lines first, then the header.
create function t_order(p_no text) returns void language plpgsql as $$
declare i integer;
begin
    for i in 1 .. t_rand(3) loop
        perform t_ins(case when p_no like 'XD%' then '销订明细' else '采订明细' end,
                      jsonb_build_object('单号', p_no, '商品编号', t_rand(5), '数量', t_rand(6), '价格', t_rand(20)));
    end loop;
    perform t_ins(case when p_no like 'XD%' then '销订主表' else '采订主表' end, jsonb_build_object('单号', p_no));
end $$;

-- A receipt or payment voucher settling part of one open row, with its journal row.
create function t_voucher(p_no text) returns void language plpgsql as $$
declare
    b record;
    v_open numeric;
    v_amount numeric;
    v_receive boolean := p_no like 'SK%';
begin
    select * into b from 借贷结算 where 结算 = 0 and 类别 = case when v_receive then '应收' else '应付' end
       and (case when v_receive then 应收金额 - 已收金额 else 应付金额 - 已付金额 end) > 0
     order by random() limit 1;
    if not found then return; end if;
    v_open := case when v_receive then b.应收金额 - b.已收金额 else b.应付金额 - b.已付金额 end;
    v_amount := case when random() < 0.5 then v_open else round((random() * v_open)::numeric, 2) end;
    if v_amount <= 0 then return; end if;
    perform t_ins(case when v_receive then '收款主表' else '付款主表' end,
                  jsonb_build_object('单号', p_no, '往来单位', b.往来单位, '金额', v_amount, '账户', t_rand(2)));
    perform t_ins(case when v_receive then '收款明细' else '付款明细' end,
                  jsonb_build_object('单号', p_no, '结算单据', b.单号, '本次结算', v_amount));
    insert into 账户流水 (单号, 款项类别, 账户, 收入金额, 支出金额)
    values (p_no, '结算', t_rand(2), case when v_receive then v_amount else 0 end, case when v_receive then 0 else v_amount end);
end $$;

do $$
declare
    i integer;
    n integer := 0;
    v_kind text;
    v_no text;
    op integer;
begin
    perform setseed(0.4242);
    for i in 1 .. 400 loop
        op := t_rand(10);
        n := n + 1;
        if op <= 4 then
            select k into v_kind from t_kind order by random() limit 1;
            perform t_new(v_kind, v_kind || '01-2026070' || lpad(n::text, 5, '0'));
        elsif op <= 6 then
            select k, 单号 into v_kind, v_no from t_kind, 业务审核 where 单号 like k || '%' order by random() limit 1;
            if v_no is not null and not exists (select 1 from 借贷结算 where 单号 = v_no and (已收金额 <> 0 or 已付金额 <> 0)) then
                if op = 5 then perform t_change(v_kind, v_no); else perform t_delete(v_kind, v_no); end if;
            end if;
        elsif op = 7 then
            perform t_order(case when random() < 0.5 then 'XD' else 'CD' end || '01-2026070' || lpad(n::text, 5, '0'));
        elsif op = 8 then
            perform t_voucher(case when random() < 0.5 then 'SK' else 'FK' end || '01-2026070' || lpad(n::text, 5, '0'));
        elsif op = 9 then
            -- a voucher deleted: its lines one by one, then the header
            select 单号 into v_no from 业务审核 where 单号 like 'SK%' or 单号 like 'FK%' order by random() limit 1;
            if v_no is not null then
                delete from 收款明细 where 单号 = v_no;
                delete from 付款明细 where 单号 = v_no;
                delete from 收款主表 where 单号 = v_no;
                delete from 付款主表 where 单号 = v_no;
            end if;
        else
            -- a POS sale, or a stocktaking sheet applied
            v_no := 'PS01-2026070' || lpad(n::text, 5, '0');
            if random() < 0.5 then
                perform t_ins('POS主表', jsonb_build_object('单号', v_no, '销售仓库', t_rand(2), '客户编号', 1, '实收金额', 5));
                perform t_ins('POS明细', jsonb_build_object('单号', v_no, '商品编号', t_rand(5), '数量', t_rand(3), '价格', 5));
            else
                v_no := 'PD01-2026070' || lpad(n::text, 5, '0');
                perform t_ins('盘点明细', jsonb_build_object('单号', v_no, '商品编号', t_rand(5), '数量', t_rand(10)));
                perform t_ins('盘点主表', jsonb_build_object('单号', v_no, '盘点仓库', t_rand(2)));
                perform t_upd('盘点主表', '单号', v_no, '{"更新":-1}');
                perform t_batch('盘点明细', v_no, 1, (select 盘点仓库 from 盘点主表 where 单号 = v_no), false);
            end if;
        end if;
        set constraints all immediate;
        set constraints all deferred;
        perform t_check('step ' || i || ' op ' || op);
    end loop;
    assert (select count(*) from 业务审核) > 50, 'the sequence did something';
    assert (select count(*) from 商品流通) > 100;
end $$;

-- Saved and deleted, each kind leaves everything as it was (stock kept positive so
-- the average cost can be taken back exactly).
do $$
declare
    k record;
    s jsonb;
    g integer;
begin
    for g in 1 .. 5 loop
        perform t_ins('进仓主表', jsonb_build_object('单号', 'JC09-20260801100' || g, '进仓仓库', 1, '进仓日期', '2026-08-01'));
        perform t_ins('进仓明细', jsonb_build_object('单号', 'JC09-20260801100' || g, '商品编号', g, '数量', 1000, '价格', 7));
        perform t_ins('进仓主表', jsonb_build_object('单号', 'JC09-20260802100' || g, '进仓仓库', 2, '进仓日期', '2026-08-01'));
        perform t_ins('进仓明细', jsonb_build_object('单号', 'JC09-20260802100' || g, '商品编号', g, '数量', 1000, '价格', 9));
    end loop;
    for k in select * from t_kind loop
        s := t_snapshot();
        perform t_new(k.k, k.k || '09-202608031001');
        set constraints all immediate;
        set constraints all deferred;
        assert t_snapshot() <> s, k.k || ' did something';
        perform t_delete(k.k, k.k || '09-202608031001');
        set constraints all immediate;
        set constraints all deferred;
        -- the average cost comes back up to its rounding to four decimals
        assert (select bool_and((a->>1)::numeric = (b->>1)::numeric and abs((a->>2)::numeric - (b->>2)::numeric) <= 0.0002)
                  from jsonb_array_elements(t_snapshot()->'goods') with ordinality x(a, i)
                  join jsonb_array_elements(s->'goods') with ordinality y(b, j) on i = j), k.k || ' goods';
        assert t_snapshot() - 'goods' = s - 'goods',
               k.k || ' saved and deleted changed ' || (select string_agg(key, ',') from jsonb_each(t_snapshot()) n
                                                     where n.value <> s->n.key);
    end loop;
end $$;

-- A save that fails half way changes nothing.
do $$
declare s jsonb := t_snapshot();
begin
    begin
        perform t_new('XS', 'XS09-202608041001');
        perform t_change('CG', (select 单号 from 采购主表 limit 1));
        perform t_ins('收款主表', '{"单号":"SK09-202608041001","往来单位":1,"金额":1}');
        raise exception 'fail';
    exception when raise_exception then null;
    end;
    assert t_snapshot() = s, 'a rolled-back save left traces';
    assert not exists (select 1 from 销售主表 where 单号 = 'XS09-202608041001');
end $$;
