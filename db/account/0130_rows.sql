-- Rows that come with every account set: the document kinds, the base archive
-- rows the initialisation keeps, and the quotation templates.

-- Document kinds. 业务审核VIEW shows a document's kind by the name of the subject
-- whose number is its 业务编号, and the batch audit offers the names of the
-- subjects marked 对应类别 9 as its search list: that list is the kinds.
update 会计科目 set 对应类别 = 0 where 对应类别 = 9;
insert into 会计科目 (科目编号, 科目名称, 所属科目, 对应业务, 对应类别) values
    (90101, '采购订单开单', 0, 0, 9),
    (90102, '采购进仓开单', 0, 0, 9),
    (90103, '采购退回开单', 0, 0, 9),
    (90201, '销售订单开单', 0, 0, 9),
    (90202, '销售出仓开单', 0, 0, 9),
    (90204, '销售退货开单', 0, 0, 9),
    (90306, '其它收入开单', 0, 0, 9),
    (90307, '其它开支开单', 0, 0, 9),
    (90308, '银行转账开单', 0, 0, 9),
    (90401, '仓库盘点开单', 0, 0, 9),
    (90402, '仓库调拨开单', 0, 0, 9),
    (90403, '产品进仓开单', 0, 0, 9),
    (90404, '仓库领料开单', 0, 0, 9),
    (90405, '仓库退料开单', 0, 0, 9),
    (90406, '仓库损溢开单', 0, 0, 9),
    (90407, '产品装配开单', 0, 0, 9),
    (90408, '产品拆分开单', 0, 0, 9),
    (90500, '维护业务开单', 0, 0, 9),
    (90501, '业务外包开单', 0, 0, 9),
    (90502, '往来收款结算', 0, 0, 9),
    (90503, '往来付款结算', 0, 0, 9),
    (90504, '往来挂账开单', 0, 0, 9),
    (90505, '预收预付开单', 0, 0, 9),
    (90506, '收款结算(预付款)', 0, 0, 9),
    (90507, '付款结算(预付款)', 0, 0, 9),
    (90901, '组装DIY报价', 0, 0, 9),
    (90902, '业务报价开单', 0, 0, 9),
    (90903, '返修业务开单', 0, 0, 9);

-- The settlement way the instant settlement dialog books its vouchers with.
insert into 公共数据 (编号, 类别, 类别名字, 排列编号) values (30, 7, '即时结算', 0);

-- Base rows that the initialisation keeps.
insert into 部门资料 (编号, 名称, 所属, shopid) values
    (0, '企业总部', 0, 1),
    (1, '业务部', 0, 1),
    (2, '仓储部', 0, 1);
insert into 企业仓库 (编号, 仓库, shopid) values (1, '总仓', 1);
insert into 账户资料 (编号, 名称, shopid) values (1, '现金', 1), (2, '银行存款', 1);

-- The system templates that new quotations start from (number "0").
insert into diy主表 (单号, 状态, 客户, 客户名称, 金额, 备注, shopid)
    values ('0', '装机模板', 0, '系统新增调用模板', 0, '新装报价自动调用', 1);
insert into diy明细 (单号, 类别, 商品编号, 商品名称, 数量, 价格, 成本) values
    ('0', 'CPU', 0, '', 1, 0, 0),
    ('0', '主板', 0, '', 1, 0, 0),
    ('0', '内存', 0, '', 1, 0, 0),
    ('0', '硬盘', 0, '', 1, 0, 0),
    ('0', '显卡', 0, '', 1, 0, 0),
    ('0', '显示器', 0, '', 1, 0, 0),
    ('0', '机箱', 0, '', 1, 0, 0),
    ('0', '电源', 0, '', 1, 0, 0),
    ('0', '键盘', 0, '', 1, 0, 0),
    ('0', '鼠标', 0, '', 1, 0, 0);
insert into 报价明细 (单号, 类别, 商品编号, 商品名称, 数量, 价格, 成本) values
    ('0', '自定义', 0, '', 1, 0, 0);
