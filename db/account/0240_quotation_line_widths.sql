-- A quotation line holds what the product archive allows: its category and
-- warranty note are as wide as 商品资料.类别 and 商品资料.保修期.
alter table diy明细 alter column 类别 type varchar(25), alter column 保修说明 type varchar(20);
alter table 报价明细 alter column 类别 type varchar(25), alter column 保修说明 type varchar(20);
