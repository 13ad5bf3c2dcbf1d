-- Operator passwords are stored as a slow salted key derivation with its
-- parameters ("pbkdf2-sha256$iterations$salt$key"), far longer than the old
-- 32 hexadecimal digits; an old digest stays readable until its operator's
-- next login replaces it.
alter table userfiles alter column password type varchar(200);

-- Wrong passwords in a row: each one makes the next try wait longer. The
-- count lives with the operator, so a restart or another workstation does not
-- clear it; a right password does.
alter table userfiles add column wrongtries integer not null default 0;

-- The built-in administrator is the one operator who can always log in and
-- put the others right: nobody may stop or delete him (a stopped 1000 would
-- lock everyone out of the operators window).
create function kv_keep_administrator() returns trigger
language plpgsql as $$
begin
    if tg_op = 'DELETE' then
        if old.userid = 1000 then
            raise exception '系统数据,不能删除~!' using errcode = 'check_violation';
        end if;
        return old;
    end if;
    if old.userid = 1000 and (new.userid <> 1000 or coalesce(new.stop, 0) <> 0) then
        raise exception '系统数据,不能停用~!' using errcode = 'check_violation';
    end if;
    return new;
end $$;

create trigger keep_administrator before update or delete on userfiles
    for each row execute function kv_keep_administrator();
