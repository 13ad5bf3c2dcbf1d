-- Worked examples: each kind of document moves stock, average cost and the ledger
-- as it should, and changes and deletes through the stock queue undo it exactly.
\ir support/fixture.psql

do $$
declare s jsonb;
begin
    -- purchase receipt: 10 @ 5.00 into warehouse 1, then 10 @ 8.00: average 6.50
    perform t_ins('采购主表', '{"单号":"CG01-202601011001","供应商":2,"采购仓库":1,"采购日期":"2026-01-01","实付金额":50}');
    perform t_ins('采购明细', '{"单号":"CG01-202601011001","商品编号":1,"数量":10,"价格":5}');
    assert (select 库存 from 商品资料 where 商品编号 = 1) = 10;
    assert (select 平均价 from 商品资料 where 商品编号 = 1) = 5, 'price itself at empty stock';
    perform t_ins('采购主表', '{"单号":"CG01-202601011002","供应商":2,"采购仓库":1,"采购日期":"2026-01-01","实付金额":80}');
    perform t_ins('采购明细', '{"单号":"CG01-202601011002","商品编号":1,"数量":10,"价格":8}');
    assert (select 平均价 from 商品资料 where 商品编号 = 1) = 6.5, 'weighted moving average';
    assert (select 类型 || 进数量 from 商品流通 where 单号 = 'CG01-202601011002') = '采购进仓10.0000';

    -- sales outbound of 4 from warehouse 1: out, average unchanged
    perform t_ins('销售主表', '{"单号":"XS01-202601011001","客户编号":1,"销售仓库":1,"销售日期":"2026-01-02","实收金额":40}');
    perform t_ins('销售明细', '{"单号":"XS01-202601011001","商品编号":1,"数量":4,"价格":10,"实收金额":40}');
    assert (select 数量 from 仓库库存 where 仓库 = 1 and 商品编号 = 1) = 16;
    assert (select 出数量 from 商品流通 where 单号 = 'XS01-202601011001' and 类型 = '销售出仓') = 4;
    assert (select 平均价 from 商品资料 where 商品编号 = 1) = 6.5;
    perform t_check('sale');

    -- changing the second receipt's price to 12: reversal takes its value out of the
    -- average again, the new line puts the new one in: (10x5 + 10x12)/20 less what was sold
    s := t_snapshot();
    perform t_batch('采购明细', 'CG01-202601011002', 2, 1::smallint, true);
    delete from 采购明细 where 单号 = 'CG01-202601011002';
    assert not exists (select 1 from 商品流通 where 单号 = 'CG01-202601011002'), 'reversal takes the ledger rows back';
    assert (select 库存 from 商品资料 where 商品编号 = 1) = 6;
    perform t_upd('采购主表', '单号', 'CG01-202601011002', '{"采购仓库":2}');
    perform t_ins('采购明细', '{"单号":"CG01-202601011002","商品编号":1,"数量":10,"价格":12}');
    assert (select 数量 from 仓库库存 where 仓库 = 2 and 商品编号 = 1) = 10, 'new lines at the new warehouse';
    perform t_check('changed receipt');

    -- sales return of 1 at cost 6 into warehouse 2; purchase return of 2 out of warehouse 2
    perform t_ins('销退主表', '{"单号":"XT01-202601011001","客户编号":1,"退货仓库":2,"退货日期":"2026-01-03","金额":10}');
    perform t_ins('销退明细', '{"单号":"XT01-202601011001","商品编号":1,"数量":1,"价格":10,"成本":6}');
    perform t_ins('采退主表', '{"单号":"CT01-202601011001","供应商":2,"退货仓库":2,"退货日期":"2026-01-03","金额":24}');
    perform t_ins('采退明细', '{"单号":"CT01-202601011001","商品编号":1,"数量":2,"价格":12}');
    assert (select 数量 from 仓库库存 where 仓库 = 2 and 商品编号 = 1) = 9;
    perform t_check('returns');

    -- POS sale of 2 of product 1 from warehouse 1
    perform t_ins('POS主表', '{"单号":"PS01-202601011001","客户编号":1,"销售仓库":1,"销售时间":"2026-01-04 10:00","实收金额":20}');
    perform t_ins('POS明细', '{"单号":"PS01-202601011001","商品编号":1,"数量":2,"价格":10,"实收金额":20}');
    assert (select 数量 from 仓库库存 where 仓库 = 1 and 商品编号 = 1) = 4;
    assert exists (select 1 from 商品流通 where 单号 = 'PS01-202601011001' and 类型 = 'POS销售' and 出数量 = 2);

    -- product receipt, issue, return, loss and overflow
    perform t_ins('进仓主表', '{"单号":"JC01-202601011001","进仓仓库":1,"进仓日期":"2026-01-05"}');
    perform t_ins('进仓明细', '{"单号":"JC01-202601011001","商品编号":3,"数量":20,"价格":2}');
    perform t_ins('领料主表', '{"单号":"LL01-202601011001","领料仓库":1,"领料日期":"2026-01-05"}');
    perform t_ins('领料明细', '{"单号":"LL01-202601011001","商品编号":3,"数量":5,"价格":2}');
    perform t_ins('退料主表', '{"单号":"TL01-202601011001","退料仓库":1,"退料日期":"2026-01-05"}');
    perform t_ins('退料明细', '{"单号":"TL01-202601011001","商品编号":3,"数量":1,"价格":2}');
    perform t_ins('损溢主表', '{"单号":"SY01-202601011001","类型":"报损","所属仓库":1,"业务日期":"2026-01-05","金额":-4}');
    perform t_ins('损溢明细', '{"单号":"SY01-202601011001","商品编号":3,"数量":2,"价格":2}');
    perform t_ins('损溢主表', '{"单号":"SY01-202601011002","类型":"报溢","所属仓库":1,"业务日期":"2026-01-05","金额":4}');
    perform t_ins('损溢明细', '{"单号":"SY01-202601011002","商品编号":3,"数量":2,"价格":2}');
    assert (select 数量 from 仓库库存 where 仓库 = 1 and 商品编号 = 3) = 16;
    assert (select string_agg(类型, ',' order by autoid) from 商品流通 where 商品编号 = 3)
           = '产品进仓,仓库领料,仓库退料,仓库报损,仓库报溢';

    -- a 报损 document changed into 报溢: the reversal follows the stored type
    perform t_batch('损溢明细', 'SY01-202601011001', 1, 1::smallint, false);
    delete from 损溢明细 where 单号 = 'SY01-202601011001';
    perform t_upd('损溢主表', '单号', 'SY01-202601011001', '{"类型":"报溢","金额":4}');
    perform t_ins('损溢明细', '{"单号":"SY01-202601011001","商品编号":3,"数量":2,"价格":2}');
    assert (select 数量 from 仓库库存 where 仓库 = 1 and 商品编号 = 3) = 20;
    perform t_check('loss and overflow');

    -- transfer of 5 of product 3 from 1 to 2, then deleted: both reversals undo it
    s := t_snapshot();
    perform t_ins('调拨主表', '{"单号":"DB01-202601011001","调出仓":1,"调入仓":2,"调仓日期":"2026-01-06"}');
    perform t_ins('调拨明细', '{"单号":"DB01-202601011001","商品编号":3,"数量":5,"价格":2}');
    assert (select 数量 from 仓库库存 where 仓库 = 2 and 商品编号 = 3) = 5;
    assert (select 库存 from 商品资料 where 商品编号 = 3) = 20, 'a transfer keeps the total';
    perform t_batch('调拨明细', 'DB01-202601011001', 1, 1::smallint, false);
    perform t_batch('调拨明细', 'DB01-202601011001', 2, 2::smallint, false);
    delete from 调拨明细 where 单号 = 'DB01-202601011001';
    delete from 调拨主表 where 单号 = 'DB01-202601011001';
    assert t_snapshot() - 'audit' = s - 'audit', 'a saved and deleted transfer leaves everything as it was';
    perform t_check('transfer');
end $$;

-- Assembly and disassembly: the header product in or out at 成本价格, the lines
-- the other way; a change queues the header product row and the lines.
do $$
declare s jsonb;
begin
    perform t_ins('进仓主表', '{"单号":"JC01-202602011001","进仓仓库":1,"进仓日期":"2026-02-01"}');
    perform t_ins('进仓明细', '{"单号":"JC01-202602011001","商品编号":4,"数量":10,"价格":10}');
    perform t_ins('进仓明细', '{"单号":"JC01-202602011001","商品编号":5,"数量":10,"价格":5}');
    s := t_snapshot();
    -- 2 of product 2 from 2 x product 4 and 1 x product 5: 25.00, 12.50 each
    perform t_ins('装配主表', '{"单号":"ZP01-202602011001","商品编号":2,"装配数量":2,"装配仓库":1,"装配日期":"2026-02-01","成本价格":12.5,"产品总值":25}');
    perform t_ins('装配明细', '{"单号":"ZP01-202602011001","商品编号":4,"数量":2,"价格":10}');
    perform t_ins('装配明细', '{"单号":"ZP01-202602011001","商品编号":5,"数量":1,"价格":5}');
    assert (select 库存 || '/' || 平均价 from 商品资料 where 商品编号 = 2) = '2.0000/12.5000';
    assert (select 数量 from 仓库库存 where 仓库 = 1 and 商品编号 = 4) = 8;

    -- a change that leaves the header as it was (no header statement reaches the
    -- database) still brings the assembled product back when the lines are stored
    insert into lskcb (商品编号, 加数量, 减数量, 仓库, 价格, 单号, 订单号)
        values (2, 0, 2, 1, 12.5, 'ZP01-202602011001', '组装删除');
    perform t_batch('装配明细', 'ZP01-202602011001', 1, 1::smallint, false);
    delete from 装配明细 where 单号 = 'ZP01-202602011001';
    assert (select 库存 from 商品资料 where 商品编号 = 2) = 0;
    perform t_ins('装配明细', '{"单号":"ZP01-202602011001","商品编号":4,"数量":2,"价格":10}');
    perform t_ins('装配明细', '{"单号":"ZP01-202602011001","商品编号":5,"数量":1,"价格":5}');
    set constraints all immediate;   -- what the commit does
    set constraints all deferred;
    assert (select 库存 from 商品资料 where 商品编号 = 2) = 2, 'the header product is in again';
    perform t_check('assembly changed');

    -- a change of the header itself (more of it, another warehouse) applies once
    insert into lskcb (商品编号, 加数量, 减数量, 仓库, 价格, 单号, 订单号)
        values (2, 0, 2, 1, 12.5, 'ZP01-202602011001', '组装删除');
    perform t_upd('装配主表', '单号', 'ZP01-202602011001', '{"装配数量":3,"装配仓库":2,"成本价格":8.3333}');
    set constraints all immediate;
    set constraints all deferred;
    assert (select 数量 from 仓库库存 where 仓库 = 2 and 商品编号 = 2) = 3;
    assert (select coalesce(sum(数量), 0) from 仓库库存 where 仓库 = 1 and 商品编号 = 2) = 0;

    -- deleted: header product row, then the lines
    delete from lskcb;
    insert into lskcb (商品编号, 加数量, 减数量, 仓库, 价格, 单号, 订单号)
        values (2, 0, 3, 2, 8.3333, 'ZP01-202602011001', '组装删除');
    perform t_batch('装配明细', 'ZP01-202602011001', 1, 1::smallint, false);
    delete from 装配明细 where 单号 = 'ZP01-202602011001';
    delete from 装配主表 where 单号 = 'ZP01-202602011001';
    set constraints all immediate;
    set constraints all deferred;
    assert (t_snapshot() - 'audit') - 'goods' = (s - 'audit') - 'goods';
    perform t_check('assembly deleted');

    -- disassembly of 1 of product 4 (cost 10) into 2 x product 5 at 5.00
    perform t_ins('拆分主表', '{"单号":"CF01-202602011001","商品编号":4,"拆分数量":1,"拆分仓库":1,"拆分日期":"2026-02-02","成本价格":10,"产品总值":10}');
    perform t_ins('拆分明细', '{"单号":"CF01-202602011001","商品编号":5,"数量":2,"价格":5}');
    set constraints all immediate;
    set constraints all deferred;
    assert (select 数量 from 仓库库存 where 仓库 = 1 and 商品编号 = 4) = 9;
    assert (select 数量 from 仓库库存 where 仓库 = 1 and 商品编号 = 5) = 12;
    assert exists (select 1 from 商品流通 where 单号 = 'CF01-202602011001' and 类型 = '产品拆分' and 出数量 = 1);
    perform t_check('disassembly');
end $$;

-- Stocktaking: the queue rows of an applied sheet set the stock to the count.
do $$
begin
    perform t_ins('盘点明细', '{"单号":"PD01-202603011001","商品编号":3,"数量":8,"现存数量":20,"价格":2}');
    perform t_ins('盘点明细', '{"单号":"PD01-202603011001","商品编号":1,"数量":0,"现存数量":4,"价格":6}');
    perform t_ins('盘点主表', '{"单号":"PD01-202603011001","盘点仓库":1,"盘点日期":"2026-03-01","盈亏金额":-48}');
    assert not exists (select 1 from 商品流通 where 单号 = 'PD01-202603011001'), 'saving a sheet moves nothing';
    perform t_upd('盘点主表', '单号', 'PD01-202603011001', '{"更新":-1}');
    perform t_batch('盘点明细', 'PD01-202603011001', 1, 1::smallint, false);
    assert (select 数量 from 仓库库存 where 仓库 = 1 and 商品编号 = 3) = 8;
    assert (select 数量 from 仓库库存 where 仓库 = 1 and 商品编号 = 1) = 0;
    assert (select 出数量 from 商品流通 where 单号 = 'PD01-202603011001' and 商品编号 = 3) = 12;
    assert (select 类型 from 商品流通 where 单号 = 'PD01-202603011001' and 商品编号 = 1) = '仓库盘点';
    -- a count of a product the warehouse never had
    perform t_ins('盘点明细', '{"单号":"PD01-202603011002","商品编号":2,"数量":3,"现存数量":0,"价格":0}');
    perform t_ins('盘点主表', '{"单号":"PD01-202603011002","盘点仓库":2,"盘点日期":"2026-03-01","更新":-1}');
    insert into lskcb (商品编号, 加数量, 仓库, 价格, 单号) values (2, 3, 2, 0, 'PD01-202603011002');
    assert (select 数量 from 仓库库存 where 仓库 = 2 and 商品编号 = 2) = 3;
    assert not exists (select 1 from lskcb), 'the queue keeps no row';
    perform t_check('stocktaking');
end $$;

-- Repair parts: the parts dialog deletes the job's ledger rows before it gives the
-- old parts back (save) or after (delete); either way stock equals the ledger.
do $$
begin
    perform t_ins('维护资料', '{"报障单号":"BZ01-202604011001","客户编号":1,"仓库":1,"报障日期":"2026-04-01","收款总额":50}');
    perform t_ins('维护用件', '{"单号":"BZ01-202604011001","商品编号":3,"数量":2,"价格":15,"成本":2}');
    assert (select 数量 from 仓库库存 where 仓库 = 1 and 商品编号 = 3) = 6;
    -- save again from warehouse 2 with 1 part
    perform t_upd('维护资料', '报障单号', 'BZ01-202604011001', '{"仓库":2,"配件收费":15,"配件成本":2,"收款总额":65}');
    delete from 商品流通 where 单号 = 'BZ01-202604011001';
    perform t_batch('维护用件', 'BZ01-202604011001', 1, 1::smallint, false);
    delete from 维护用件 where 单号 = 'BZ01-202604011001';
    perform t_ins('维护用件', '{"单号":"BZ01-202604011001","商品编号":3,"数量":1,"价格":15,"成本":2}');
    assert (select 数量 from 仓库库存 where 仓库 = 1 and 商品编号 = 3) = 8;
    assert (select 数量 from 仓库库存 where 仓库 = 2 and 商品编号 = 3) = -1;
    perform t_check('parts saved');
    -- delete all parts
    perform t_upd('维护资料', '报障单号', 'BZ01-202604011001', '{"仓库":0,"配件收费":0,"配件成本":0,"收款总额":50}');
    perform t_batch('维护用件', 'BZ01-202604011001', 1, 2::smallint, false);
    delete from 维护用件 where 单号 = 'BZ01-202604011001';
    delete from 商品流通 where 单号 = 'BZ01-202604011001';
    assert (select 数量 from 仓库库存 where 仓库 = 2 and 商品编号 = 3) = 0;
    perform t_check('parts deleted');
    assert (select 利润 from 维护资料 where 报障单号 = 'BZ01-202604011001') = 50;
end $$;

-- Deleting lines or queue rows moves nothing; a queue row without a document is
-- booked as an adjustment so the ledger still adds up.
do $$
declare s jsonb := t_snapshot();
begin
    delete from 销售明细;
    delete from lskcb;
    assert t_snapshot() = s;
    insert into lskcb (商品编号, 加数量, 仓库) values (5, 1, 1);
    assert (select 类型 from 商品流通 where 单号 is null and 商品编号 = 5) = '库存调整';
    perform t_check('adjustment');
end $$;
