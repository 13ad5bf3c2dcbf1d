-- Small functions the views and the database's own work share.

-- The text a settlement item code stands for.
create function kv_item_text(p integer) returns varchar(40)
language sql immutable as $$
    select case p
        when 10901 then '销售应收款项'
        when 20302 then '销售退货应付款项'
        when 10903 then '采购退回应收款项'
        when 20301 then '采购应付款项'
        when 10906 then '往来单位挂账'
        when 10902 then '设备维护挂账'
        when 20305 then '业务外包应付款项'
        when 20306 then '返修业务应付款项'
        when 10907 then '返修业务应收款项'
        else p::text end::varchar(40)
$$;

-- A date typed as text (yyyy-mm-dd, yyyy/mm/dd, yyyy.mm.dd); NULL when it is not one.
create function kv_text_date(p text) returns date
language plpgsql immutable as $$
begin
    return replace(replace(trim(p), '/', '-'), '.', '-')::date;
exception when others then
    return null;
end $$;

-- A partner's name.
create function kv_partner_name(p integer) returns varchar
language sql stable as $$
    select 名称 from 联系资料 where 编号 = p
$$;

-- A settlement row is settled once something is due and all of it is paid.
create function kv_settled(due numeric, paid numeric) returns smallint
language sql immutable as $$
    select case when coalesce(due, 0) <> 0 and coalesce(paid, 0) = coalesce(due, 0) then -1 else 0 end::smallint
$$;

-- Paid must lie between nothing and what is due, on the side of the sign of what is due.
create function kv_within(due numeric, paid numeric) returns boolean
language sql immutable as $$
    select case when coalesce(due, 0) >= 0 then coalesce(paid, 0) between 0 and coalesce(due, 0)
                else coalesce(paid, 0) between coalesce(due, 0) and 0 end
$$;
