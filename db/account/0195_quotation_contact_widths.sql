-- An assembly quotation's telephone and address go into the sales outbound it is
-- turned into: they are no wider than the sales header's 联系电话 and 联系地址.
alter table diy主表 alter column 电话 type varchar(30) using left(电话, 30),
                    alter column 地址 type varchar(50) using left(地址, 50);
