-- The payment and receipt vouchers list the partners with open documents by
-- name, a page at a time: the name order is read from this index and each
-- partner's open rows from 借贷结算_往来单位, not from every open row.
create index 联系资料_名称 on 联系资料 (名称, 编号);
