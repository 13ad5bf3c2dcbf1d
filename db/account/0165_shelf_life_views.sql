-- Shelf days of any length: the warehouse line views read 保质期 whole, so one
-- product with more than 32767 days no longer breaks every view that shows 质保天.
do $$
declare t text;
begin
    foreach t in array array['调拨明细', '进仓明细', '领料明细', '退料明细', '损溢明细', '装配明细', '拆分明细'] loop
        execute format('drop view %I', t || 'view');
        execute format('create view %I as select m.*, g.条形码, g.料号, g.品名, g.规格, g.类别, g.单位, g.序列, '
                       'left(g.保修期, 10)::varchar(10) as 质保期, g.保质期::integer as 质保天 '
                       'from %I m left join 商品资料 g on g.商品编号 = m.商品编号', t || 'view', t);
    end loop;
end $$;
