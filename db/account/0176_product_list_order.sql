-- The product lists of the selection dialog are read a page at a time in the
-- order category, name, product number; this index walks them in that order.
create index 商品资料_类别_品名_编号 on 商品资料 (类别, 品名, 商品编号);
