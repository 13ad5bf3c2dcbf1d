-- A repair job that still has parts cannot be deleted: the parts' stock would
-- stay taken out with nothing left to give it back.
create function kv_job_parts_guard() returns trigger language plpgsql as $$
begin
    if exists (select 1 from 维护用件 where 单号 = OLD.报障单号) then
        raise exception '维护业务(%)已开用件单据,不能删除', OLD.报障单号 using errcode = 'check_violation';
    end if;
    return OLD;
end $$;

create trigger kv_job_parts_guard before delete on 维护资料 for each row execute function kv_job_parts_guard();

-- The job window searches customers and numbers by any part of the text.
create index 维护资料_客户名称_trgm on 维护资料 using gin (客户名称 gin_trgm_ops);
create index 维护资料_联系人_trgm on 维护资料 using gin (联系人 gin_trgm_ops);
create index 维护资料_报障单号_trgm on 维护资料 using gin (报障单号 gin_trgm_ops);
create index 维护资料_维护单号_trgm on 维护资料 using gin (维护单号 gin_trgm_ops);
