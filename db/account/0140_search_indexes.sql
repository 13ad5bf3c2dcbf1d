-- Indexes for the product searches that follow the operator's typing: by
-- name, mnemonic and item number anywhere in the text, case-insensitively,
-- and by bar code matched whole regardless of case.
-- Trigrams serve texts of three characters and more; the character arrays
-- serve the first keystrokes (one or two characters, a two-character Chinese
-- word), which trigrams cannot narrow.
create extension if not exists pg_trgm;

create index 商品资料_品名_trgm   on 商品资料 using gin (品名 gin_trgm_ops);
create index 商品资料_助记码_trgm on 商品资料 using gin (助记码 gin_trgm_ops);
create index 商品资料_料号_trgm   on 商品资料 using gin (料号 gin_trgm_ops);
create index 商品资料_品名_字     on 商品资料 using gin (string_to_array(lower(品名), null));
create index 商品资料_助记码_字   on 商品资料 using gin (string_to_array(lower(助记码), null));
create index 商品资料_条形码_ci   on 商品资料 (lower(条形码));
