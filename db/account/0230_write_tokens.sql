-- Every save or delete that a person may press again carries a token of its own,
-- written in the same transaction as the work. When the answer to a COMMIT is
-- lost with the connection, the program looks the token up on a new connection:
-- a token found means the work is stored (under 单号), none means it is not. A
-- second try with the same token fails on the key and stores nothing more.
create table 提交令牌 (
    令牌 varchar(40) primary key,
    单号 varchar(30),
    动作 varchar(10),
    提交时间 timestamp default localtimestamp(0)
);
create index 提交令牌_提交时间 on 提交令牌 (提交时间);
