-- A document whose settlement rows carry a payment is never deleted. The delete
-- locks those rows before its check reads them: a voucher settling the document
-- on another workstation either commits first, and the check then sees it and
-- refuses the delete, or waits for the delete and then finds no row to settle.
-- Without the lock the check read the rows as committed before the voucher, and
-- the delete that followed took the voucher's settlement along with it.
create function kv_doc_lock_settlement() returns trigger language plpgsql as $$
begin
    perform 1 from 借贷结算 where 单号 = (kv_doc_of(TG_TABLE_NAME, to_jsonb(OLD))).no for update;
    return OLD;
end $$;

-- every table whose deletion clears the registers
do $$
declare t text;
begin
    for t in select distinct c.relname::text
               from pg_trigger g join pg_class c on c.oid = g.tgrelid
              where g.tgname in ('kv_doc_sync', 'delxszb') and (g.tgtype & 8) <> 0 loop
        execute format('create trigger kv_doc_lock_settlement before delete on %I '
                       'for each row execute function kv_doc_lock_settlement()', t);
    end loop;
end $$;

-- The clearing of sales outbound data, which checks no settlement, leaves the
-- lock out as it leaves out delxszb.
create or replace function kv_clear_sales_outbound() returns void
language plpgsql security definer
set search_path = pg_catalog, public, pg_temp as $$
begin
    -- the caller's own rights decide, not the owner's
    if not (has_table_privilege(session_user, 'public.销售主表', 'DELETE')
            and has_table_privilege(session_user, 'public.销售明细', 'DELETE')) then
        raise exception '没有删除销售出仓数据的权限' using errcode = 'insufficient_privilege';
    end if;
    alter table public.销售主表 disable trigger delxszb;
    alter table public.销售主表 disable trigger kv_doc_lock_settlement;
    delete from public.销售明细;
    delete from public.销售主表;
    alter table public.销售主表 enable trigger kv_doc_lock_settlement;
    alter table public.销售主表 enable trigger delxszb;
end $$;
