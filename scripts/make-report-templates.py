#!/usr/bin/env python3
"""Writes the print templates that ship with the program into
core/templates/系统报表/ and the SQL file that puts them into a new account
set's AcRpt table as system templates (delid 0).

The .apt files are plain JSON (format: core/templates/README.md); they may be
edited by hand or in the program's template editor. This script is how the
shipped set was first laid out: one house style for every document kind.
Run it from the repository root:  scripts/make-report-templates.py
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'core', 'templates', '系统报表')
SQL = os.path.join(ROOT, 'db', 'account', '0131_report_templates.sql')

FONT = 'Noto Sans CJK SC'
GREY = '#555555'
RULE = '#9aa3ad'
HEAD_FILL = '#e9eef5'

PAGES = {
    'A4': {'size': 'A4', 'orientation': 'portrait', 'margins': [14, 12, 14, 12]},
    'HALF': {'size': [241, 140], 'margins': [12, 8, 12, 8]},          # needle printer, half sheet
    'A5L': {'size': 'A5', 'orientation': 'landscape', 'margins': [10, 8, 10, 8]},
}


def content_width(page):
    size = page['size']
    if isinstance(size, list):
        w = size[0]
    else:
        w = {'A4': 210, 'A5': 148, 'A6': 105}[size]
        if page.get('orientation') == 'landscape':
            w = {'A4': 297, 'A5': 210, 'A6': 148}[size]
    return w - page['margins'][0] - page['margins'][2]


def text(x, y, w, h, t, **kw):
    item = {'type': 'text', 'x': x, 'y': y, 'w': w, 'h': h, 'text': t}
    item.update(kw)
    return item


def line(y, x1=0, x2=None, width=0.2, color=None):
    item = {'type': 'line', 'x1': x1, 'y1': y}
    if x2 is not None:
        item['x2'] = x2
    item['width'] = width
    if color:
        item['color'] = color
    return item


def page_footer(W):
    return {'type': 'pageFooter', 'height': 7, 'items': [
        line(0.5, width=0.15, color=RULE),
        text(0, 1.2, W * 0.7, 5, '{企业名称}　电话：{企业电话}　地址：{企业地址}', size=7, color=GREY),
        text(W * 0.7, 1.2, W * 0.3, 5, '第 {页码} 页 / 共 {总页数} 页', size=7, color=GREY, align='right'),
    ]}


def title_band(W, title='{单据标题}', number=None, size=17):
    items = [text(0, 0, W, 10, title, size=size, bold=True, align='center'),
             line(10.6, W / 2 - 38, W / 2 + 38, width=0.35),
             line(11.4, W / 2 - 38, W / 2 + 38, width=0.15)]
    if number:
        items.append(text(W - 70, 12.5, 70, 5, number, size=8.5, align='right', color=GREY))
    return {'type': 'band', 'height': 18, 'items': items}


def info_band(W, rows, row_h=6.6, cols=None):
    """rows: lists of (label, expression) pairs; a pair may carry a span."""
    items = []
    cols = cols or max(len(r) for r in rows)
    col_w = W / cols
    for i, row in enumerate(rows):
        x = 0.0
        for cell in row:
            label, expr = cell[0], cell[1]
            span = cell[2] if len(cell) > 2 else 1
            w = col_w * span
            if not label:
                x += w
                continue
            lw = round((len(label) + 1) * 8.5 * 0.3528 + 1.8, 1)
            items.append(text(x, i * row_h, lw, row_h, label + '：', size=8.5, color=GREY))
            items.append(text(x + lw, i * row_h, round(w - lw - 3, 1), row_h, expr, border='bottom',
                              width=0.12))
            x += w
    return {'type': 'band', 'height': len(rows) * row_h + 3, 'items': items}


def table(dataset, columns, footer=True, min_rows=0, wrap=True, size=None, border='grid', row_h=6.4):
    t = {'type': 'table', 'dataset': dataset, 'headerHeight': 7, 'rowHeight': row_h, 'wrap': wrap,
         'border': border, 'headerFill': HEAD_FILL, 'columns': columns}
    if footer:
        t['footer'] = {'caption': '合　计'}
    if min_rows:
        t['minRows'] = min_rows
    if size:
        t['size'] = size
    if not footer:
        t['empty'] = '（无明细）'
    return t


def col(caption, width, field=None, expr=None, align=None, fmt=None, total=False):
    c = {'caption': caption, 'width': width}
    if field:
        c['field'] = field
    if expr:
        c['text'] = expr
    if align:
        c['align'] = align
    if fmt:
        c['format'] = fmt
    if total:
        c['sum'] = True
    return c


SEQ = col('序号', 10, expr='{行号}', align='center')
QTY = dict(align='right', fmt='0.##')
MONEY = dict(align='right', fmt='0.00')


def goods_columns(amount_field=None, amount_expr=None, discount=False, remark='备注', code=True):
    cols = [SEQ]
    if code:
        cols.append(col('商品编码', 20, field='料号'))
    cols += [col('商品名称', 44, field='品名'), col('规格型号', 26, field='规格'),
             col('单位', 10, field='单位', align='center'),
             col('数量', 14, field='数量', total=True, **QTY),
             col('单价', 17, field='价格', **MONEY)]
    if discount:
        cols.append(col('折扣', 11, field='折扣', align='right', fmt='0.##%'))
    if amount_field:
        cols.append(col('金额', 21, field=amount_field, total=True, **MONEY))
    else:
        cols.append(col('金额', 21, expr=amount_expr or '{数量*价格|0.00}', align='right', fmt='0.00', total=True))
    if remark:
        cols.append(col('备注', 18, field=remark))
    return cols


def totals_band(W, capital, pairs, height=8):
    """The amount in words on the left, the figures on the right, in one box."""
    items = [{'type': 'rect', 'x': 0, 'y': 0, 'w': W, 'h': height, 'width': 0.2}]
    left = W * (0.5 if len(pairs) < 3 else 0.4)
    if capital:
        items.append(text(0, 0, left, height, '金额大写：{大写:' + capital + '}', size=9, bold=True))
    x = left if capital else 0
    w = (W - x) / max(1, len(pairs))
    for label, expr in pairs:
        items.append(text(x, 0, w, height, label + '：' + expr, size=9, align='right',
                          bold=(label == pairs[-1][0])))
        x += w
    return {'type': 'band', 'height': height + 2, 'items': items}


def remark_band(W, expr):
    return {'type': 'band', 'height': 8, 'items': [text(0, 1, W, 6, '备注：' + expr, size=8.5, wrap=True)]}


def sign_band(W, names, note=None):
    items = []
    w = W / len(names)
    for i, (label, expr) in enumerate(names):
        items.append(text(i * w, 3, 20, 6, label + '：', size=9))
        items.append(text(i * w + 20, 3, w - 26, 6, expr, border='bottom', width=0.12))
    h = 11
    if note:
        items.append(text(0, 11, W, 5, note, size=7.5, color=GREY))
        h = 17
    return {'type': 'band', 'height': h, 'items': items}


def document(desc, page, bands):
    return {'format': 'korvane-report/1', 'description': desc, 'page': page,
            'font': {'family': FONT, 'size': 9}, 'bands': bands}


def goods_doc(desc, page_key, info_rows, dataset, columns, capital, totals, signs,
              number=None, remark=None, note=None, min_rows=0, title='{单据标题}'):
    page = dict(PAGES[page_key])
    W = content_width(page)
    bands = [page_footer(W), title_band(W, title, number), info_band(W, info_rows)]
    bands.append(table(dataset, columns, min_rows=min_rows))
    bands.append({'type': 'band', 'height': 2, 'items': []})
    if totals or capital:
        bands.append(totals_band(W, capital, totals))
    if remark:
        bands.append(remark_band(W, remark))
    bands.append(sign_band(W, signs, note))
    return document(desc, page, bands)


def receipt(desc, width, title, info, dataset, columns, totals, thanks='谢谢惠顾，欢迎再次光临！'):
    page = {'size': [width, 0], 'margins': [3, 4, 3, 6]}
    W = width - 6
    small = 7.5 if width < 70 else 8.5
    items = [text(0, 0, W, 7, '{企业名称}', size=11 if width < 70 else 13, bold=True, align='center'),
             text(0, 7, W, 5, title, size=small + 0.5, align='center')]
    y = 13
    for label, expr in info:
        items.append(text(0, y, W, 4.6, label + '：' + expr, size=small, wrap=True))
        y += 4.6
    items.append(line(y + 1, width=0.15))
    bands = [{'type': 'band', 'height': y + 2, 'items': items},
             {'type': 'table', 'dataset': dataset, 'headerHeight': 5.5, 'rowHeight': 4.6, 'wrap': True,
              'border': 'none', 'size': small, 'columns': columns, 'footer': {'caption': '合计'}}]
    foot = [line(1, width=0.15)]
    y = 2
    for label, expr in totals:
        foot.append(text(0, y, W, 5, label + '：' + expr, size=small + 0.5, bold=(label == totals[-1][0]),
                         align='right'))
        y += 5
    foot.append(line(y + 1, width=0.15))
    foot.append(text(0, y + 2, W, 5, thanks, size=small, align='center'))
    foot.append(text(0, y + 7, W, 9, '电话：{企业电话}　地址：{企业地址}', size=small - 0.5, align='center',
                     wrap=True, color=GREY))
    foot.append(text(0, y + 16, W, 4.5, '打印：{打印日期}　操作员：{操作员}', size=small - 1, align='center',
                     color=GREY))
    bands.append({'type': 'band', 'height': y + 21, 'items': foot})
    return document(desc, page, bands)


def receipt_columns(width):
    if width < 70:
        return [col('品名', 30, field='品名'), col('数量', 9, field='数量', total=True, **QTY),
                col('金额', 13, field='实收金额', total=True, **MONEY)]
    return [col('品名', 34, field='品名'), col('数量', 9, field='数量', total=True, **QTY),
            col('单价', 12, field='价格', **MONEY), col('金额', 14, field='实收金额', total=True, **MONEY)]


def card(desc, page_key, title, rows, note, dataset_rows=None):
    """A one-record document (jobs, registrations, labels): a boxed field sheet."""
    page = dict(PAGES[page_key]) if isinstance(page_key, str) else page_key
    W = content_width(page)
    bands = [title_band(W, title)]
    items = []
    y = 0
    row_h = 8
    for row in rows:
        w = W / len(row)
        for i, (label, expr) in enumerate(row):
            big = label.startswith('*')
            label = label.lstrip('*')
            h = row_h * 2 if big else row_h
            items.append({'type': 'rect', 'x': i * w, 'y': y, 'w': w, 'h': h, 'width': 0.2})
            items.append(text(i * w, y, 22, h, label, size=8.5, bold=True, fill=HEAD_FILL, border='right',
                              width=0.2, align='center'))
            items.append(text(i * w + 22, y, w - 22, h, expr, wrap=True, valign='top' if big else 'middle'))
        y += row_h * 2 if any(l.startswith('*') for l, _ in row) else row_h
    bands.append({'type': 'band', 'height': y + 3, 'items': items})
    if dataset_rows:
        bands.append(dataset_rows)
    if note:
        bands.append({'type': 'band', 'height': 14, 'items': [text(0, 1, W, 12, note, size=8, wrap=True, color=GREY)]})
    bands.append(sign_band(W, [('经办', '{经办人员}'), ('客户签字', ''), ('日期', '{打印日期}')]))
    bands.insert(0, page_footer(W))
    return document(desc, page, bands)


def build():
    T = {}
    sale_info = [[('客户名称', '{客户名称}', 2), ('销售单号', '{销售单号}')],
                 [('联系人', '{联系人}'), ('客户电话', '{客户电话}'), ('销售日期', '{销售日期}')],
                 [('客户地址', '{客户地址}', 2), ('流水单号', '{流水单号}')],
                 [('销售仓库', '{销售仓库}'), ('销售人员', '{销售人员}'), ('默认折扣', '{默认折扣}')]]
    sale_cols = goods_columns(amount_field='实收金额', discount=True, remark='质保期')
    sale_cols[-1]['caption'] = '质保'
    sale_signs = [('制单', '{操作员}'), ('销售', '{销售人员}'), ('仓管', ''), ('客户签收', '')]
    sale_note = '注：货物请当面点清。如有质量问题，请凭本单据在质保期内与我们联系。'
    T['销售票据-1.apt'] = goods_doc('销售出仓单（A4）', 'A4', sale_info, '销售出仓', sale_cols, '实收金额',
                                    [('销售金额', '{销售金额}'), ('折扣金额', '{折扣金额}'), ('实收金额', '{实收金额}')],
                                    sale_signs, note=sale_note)
    T['销售票据-2.apt'] = goods_doc('销售出仓单（241×140 二等分针式纸）', 'HALF', sale_info[:3], '销售出仓', sale_cols,
                                    '实收金额', [('折扣金额', '{折扣金额}'), ('实收金额', '{实收金额}')], sale_signs)
    T['销售票据-3.apt'] = goods_doc('销售出仓单（A5 横向，固定 8 行）', 'A5L', sale_info[:3], '销售出仓',
                                    goods_columns(amount_field='实收金额', remark=None, code=False), '实收金额',
                                    [('实收金额', '{实收金额}')], sale_signs, min_rows=8)
    T['销售票据(税).apt'] = goods_doc('销售出仓单（含税，A4）', 'A4', sale_info + [[('税票比率', '{税票比率}'), ('税票金额', '{税票金额}'), ('', '')]],
                                     '销售出仓', sale_cols, '实收金额',
                                     [('销售金额', '{销售金额}'), ('税票金额', '{税票金额}'), ('实收金额', '{实收金额}')],
                                     sale_signs, note='注：实收金额含税票金额。')
    for w in (58, 80):
        T['销售出仓小票(%dMM).apt' % w] = receipt(
            '销售小票（%dmm 卷纸）' % w, w, '销售小票',
            [('单号', '{销售单号}'), ('日期', '{销售日期}'), ('客户', '{客户名称}'), ('销售员', '{销售人员}')],
            '销售出仓', receipt_columns(w), [('折扣', '{折扣金额}'), ('实收', '{实收金额}')])
    T['POS销售票据.apt'] = receipt('POS 销售小票（80mm 卷纸）', 80, '{单据标题}',
                                 [('单号', '{销售单号}'), ('时间', '{销售日期}'), ('收银员', '{销售人员}'),
                                  ('会员', '{客户名称} {VIP卡号}')],
                                 '销售出仓', receipt_columns(80), [('折扣', '{默认折扣}'), ('实收', '{实收金额}')])
    # serial numbers of a sale
    page = dict(PAGES['A4'])
    W = content_width(page)
    T['销售出仓序列号清单.apt'] = document('销售商品序列号清单（A4）', page, [
        page_footer(W), title_band(W, '{序号单据标题}'),
        info_band(W, [[('客户名称', '{客户名称}', 2), ('销售单号', '{销售单号}')],
                      [('联系人', '{联系人}'), ('客户电话', '{客户电话}'), ('销售日期', '{销售日期}')]]),
        table('序列号明细', [SEQ, col('类别', 24, field='类别'), col('商品名称', 50, field='品名'),
                            col('规格型号', 30, field='规格'), col('序列号 / 条码', 60, field='序列号')], footer=False),
        sign_band(W, [('制单', '{操作员}'), ('客户签收', '')])])
    # shipping label
    label_page = {'size': [100, 70], 'margins': [4, 4, 4, 4]}
    T['客户货运发货标签.apt'] = document('客户货运发货标签（100×70mm）', label_page, [
        {'type': 'band', 'height': 62, 'items': [
            {'type': 'rect', 'x': 0, 'y': 0, 'w': 92, 'h': 62, 'width': 0.4},
            text(0, 0, 92, 8, '发　货　标　签', size=12, bold=True, align='center', fill=HEAD_FILL, border='bottom',
                 width=0.3),
            text(2, 9, 88, 8, '收货人：{客户名称}', size=12, bold=True),
            text(2, 17, 88, 6, '联系人：{联系人}　电话：{客户电话}', size=9.5),
            text(2, 23, 88, 12, '地址：{客户地址}', size=9.5, wrap=True, valign='top'),
            line(36, 2, 90, width=0.2),
            text(2, 37, 88, 6, '单号：{销售单号}　日期：{销售日期}', size=8.5),
            text(2, 43, 88, 6, '件数：______　　重量：______', size=8.5),
            line(50, 2, 90, width=0.2),
            text(2, 51, 88, 5, '发货：{企业名称}', size=8.5, bold=True),
            text(2, 56, 88, 5, '电话：{企业电话}', size=8, color=GREY)]}])

    # purchases
    pur_info = [[('供应商', '{供应商名称}', 2), ('采购单号', '{采购单号}')],
                [('供应商电话', '{供应商电话}'), ('采购日期', '{采购日期}'), ('付款期限', '{付款期限}')],
                [('供应商地址', '{供应商地址}', 2), ('采购仓库', '{采购仓库}')]]
    pur_signs = [('制单', '{操作员}'), ('采购', '{采购员}'), ('仓管', ''), ('审核', '')]
    pur_cols = goods_columns(remark='备注')
    T['采购进仓票据-1.apt'] = goods_doc('采购进仓单（A4）', 'A4', pur_info, '采购进仓', pur_cols, '实付金额',
                                      [('采购金额', '{采购金额}'), ('税票金额', '{税票金额}'), ('实付金额', '{实付金额}')],
                                      pur_signs)
    T['采购进仓票据-2.apt'] = goods_doc('采购进仓单（241×140 二等分针式纸）', 'HALF', pur_info, '采购进仓', pur_cols,
                                      '实付金额', [('实付金额', '{实付金额}')], pur_signs)
    T['采购退货票据-1.apt'] = goods_doc('采购退货单（A4）', 'A4',
                                      [[('供应商', '{供货商名称}', 2), ('退货单号', '{退货单号}')],
                                       [('退货日期', '{退货日期}'), ('退货仓库', '{退货仓库}'), ('经手人', '{经手人员}')]],
                                      '采购退回明细', goods_columns(), '退货金额', [('退货金额', '{退货金额}')],
                                      [('制单', '{操作员}'), ('经手', '{经手人员}'), ('仓管', ''), ('供应商签收', '')])
    T['销售退货票据-1.apt'] = goods_doc('销售退货单（A4）', 'A4',
                                      [[('退货客户', '{退货客户名称}', 2), ('退货单号', '{退货单号}')],
                                       [('退货日期', '{退货日期}'), ('退货仓库', '{退货仓库}'), ('经手人', '{经手人员}')]],
                                      '销售退货', goods_columns(), '退货金额', [('退货金额', '{退货金额}')],
                                      [('制单', '{操作员}'), ('经手', '{经手人员}'), ('仓管', ''), ('客户签字', '')])
    T['采购订单票据-1.apt'] = goods_doc('采购订单（A4）', 'A4',
                                      [[('供货商', '{供货商名称}', 2), ('订单号', '{采购订单号}')],
                                       [('联系电话', '{联系电话}'), ('订单日期', '{订单日期}'), ('交货日期', '{交货日期}')],
                                       [('联系地址', '{联系地址}', 2), ('跟单人员', '{跟单人员}')]],
                                      '采购订单明细', goods_columns(), '订单总金额', [('订单总金额', '{订单总金额}')],
                                      [('制单', '{操作员}'), ('跟单', '{跟单人员}'), ('审批', ''), ('供应商确认', '')],
                                      remark='{订单备注}')
    so_info = [[('客户名称', '{客户名称}', 2), ('订单单号', '{订单单号}')],
               [('联系人', '{联系人}'), ('联系电话', '{联系电话}'), ('订单日期', '{订单日期}')],
               [('送货地址', '{送货地址}', 2), ('交货日期', '{交货日期}')],
               [('客户订单号', '{客户订单号}'), ('跟单人员', '{跟单人员}'), ('', '')]]
    so_signs = [('制单', '{操作员}'), ('跟单', '{跟单人员}'), ('客户确认', '')]
    T['销售订单票据-1.apt'] = goods_doc('销售订单（A4）', 'A4', so_info, '销售订单', goods_columns(remark='备注'),
                                      '总金额', [('订单总金额', '{总金额|,0.00}')], so_signs)
    T['销售订单票据-2.apt'] = goods_doc('销售订单（241×140 二等分针式纸）', 'HALF', so_info[:3], '销售订单',
                                      goods_columns(remark=None), '总金额', [('订单总金额', '{总金额|,0.00}')], so_signs)

    # warehouse
    wh = [('仓库进仓票据-1.apt', '产品进仓单', '仓库进仓明细', '进仓',
           [[('进仓仓库', '{进仓仓库}'), ('送料部门', '{送料部门}'), ('进仓单号', '{进仓单号}')],
            [('送料人员', '{送料人员}'), ('经手人员', '{经手人员}'), ('进仓日期', '{进仓日期}')]],
           '{进仓金额}', '{进仓备注}', '{流水单号}'),
          ('仓库领料票据-1.apt', '仓库领料单', '领料明细', '领料',
           [[('领料仓库', '{领料仓库}'), ('领料部门', '{领料部门}'), ('领料单号', '{领料单号}')],
            [('领料人员', '{领料人员}'), ('领料类别', '{领料类别}'), ('领料日期', '{领料日期}')]],
           '{领料金额}', '{领料备注}', '{流水单号}'),
          ('仓库退料票据-1.apt', '仓库退料单', '退料明细', '退料',
           [[('退料仓库', '{退料仓库}'), ('退料部门', '{退料部门}'), ('退料单号', '{退料单号}')],
            [('退料人员', '{退料人员}'), ('退料类别', '{退料类别}'), ('退料日期', '{退料日期}')]],
           '{退料金额}', '{退料备注}', '{流水单号}'),
          ('仓库报溢报损票据-1.apt', '商品报溢报损单', '产品报溢报损明细', '业务',
           [[('单据类型', '{单据类型}'), ('所属仓库', '{所属仓库}'), ('业务单号', '{业务单号}')],
            [('所属部门', '{所属部门}'), ('经手人员', '{经手人员}'), ('业务日期', '{业务日期}')]],
           '{总金额|,0.00}', '{业务备注}', '{流水号}')]
    for name, desc, ds, _, info, total, remark, serial in wh:
        T[name] = goods_doc(desc + '（A4）', 'A4', info, ds, goods_columns(remark=None), None,
                            [('合计金额', total)], [('制单', '{操作员}'), ('经手', '{经手人员}'), ('仓管', ''), ('审核', '')],
                            number='流水号：' + serial, remark=remark)
    T['仓库调拨票据-1.apt'] = goods_doc('仓库调拨单（A4）', 'A4',
                                      [[('调出仓库', '{调出仓库}'), ('调入仓库', '{调入仓库}'), ('调拨单号', '{调拨单号}')],
                                       [('经手人', '{经手人}'), ('调拨日期', '{调拨日期}'), ('流水单号', '{流水单号}')]],
                                      '仓库调拨明细', goods_columns(remark=None), None, [('调拨金额', '{总金额|,0.00}')],
                                      [('制单', '{操作员}'), ('经手', '{经手人}'), ('调出仓管', ''), ('调入仓管', '')],
                                      remark='{备注}')
    for name, desc, ds, verb, money_label, extra in [
            ('仓库产品组装票据-1.apt', '产品装配单', '产品组装明细', '装配', '成本金额', []),
            ('仓库产品拆分票据-1.apt', '商品拆分单', '产品拆分明细', '拆分', '成本价格', [('拆分总金额', '{拆分总金额}')])]:
        T[name] = goods_doc(desc + '（A4）', 'A4',
                            [[(verb + '单号', '{' + verb + '单号}'), (verb + '仓库', '{' + verb + '仓库}'), (verb + '日期', '{' + verb + '日期}')],
                             [(verb + '商品', '{' + verb + '商品}', 2), ('商品类别', '{商品类别}')],
                             [(verb + '数量', '{' + verb + '数量} {商品单位}'), (money_label, '{' + money_label + '}'), ('经办人员', '{经办人员}')]],
                            ds, goods_columns(remark=None), None, [('成本总金额', '{成本总金额}')] + extra,
                            [('制单', '{制单人员}'), ('经办', '{经办人员}'), ('仓管', '')], number='流水号：{流水号}',
                            remark='{业务备注}')
    count_cols = [SEQ, col('商品编码', 20, field='料号'), col('商品名称', 44, field='品名'), col('规格型号', 26, field='规格'),
                  col('单位', 10, field='单位', align='center'), col('账面数量', 16, field='现存数量', total=True, **QTY),
                  col('盘点数量', 16, field='数量', total=True, **QTY), col('单价', 16, field='价格', **MONEY)]
    count_info = [[('盘点仓库', '{仓库名字}'), ('盘点日期', '{盘点日期}'), ('盘点单号', '{盘点单号}')],
                  [('点算员工', '{点算员工}'), ('盈亏总额', '{盈亏总额}'), ('流水单号', '{流水单号}')]]
    count_signs = [('制单', '{制单员}'), ('点算', '{点算员工}'), ('复核', ''), ('仓管', '')]
    T['仓库盘点明细表.apt'] = goods_doc('仓库盘点明细表（A4）', 'A4', count_info, '仓库盘点明细', count_cols, None, [],
                                     count_signs, remark='{备注}', title='{标题}')
    blank_cols = count_cols[:6] + [col('实点数量', 18, expr=''), col('差异', 14, expr='')]
    T['盘点库存点算单.apt'] = goods_doc('库存点算单（A4，留空手填实点数量）', 'A4', count_info[:1], '仓库盘点明细',
                                     blank_cols, None, [], count_signs, title='{标题}')

    # money documents
    for name, desc, ds, way, acct, no, date, amount in [
            ('业务付款票据-1.apt', '业务付款凭证', '付款明细', '付款方式', '付款账户', '付款单号', '付款日期', '付款金额'),
            ('业务收款票据-1.apt', '业务收款凭证', '收款明细', '收款方式', '收款账户', '收款单号', '收款日期', '收款金额')]:
        T[name] = goods_doc(desc + '（A4）', 'A4',
                            [[('往来单位', '{往来单位}', 2), (no, '{' + no + '}')],
                             [(way, '{' + way + '}'), (acct, '{' + acct + '}'), (date, '{' + date + '}')]],
                            ds, [SEQ, col('结算单据', 40, field='结算单据'), col('业务日期', 24, field='业务日期', align='center'),
                                 col('业务项目', 34, field='业务项目'), col('单据金额', 24, field='结算金额', **MONEY),
                                 col('已结金额', 24, field='已结金额', **MONEY),
                                 col('本次结算', 24, field='本次结算', total=True, **MONEY)],
                            amount, [(amount, '{' + amount + '}')],
                            [('制单', '{操作员}'), ('经办', '{经办人员}'), ('审核', ''), ('签收', '')], remark='{备注}')
    for name, desc, ds, verb in [('其它收入票据-1.apt', '收入单', '收入明细', '收入'),
                                 ('其它支出票据-1.apt', '支出单', '支出明细', '支出')]:
        T[name] = goods_doc(desc + '（A4）', 'A4',
                            [[(verb + '单号', '{' + verb + '单号}'), (verb + '账户', '{' + verb + '账户}'), (verb + '日期', '{' + verb + '日期}')],
                             [('票号', '{票号}'), ('经办人员', '{经办人员}'), ('流水号', '{流水号}')]],
                            ds, [SEQ, col('科目', 40, field='科目名称'), col('部门', 30, field='所属部门'),
                                 col('说明', 70, field='说明'), col('金额', 26, field='金额', total=True, **MONEY)],
                            verb + '总额', [(verb + '总额', '{' + verb + '总额}')],
                            [('制单', '{操作员}'), ('经办', '{经办人员}'), ('审核', ''), ('出纳', '')],
                            remark='{' + verb + '备注}')
    page = dict(PAGES['A5L'])
    W = content_width(page)
    T['转账凭证-1.apt'] = document('转账凭证（A5 横向）', page, [
        page_footer(W), title_band(W, number='流水号：{流水号}'),
        info_band(W, [[('转账单号', '{转账单号}'), ('转账日期', '{转账日期}')],
                      [('转出账户', '{转出账户}'), ('转入账户', '{转入账户}')],
                      [('经办人员', '{经办人员}'), ('备注', '{支出备注}')]], row_h=8),
        totals_band(W, '转账金额', [('转账金额', '{转账金额}')], height=10),
        sign_band(W, [('制单', '{操作员}'), ('经办', '{经办人员}'), ('审核', ''), ('出纳', '')])])
    T['往来挂账票据-1.apt'] = document('往来挂账单（A5 横向）', page, [
        page_footer(W), title_band(W, number='流水号：{流水号}'),
        info_band(W, [[('往来单位', '{往来单位}', 2), ('挂账单号', '{挂账单号}')],
                      [('联系人', '{联系人}'), ('联系电话', '{联系电话}'), ('挂账日期', '{挂账日期}')],
                      [('联系地址', '{联系地址}', 2), ('挂账类别', '{挂账类别}')],
                      [('挂账账户', '{挂账账户}'), ('结算期限', '{结算期限}'), ('期限日期', '{期限日期}')],
                      [('借入金额', '{借入金额}'), ('借出金额', '{借出金额}'), ('已结金额', '{已结金额}')]], row_h=7.5),
        totals_band(W, '挂账金额', [('挂账金额', '{挂账金额}'), ('结余金额', '{结余金额}')], height=9),
        remark_band(W, '{备注}'),
        sign_band(W, [('制单', '{操作员}'), ('经手', '{经手人}'), ('单位签字', '')])])

    # services
    diy_cols = [SEQ, col('类别', 18, field='类别'), col('配置名称', 70, field='商品名称'), col('数量', 12, field='数量', total=True, **QTY),
                col('单位', 10, field='单位', align='center'), col('单价', 20, field='价格', **MONEY),
                col('金额', 22, expr='{数量*价格|0.00}', align='right', fmt='0.00', total=True), col('保修', 20, field='保修说明')]
    diy_info = [[('客户名称', '{客户名称}', 2), ('报价单号', '{报价单号}')],
                [('客户电话', '{客户电话}'), ('报价仓库', '{报价仓库}'), ('报价日期', '{报价日期}')],
                [('客户地址', '{客户地址}', 2), ('经办人员', '{经办人员}')]]
    diy_signs = [('报价', '{经办人员}'), ('制单', '{操作员}'), ('客户确认', '')]
    T['组装电脑报价单-1.apt'] = goods_doc('组装电脑报价单（A4）', 'A4', diy_info, '组装明细', diy_cols, '报价总额',
                                       [('报价总额', '{报价总额}')], diy_signs, remark='{备注}',
                                       note='注：本报价自报价日期起七日内有效，配件价格随市场行情变动。')
    T['组装电脑报价单-2.apt'] = goods_doc('组装电脑报价单（241×140 二等分针式纸）', 'HALF', diy_info[:2], '组装明细', diy_cols,
                                       '报价总额', [('报价总额', '{报价总额}')], diy_signs)
    quote_info = [[('客户名称', '{客户名称}', 2), ('报价单号', '{报价单号}')],
                  [('联系人', '{联系人}'), ('客户电话', '{客户电话}'), ('报价日期', '{报价日期}')],
                  [('客户地址', '{客户地址}', 2), ('经办人员', '{经办人员}')],
                  [('报价项目', '{报价项目}', 3)]]
    T['业务报价单-1.apt'] = goods_doc('业务报价单（A4）', 'A4', quote_info, '报价明细', diy_cols, '报价总额',
                                     [('报价总额', '{报价总额}')], diy_signs, title='{报价标题}',
                                     note='注：本报价自报价日期起七日内有效。')
    T['普通客户收据.apt'] = goods_doc('普通客户收据（A5 横向）', 'A5L', quote_info[:2], '报价明细', diy_cols[:3] + diy_cols[4:7],
                                    '报价总额', [('合计', '{报价总额}')], [('收款人', '{经办人员}'), ('客户签字', '')],
                                    title='{单据标题}')
    job = '维护资料.'
    job_rows = [[('报障单号', '{' + job + '报障单号}'), ('报障日期', '{' + job + '报障日期}'), ('规定日期', '{' + job + '规定日期}')],
                [('客户名称', '{' + job + '客户名称}'), ('联系人', '{' + job + '联系人}'), ('联系电话', '{' + job + '联系电话}')],
                [('联系地址', '{' + job + '联系地址}')],
                [('设备型号', '{' + job + '设备型号}'), ('设备编号', '{' + job + '设备编号}')],
                [('设备附件', '{' + job + '设备附件}')],
                [('本店购买', '{本公司购买}'), ('保修期内', '{保修期内}'), ('上门服务', '{上门服务}')],
                [('*故障原因', '{' + job + '故障原因}')]]
    done_rows = [[('*维护内容', '{' + job + '维护内容}')],
                 [('人工收费', '{' + job + '人工收费|0.00}'), ('上门服务费', '{' + job + '上门服务费|0.00}'),
                  ('配件收费', '{' + job + '配件收费|0.00}')],
                 [('收款总额', '{' + job + '收款总额|0.00}'), ('完成日期', '{' + job + '完成日期}'),
                  ('维护单号', '{' + job + '维护单号}')]]
    parts = table('维护配件', [SEQ, col('配件名称', 70, field='商品名称'), col('数量', 14, field='数量', total=True, **QTY),
                                col('单位', 10, field='单位', align='center'), col('单价', 20, field='价格', **MONEY),
                                col('金额', 22, expr='{数量*价格|0.00}', align='right', fmt='0.00', total=True),
                                col('保修', 20, field='保修')])
    repair_note = '注：请凭本回执取回设备。设备自通知取机之日起超过三十天未取，本公司不再承担保管责任；维修前请自行备份设备内的资料。'
    T['报障回执单据-1.apt'] = card('报障回执单（A5 横向）', 'A5L', '{企业名称}报障回执单', job_rows, repair_note)
    T['报障派工单据-1.apt'] = card('维护派工单（A4）', 'A4', '{企业名称}维护派工单', job_rows + [[('*维护内容', '')]],
                                '派工说明：请按规定日期完成，完成后填写维护内容并交回本单。')
    T['报障派工单据-空.apt'] = card('空白派工单（A4，手填）', 'A4', '{企业名称}维护派工单',
                                 [[(l, '') for l, _ in row] for row in job_rows] + [[('*维护内容', '')]], None)
    T['维护业务单据-1.apt'] = card('维护业务单（带配件，A4）', 'A4', '{企业名称}维护业务单', job_rows + done_rows, repair_note, parts)
    T['维护业务单据-2.apt'] = card('维护业务单（241×140）', 'HALF', '{企业名称}维护业务单',
                                job_rows[:2] + job_rows[3:4] + done_rows, None)
    T['维护业务存档-1.apt'] = card('维护业务内部存档（A4）', 'A4', '{企业名称}维护业务存档',
                                job_rows + done_rows + [[('配件成本', '{' + job + '配件成本|0.00}'), ('用件仓库', '{用件仓库}'),
                                                         ('已收金额', '{' + job + '已收金额|0.00}')],
                                                        [('*备注', '{' + job + '备注}')]], None, parts)
    T['报障回执小票-1.apt'] = receipt('报障回执小票（80mm 卷纸）', 80, '报障回执',
                                   [('报障单号', '{维护资料.报障单号}'), ('日期', '{维护资料.报障日期}'),
                                    ('客户', '{维护资料.客户名称}'), ('电话', '{维护资料.联系电话}'),
                                    ('设备', '{维护资料.设备型号}'), ('附件', '{维护资料.设备附件}'),
                                    ('故障', '{维护资料.故障原因}'), ('取机日期', '{维护资料.规定日期}')],
                                   '维护配件', [col('配件', 34, field='商品名称'), col('数量', 9, field='数量', total=True, **QTY),
                                              col('金额', 14, expr='{数量*价格|0.00}', align='right', fmt='0.00', total=True)],
                                   [('收费合计', '{维护资料.收款总额|0.00}')], thanks='请妥善保管本回执，凭回执取机。')
    fx = '坏件返修.'
    fx_rows = [[('返修单号', '{' + fx + '单号}'), ('接件日期', '{' + fx + '接件日期}'), ('发货日期', '{' + fx + '发货日期}')],
               [('客户名称', '{' + fx + '客户名称}'), ('联系人', '{' + fx + '联系人}'), ('联系电话', '{' + fx + '联系电话}')],
               [('联系地址', '{' + fx + '联系地址}')],
               [('品名', '{' + fx + '品名}'), ('数量', '{' + fx + '数量|0.##}'), ('收取费用', '{' + fx + '收取费用|0.00}')],
               [('返修商家', '{返修商家}'), ('物流货运', '{物流货运}'), ('发货单号', '{' + fx + '发货单号}')],
               [('*坏件说明', '{' + fx + '坏件说明}')]]
    T['返修客户票据-1.apt'] = card('送修回执单（A5 横向）', 'A5L', '{单据标题}', fx_rows,
                                '注：请凭本回执领取返修商品；返修周期以厂商处理时间为准。')
    T['返修客户小票-1.apt'] = receipt('送修回执小票（80mm 卷纸）', 80, '送修回执',
                                   [('单号', '{坏件返修.单号}'), ('接件日期', '{坏件返修.接件日期}'),
                                    ('客户', '{坏件返修.客户名称}'), ('电话', '{坏件返修.联系电话}'),
                                    ('品名', '{坏件返修.品名}'), ('坏件说明', '{坏件返修.坏件说明}')],
                                   '坏件返修', [col('品名', 40, field='品名'), col('数量', 10, field='数量', **QTY),
                                              col('费用', 14, field='收取费用', **MONEY)],
                                   [('收取费用', '{坏件返修.收取费用|0.00}')], thanks='请妥善保管本回执，凭回执取件。')
    wb = '业务外包.'
    T['业务外包票据-1.apt'] = card('业务外包单（A4）', 'A4', '{单据标题}', [
        [('外包单号', '{' + wb + '单号}'), ('业务日期', '{' + wb + '业务日期}'), ('外包日期', '{' + wb + '外包日期}')],
        [('客户名称', '{' + wb + '客户名称}'), ('联系人', '{' + wb + '联系人}'), ('电话', '{' + wb + '电话}')],
        [('地址', '{' + wb + '地址}')],
        [('外包单位', '{外包单位}'), ('外包费用', '{' + wb + '外包费用|0.00}'), ('完成日期', '{' + wb + '完成日期}')],
        [('*项目说明', '{' + wb + '项目说明}')], [('*外包备注', '{' + wb + '外包备注}')]], None)
    pp = '品牌档案.'
    brand_rows = [[('客户名称', '{' + pp + '往来客商}'), ('联系人', '{' + pp + '联系人}'), ('联系电话', '{' + pp + '联系电话}')],
                  [('联系地址', '{' + pp + '联系地址}')],
                  [('商品名称', '{' + pp + '商品名称}'), ('销售日期', '{' + pp + '销售日期}'), ('销售人员', '{销售人员}')],
                  [('序列号1', '{' + pp + '序列号1}'), ('序列号2', '{' + pp + '序列号2}'), ('保修期限', '{' + pp + '保修期限}')],
                  [('销售单号', '{' + pp + '单号}'), ('回执单号', '{' + pp + '回执单号}'), ('销售价格', '{' + pp + '销售价格|0.00}')]]
    T['品牌商品保修卡.apt'] = card('品牌商品保修卡（A5 横向）', 'A5L', '{单据标题}·保修卡', brand_rows,
                                '保修说明：保修期内凭本卡及购货单据享受保修服务；人为损坏、私自拆修不在保修范围之内。')
    T['客户品牌登记卡.apt'] = card('客户资料登记卡（A5 横向）', 'A5L', '{单据标题}·客户登记卡',
                                brand_rows + [[('*备注', '{' + pp + '备注}')]], None)
    gc = '项目工程.'
    T['商务工程分配单.apt'] = card('工程分配单（A4）', 'A4', '{单据标题}', [
        [('工程单号', '{' + gc + '单号}'), ('开始日期', '{' + gc + '开始日期}'), ('规定日期', '{' + gc + '规定日期}')],
        [('项目', '{' + gc + '项目}')],
        [('客户', '{' + gc + '客户}'), ('联系人', '{' + gc + '联系人}'), ('电话', '{' + gc + '电话}')],
        [('地址', '{' + gc + '地址}')],
        [('所属部门', '{所属部门}'), ('负责人', '{负责人}'), ('经办人员', '{经办人员}')],
        [('金额', '{' + gc + '金额|0.00}'), ('进度', '{' + gc + '进度}')],
        [('*说明', '{' + gc + '说明}')]], None)
    return T


def sql_quote(s):
    # dollar quoting keeps the JSON as it is
    assert '$apt$' not in s
    return '$apt$' + s + '$apt$'


def tidy(v):
    if isinstance(v, float):
        r = round(v, 2)
        return int(r) if r == int(r) else r
    if isinstance(v, dict):
        return {k: tidy(x) for k, x in v.items()}
    if isinstance(v, list):
        return [tidy(x) for x in v]
    return v


def dump(v, indent=0):
    """JSON with one line per item and column, so a template reads (and diffs) well."""
    def flat(x):
        return not isinstance(x, (dict, list)) or (isinstance(x, list) and all(not isinstance(y, (dict, list)) for y in x))
    pad = ' ' * indent
    if flat(v) or (isinstance(v, dict) and all(flat(x) for x in v.values())):
        return json.dumps(v, ensure_ascii=False)
    if isinstance(v, list):
        return '[\n' + ',\n'.join(pad + '  ' + dump(x, indent + 2) for x in v) + '\n' + pad + ']'
    return '{\n' + ',\n'.join(pad + '  ' + json.dumps(k, ensure_ascii=False) + ': ' + dump(x, indent + 2)
                               for k, x in v.items()) + '\n' + pad + '}'


def main():
    os.makedirs(OUT, exist_ok=True)
    # --sql-only: the .apt files as they stand (edited by hand) into the SQL file
    if '--sql-only' not in sys.argv:
        for name, t in build().items():
            assert len(name) <= 25, name
            with open(os.path.join(OUT, name), 'w', encoding='utf-8') as f:
                f.write(dump(tidy(t)) + '\n')
    rows = []
    names = sorted(n for n in os.listdir(OUT) if n.endswith('.apt'))
    for name in names:
        with open(os.path.join(OUT, name), encoding='utf-8') as f:
            body = f.read()
        desc = json.loads(body).get('description', '')[:50]
        rows.append("insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values (%s, convert_to(%s, 'UTF8'), %s, 0);"
                    % ("'" + name + "'", sql_quote(body), "'" + desc + "'"))
    with open(SQL, 'w', encoding='utf-8') as f:
        f.write('-- The print templates that come with the program, as system templates of the\n'
                '-- account set (delid 0: the template store refuses to delete them).\n'
                '-- Written by scripts/make-report-templates.py from core/templates/系统报表.\n')
        f.write('\n'.join(rows) + '\n')
    print('%d templates' % len(names))


if __name__ == '__main__':
    main()
