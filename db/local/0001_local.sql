-- The local settings file of one workstation: its one settings row, the
-- agent row, and the scratch tables in which document lines are edited before
-- they are saved to the server. Money and quantity columns hold exact decimal
-- text (the declared type gives them text affinity), never binary floats.

create table 一般数据表 (
    编号    integer primary key,
    type    varchar(10) not null default '单机',
    web1    varchar(100) not null default '',
    web2    varchar(50) not null default '',
    web3    varchar(100) not null default '',
    web4    varchar(50) not null default 'hytdata',
    web5    varchar(50) not null default '',
    web6    varchar(10) not null default '5432',
    web7    char(50) not null default '',
    bbid    integer not null default 6,
    bankid  integer not null default 0,
    wareid  integer not null default 0,
    cusid   integer not null default 0,
    postmid integer not null default 0,
    posdyid integer not null default 0,
    posdycs integer not null default 0,
    posqz   integer not null default 0,
    comid   integer not null default 0
);
insert into 一般数据表 (编号, type, web1, web2, web3, web4, web5, web6, web7, bbid)
    values (1, '单机', '', 'korvane', '', 'hytdata', '', '5432', 'https://support.korvane.example/', 6);

create table dlzl (
    编号     integer primary key,
    代理名称 varchar(50),
    交流园地 varchar(200)
);
insert into dlzl (编号, 代理名称, 交流园地) values (2, '恒远通', 'https://support.korvane.example/');

create table 采订明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    完成 integer default 0,
    完成数量 DECTEXT,
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table 采购明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    订单号 varchar(30),
    备注 varchar(30),
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer,
    助记码 varchar(50)
);

create table 采退明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    备注 varchar(30),
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table 销订明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    完成 integer default 0,
    完成数量 DECTEXT,
    备注 varchar(40),
    质保天数 integer,
    平均价 DECTEXT,
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table 销售明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    进价 DECTEXT,
    折扣 DECTEXT,
    折扣金额 DECTEXT,
    实收金额 DECTEXT,
    订单号 varchar(30),
    备注 varchar(30),
    成本 DECTEXT,
    助记码 varchar(50),
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table 销退明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    备注 varchar(20),
    成本 DECTEXT,
    销售单号 varchar(17),
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table POS明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    进价 DECTEXT,
    折扣 DECTEXT,
    实收金额 DECTEXT,
    业务员 integer,
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table 调拨明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table 进仓明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table 领料明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table 退料明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table 损溢明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table 装配明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table 拆分明细 (
    autoid integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table 盘点明细 (
    自动编号 integer primary key autoincrement,
    单号 varchar(18),
    商品编号 integer,
    数量 DECTEXT,
    价格 DECTEXT,
    件数 DECTEXT,
    件数量 DECTEXT,
    件单位 varchar(4),
    现存数量 DECTEXT,
    品名 varchar(50),
    规格 varchar(30),
    类别 varchar(25),
    单位 varchar(6),
    条形码 varchar(30),
    料号 varchar(25),
    序列 integer default 0,
    质保期 varchar(15),
    质保天 integer
);

create table 维护用件 (
    autoid integer primary key autoincrement,
    单号 varchar(17),
    商品编号 integer,
    商品名称 varchar(50),
    数量 DECTEXT,
    单位 varchar(6),
    价格 DECTEXT,
    成本 DECTEXT,
    保修 varchar(10),
    品名 varchar(50), 规格 varchar(30), 类别 varchar(25), 条形码 varchar(30), 料号 varchar(25), 序列 integer default 0
);

create table 付款明细 (
    autoid integer primary key autoincrement,
    单号 varchar(17),
    结算单据 varchar(17),
    结算金额 DECTEXT,
    已结金额 DECTEXT,
    本次结算 DECTEXT,
    业务日期 varchar(20),
    业务项目 varchar(20),
    所属机构名称 varchar(50)
);

create table 收款明细 (
    autoid integer primary key autoincrement,
    单号 varchar(17),
    结算单据 varchar(17),
    结算金额 DECTEXT,
    已结金额 DECTEXT,
    本次结算 DECTEXT,
    业务日期 varchar(20),
    业务项目 varchar(20),
    所属机构名称 varchar(50)
);

create table 收入明细 (
    autoid integer primary key autoincrement,
    单号 varchar(17),
    类别 integer,
    部门 integer,
    说明 varchar(40),
    金额 DECTEXT,
    科目名称 varchar(40),
    所属部门 varchar(30)
);

create table 开支明细 (
    autoid integer primary key autoincrement,
    单号 varchar(17),
    类别 integer,
    部门 integer,
    说明 varchar(40),
    金额 DECTEXT,
    科目名称 varchar(40),
    所属部门 varchar(30)
);
