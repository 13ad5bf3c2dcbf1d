-- The partner of a settlement row with money received or paid on it cannot
-- change: the vouchers that paid it name the old partner, and moving the row
-- would book their money to the new one.
create function kv_settle_partner_guard() returns trigger language plpgsql as $$
begin
    if OLD.往来单位 is distinct from NEW.往来单位 and (OLD.已收金额 <> 0 or OLD.已付金额 <> 0) then
        raise exception '业务单据(%)已结算部份或全部金额,不能更换往来单位', OLD.单号 using errcode = 'check_violation';
    end if;
    return NEW;
end $$;

create trigger kv_settle_partner_guard before update on 借贷结算 for each row execute function kv_settle_partner_guard();
