#!/usr/bin/python3
"""Writes the .xls workbooks the import tests and the import benchmark read.

    make_xls_fixtures.py fixtures/            the test workbooks (kept in the repository)
    make_xls_fixtures.py --goods N FILE.xls   a goods sheet of N rows (the benchmark)

Needs Debian's python3-xlwt (run it with /usr/bin/python3, which sees it). The test workbooks hold the same rows that
tst_import writes as .xlsx, so the two readers can be compared.
"""
import os
import sys

import xlwt

GOODS_TITLES = ["料号", "类别", "品名", "单位", "进价", "销售价", "贵宾价", "规格", "条形码", "助记码", "产地", "备注"]

# None: an empty cell; a str: a text cell; an int or float: a number cell
GOODS_ROWS = [
    [1001, "电脑", "鼠标", "个", 12.5, 20, 18, None, 6901234567890, "SB", "深圳", None],
    [None, "电脑", "键盘", "个", 13.5, "30", 28, "K1", None, "JP", None, "无线"],
    ["0", "配件", "O'Brien 显示器", "台", 900, 1200, 1100, "24寸", "6902", "XSQ", None, None],
]


def write_sheet(path, sheet, titles, rows):
    book = xlwt.Workbook(encoding="utf-8")
    ws = book.add_sheet(sheet)
    for c, t in enumerate(titles):
        ws.write(0, c, t)
    for r, row in enumerate(rows, start=1):
        for c, v in enumerate(row):
            if v is not None:
                ws.write(r, c, v)
    book.save(path)


def bench_goods(n):
    for i in range(n):
        yield [10000 + i, "类别%d" % (i % 50), "导入商品%06d" % i, "个", 10 + i % 90 + 0.5, 20 + i % 90, 18 + i % 90,
               "规格%d" % (i % 7), 6900000000000 + i, "DRSP%d" % i, "产地", None]


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--goods":
        write_sheet(sys.argv[3], "商品资料", GOODS_TITLES, bench_goods(int(sys.argv[2])))
        return
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write_sheet(os.path.join(out, "goods.xls"), "商品资料", GOODS_TITLES, GOODS_ROWS)


if __name__ == "__main__":
    main()
