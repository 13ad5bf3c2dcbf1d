-- Stock: saved lines and stock-queue rows move 仓库库存 and 商品资料.库存, keep
-- 商品资料.平均价 and the movement ledger 商品流通, inside the saving transaction.
--
-- The ledger always holds the movements of the documents as they stand: a line
-- writes a row, a reversal through lskcb takes the rows of its document, product
-- and warehouse back. So per warehouse and product the stock is the sum of the
-- ledger. Deleting lines or lskcb rows moves nothing.

-- Adds qty (signed) of a product at a warehouse. A priced inbound movement keeps
-- the moving average: (stock x average + qty x price) / (stock + qty), or the
-- price itself when the stock was not positive. With ledger, writes the row.
create function kv_move(p_wh smallint, p_goods integer, p_qty numeric, p_price numeric,
                        p_doc varchar, p_kind varchar, p_date timestamp,
                        p_priced boolean, p_ledger boolean default true)
returns void language plpgsql as $$
declare
    v_priced boolean := p_priced and p_qty > 0 and p_price is not null;
begin
    if p_goods is null or coalesce(p_qty, 0) = 0 then
        return;
    end if;
    insert into 仓库库存 as s (仓库, 商品编号, 数量) values (p_wh, p_goods, p_qty)
        on conflict (仓库, 商品编号) do update set 数量 = coalesce(s.数量, 0) + excluded.数量;
    if v_priced then
        update 商品资料
           set 平均价 = case when coalesce(库存, 0) <= 0 then p_price
                             else round((库存 * coalesce(平均价, 0) + p_qty * p_price) / (库存 + p_qty), 4) end,
               库存 = coalesce(库存, 0) + p_qty
         where 商品编号 = p_goods;
    else
        update 商品资料 set 库存 = coalesce(库存, 0) + p_qty where 商品编号 = p_goods;
    end if;
    if p_ledger then
        insert into 商品流通 (类型, 单号, 日期, 商品编号, 进数量, 出数量, 价格, 进出仓, 计价)
        values (p_kind, p_doc, coalesce(p_date, localtimestamp(0)), p_goods,
                greatest(p_qty, 0), greatest(-p_qty, 0), coalesce(p_price, 0), p_wh,
                case when v_priced then -1 else 0 end);
    end if;
end $$;

-- Takes a movement of a document back: qty (signed) is what the stock gains.
-- The document's ledger rows of that product and warehouse on the opposite side
-- shrink by it, newest first; inbound rows that entered the average cost take
-- their value out of it again. What no row covers stays in the ledger as a
-- 库存调整 row, except for repair jobs, whose parts dialog deletes its ledger
-- rows itself before it gives their stock back.
create function kv_reverse(p_wh smallint, p_goods integer, p_qty numeric, p_doc varchar,
                           p_kind varchar default null)
returns void language plpgsql as $$
declare
    r record;
    v_left numeric := abs(p_qty);
    v_take numeric;
    v_pq numeric := 0;   -- quantity taken from priced inbound rows
    v_pv numeric := 0;   -- and its value
begin
    if p_goods is null or coalesce(p_qty, 0) = 0 then
        return;
    end if;
    if coalesce(p_doc, '') <> '' then
        for r in select autoid, 进数量, 出数量, 价格, 计价 from 商品流通
                  where 单号 = p_doc and 商品编号 = p_goods and 进出仓 is not distinct from p_wh
                    and (p_kind is null or 类型 = p_kind)
                    and (case when p_qty < 0 then 进数量 else 出数量 end) > 0
                  order by autoid desc for update loop
            v_take := least(v_left, case when p_qty < 0 then r.进数量 else r.出数量 end);
            if p_qty < 0 then
                if r.计价 <> 0 then
                    v_pq := v_pq + v_take;
                    v_pv := v_pv + v_take * r.价格;
                end if;
                if v_take = r.进数量 and r.出数量 = 0 then
                    delete from 商品流通 where autoid = r.autoid;
                else
                    update 商品流通 set 进数量 = 进数量 - v_take where autoid = r.autoid;
                end if;
            else
                if v_take = r.出数量 and r.进数量 = 0 then
                    delete from 商品流通 where autoid = r.autoid;
                else
                    update 商品流通 set 出数量 = 出数量 - v_take where autoid = r.autoid;
                end if;
            end if;
            v_left := v_left - v_take;
            exit when v_left = 0;
        end loop;
    end if;
    if v_pq > 0 then
        -- the average without the value that went in with these rows; at zero
        -- stock (or an impossible negative value) it keeps its last figure
        update 商品资料
           set 平均价 = round((库存 * 平均价 - v_pv) / (库存 - v_pq), 4)
         where 商品编号 = p_goods and 库存 - v_pq > 0 and 库存 * 平均价 - v_pv >= 0;
    end if;
    perform kv_move(p_wh, p_goods, p_qty, null, p_doc, null, null, false, false);
    if v_left > 0 and coalesce(p_doc, '') not like 'BZ%' then
        insert into 商品流通 (类型, 单号, 日期, 商品编号, 进数量, 出数量, 价格, 进出仓)
        values ('库存调整', p_doc, localtimestamp(0), p_goods,
                case when p_qty > 0 then v_left else 0 end,
                case when p_qty < 0 then v_left else 0 end, 0, p_wh);
    end if;
end $$;

-- Moves a delivered quantity onto the lines of an order (positive: delivered,
-- negative: given back). Deliveries fill the lines oldest first, each up to its
-- ordered quantity, and any excess goes onto the last line; a give-back empties
-- the newest lines first. 完成 follows 完成数量 >= 数量.
create function kv_order_fill(p_order varchar, p_goods integer, p_qty numeric)
returns void language plpgsql as $$
declare
    r record;
    v_left numeric := abs(p_qty);
    v_take numeric;
    v_last integer;
    v_sales boolean;
begin
    if coalesce(p_order, '') in ('', '-') or p_goods is null or coalesce(p_qty, 0) = 0 then
        return;
    end if;
    v_sales := exists (select 1 from 销订明细 where 单号 = p_order);
    if not v_sales and not exists (select 1 from 采订明细 where 单号 = p_order) then
        return;
    end if;
    if v_sales then
        for r in select autoid, coalesce(数量, 0) as 数量, 完成数量 from 销订明细
                  where 单号 = p_order and 商品编号 = p_goods
                  order by case when p_qty > 0 then autoid else -autoid end for update loop
            v_last := r.autoid;
            v_take := least(v_left, case when p_qty > 0 then greatest(r.数量 - r.完成数量, 0) else r.完成数量 end);
            if v_take > 0 then
                update 销订明细 set 完成数量 = 完成数量 + sign(p_qty) * v_take where autoid = r.autoid;
                v_left := v_left - v_take;
            end if;
            exit when v_left = 0;
        end loop;
        if v_left > 0 and p_qty > 0 and v_last is not null then
            update 销订明细 set 完成数量 = 完成数量 + v_left where autoid = v_last;
        end if;
        update 销订明细 set 完成 = case when 完成数量 >= coalesce(数量, 0) then -1 else 0 end
         where 单号 = p_order and 商品编号 = p_goods;
    else
        for r in select autoid, coalesce(数量, 0) as 数量, 完成数量 from 采订明细
                  where 单号 = p_order and 商品编号 = p_goods
                  order by case when p_qty > 0 then autoid else -autoid end for update loop
            v_last := r.autoid;
            v_take := least(v_left, case when p_qty > 0 then greatest(r.数量 - r.完成数量, 0) else r.完成数量 end);
            if v_take > 0 then
                update 采订明细 set 完成数量 = 完成数量 + sign(p_qty) * v_take where autoid = r.autoid;
                v_left := v_left - v_take;
            end if;
            exit when v_left = 0;
        end loop;
        if v_left > 0 and p_qty > 0 and v_last is not null then
            update 采订明细 set 完成数量 = 完成数量 + v_left where autoid = v_last;
        end if;
        update 采订明细 set 完成 = case when 完成数量 >= coalesce(数量, 0) then -1 else 0 end
         where 单号 = p_order and 商品编号 = p_goods;
    end if;
end $$;

-- A line written into an order (new or re-created by a change) takes the part of
-- what was delivered against the order for its product that the other lines do
-- not already hold, so changing an order keeps its progress.
create function kv_order_line() returns trigger language plpgsql as $$
declare
    v_delivered numeric;
    v_held numeric;
begin
    if TG_TABLE_NAME = '销订明细' then
        select coalesce(sum(数量), 0) into v_delivered from 销售明细 where 订单号 = NEW.单号 and 商品编号 = NEW.商品编号;
        select coalesce(sum(完成数量), 0) into v_held from 销订明细 where 单号 = NEW.单号 and 商品编号 = NEW.商品编号;
    else
        select coalesce(sum(数量), 0) into v_delivered from 采购明细 where 订单号 = NEW.单号 and 商品编号 = NEW.商品编号;
        select coalesce(sum(完成数量), 0) into v_held from 采订明细 where 单号 = NEW.单号 and 商品编号 = NEW.商品编号;
    end if;
    NEW.完成数量 := greatest(0, least(coalesce(NEW.数量, 0), v_delivered - v_held));
    NEW.完成 := case when NEW.完成数量 >= coalesce(NEW.数量, 0) then -1 else 0 end;
    return NEW;
end $$;

create trigger kv_order_line before insert on 采订明细 for each row execute function kv_order_line();
create trigger kv_order_line before insert on 销订明细 for each row execute function kv_order_line();

-- The stock queue: each row is applied as it is inserted and not kept.
--   with the 单号 of an applied stocktaking sheet: the stock becomes 加数量;
--   otherwise: +加数量 -减数量 at (仓库, 商品编号), taking back the ledger rows of
--   its document, and with 订单号 the quantity goes back to that order's lines.
create function kv_lskcb() returns trigger language plpgsql as $$
declare
    v_add numeric := coalesce(NEW.加数量, 0);
    v_sub numeric := coalesce(NEW.减数量, 0);
    v_cur numeric;
    v_date timestamp;
begin
    if NEW.商品编号 is null then
        return null;
    end if;
    if coalesce(NEW.单号, '') <> '' then
        select 盘点日期 into v_date from 盘点主表 where 单号 = NEW.单号 and 更新 <> 0;
        if found then
            insert into 仓库库存 (仓库, 商品编号, 数量) values (NEW.仓库, NEW.商品编号, 0)
                on conflict (仓库, 商品编号) do nothing;
            select coalesce(数量, 0) into v_cur from 仓库库存
             where 仓库 is not distinct from NEW.仓库 and 商品编号 = NEW.商品编号 for update;
            perform kv_move(NEW.仓库, NEW.商品编号, v_add - v_cur, NEW.价格, NEW.单号, '仓库盘点', v_date, false);
            return null;
        end if;
    end if;
    perform kv_order_fill(NEW.订单号, NEW.商品编号, -(v_add + v_sub));
    perform kv_reverse(NEW.仓库, NEW.商品编号, v_add - v_sub, NEW.单号);
    return null;
end $$;

create trigger kv_lskcb before insert on lskcb for each row execute function kv_lskcb();

-- Saved lines of the stock documents move stock at their document's warehouse.
-- A line whose document header does not exist moves nothing.
create function kv_line_stock() returns trigger language plpgsql as $$
declare
    h record;
    v_in boolean;
begin
    case TG_TABLE_NAME
    when '销售明细' then
        select 销售仓库 as wh, 销售日期 as d into h from 销售主表 where 单号 = NEW.单号;
        if found then
            perform kv_move(h.wh, NEW.商品编号, -NEW.数量, NEW.价格, NEW.单号, '销售出仓', h.d, false);
        end if;
        if coalesce(NEW.订单号, '') not in ('', '-') then
            perform kv_order_fill(NEW.订单号, NEW.商品编号, NEW.数量);
        end if;
    when '采购明细' then
        select 采购仓库 as wh, 采购日期 as d into h from 采购主表 where 单号 = NEW.单号;
        if found then
            perform kv_move(h.wh, NEW.商品编号, NEW.数量, NEW.价格, NEW.单号, '采购进仓', h.d, true);
        end if;
        if coalesce(NEW.订单号, '') not in ('', '-') then
            perform kv_order_fill(NEW.订单号, NEW.商品编号, NEW.数量);
        end if;
    when '采退明细' then
        select 退货仓库 as wh, 退货日期 as d into h from 采退主表 where 单号 = NEW.单号;
        if found then
            perform kv_move(h.wh, NEW.商品编号, -NEW.数量, NEW.价格, NEW.单号, '采购退回', h.d, false);
        end if;
    when '销退明细' then
        -- returned goods come back at their cost, when the line names one
        select 退货仓库::smallint as wh, 退货日期 as d into h from 销退主表 where 单号 = NEW.单号;
        if found then
            perform kv_move(h.wh, NEW.商品编号, NEW.数量, coalesce(NEW.成本, 0), NEW.单号, '销售退货', h.d,
                            coalesce(NEW.成本, 0) > 0);
        end if;
    when 'pos明细' then  -- names are stored folded
        select 销售仓库 as wh, 销售时间 as d into h from POS主表 where 单号 = NEW.单号;
        if found then
            perform kv_move(h.wh, NEW.商品编号, -NEW.数量, NEW.价格, NEW.单号, 'POS销售', h.d, false);
        end if;
    when '进仓明细' then
        select 进仓仓库 as wh, 进仓日期 as d into h from 进仓主表 where 单号 = NEW.单号;
        if found then
            perform kv_move(h.wh, NEW.商品编号, NEW.数量, NEW.价格, NEW.单号, '产品进仓', h.d, true);
        end if;
    when '领料明细' then
        select 领料仓库 as wh, 领料日期 as d into h from 领料主表 where 单号 = NEW.单号;
        if found then
            perform kv_move(h.wh, NEW.商品编号, -NEW.数量, NEW.价格, NEW.单号, '仓库领料', h.d, false);
        end if;
    when '退料明细' then
        select 退料仓库 as wh, 退料日期 as d into h from 退料主表 where 单号 = NEW.单号;
        if found then
            perform kv_move(h.wh, NEW.商品编号, NEW.数量, NEW.价格, NEW.单号, '仓库退料', h.d, true);
        end if;
    when '损溢明细' then
        select 所属仓库 as wh, 业务日期 as d, 类型 as t into h from 损溢主表 where 单号 = NEW.单号;
        if found then
            v_in := trim(coalesce(h.t, '')) = '报溢';
            perform kv_move(h.wh, NEW.商品编号, case when v_in then NEW.数量 else -NEW.数量 end, NEW.价格, NEW.单号,
                            case when v_in then '仓库报溢' else '仓库报损' end, h.d, v_in);
        end if;
    when '调拨明细' then
        select 调出仓 as wh, 调入仓 as wh2, 调仓日期 as d into h from 调拨主表 where 单号 = NEW.单号;
        if found then
            perform kv_move(h.wh, NEW.商品编号, -NEW.数量, NEW.价格, NEW.单号, '调拨出仓', h.d, false);
            perform kv_move(h.wh2, NEW.商品编号, NEW.数量, NEW.价格, NEW.单号, '调拨进仓', h.d, false);
        end if;
    when '装配明细' then
        select 装配仓库 as wh, 装配日期 as d into h from 装配主表 where 单号 = NEW.单号;
        if found then
            perform kv_move(h.wh, NEW.商品编号, -NEW.数量, NEW.价格, NEW.单号, '装配出仓', h.d, false);
        end if;
    when '拆分明细' then
        select 拆分仓库 as wh, 拆分日期 as d into h from 拆分主表 where 单号 = NEW.单号;
        if found then
            perform kv_move(h.wh, NEW.商品编号, NEW.数量, NEW.价格, NEW.单号, '拆分进仓', h.d, true);
        end if;
    when '维护用件' then
        select 仓库 as wh, coalesce(录入日期, 报障日期) as d into h from 维护资料 where 报障单号 = NEW.单号;
        if found then
            perform kv_move(h.wh, NEW.商品编号, -NEW.数量, NEW.价格, NEW.单号, '维修用件', h.d, false);
        end if;
    end case;
    return null;
end $$;

do $$
declare t text;
begin
    foreach t in array array['销售明细', '采购明细', '采退明细', '销退明细', 'POS明细', '进仓明细', '领料明细',
                             '退料明细', '损溢明细', '调拨明细', '装配明细', '拆分明细', '维护用件'] loop
        execute format('create trigger kv_line_stock after insert on %s for each row execute function kv_line_stock()', t);
    end loop;
end $$;

-- The product an assembly makes (in, at 成本价格) or a disassembly takes apart
-- (out). The ledger rows of that movement are brought to what the header says
-- now: when the forms change a document they queue the old header product's
-- reversal into lskcb and then post the header, which may come to the database
-- as no statement at all when no header column changed; so besides the header
-- itself each saved line checks it again when the transaction commits.
create function kv_header_product(p_doc varchar) returns void language plpgsql as $$
declare
    h record;
    v_kind varchar;
    v_qty numeric;
    g record;
    v_ok boolean := false;
begin
    if p_doc like 'ZP%' then
        select 商品编号 as goods, 装配仓库 as wh, 装配日期 as d, coalesce(装配数量, 0) as qty, 成本价格 as price
          into h from 装配主表 where 单号 = p_doc;
        v_kind := '产品装配';
    else
        select 商品编号 as goods, 拆分仓库 as wh, 拆分日期 as d, -coalesce(拆分数量, 0) as qty, 成本价格 as price
          into h from 拆分主表 where 单号 = p_doc;
        v_kind := '产品拆分';
    end if;
    if not found then
        return;
    end if;
    v_qty := case when h.goods is null then 0 else h.qty end;
    -- already as it should be?
    select count(*) = 1 and bool_and(商品编号 = h.goods and 进出仓 is not distinct from h.wh and net = v_qty)
      into v_ok
      from (select 商品编号, 进出仓, sum(进数量 - 出数量) as net from 商品流通
             where 单号 = p_doc and 类型 = v_kind group by 商品编号, 进出仓) s;
    if coalesce(v_ok, false) or (v_qty = 0 and not exists (select 1 from 商品流通 where 单号 = p_doc and 类型 = v_kind)) then
        return;
    end if;
    for g in select 商品编号, 进出仓, sum(进数量 - 出数量) as net from 商品流通
              where 单号 = p_doc and 类型 = v_kind group by 商品编号, 进出仓 loop
        perform kv_reverse(g.进出仓, g.商品编号, -g.net, p_doc, v_kind);
    end loop;
    perform kv_move(h.wh, h.goods, v_qty, h.price, p_doc, v_kind, h.d, v_qty > 0);
end $$;

create function kv_header_product_trg() returns trigger language plpgsql as $$
begin
    perform kv_header_product(NEW.单号);
    return null;
end $$;

create trigger kv_header_product after insert or update on 装配主表
    for each row execute function kv_header_product_trg();
create trigger kv_header_product after insert or update on 拆分主表
    for each row execute function kv_header_product_trg();
create constraint trigger kv_header_product_commit after insert on 装配明细
    deferrable initially deferred for each row execute function kv_header_product_trg();
create constraint trigger kv_header_product_commit after insert on 拆分明细
    deferrable initially deferred for each row execute function kv_header_product_trg();
