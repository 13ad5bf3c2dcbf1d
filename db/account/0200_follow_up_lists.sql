-- The customer follow-up list opens on the oldest open rows, and its search looks
-- for any part of a customer's name or contact.
create index 业务跟进_完成_autoid on 业务跟进 (完成, autoid);
create index 业务跟进_客户_trgm on 业务跟进 using gin (客户 gin_trgm_ops);
create index 业务跟进_联系人_trgm on 业务跟进 using gin (联系人 gin_trgm_ops);
