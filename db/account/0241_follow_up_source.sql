-- A follow-up row names the record it follows when one business number has
-- several (the branded items of one sale): 来源 is that record's autoid in
-- 品牌档案; NULL where the number alone names the business (a repair job).
alter table 业务跟进 add column 来源 integer;
create index 业务跟进_来源 on 业务跟进 (跟进项目, 来源);

-- rows written before: a sale with one branded item names its record
update 业务跟进 f set 来源 = b.autoid
  from 品牌档案 b
 where f.跟进项目 = '品牌销售' and f.来源 is null and f.业务单号 = b.单号
   and (select count(*) from 品牌档案 c where c.单号 = b.单号) = 1;
