-- Invariants after random sequences of saves, changes and deletes of many document
-- kinds, written the way the forms write them; a document saved and deleted leaves
-- everything as it was; a rolled-back transaction changes nothing.
\ir support/fixture.psql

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
