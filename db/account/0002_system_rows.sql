-- Rows that come with every account set.

-- The built-in administrator. Its password is empty: hashed as the salt followed by "0".
insert into userfiles (userid, name, nameid, password, shopid, stop, dmdl, jqyz)
    overriding system value
    values (1000, '系统管理员', '1000', md5('573915' || '0'), 1, 0, 0, 0);
alter table userfiles alter column userid restart with 1001;

insert into 企业体系 (shopid, shop, phone, address, name)
    values (1, '企业总部', '', '', '');

-- Workstation 1 is the data server's own machine.
insert into jywjh (autoid, jqname, kr, bz) values (1, '', -1, '服务器主机-不可以删除');

insert into 基本资料 (系统初始) values (0);

-- Code lists: 1 purchase ways, 4 sales ways, 6 prepayment kinds, 7 settlement ways.
insert into 公共数据 (编号, 类别, 类别名字, 排列编号) values
    (11, 1, '现款采购', 1),
    (12, 1, '赊账采购', 2),
    (13, 1, '代销采购', 3),
    (18, 4, '现款销售', 1),
    (19, 4, '赊账销售', 2),
    (20, 4, '批发销售', 3),
    (21, 4, '门店零售', 4),
    (22, 4, '代销销售', 5),
    (61, 6, '预付货款', 1),
    (62, 6, '会员充值', 2),
    (63, 6, '预收货款', 3),
    (131, 7, '现金', 1),
    (132, 7, '银行转账', 2),
    (133, 7, '支票', 3),
    (134, 7, '刷卡', 4),
    (135, 7, '微信支付', 5),
    (136, 7, '支付宝', 6),
    (137, 7, '预付款', 7);

-- Income (90306) and expense (90307) subjects; 对应类别 9 offers a subject to the batch audit search.
insert into 会计科目 (科目编号, 科目名称, 所属科目, 对应业务, 对应类别) values
    (1001, '营业收入', 0, 90306, 9),
    (1002, '服务收入', 1001, 90306, 9),
    (1003, '维修收入', 1001, 90306, 9),
    (1004, '利息收入', 0, 90306, 0),
    (1005, '其他收入', 0, 90306, 9),
    (2001, '经营费用', 0, 90307, 9),
    (2002, '房租水电', 2001, 90307, 9),
    (2003, '员工工资', 2001, 90307, 9),
    (2004, '运输费用', 2001, 90307, 9),
    (2005, '办公费用', 2001, 90307, 9),
    (2006, '税费', 0, 90307, 0),
    (2007, '其他支出', 0, 90307, 9);
