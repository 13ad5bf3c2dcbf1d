-- The clearing of sales outbound data deletes every sale without the per-row
-- work of delxszb (it gives nothing back and checks no settlement): the
-- registers are cleared by the caller in the same transaction. Only the
-- table's owner may switch a trigger off and the program's login need not own
-- the table, so the switch, the two deletes and the switch back live here, in
-- one function that cannot leave the trigger off.
create function kv_clear_sales_outbound() returns void
language plpgsql security definer
set search_path = pg_catalog, public, pg_temp as $$
begin
    -- the caller's own rights decide, not the owner's
    if not (has_table_privilege(session_user, 'public.销售主表', 'DELETE')
            and has_table_privilege(session_user, 'public.销售明细', 'DELETE')) then
        raise exception '没有删除销售出仓数据的权限' using errcode = 'insufficient_privilege';
    end if;
    alter table public.销售主表 disable trigger delxszb;
    delete from public.销售明细;
    delete from public.销售主表;
    alter table public.销售主表 enable trigger delxszb;
end $$;

-- A machine number entered above 99 is stored as 0 until the administrator
-- gives a valid one; 0 is therefore a number the table takes.
alter table jywjh drop constraint jywjh_autoid_check;
alter table jywjh add constraint jywjh_autoid_check check (autoid between 0 and 999);
