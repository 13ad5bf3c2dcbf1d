-- The print templates that come with the program, as system templates of the
-- account set (delid 0: the template store refuses to delete them).
-- Written by scripts/make-report-templates.py from core/templates/系统报表.
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('POS销售票据.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "POS 销售小票（80mm 卷纸）",
  "page": {"size": [80, 0], "margins": [3, 4, 3, 6]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "band",
      "height": 33.4,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 74, "h": 7, "text": "{企业名称}", "size": 13, "bold": true, "align": "center"},
        {"type": "text", "x": 0, "y": 7, "w": 74, "h": 5, "text": "{单据标题}", "size": 9, "align": "center"},
        {"type": "text", "x": 0, "y": 13, "w": 74, "h": 4.6, "text": "单号：{销售单号}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 17.6, "w": 74, "h": 4.6, "text": "时间：{销售日期}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 22.2, "w": 74, "h": 4.6, "text": "收银员：{销售人员}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 26.8, "w": 74, "h": 4.6, "text": "会员：{客户名称} {VIP卡号}", "size": 8.5, "wrap": true},
        {"type": "line", "x1": 0, "y1": 32.4, "width": 0.15}
      ]
    },
    {
      "type": "table",
      "dataset": "销售出仓",
      "headerHeight": 5.5,
      "rowHeight": 4.6,
      "wrap": true,
      "border": "none",
      "size": 8.5,
      "columns": [
        {"caption": "品名", "width": 34, "field": "品名"},
        {"caption": "数量", "width": 9, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 12, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 14, "field": "实收金额", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合计"}
    },
    {
      "type": "band",
      "height": 33,
      "items": [
        {"type": "line", "x1": 0, "y1": 1, "width": 0.15},
        {"type": "text", "x": 0, "y": 2, "w": 74, "h": 5, "text": "折扣：{默认折扣}", "size": 9, "bold": false, "align": "right"},
        {"type": "text", "x": 0, "y": 7, "w": 74, "h": 5, "text": "实收：{实收金额}", "size": 9, "bold": true, "align": "right"},
        {"type": "line", "x1": 0, "y1": 13, "width": 0.15},
        {"type": "text", "x": 0, "y": 14, "w": 74, "h": 5, "text": "谢谢惠顾，欢迎再次光临！", "size": 8.5, "align": "center"},
        {"type": "text", "x": 0, "y": 19, "w": 74, "h": 9, "text": "电话：{企业电话}　地址：{企业地址}", "size": 8, "align": "center", "wrap": true, "color": "#555555"},
        {"type": "text", "x": 0, "y": 28, "w": 74, "h": 4.5, "text": "打印：{打印日期}　操作员：{操作员}", "size": 7.5, "align": "center", "color": "#555555"}
      ]
    }
  ]
}
$apt$, 'UTF8'), 'POS 销售小票（80mm 卷纸）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('业务付款票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "业务付款凭证（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "往来单位：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 101.5, "h": 6.6, "text": "{往来单位}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "付款单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{付款单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "付款方式：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{付款方式}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "付款账户：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{付款账户}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "付款日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{付款日期}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "付款明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "结算单据", "width": 40, "field": "结算单据"},
        {"caption": "业务日期", "width": 24, "field": "业务日期", "align": "center"},
        {"caption": "业务项目", "width": 34, "field": "业务项目"},
        {"caption": "单据金额", "width": 24, "field": "结算金额", "align": "right", "format": "0.00"},
        {"caption": "已结金额", "width": 24, "field": "已结金额", "align": "right", "format": "0.00"},
        {"caption": "本次结算", "width": 24, "field": "本次结算", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 91, "h": 8, "text": "金额大写：{大写:付款金额}", "size": 9, "bold": true},
        {"type": "text", "x": 91, "y": 0, "w": 91, "h": 8, "text": "付款金额：{付款金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "审核：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "签收：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '业务付款凭证（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('业务外包票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "业务外包单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 67,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 22, "h": 8, "text": "外包单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 0, "w": 38.67, "h": 8, "text": "{业务外包.单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 0, "w": 22, "h": 8, "text": "业务日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 0, "w": 38.67, "h": 8, "text": "{业务外包.业务日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 0, "w": 22, "h": 8, "text": "外包日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 0, "w": 38.67, "h": 8, "text": "{业务外包.外包日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 8, "w": 22, "h": 8, "text": "客户名称", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 8, "w": 38.67, "h": 8, "text": "{业务外包.客户名称}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 8, "w": 22, "h": 8, "text": "联系人", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 8, "w": 38.67, "h": 8, "text": "{业务外包.联系人}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 8, "w": 22, "h": 8, "text": "电话", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 8, "w": 38.67, "h": 8, "text": "{业务外包.电话}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 16, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 16, "w": 22, "h": 8, "text": "地址", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 16, "w": 160, "h": 8, "text": "{业务外包.地址}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 24, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 24, "w": 22, "h": 8, "text": "外包单位", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 24, "w": 38.67, "h": 8, "text": "{外包单位}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 24, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 24, "w": 22, "h": 8, "text": "外包费用", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 24, "w": 38.67, "h": 8, "text": "{业务外包.外包费用|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 24, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 24, "w": 22, "h": 8, "text": "完成日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 24, "w": 38.67, "h": 8, "text": "{业务外包.完成日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 32, "w": 182, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 32, "w": 22, "h": 16, "text": "项目说明", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 32, "w": 160, "h": 16, "text": "{业务外包.项目说明}", "wrap": true, "valign": "top"},
        {"type": "rect", "x": 0, "y": 48, "w": 182, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 48, "w": 22, "h": 16, "text": "外包备注", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 48, "w": 160, "h": 16, "text": "{业务外包.外包备注}", "wrap": true, "valign": "top"}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 34.67, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 3, "w": 20, "h": 6, "text": "客户签字：", "size": 9},
        {"type": "text", "x": 80.67, "y": 3, "w": 34.67, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 3, "w": 20, "h": 6, "text": "日期：", "size": 9},
        {"type": "text", "x": 141.33, "y": 3, "w": 34.67, "h": 6, "text": "{打印日期}", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '业务外包单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('业务报价单-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "业务报价单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{报价标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 29.4,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "客户名称：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 101.5, "h": 6.6, "text": "{客户名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "报价单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{报价单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 13.8, "h": 6.6, "text": "联系人：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 6.6, "w": 43.9, "h": 6.6, "text": "{联系人}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "客户电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{客户电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "报价日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{报价日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 13.2, "w": 16.8, "h": 6.6, "text": "客户地址：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 13.2, "w": 101.5, "h": 6.6, "text": "{客户地址}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 13.2, "w": 16.8, "h": 6.6, "text": "经办人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 13.2, "w": 40.9, "h": 6.6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 19.8, "w": 16.8, "h": 6.6, "text": "报价项目：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 19.8, "w": 162.2, "h": 6.6, "text": "{报价项目}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "报价明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "类别", "width": 18, "field": "类别"},
        {"caption": "配置名称", "width": 70, "field": "商品名称"},
        {"caption": "数量", "width": 12, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "单价", "width": 20, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 22, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true},
        {"caption": "保修", "width": 20, "field": "保修说明"}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 91, "h": 8, "text": "金额大写：{大写:报价总额}", "size": 9, "bold": true},
        {"type": "text", "x": 91, "y": 0, "w": 91, "h": 8, "text": "报价总额：{报价总额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 17,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "报价：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 34.67, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 80.67, "y": 3, "w": 34.67, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 3, "w": 20, "h": 6, "text": "客户确认：", "size": 9},
        {"type": "text", "x": 141.33, "y": 3, "w": 34.67, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 11, "w": 182, "h": 5, "text": "注：本报价自报价日期起七日内有效。", "size": 7.5, "color": "#555555"}
      ]
    }
  ]
}
$apt$, 'UTF8'), '业务报价单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('业务收款票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "业务收款凭证（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "往来单位：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 101.5, "h": 6.6, "text": "{往来单位}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "收款单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{收款单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "收款方式：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{收款方式}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "收款账户：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{收款账户}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "收款日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{收款日期}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "收款明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "结算单据", "width": 40, "field": "结算单据"},
        {"caption": "业务日期", "width": 24, "field": "业务日期", "align": "center"},
        {"caption": "业务项目", "width": 34, "field": "业务项目"},
        {"caption": "单据金额", "width": 24, "field": "结算金额", "align": "right", "format": "0.00"},
        {"caption": "已结金额", "width": 24, "field": "已结金额", "align": "right", "format": "0.00"},
        {"caption": "本次结算", "width": 24, "field": "本次结算", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 91, "h": 8, "text": "金额大写：{大写:收款金额}", "size": 9, "bold": true},
        {"type": "text", "x": 91, "y": 0, "w": 91, "h": 8, "text": "收款金额：{收款金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "审核：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "签收：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '业务收款凭证（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('仓库产品拆分票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "商品拆分单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15},
        {"type": "text", "x": 112, "y": 12.5, "w": 70, "h": 5, "text": "流水号：{流水号}", "size": 8.5, "align": "right", "color": "#555555"}
      ]
    },
    {
      "type": "band",
      "height": 22.8,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "拆分单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 40.9, "h": 6.6, "text": "{拆分单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 0, "w": 16.8, "h": 6.6, "text": "拆分仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 0, "w": 40.9, "h": 6.6, "text": "{拆分仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "拆分日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{拆分日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "拆分商品：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 101.5, "h": 6.6, "text": "{拆分商品}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "商品类别：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{商品类别}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 13.2, "w": 16.8, "h": 6.6, "text": "拆分数量：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 13.2, "w": 40.9, "h": 6.6, "text": "{拆分数量} {商品单位}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 13.2, "w": 16.8, "h": 6.6, "text": "成本价格：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 13.2, "w": 40.9, "h": 6.6, "text": "{成本价格}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 13.2, "w": 16.8, "h": 6.6, "text": "经办人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 13.2, "w": 40.9, "h": 6.6, "text": "{经办人员}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "产品拆分明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 91, "h": 8, "text": "成本总金额：{成本总金额}", "size": 9, "align": "right", "bold": false},
        {"type": "text", "x": 91, "y": 0, "w": 91, "h": 8, "text": "拆分总金额：{拆分总金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{业务备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 34.67, "h": 6, "text": "{制单人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 80.67, "y": 3, "w": 34.67, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 141.33, "y": 3, "w": 34.67, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '商品拆分单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('仓库产品组装票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "产品装配单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15},
        {"type": "text", "x": 112, "y": 12.5, "w": 70, "h": 5, "text": "流水号：{流水号}", "size": 8.5, "align": "right", "color": "#555555"}
      ]
    },
    {
      "type": "band",
      "height": 22.8,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "装配单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 40.9, "h": 6.6, "text": "{装配单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 0, "w": 16.8, "h": 6.6, "text": "装配仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 0, "w": 40.9, "h": 6.6, "text": "{装配仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "装配日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{装配日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "装配商品：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 101.5, "h": 6.6, "text": "{装配商品}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "商品类别：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{商品类别}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 13.2, "w": 16.8, "h": 6.6, "text": "装配数量：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 13.2, "w": 40.9, "h": 6.6, "text": "{装配数量} {商品单位}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 13.2, "w": 16.8, "h": 6.6, "text": "成本金额：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 13.2, "w": 40.9, "h": 6.6, "text": "{成本金额}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 13.2, "w": 16.8, "h": 6.6, "text": "经办人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 13.2, "w": 40.9, "h": 6.6, "text": "{经办人员}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "产品组装明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 8, "text": "成本总金额：{成本总金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{业务备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 34.67, "h": 6, "text": "{制单人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 80.67, "y": 3, "w": 34.67, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 141.33, "y": 3, "w": 34.67, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '产品装配单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('仓库报溢报损票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "商品报溢报损单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15},
        {"type": "text", "x": 112, "y": 12.5, "w": 70, "h": 5, "text": "流水号：{流水号}", "size": 8.5, "align": "right", "color": "#555555"}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "单据类型：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 40.9, "h": 6.6, "text": "{单据类型}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 0, "w": 16.8, "h": 6.6, "text": "所属仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 0, "w": 40.9, "h": 6.6, "text": "{所属仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "业务单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{业务单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "所属部门：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{所属部门}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "经手人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{经手人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "业务日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{业务日期}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "产品报溢报损明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 8, "text": "合计金额：{总金额|,0.00}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{业务备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "经手：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{经手人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "审核：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '商品报溢报损单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('仓库盘点明细表.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "仓库盘点明细表（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "盘点仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 40.9, "h": 6.6, "text": "{仓库名字}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 0, "w": 16.8, "h": 6.6, "text": "盘点日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 0, "w": 40.9, "h": 6.6, "text": "{盘点日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "盘点单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{盘点单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "点算员工：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{点算员工}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "盈亏总额：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{盈亏总额}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "流水单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{流水单号}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "仓库盘点明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "账面数量", "width": 16, "field": "现存数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "盘点数量", "width": 16, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 16, "field": "价格", "align": "right", "format": "0.00"}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{制单员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "点算：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{点算员工}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "复核：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '仓库盘点明细表（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('仓库调拨票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "仓库调拨单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "调出仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 40.9, "h": 6.6, "text": "{调出仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 0, "w": 16.8, "h": 6.6, "text": "调入仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 0, "w": 40.9, "h": 6.6, "text": "{调入仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "调拨单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{调拨单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 13.8, "h": 6.6, "text": "经手人：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 6.6, "w": 43.9, "h": 6.6, "text": "{经手人}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "调拨日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{调拨日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "流水单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{流水单号}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "仓库调拨明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 8, "text": "调拨金额：{总金额|,0.00}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "经手：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{经手人}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "调出仓管：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "调入仓管：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '仓库调拨单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('仓库进仓票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "产品进仓单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15},
        {"type": "text", "x": 112, "y": 12.5, "w": 70, "h": 5, "text": "流水号：{流水单号}", "size": 8.5, "align": "right", "color": "#555555"}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "进仓仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 40.9, "h": 6.6, "text": "{进仓仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 0, "w": 16.8, "h": 6.6, "text": "送料部门：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 0, "w": 40.9, "h": 6.6, "text": "{送料部门}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "进仓单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{进仓单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "送料人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{送料人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "经手人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{经手人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "进仓日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{进仓日期}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "仓库进仓明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 8, "text": "合计金额：{进仓金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{进仓备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "经手：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{经手人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "审核：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '产品进仓单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('仓库退料票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "仓库退料单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15},
        {"type": "text", "x": 112, "y": 12.5, "w": 70, "h": 5, "text": "流水号：{流水单号}", "size": 8.5, "align": "right", "color": "#555555"}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "退料仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 40.9, "h": 6.6, "text": "{退料仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 0, "w": 16.8, "h": 6.6, "text": "退料部门：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 0, "w": 40.9, "h": 6.6, "text": "{退料部门}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "退料单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{退料单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "退料人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{退料人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "退料类别：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{退料类别}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "退料日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{退料日期}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "退料明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 8, "text": "合计金额：{退料金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{退料备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "经手：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{经手人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "审核：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '仓库退料单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('仓库领料票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "仓库领料单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15},
        {"type": "text", "x": 112, "y": 12.5, "w": 70, "h": 5, "text": "流水号：{流水单号}", "size": 8.5, "align": "right", "color": "#555555"}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "领料仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 40.9, "h": 6.6, "text": "{领料仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 0, "w": 16.8, "h": 6.6, "text": "领料部门：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 0, "w": 40.9, "h": 6.6, "text": "{领料部门}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "领料单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{领料单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "领料人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{领料人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "领料类别：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{领料类别}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "领料日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{领料日期}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "领料明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 8, "text": "合计金额：{领料金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{领料备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "经手：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{经手人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "审核：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '仓库领料单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('其它支出票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "支出单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "支出单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 40.9, "h": 6.6, "text": "{支出单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 0, "w": 16.8, "h": 6.6, "text": "支出账户：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 0, "w": 40.9, "h": 6.6, "text": "{支出账户}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "支出日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{支出日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 10.8, "h": 6.6, "text": "票号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 10.8, "y": 6.6, "w": 46.9, "h": 6.6, "text": "{票号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "经办人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 13.8, "h": 6.6, "text": "流水号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 135.13, "y": 6.6, "w": 43.9, "h": 6.6, "text": "{流水号}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "支出明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "科目", "width": 40, "field": "科目名称"},
        {"caption": "部门", "width": 30, "field": "所属部门"},
        {"caption": "说明", "width": 70, "field": "说明"},
        {"caption": "金额", "width": 26, "field": "金额", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 91, "h": 8, "text": "金额大写：{大写:支出总额}", "size": 9, "bold": true},
        {"type": "text", "x": 91, "y": 0, "w": 91, "h": 8, "text": "支出总额：{支出总额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{支出备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "审核：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "出纳：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '支出单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('其它收入票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "收入单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "收入单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 40.9, "h": 6.6, "text": "{收入单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 0, "w": 16.8, "h": 6.6, "text": "收入账户：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 0, "w": 40.9, "h": 6.6, "text": "{收入账户}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "收入日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{收入日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 10.8, "h": 6.6, "text": "票号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 10.8, "y": 6.6, "w": 46.9, "h": 6.6, "text": "{票号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "经办人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 13.8, "h": 6.6, "text": "流水号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 135.13, "y": 6.6, "w": 43.9, "h": 6.6, "text": "{流水号}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "收入明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "科目", "width": 40, "field": "科目名称"},
        {"caption": "部门", "width": 30, "field": "所属部门"},
        {"caption": "说明", "width": 70, "field": "说明"},
        {"caption": "金额", "width": 26, "field": "金额", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 91, "h": 8, "text": "金额大写：{大写:收入总额}", "size": 9, "bold": true},
        {"type": "text", "x": 91, "y": 0, "w": 91, "h": 8, "text": "收入总额：{收入总额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{收入备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "审核：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "出纳：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '收入单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('品牌商品保修卡.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "品牌商品保修卡（A5 横向）",
  "page": {"size": "A5", "orientation": "landscape", "margins": [10, 8, 10, 8]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 133, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 133, "y": 1.2, "w": 57, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 190, "h": 10, "text": "{单据标题}·保修卡", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 57, "y1": 10.6, "x2": 133, "width": 0.35},
        {"type": "line", "x1": 57, "y1": 11.4, "x2": 133, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 43,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 22, "h": 8, "text": "客户名称", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 0, "w": 41.33, "h": 8, "text": "{品牌档案.往来客商}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 0, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 0, "w": 22, "h": 8, "text": "联系人", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 0, "w": 41.33, "h": 8, "text": "{品牌档案.联系人}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 0, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 0, "w": 22, "h": 8, "text": "联系电话", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 0, "w": 41.33, "h": 8, "text": "{品牌档案.联系电话}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 8, "w": 190, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 8, "w": 22, "h": 8, "text": "联系地址", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 8, "w": 168, "h": 8, "text": "{品牌档案.联系地址}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 16, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 16, "w": 22, "h": 8, "text": "商品名称", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 16, "w": 41.33, "h": 8, "text": "{品牌档案.商品名称}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 16, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 16, "w": 22, "h": 8, "text": "销售日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 16, "w": 41.33, "h": 8, "text": "{品牌档案.销售日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 16, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 16, "w": 22, "h": 8, "text": "销售人员", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 16, "w": 41.33, "h": 8, "text": "{销售人员}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 24, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 24, "w": 22, "h": 8, "text": "序列号1", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 24, "w": 41.33, "h": 8, "text": "{品牌档案.序列号1}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 24, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 24, "w": 22, "h": 8, "text": "序列号2", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 24, "w": 41.33, "h": 8, "text": "{品牌档案.序列号2}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 24, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 24, "w": 22, "h": 8, "text": "保修期限", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 24, "w": 41.33, "h": 8, "text": "{品牌档案.保修期限}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 32, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 32, "w": 22, "h": 8, "text": "销售单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 32, "w": 41.33, "h": 8, "text": "{品牌档案.单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 32, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 32, "w": 22, "h": 8, "text": "回执单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 32, "w": 41.33, "h": 8, "text": "{品牌档案.回执单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 32, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 32, "w": 22, "h": 8, "text": "销售价格", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 32, "w": 41.33, "h": 8, "text": "{品牌档案.销售价格|0.00}", "wrap": true, "valign": "middle"}
      ]
    },
    {
      "type": "band",
      "height": 14,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 190, "h": 12, "text": "保修说明：保修期内凭本卡及购货单据享受保修服务；人为损坏、私自拆修不在保修范围之内。", "size": 8, "wrap": true, "color": "#555555"}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 37.33, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 63.33, "y": 3, "w": 20, "h": 6, "text": "客户签字：", "size": 9},
        {"type": "text", "x": 83.33, "y": 3, "w": 37.33, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 3, "w": 20, "h": 6, "text": "日期：", "size": 9},
        {"type": "text", "x": 146.67, "y": 3, "w": 37.33, "h": 6, "text": "{打印日期}", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '品牌商品保修卡（A5 横向）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('商务工程分配单.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "工程分配单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 67,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 22, "h": 8, "text": "工程单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 0, "w": 38.67, "h": 8, "text": "{项目工程.单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 0, "w": 22, "h": 8, "text": "开始日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 0, "w": 38.67, "h": 8, "text": "{项目工程.开始日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 0, "w": 22, "h": 8, "text": "规定日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 0, "w": 38.67, "h": 8, "text": "{项目工程.规定日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 8, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 8, "w": 22, "h": 8, "text": "项目", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 8, "w": 160, "h": 8, "text": "{项目工程.项目}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 16, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 16, "w": 22, "h": 8, "text": "客户", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 16, "w": 38.67, "h": 8, "text": "{项目工程.客户}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 16, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 16, "w": 22, "h": 8, "text": "联系人", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 16, "w": 38.67, "h": 8, "text": "{项目工程.联系人}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 16, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 16, "w": 22, "h": 8, "text": "电话", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 16, "w": 38.67, "h": 8, "text": "{项目工程.电话}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 24, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 24, "w": 22, "h": 8, "text": "地址", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 24, "w": 160, "h": 8, "text": "{项目工程.地址}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 32, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 32, "w": 22, "h": 8, "text": "所属部门", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 32, "w": 38.67, "h": 8, "text": "{所属部门}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 32, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 32, "w": 22, "h": 8, "text": "负责人", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 32, "w": 38.67, "h": 8, "text": "{负责人}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 32, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 32, "w": 22, "h": 8, "text": "经办人员", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 32, "w": 38.67, "h": 8, "text": "{经办人员}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 40, "w": 91, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 40, "w": 22, "h": 8, "text": "金额", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 40, "w": 69, "h": 8, "text": "{项目工程.金额|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 91, "y": 40, "w": 91, "h": 8, "width": 0.2},
        {"type": "text", "x": 91, "y": 40, "w": 22, "h": 8, "text": "进度", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 113, "y": 40, "w": 69, "h": 8, "text": "{项目工程.进度}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 48, "w": 182, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 48, "w": 22, "h": 16, "text": "说明", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 48, "w": 160, "h": 16, "text": "{项目工程.说明}", "wrap": true, "valign": "top"}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 34.67, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 3, "w": 20, "h": 6, "text": "客户签字：", "size": 9},
        {"type": "text", "x": 80.67, "y": 3, "w": 34.67, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 3, "w": 20, "h": 6, "text": "日期：", "size": 9},
        {"type": "text", "x": 141.33, "y": 3, "w": 34.67, "h": 6, "text": "{打印日期}", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '工程分配单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('客户品牌登记卡.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "客户资料登记卡（A5 横向）",
  "page": {"size": "A5", "orientation": "landscape", "margins": [10, 8, 10, 8]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 133, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 133, "y": 1.2, "w": 57, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 190, "h": 10, "text": "{单据标题}·客户登记卡", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 57, "y1": 10.6, "x2": 133, "width": 0.35},
        {"type": "line", "x1": 57, "y1": 11.4, "x2": 133, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 59,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 22, "h": 8, "text": "客户名称", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 0, "w": 41.33, "h": 8, "text": "{品牌档案.往来客商}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 0, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 0, "w": 22, "h": 8, "text": "联系人", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 0, "w": 41.33, "h": 8, "text": "{品牌档案.联系人}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 0, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 0, "w": 22, "h": 8, "text": "联系电话", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 0, "w": 41.33, "h": 8, "text": "{品牌档案.联系电话}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 8, "w": 190, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 8, "w": 22, "h": 8, "text": "联系地址", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 8, "w": 168, "h": 8, "text": "{品牌档案.联系地址}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 16, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 16, "w": 22, "h": 8, "text": "商品名称", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 16, "w": 41.33, "h": 8, "text": "{品牌档案.商品名称}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 16, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 16, "w": 22, "h": 8, "text": "销售日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 16, "w": 41.33, "h": 8, "text": "{品牌档案.销售日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 16, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 16, "w": 22, "h": 8, "text": "销售人员", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 16, "w": 41.33, "h": 8, "text": "{销售人员}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 24, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 24, "w": 22, "h": 8, "text": "序列号1", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 24, "w": 41.33, "h": 8, "text": "{品牌档案.序列号1}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 24, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 24, "w": 22, "h": 8, "text": "序列号2", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 24, "w": 41.33, "h": 8, "text": "{品牌档案.序列号2}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 24, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 24, "w": 22, "h": 8, "text": "保修期限", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 24, "w": 41.33, "h": 8, "text": "{品牌档案.保修期限}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 32, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 32, "w": 22, "h": 8, "text": "销售单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 32, "w": 41.33, "h": 8, "text": "{品牌档案.单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 32, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 32, "w": 22, "h": 8, "text": "回执单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 32, "w": 41.33, "h": 8, "text": "{品牌档案.回执单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 32, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 32, "w": 22, "h": 8, "text": "销售价格", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 32, "w": 41.33, "h": 8, "text": "{品牌档案.销售价格|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 40, "w": 190, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 40, "w": 22, "h": 16, "text": "备注", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 40, "w": 168, "h": 16, "text": "{品牌档案.备注}", "wrap": true, "valign": "top"}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 37.33, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 63.33, "y": 3, "w": 20, "h": 6, "text": "客户签字：", "size": 9},
        {"type": "text", "x": 83.33, "y": 3, "w": 37.33, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 3, "w": 20, "h": 6, "text": "日期：", "size": 9},
        {"type": "text", "x": 146.67, "y": 3, "w": 37.33, "h": 6, "text": "{打印日期}", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '客户资料登记卡（A5 横向）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('客户货运发货标签.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "客户货运发货标签（100×70mm）",
  "page": {"size": [100, 70], "margins": [4, 4, 4, 4]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "band",
      "height": 62,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 92, "h": 62, "width": 0.4},
        {"type": "text", "x": 0, "y": 0, "w": 92, "h": 8, "text": "发　货　标　签", "size": 12, "bold": true, "align": "center", "fill": "#e9eef5", "border": "bottom", "width": 0.3},
        {"type": "text", "x": 2, "y": 9, "w": 88, "h": 8, "text": "收货人：{客户名称}", "size": 12, "bold": true},
        {"type": "text", "x": 2, "y": 17, "w": 88, "h": 6, "text": "联系人：{联系人}　电话：{客户电话}", "size": 9.5},
        {"type": "text", "x": 2, "y": 23, "w": 88, "h": 12, "text": "地址：{客户地址}", "size": 9.5, "wrap": true, "valign": "top"},
        {"type": "line", "x1": 2, "y1": 36, "x2": 90, "width": 0.2},
        {"type": "text", "x": 2, "y": 37, "w": 88, "h": 6, "text": "单号：{销售单号}　日期：{销售日期}", "size": 8.5},
        {"type": "text", "x": 2, "y": 43, "w": 88, "h": 6, "text": "件数：______　　重量：______", "size": 8.5},
        {"type": "line", "x1": 2, "y1": 50, "x2": 90, "width": 0.2},
        {"type": "text", "x": 2, "y": 51, "w": 88, "h": 5, "text": "发货：{企业名称}", "size": 8.5, "bold": true},
        {"type": "text", "x": 2, "y": 56, "w": 88, "h": 5, "text": "电话：{企业电话}", "size": 8, "color": "#555555"}
      ]
    }
  ]
}
$apt$, 'UTF8'), '客户货运发货标签（100×70mm）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('往来挂账票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "往来挂账单（A5 横向）",
  "page": {"size": "A5", "orientation": "landscape", "margins": [10, 8, 10, 8]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 133, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 133, "y": 1.2, "w": 57, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 190, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 57, "y1": 10.6, "x2": 133, "width": 0.35},
        {"type": "line", "x1": 57, "y1": 11.4, "x2": 133, "width": 0.15},
        {"type": "text", "x": 120, "y": 12.5, "w": 70, "h": 5, "text": "流水号：{流水号}", "size": 8.5, "align": "right", "color": "#555555"}
      ]
    },
    {
      "type": "band",
      "height": 40.5,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 7.5, "text": "往来单位：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 106.9, "h": 7.5, "text": "{往来单位}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 0, "w": 16.8, "h": 7.5, "text": "挂账单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 143.47, "y": 0, "w": 43.5, "h": 7.5, "text": "{挂账单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 7.5, "w": 13.8, "h": 7.5, "text": "联系人：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 7.5, "w": 46.5, "h": 7.5, "text": "{联系人}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 63.33, "y": 7.5, "w": 16.8, "h": 7.5, "text": "联系电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 80.13, "y": 7.5, "w": 43.5, "h": 7.5, "text": "{联系电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 7.5, "w": 16.8, "h": 7.5, "text": "挂账日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 143.47, "y": 7.5, "w": 43.5, "h": 7.5, "text": "{挂账日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 15, "w": 16.8, "h": 7.5, "text": "联系地址：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 15, "w": 106.9, "h": 7.5, "text": "{联系地址}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 15, "w": 16.8, "h": 7.5, "text": "挂账类别：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 143.47, "y": 15, "w": 43.5, "h": 7.5, "text": "{挂账类别}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 22.5, "w": 16.8, "h": 7.5, "text": "挂账账户：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 22.5, "w": 43.5, "h": 7.5, "text": "{挂账账户}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 63.33, "y": 22.5, "w": 16.8, "h": 7.5, "text": "结算期限：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 80.13, "y": 22.5, "w": 43.5, "h": 7.5, "text": "{结算期限}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 22.5, "w": 16.8, "h": 7.5, "text": "期限日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 143.47, "y": 22.5, "w": 43.5, "h": 7.5, "text": "{期限日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 30, "w": 16.8, "h": 7.5, "text": "借入金额：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 30, "w": 43.5, "h": 7.5, "text": "{借入金额}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 63.33, "y": 30, "w": 16.8, "h": 7.5, "text": "借出金额：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 80.13, "y": 30, "w": 43.5, "h": 7.5, "text": "{借出金额}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 30, "w": 16.8, "h": 7.5, "text": "已结金额：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 143.47, "y": 30, "w": 43.5, "h": 7.5, "text": "{已结金额}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 190, "h": 9, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 95, "h": 9, "text": "金额大写：{大写:挂账金额}", "size": 9, "bold": true},
        {"type": "text", "x": 95, "y": 0, "w": 47.5, "h": 9, "text": "挂账金额：{挂账金额}", "size": 9, "align": "right", "bold": false},
        {"type": "text", "x": 142.5, "y": 0, "w": 47.5, "h": 9, "text": "结余金额：{结余金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 190, "h": 6, "text": "备注：{备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 37.33, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 63.33, "y": 3, "w": 20, "h": 6, "text": "经手：", "size": 9},
        {"type": "text", "x": 83.33, "y": 3, "w": 37.33, "h": 6, "text": "{经手人}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 3, "w": 20, "h": 6, "text": "单位签字：", "size": 9},
        {"type": "text", "x": 146.67, "y": 3, "w": 37.33, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '往来挂账单（A5 横向）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('报障回执单据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "报障回执单（A5 横向）",
  "page": {"size": "A5", "orientation": "landscape", "margins": [10, 8, 10, 8]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 133, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 133, "y": 1.2, "w": 57, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 190, "h": 10, "text": "{企业名称}报障回执单", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 57, "y1": 10.6, "x2": 133, "width": 0.35},
        {"type": "line", "x1": 57, "y1": 11.4, "x2": 133, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 67,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 22, "h": 8, "text": "报障单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 0, "w": 41.33, "h": 8, "text": "{维护资料.报障单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 0, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 0, "w": 22, "h": 8, "text": "报障日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 0, "w": 41.33, "h": 8, "text": "{维护资料.报障日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 0, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 0, "w": 22, "h": 8, "text": "规定日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 0, "w": 41.33, "h": 8, "text": "{维护资料.规定日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 8, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 8, "w": 22, "h": 8, "text": "客户名称", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 8, "w": 41.33, "h": 8, "text": "{维护资料.客户名称}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 8, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 8, "w": 22, "h": 8, "text": "联系人", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 8, "w": 41.33, "h": 8, "text": "{维护资料.联系人}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 8, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 8, "w": 22, "h": 8, "text": "联系电话", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 8, "w": 41.33, "h": 8, "text": "{维护资料.联系电话}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 16, "w": 190, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 16, "w": 22, "h": 8, "text": "联系地址", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 16, "w": 168, "h": 8, "text": "{维护资料.联系地址}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 24, "w": 95, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 24, "w": 22, "h": 8, "text": "设备型号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 24, "w": 73, "h": 8, "text": "{维护资料.设备型号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 95, "y": 24, "w": 95, "h": 8, "width": 0.2},
        {"type": "text", "x": 95, "y": 24, "w": 22, "h": 8, "text": "设备编号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 117, "y": 24, "w": 73, "h": 8, "text": "{维护资料.设备编号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 32, "w": 190, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 32, "w": 22, "h": 8, "text": "设备附件", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 32, "w": 168, "h": 8, "text": "{维护资料.设备附件}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 40, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 40, "w": 22, "h": 8, "text": "本店购买", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 40, "w": 41.33, "h": 8, "text": "{本公司购买}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 40, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 40, "w": 22, "h": 8, "text": "保修期内", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 40, "w": 41.33, "h": 8, "text": "{保修期内}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 40, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 40, "w": 22, "h": 8, "text": "上门服务", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 40, "w": 41.33, "h": 8, "text": "{上门服务}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 48, "w": 190, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 48, "w": 22, "h": 16, "text": "故障原因", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 48, "w": 168, "h": 16, "text": "{维护资料.故障原因}", "wrap": true, "valign": "top"}
      ]
    },
    {
      "type": "band",
      "height": 14,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 190, "h": 12, "text": "注：请凭本回执取回设备。设备自通知取机之日起超过三十天未取，本公司不再承担保管责任；维修前请自行备份设备内的资料。", "size": 8, "wrap": true, "color": "#555555"}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 37.33, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 63.33, "y": 3, "w": 20, "h": 6, "text": "客户签字：", "size": 9},
        {"type": "text", "x": 83.33, "y": 3, "w": 37.33, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 3, "w": 20, "h": 6, "text": "日期：", "size": 9},
        {"type": "text", "x": 146.67, "y": 3, "w": 37.33, "h": 6, "text": "{打印日期}", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '报障回执单（A5 横向）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('报障回执小票-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "报障回执小票（80mm 卷纸）",
  "page": {"size": [80, 0], "margins": [3, 4, 3, 6]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "band",
      "height": 51.8,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 74, "h": 7, "text": "{企业名称}", "size": 13, "bold": true, "align": "center"},
        {"type": "text", "x": 0, "y": 7, "w": 74, "h": 5, "text": "报障回执", "size": 9, "align": "center"},
        {"type": "text", "x": 0, "y": 13, "w": 74, "h": 4.6, "text": "报障单号：{维护资料.报障单号}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 17.6, "w": 74, "h": 4.6, "text": "日期：{维护资料.报障日期}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 22.2, "w": 74, "h": 4.6, "text": "客户：{维护资料.客户名称}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 26.8, "w": 74, "h": 4.6, "text": "电话：{维护资料.联系电话}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 31.4, "w": 74, "h": 4.6, "text": "设备：{维护资料.设备型号}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 36, "w": 74, "h": 4.6, "text": "附件：{维护资料.设备附件}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 40.6, "w": 74, "h": 4.6, "text": "故障：{维护资料.故障原因}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 45.2, "w": 74, "h": 4.6, "text": "取机日期：{维护资料.规定日期}", "size": 8.5, "wrap": true},
        {"type": "line", "x1": 0, "y1": 50.8, "width": 0.15}
      ]
    },
    {
      "type": "table",
      "dataset": "维护配件",
      "headerHeight": 5.5,
      "rowHeight": 4.6,
      "wrap": true,
      "border": "none",
      "size": 8.5,
      "columns": [
        {"caption": "配件", "width": 34, "field": "商品名称"},
        {"caption": "数量", "width": 9, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "金额", "width": 14, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合计"}
    },
    {
      "type": "band",
      "height": 28,
      "items": [
        {"type": "line", "x1": 0, "y1": 1, "width": 0.15},
        {"type": "text", "x": 0, "y": 2, "w": 74, "h": 5, "text": "收费合计：{维护资料.收款总额|0.00}", "size": 9, "bold": true, "align": "right"},
        {"type": "line", "x1": 0, "y1": 8, "width": 0.15},
        {"type": "text", "x": 0, "y": 9, "w": 74, "h": 5, "text": "请妥善保管本回执，凭回执取机。", "size": 8.5, "align": "center"},
        {"type": "text", "x": 0, "y": 14, "w": 74, "h": 9, "text": "电话：{企业电话}　地址：{企业地址}", "size": 8, "align": "center", "wrap": true, "color": "#555555"},
        {"type": "text", "x": 0, "y": 23, "w": 74, "h": 4.5, "text": "打印：{打印日期}　操作员：{操作员}", "size": 7.5, "align": "center", "color": "#555555"}
      ]
    }
  ]
}
$apt$, 'UTF8'), '报障回执小票（80mm 卷纸）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('报障派工单据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "维护派工单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{企业名称}维护派工单", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 83,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 22, "h": 8, "text": "报障单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 0, "w": 38.67, "h": 8, "text": "{维护资料.报障单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 0, "w": 22, "h": 8, "text": "报障日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 0, "w": 38.67, "h": 8, "text": "{维护资料.报障日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 0, "w": 22, "h": 8, "text": "规定日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 0, "w": 38.67, "h": 8, "text": "{维护资料.规定日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 8, "w": 22, "h": 8, "text": "客户名称", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 8, "w": 38.67, "h": 8, "text": "{维护资料.客户名称}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 8, "w": 22, "h": 8, "text": "联系人", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 8, "w": 38.67, "h": 8, "text": "{维护资料.联系人}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 8, "w": 22, "h": 8, "text": "联系电话", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 8, "w": 38.67, "h": 8, "text": "{维护资料.联系电话}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 16, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 16, "w": 22, "h": 8, "text": "联系地址", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 16, "w": 160, "h": 8, "text": "{维护资料.联系地址}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 24, "w": 91, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 24, "w": 22, "h": 8, "text": "设备型号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 24, "w": 69, "h": 8, "text": "{维护资料.设备型号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 91, "y": 24, "w": 91, "h": 8, "width": 0.2},
        {"type": "text", "x": 91, "y": 24, "w": 22, "h": 8, "text": "设备编号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 113, "y": 24, "w": 69, "h": 8, "text": "{维护资料.设备编号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 32, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 32, "w": 22, "h": 8, "text": "设备附件", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 32, "w": 160, "h": 8, "text": "{维护资料.设备附件}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 40, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 40, "w": 22, "h": 8, "text": "本店购买", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 40, "w": 38.67, "h": 8, "text": "{本公司购买}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 40, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 40, "w": 22, "h": 8, "text": "保修期内", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 40, "w": 38.67, "h": 8, "text": "{保修期内}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 40, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 40, "w": 22, "h": 8, "text": "上门服务", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 40, "w": 38.67, "h": 8, "text": "{上门服务}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 48, "w": 182, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 48, "w": 22, "h": 16, "text": "故障原因", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 48, "w": 160, "h": 16, "text": "{维护资料.故障原因}", "wrap": true, "valign": "top"},
        {"type": "rect", "x": 0, "y": 64, "w": 182, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 64, "w": 22, "h": 16, "text": "维护内容", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 64, "w": 160, "h": 16, "text": "", "wrap": true, "valign": "top"}
      ]
    },
    {
      "type": "band",
      "height": 14,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 12, "text": "派工说明：请按规定日期完成，完成后填写维护内容并交回本单。", "size": 8, "wrap": true, "color": "#555555"}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 34.67, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 3, "w": 20, "h": 6, "text": "客户签字：", "size": 9},
        {"type": "text", "x": 80.67, "y": 3, "w": 34.67, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 3, "w": 20, "h": 6, "text": "日期：", "size": 9},
        {"type": "text", "x": 141.33, "y": 3, "w": 34.67, "h": 6, "text": "{打印日期}", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '维护派工单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('报障派工单据-空.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "空白派工单（A4，手填）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{企业名称}维护派工单", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 83,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 22, "h": 8, "text": "报障单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 0, "w": 38.67, "h": 8, "text": "", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 0, "w": 22, "h": 8, "text": "报障日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 0, "w": 38.67, "h": 8, "text": "", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 0, "w": 22, "h": 8, "text": "规定日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 0, "w": 38.67, "h": 8, "text": "", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 8, "w": 22, "h": 8, "text": "客户名称", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 8, "w": 38.67, "h": 8, "text": "", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 8, "w": 22, "h": 8, "text": "联系人", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 8, "w": 38.67, "h": 8, "text": "", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 8, "w": 22, "h": 8, "text": "联系电话", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 8, "w": 38.67, "h": 8, "text": "", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 16, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 16, "w": 22, "h": 8, "text": "联系地址", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 16, "w": 160, "h": 8, "text": "", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 24, "w": 91, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 24, "w": 22, "h": 8, "text": "设备型号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 24, "w": 69, "h": 8, "text": "", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 91, "y": 24, "w": 91, "h": 8, "width": 0.2},
        {"type": "text", "x": 91, "y": 24, "w": 22, "h": 8, "text": "设备编号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 113, "y": 24, "w": 69, "h": 8, "text": "", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 32, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 32, "w": 22, "h": 8, "text": "设备附件", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 32, "w": 160, "h": 8, "text": "", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 40, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 40, "w": 22, "h": 8, "text": "本店购买", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 40, "w": 38.67, "h": 8, "text": "", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 40, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 40, "w": 22, "h": 8, "text": "保修期内", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 40, "w": 38.67, "h": 8, "text": "", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 40, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 40, "w": 22, "h": 8, "text": "上门服务", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 40, "w": 38.67, "h": 8, "text": "", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 48, "w": 182, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 48, "w": 22, "h": 16, "text": "故障原因", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 48, "w": 160, "h": 16, "text": "", "wrap": true, "valign": "top"},
        {"type": "rect", "x": 0, "y": 64, "w": 182, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 64, "w": 22, "h": 16, "text": "维护内容", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 64, "w": 160, "h": 16, "text": "", "wrap": true, "valign": "top"}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 34.67, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 3, "w": 20, "h": 6, "text": "客户签字：", "size": 9},
        {"type": "text", "x": 80.67, "y": 3, "w": 34.67, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 3, "w": 20, "h": 6, "text": "日期：", "size": 9},
        {"type": "text", "x": 141.33, "y": 3, "w": 34.67, "h": 6, "text": "{打印日期}", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '空白派工单（A4，手填）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('普通客户收据.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "普通客户收据（A5 横向）",
  "page": {"size": "A5", "orientation": "landscape", "margins": [10, 8, 10, 8]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 133, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 133, "y": 1.2, "w": 57, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 190, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 57, "y1": 10.6, "x2": 133, "width": 0.35},
        {"type": "line", "x1": 57, "y1": 11.4, "x2": 133, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "客户名称：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 106.9, "h": 6.6, "text": "{客户名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 0, "w": 16.8, "h": 6.6, "text": "报价单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 143.47, "y": 0, "w": 43.5, "h": 6.6, "text": "{报价单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 13.8, "h": 6.6, "text": "联系人：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 6.6, "w": 46.5, "h": 6.6, "text": "{联系人}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 63.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "客户电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 80.13, "y": 6.6, "w": 43.5, "h": 6.6, "text": "{客户电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "报价日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 143.47, "y": 6.6, "w": 43.5, "h": 6.6, "text": "{报价日期}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "报价明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "类别", "width": 18, "field": "类别"},
        {"caption": "配置名称", "width": 70, "field": "商品名称"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "单价", "width": 20, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 22, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 190, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 95, "h": 8, "text": "金额大写：{大写:报价总额}", "size": 9, "bold": true},
        {"type": "text", "x": 95, "y": 0, "w": 95, "h": 8, "text": "合计：{报价总额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "收款人：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 69, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 95, "y": 3, "w": 20, "h": 6, "text": "客户签字：", "size": 9},
        {"type": "text", "x": 115, "y": 3, "w": 69, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '普通客户收据（A5 横向）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('盘点库存点算单.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "库存点算单（A4，留空手填实点数量）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 9.6,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "盘点仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 40.9, "h": 6.6, "text": "{仓库名字}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 0, "w": 16.8, "h": 6.6, "text": "盘点日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 0, "w": 40.9, "h": 6.6, "text": "{盘点日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "盘点单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{盘点单号}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "仓库盘点明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "账面数量", "width": 16, "field": "现存数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "实点数量", "width": 18},
        {"caption": "差异", "width": 14}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{制单员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "点算：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{点算员工}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "复核：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '库存点算单（A4，留空手填实点数量）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('组装电脑报价单-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "组装电脑报价单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 22.8,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "客户名称：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 101.5, "h": 6.6, "text": "{客户名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "报价单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{报价单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "客户电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{客户电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "报价仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{报价仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "报价日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{报价日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 13.2, "w": 16.8, "h": 6.6, "text": "客户地址：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 13.2, "w": 101.5, "h": 6.6, "text": "{客户地址}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 13.2, "w": 16.8, "h": 6.6, "text": "经办人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 13.2, "w": 40.9, "h": 6.6, "text": "{经办人员}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "组装明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "类别", "width": 18, "field": "类别"},
        {"caption": "配置名称", "width": 70, "field": "商品名称"},
        {"caption": "数量", "width": 12, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "单价", "width": 20, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 22, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true},
        {"caption": "保修", "width": 20, "field": "保修说明"}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 91, "h": 8, "text": "金额大写：{大写:报价总额}", "size": 9, "bold": true},
        {"type": "text", "x": 91, "y": 0, "w": 91, "h": 8, "text": "报价总额：{报价总额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 17,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "报价：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 34.67, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 80.67, "y": 3, "w": 34.67, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 3, "w": 20, "h": 6, "text": "客户确认：", "size": 9},
        {"type": "text", "x": 141.33, "y": 3, "w": 34.67, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 11, "w": 182, "h": 5, "text": "注：本报价自报价日期起七日内有效，配件价格随市场行情变动。", "size": 7.5, "color": "#555555"}
      ]
    }
  ]
}
$apt$, 'UTF8'), '组装电脑报价单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('组装电脑报价单-2.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "组装电脑报价单（241×140 二等分针式纸）",
  "page": {"size": [241, 140], "margins": [12, 8, 12, 8]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 151.9, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 151.9, "y": 1.2, "w": 65.1, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 217, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 70.5, "y1": 10.6, "x2": 146.5, "width": 0.35},
        {"type": "line", "x1": 70.5, "y1": 11.4, "x2": 146.5, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "客户名称：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 124.9, "h": 6.6, "text": "{客户名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 0, "w": 16.8, "h": 6.6, "text": "报价单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 161.47, "y": 0, "w": 52.5, "h": 6.6, "text": "{报价单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "客户电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 52.5, "h": 6.6, "text": "{客户电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 72.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "报价仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 89.13, "y": 6.6, "w": 52.5, "h": 6.6, "text": "{报价仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "报价日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 161.47, "y": 6.6, "w": 52.5, "h": 6.6, "text": "{报价日期}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "组装明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "类别", "width": 18, "field": "类别"},
        {"caption": "配置名称", "width": 70, "field": "商品名称"},
        {"caption": "数量", "width": 12, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "单价", "width": 20, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 22, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true},
        {"caption": "保修", "width": 20, "field": "保修说明"}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 217, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 108.5, "h": 8, "text": "金额大写：{大写:报价总额}", "size": 9, "bold": true},
        {"type": "text", "x": 108.5, "y": 0, "w": 108.5, "h": 8, "text": "报价总额：{报价总额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "报价：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 46.33, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 72.33, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 92.33, "y": 3, "w": 46.33, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 3, "w": 20, "h": 6, "text": "客户确认：", "size": 9},
        {"type": "text", "x": 164.67, "y": 3, "w": 46.33, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '组装电脑报价单（241×140 二等分针式纸）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('维护业务单据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "维护业务单（带配件，A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{企业名称}维护业务单", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 99,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 22, "h": 8, "text": "报障单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 0, "w": 38.67, "h": 8, "text": "{维护资料.报障单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 0, "w": 22, "h": 8, "text": "报障日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 0, "w": 38.67, "h": 8, "text": "{维护资料.报障日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 0, "w": 22, "h": 8, "text": "规定日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 0, "w": 38.67, "h": 8, "text": "{维护资料.规定日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 8, "w": 22, "h": 8, "text": "客户名称", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 8, "w": 38.67, "h": 8, "text": "{维护资料.客户名称}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 8, "w": 22, "h": 8, "text": "联系人", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 8, "w": 38.67, "h": 8, "text": "{维护资料.联系人}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 8, "w": 22, "h": 8, "text": "联系电话", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 8, "w": 38.67, "h": 8, "text": "{维护资料.联系电话}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 16, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 16, "w": 22, "h": 8, "text": "联系地址", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 16, "w": 160, "h": 8, "text": "{维护资料.联系地址}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 24, "w": 91, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 24, "w": 22, "h": 8, "text": "设备型号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 24, "w": 69, "h": 8, "text": "{维护资料.设备型号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 91, "y": 24, "w": 91, "h": 8, "width": 0.2},
        {"type": "text", "x": 91, "y": 24, "w": 22, "h": 8, "text": "设备编号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 113, "y": 24, "w": 69, "h": 8, "text": "{维护资料.设备编号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 32, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 32, "w": 22, "h": 8, "text": "设备附件", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 32, "w": 160, "h": 8, "text": "{维护资料.设备附件}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 40, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 40, "w": 22, "h": 8, "text": "本店购买", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 40, "w": 38.67, "h": 8, "text": "{本公司购买}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 40, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 40, "w": 22, "h": 8, "text": "保修期内", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 40, "w": 38.67, "h": 8, "text": "{保修期内}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 40, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 40, "w": 22, "h": 8, "text": "上门服务", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 40, "w": 38.67, "h": 8, "text": "{上门服务}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 48, "w": 182, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 48, "w": 22, "h": 16, "text": "故障原因", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 48, "w": 160, "h": 16, "text": "{维护资料.故障原因}", "wrap": true, "valign": "top"},
        {"type": "rect", "x": 0, "y": 64, "w": 182, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 64, "w": 22, "h": 16, "text": "维护内容", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 64, "w": 160, "h": 16, "text": "{维护资料.维护内容}", "wrap": true, "valign": "top"},
        {"type": "rect", "x": 0, "y": 80, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 80, "w": 22, "h": 8, "text": "人工收费", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 80, "w": 38.67, "h": 8, "text": "{维护资料.人工收费|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 80, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 80, "w": 22, "h": 8, "text": "上门服务费", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 80, "w": 38.67, "h": 8, "text": "{维护资料.上门服务费|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 80, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 80, "w": 22, "h": 8, "text": "配件收费", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 80, "w": 38.67, "h": 8, "text": "{维护资料.配件收费|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 88, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 88, "w": 22, "h": 8, "text": "收款总额", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 88, "w": 38.67, "h": 8, "text": "{维护资料.收款总额|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 88, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 88, "w": 22, "h": 8, "text": "完成日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 88, "w": 38.67, "h": 8, "text": "{维护资料.完成日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 88, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 88, "w": 22, "h": 8, "text": "维护单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 88, "w": 38.67, "h": 8, "text": "{维护资料.维护单号}", "wrap": true, "valign": "middle"}
      ]
    },
    {
      "type": "table",
      "dataset": "维护配件",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "配件名称", "width": 70, "field": "商品名称"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "单价", "width": 20, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 22, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true},
        {"caption": "保修", "width": 20, "field": "保修"}
      ],
      "footer": {"caption": "合　计"}
    },
    {
      "type": "band",
      "height": 14,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 12, "text": "注：请凭本回执取回设备。设备自通知取机之日起超过三十天未取，本公司不再承担保管责任；维修前请自行备份设备内的资料。", "size": 8, "wrap": true, "color": "#555555"}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 34.67, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 3, "w": 20, "h": 6, "text": "客户签字：", "size": 9},
        {"type": "text", "x": 80.67, "y": 3, "w": 34.67, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 3, "w": 20, "h": 6, "text": "日期：", "size": 9},
        {"type": "text", "x": 141.33, "y": 3, "w": 34.67, "h": 6, "text": "{打印日期}", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '维护业务单（带配件，A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('维护业务单据-2.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "维护业务单（241×140）",
  "page": {"size": [241, 140], "margins": [12, 8, 12, 8]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 151.9, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 151.9, "y": 1.2, "w": 65.1, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 217, "h": 10, "text": "{企业名称}维护业务单", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 70.5, "y1": 10.6, "x2": 146.5, "width": 0.35},
        {"type": "line", "x1": 70.5, "y1": 11.4, "x2": 146.5, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 59,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 72.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 22, "h": 8, "text": "报障单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 0, "w": 50.33, "h": 8, "text": "{维护资料.报障单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 72.33, "y": 0, "w": 72.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 72.33, "y": 0, "w": 22, "h": 8, "text": "报障日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 94.33, "y": 0, "w": 50.33, "h": 8, "text": "{维护资料.报障日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 144.67, "y": 0, "w": 72.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 144.67, "y": 0, "w": 22, "h": 8, "text": "规定日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 166.67, "y": 0, "w": 50.33, "h": 8, "text": "{维护资料.规定日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 8, "w": 72.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 8, "w": 22, "h": 8, "text": "客户名称", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 8, "w": 50.33, "h": 8, "text": "{维护资料.客户名称}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 72.33, "y": 8, "w": 72.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 72.33, "y": 8, "w": 22, "h": 8, "text": "联系人", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 94.33, "y": 8, "w": 50.33, "h": 8, "text": "{维护资料.联系人}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 144.67, "y": 8, "w": 72.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 144.67, "y": 8, "w": 22, "h": 8, "text": "联系电话", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 166.67, "y": 8, "w": 50.33, "h": 8, "text": "{维护资料.联系电话}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 16, "w": 108.5, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 16, "w": 22, "h": 8, "text": "设备型号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 16, "w": 86.5, "h": 8, "text": "{维护资料.设备型号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 108.5, "y": 16, "w": 108.5, "h": 8, "width": 0.2},
        {"type": "text", "x": 108.5, "y": 16, "w": 22, "h": 8, "text": "设备编号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 130.5, "y": 16, "w": 86.5, "h": 8, "text": "{维护资料.设备编号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 24, "w": 217, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 24, "w": 22, "h": 16, "text": "维护内容", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 24, "w": 195, "h": 16, "text": "{维护资料.维护内容}", "wrap": true, "valign": "top"},
        {"type": "rect", "x": 0, "y": 40, "w": 72.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 40, "w": 22, "h": 8, "text": "人工收费", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 40, "w": 50.33, "h": 8, "text": "{维护资料.人工收费|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 72.33, "y": 40, "w": 72.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 72.33, "y": 40, "w": 22, "h": 8, "text": "上门服务费", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 94.33, "y": 40, "w": 50.33, "h": 8, "text": "{维护资料.上门服务费|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 144.67, "y": 40, "w": 72.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 144.67, "y": 40, "w": 22, "h": 8, "text": "配件收费", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 166.67, "y": 40, "w": 50.33, "h": 8, "text": "{维护资料.配件收费|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 48, "w": 72.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 48, "w": 22, "h": 8, "text": "收款总额", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 48, "w": 50.33, "h": 8, "text": "{维护资料.收款总额|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 72.33, "y": 48, "w": 72.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 72.33, "y": 48, "w": 22, "h": 8, "text": "完成日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 94.33, "y": 48, "w": 50.33, "h": 8, "text": "{维护资料.完成日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 144.67, "y": 48, "w": 72.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 144.67, "y": 48, "w": 22, "h": 8, "text": "维护单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 166.67, "y": 48, "w": 50.33, "h": 8, "text": "{维护资料.维护单号}", "wrap": true, "valign": "middle"}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 46.33, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 72.33, "y": 3, "w": 20, "h": 6, "text": "客户签字：", "size": 9},
        {"type": "text", "x": 92.33, "y": 3, "w": 46.33, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 3, "w": 20, "h": 6, "text": "日期：", "size": 9},
        {"type": "text", "x": 164.67, "y": 3, "w": 46.33, "h": 6, "text": "{打印日期}", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '维护业务单（241×140）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('维护业务存档-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "维护业务内部存档（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{企业名称}维护业务存档", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 123,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 22, "h": 8, "text": "报障单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 0, "w": 38.67, "h": 8, "text": "{维护资料.报障单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 0, "w": 22, "h": 8, "text": "报障日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 0, "w": 38.67, "h": 8, "text": "{维护资料.报障日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 0, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 0, "w": 22, "h": 8, "text": "规定日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 0, "w": 38.67, "h": 8, "text": "{维护资料.规定日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 8, "w": 22, "h": 8, "text": "客户名称", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 8, "w": 38.67, "h": 8, "text": "{维护资料.客户名称}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 8, "w": 22, "h": 8, "text": "联系人", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 8, "w": 38.67, "h": 8, "text": "{维护资料.联系人}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 8, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 8, "w": 22, "h": 8, "text": "联系电话", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 8, "w": 38.67, "h": 8, "text": "{维护资料.联系电话}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 16, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 16, "w": 22, "h": 8, "text": "联系地址", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 16, "w": 160, "h": 8, "text": "{维护资料.联系地址}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 24, "w": 91, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 24, "w": 22, "h": 8, "text": "设备型号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 24, "w": 69, "h": 8, "text": "{维护资料.设备型号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 91, "y": 24, "w": 91, "h": 8, "width": 0.2},
        {"type": "text", "x": 91, "y": 24, "w": 22, "h": 8, "text": "设备编号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 113, "y": 24, "w": 69, "h": 8, "text": "{维护资料.设备编号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 32, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 32, "w": 22, "h": 8, "text": "设备附件", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 32, "w": 160, "h": 8, "text": "{维护资料.设备附件}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 40, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 40, "w": 22, "h": 8, "text": "本店购买", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 40, "w": 38.67, "h": 8, "text": "{本公司购买}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 40, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 40, "w": 22, "h": 8, "text": "保修期内", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 40, "w": 38.67, "h": 8, "text": "{保修期内}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 40, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 40, "w": 22, "h": 8, "text": "上门服务", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 40, "w": 38.67, "h": 8, "text": "{上门服务}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 48, "w": 182, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 48, "w": 22, "h": 16, "text": "故障原因", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 48, "w": 160, "h": 16, "text": "{维护资料.故障原因}", "wrap": true, "valign": "top"},
        {"type": "rect", "x": 0, "y": 64, "w": 182, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 64, "w": 22, "h": 16, "text": "维护内容", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 64, "w": 160, "h": 16, "text": "{维护资料.维护内容}", "wrap": true, "valign": "top"},
        {"type": "rect", "x": 0, "y": 80, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 80, "w": 22, "h": 8, "text": "人工收费", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 80, "w": 38.67, "h": 8, "text": "{维护资料.人工收费|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 80, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 80, "w": 22, "h": 8, "text": "上门服务费", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 80, "w": 38.67, "h": 8, "text": "{维护资料.上门服务费|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 80, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 80, "w": 22, "h": 8, "text": "配件收费", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 80, "w": 38.67, "h": 8, "text": "{维护资料.配件收费|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 88, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 88, "w": 22, "h": 8, "text": "收款总额", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 88, "w": 38.67, "h": 8, "text": "{维护资料.收款总额|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 88, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 88, "w": 22, "h": 8, "text": "完成日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 88, "w": 38.67, "h": 8, "text": "{维护资料.完成日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 88, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 88, "w": 22, "h": 8, "text": "维护单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 88, "w": 38.67, "h": 8, "text": "{维护资料.维护单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 96, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 96, "w": 22, "h": 8, "text": "配件成本", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 96, "w": 38.67, "h": 8, "text": "{维护资料.配件成本|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 60.67, "y": 96, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 60.67, "y": 96, "w": 22, "h": 8, "text": "用件仓库", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 82.67, "y": 96, "w": 38.67, "h": 8, "text": "{用件仓库}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 121.33, "y": 96, "w": 60.67, "h": 8, "width": 0.2},
        {"type": "text", "x": 121.33, "y": 96, "w": 22, "h": 8, "text": "已收金额", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 143.33, "y": 96, "w": 38.67, "h": 8, "text": "{维护资料.已收金额|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 104, "w": 182, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 104, "w": 22, "h": 16, "text": "备注", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 104, "w": 160, "h": 16, "text": "{维护资料.备注}", "wrap": true, "valign": "top"}
      ]
    },
    {
      "type": "table",
      "dataset": "维护配件",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "配件名称", "width": 70, "field": "商品名称"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "单价", "width": 20, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 22, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true},
        {"caption": "保修", "width": 20, "field": "保修"}
      ],
      "footer": {"caption": "合　计"}
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 34.67, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 3, "w": 20, "h": 6, "text": "客户签字：", "size": 9},
        {"type": "text", "x": 80.67, "y": 3, "w": 34.67, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 3, "w": 20, "h": 6, "text": "日期：", "size": 9},
        {"type": "text", "x": 141.33, "y": 3, "w": 34.67, "h": 6, "text": "{打印日期}", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '维护业务内部存档（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('转账凭证-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "转账凭证（A5 横向）",
  "page": {"size": "A5", "orientation": "landscape", "margins": [10, 8, 10, 8]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 133, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 133, "y": 1.2, "w": 57, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 190, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 57, "y1": 10.6, "x2": 133, "width": 0.35},
        {"type": "line", "x1": 57, "y1": 11.4, "x2": 133, "width": 0.15},
        {"type": "text", "x": 120, "y": 12.5, "w": 70, "h": 5, "text": "流水号：{流水号}", "size": 8.5, "align": "right", "color": "#555555"}
      ]
    },
    {
      "type": "band",
      "height": 27,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 8, "text": "转账单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 75.2, "h": 8, "text": "{转账单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 95, "y": 0, "w": 16.8, "h": 8, "text": "转账日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 111.8, "y": 0, "w": 75.2, "h": 8, "text": "{转账日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 8, "w": 16.8, "h": 8, "text": "转出账户：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 8, "w": 75.2, "h": 8, "text": "{转出账户}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 95, "y": 8, "w": 16.8, "h": 8, "text": "转入账户：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 111.8, "y": 8, "w": 75.2, "h": 8, "text": "{转入账户}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 16, "w": 16.8, "h": 8, "text": "经办人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 16, "w": 75.2, "h": 8, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 95, "y": 16, "w": 10.8, "h": 8, "text": "备注：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 105.8, "y": 16, "w": 81.2, "h": 8, "text": "{支出备注}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "band",
      "height": 12,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 190, "h": 10, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 95, "h": 10, "text": "金额大写：{大写:转账金额}", "size": 9, "bold": true},
        {"type": "text", "x": 95, "y": 0, "w": 95, "h": 10, "text": "转账金额：{转账金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 21.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 47.5, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 67.5, "y": 3, "w": 21.5, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 95, "y": 3, "w": 20, "h": 6, "text": "审核：", "size": 9},
        {"type": "text", "x": 115, "y": 3, "w": 21.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 142.5, "y": 3, "w": 20, "h": 6, "text": "出纳：", "size": 9},
        {"type": "text", "x": 162.5, "y": 3, "w": 21.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '转账凭证（A5 横向）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('返修客户小票-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "送修回执小票（80mm 卷纸）",
  "page": {"size": [80, 0], "margins": [3, 4, 3, 6]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "band",
      "height": 42.6,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 74, "h": 7, "text": "{企业名称}", "size": 13, "bold": true, "align": "center"},
        {"type": "text", "x": 0, "y": 7, "w": 74, "h": 5, "text": "送修回执", "size": 9, "align": "center"},
        {"type": "text", "x": 0, "y": 13, "w": 74, "h": 4.6, "text": "单号：{坏件返修.单号}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 17.6, "w": 74, "h": 4.6, "text": "接件日期：{坏件返修.接件日期}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 22.2, "w": 74, "h": 4.6, "text": "客户：{坏件返修.客户名称}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 26.8, "w": 74, "h": 4.6, "text": "电话：{坏件返修.联系电话}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 31.4, "w": 74, "h": 4.6, "text": "品名：{坏件返修.品名}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 36, "w": 74, "h": 4.6, "text": "坏件说明：{坏件返修.坏件说明}", "size": 8.5, "wrap": true},
        {"type": "line", "x1": 0, "y1": 41.6, "width": 0.15}
      ]
    },
    {
      "type": "table",
      "dataset": "坏件返修",
      "headerHeight": 5.5,
      "rowHeight": 4.6,
      "wrap": true,
      "border": "none",
      "size": 8.5,
      "columns": [
        {"caption": "品名", "width": 40, "field": "品名"},
        {"caption": "数量", "width": 10, "field": "数量", "align": "right", "format": "0.##"},
        {"caption": "费用", "width": 14, "field": "收取费用", "align": "right", "format": "0.00"}
      ],
      "footer": {"caption": "合计"}
    },
    {
      "type": "band",
      "height": 28,
      "items": [
        {"type": "line", "x1": 0, "y1": 1, "width": 0.15},
        {"type": "text", "x": 0, "y": 2, "w": 74, "h": 5, "text": "收取费用：{坏件返修.收取费用|0.00}", "size": 9, "bold": true, "align": "right"},
        {"type": "line", "x1": 0, "y1": 8, "width": 0.15},
        {"type": "text", "x": 0, "y": 9, "w": 74, "h": 5, "text": "请妥善保管本回执，凭回执取件。", "size": 8.5, "align": "center"},
        {"type": "text", "x": 0, "y": 14, "w": 74, "h": 9, "text": "电话：{企业电话}　地址：{企业地址}", "size": 8, "align": "center", "wrap": true, "color": "#555555"},
        {"type": "text", "x": 0, "y": 23, "w": 74, "h": 4.5, "text": "打印：{打印日期}　操作员：{操作员}", "size": 7.5, "align": "center", "color": "#555555"}
      ]
    }
  ]
}
$apt$, 'UTF8'), '送修回执小票（80mm 卷纸）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('返修客户票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "送修回执单（A5 横向）",
  "page": {"size": "A5", "orientation": "landscape", "margins": [10, 8, 10, 8]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 133, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 133, "y": 1.2, "w": 57, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 190, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 57, "y1": 10.6, "x2": 133, "width": 0.35},
        {"type": "line", "x1": 57, "y1": 11.4, "x2": 133, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 59,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 22, "h": 8, "text": "返修单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 0, "w": 41.33, "h": 8, "text": "{坏件返修.单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 0, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 0, "w": 22, "h": 8, "text": "接件日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 0, "w": 41.33, "h": 8, "text": "{坏件返修.接件日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 0, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 0, "w": 22, "h": 8, "text": "发货日期", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 0, "w": 41.33, "h": 8, "text": "{坏件返修.发货日期}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 8, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 8, "w": 22, "h": 8, "text": "客户名称", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 8, "w": 41.33, "h": 8, "text": "{坏件返修.客户名称}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 8, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 8, "w": 22, "h": 8, "text": "联系人", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 8, "w": 41.33, "h": 8, "text": "{坏件返修.联系人}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 8, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 8, "w": 22, "h": 8, "text": "联系电话", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 8, "w": 41.33, "h": 8, "text": "{坏件返修.联系电话}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 16, "w": 190, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 16, "w": 22, "h": 8, "text": "联系地址", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 16, "w": 168, "h": 8, "text": "{坏件返修.联系地址}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 24, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 24, "w": 22, "h": 8, "text": "品名", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 24, "w": 41.33, "h": 8, "text": "{坏件返修.品名}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 24, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 24, "w": 22, "h": 8, "text": "数量", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 24, "w": 41.33, "h": 8, "text": "{坏件返修.数量|0.##}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 24, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 24, "w": 22, "h": 8, "text": "收取费用", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 24, "w": 41.33, "h": 8, "text": "{坏件返修.收取费用|0.00}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 32, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 32, "w": 22, "h": 8, "text": "返修商家", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 32, "w": 41.33, "h": 8, "text": "{返修商家}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 63.33, "y": 32, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 63.33, "y": 32, "w": 22, "h": 8, "text": "物流货运", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 85.33, "y": 32, "w": 41.33, "h": 8, "text": "{物流货运}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 126.67, "y": 32, "w": 63.33, "h": 8, "width": 0.2},
        {"type": "text", "x": 126.67, "y": 32, "w": 22, "h": 8, "text": "发货单号", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 148.67, "y": 32, "w": 41.33, "h": 8, "text": "{坏件返修.发货单号}", "wrap": true, "valign": "middle"},
        {"type": "rect", "x": 0, "y": 40, "w": 190, "h": 16, "width": 0.2},
        {"type": "text", "x": 0, "y": 40, "w": 22, "h": 16, "text": "坏件说明", "size": 8.5, "bold": true, "fill": "#e9eef5", "border": "right", "width": 0.2, "align": "center"},
        {"type": "text", "x": 22, "y": 40, "w": 168, "h": 16, "text": "{坏件返修.坏件说明}", "wrap": true, "valign": "top"}
      ]
    },
    {
      "type": "band",
      "height": 14,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 190, "h": 12, "text": "注：请凭本回执领取返修商品；返修周期以厂商处理时间为准。", "size": 8, "wrap": true, "color": "#555555"}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "经办：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 37.33, "h": 6, "text": "{经办人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 63.33, "y": 3, "w": 20, "h": 6, "text": "客户签字：", "size": 9},
        {"type": "text", "x": 83.33, "y": 3, "w": 37.33, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 3, "w": 20, "h": 6, "text": "日期：", "size": 9},
        {"type": "text", "x": 146.67, "y": 3, "w": 37.33, "h": 6, "text": "{打印日期}", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '送修回执单（A5 横向）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('采购订单票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "采购订单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 22.8,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 13.8, "h": 6.6, "text": "供货商：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 0, "w": 104.5, "h": 6.6, "text": "{供货商名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 13.8, "h": 6.6, "text": "订单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 135.13, "y": 0, "w": 43.9, "h": 6.6, "text": "{采购订单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "联系电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{联系电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "订单日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{订单日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "交货日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{交货日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 13.2, "w": 16.8, "h": 6.6, "text": "联系地址：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 13.2, "w": 101.5, "h": 6.6, "text": "{联系地址}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 13.2, "w": 16.8, "h": 6.6, "text": "跟单人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 13.2, "w": 40.9, "h": 6.6, "text": "{跟单人员}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "采购订单明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true},
        {"caption": "备注", "width": 18, "field": "备注"}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 91, "h": 8, "text": "金额大写：{大写:订单总金额}", "size": 9, "bold": true},
        {"type": "text", "x": 91, "y": 0, "w": 91, "h": 8, "text": "订单总金额：{订单总金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 8,
      "items": [
        {"type": "text", "x": 0, "y": 1, "w": 182, "h": 6, "text": "备注：{订单备注}", "size": 8.5, "wrap": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "跟单：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{跟单人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "审批：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "供应商确认：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '采购订单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('采购进仓票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "采购进仓单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 22.8,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 13.8, "h": 6.6, "text": "供应商：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 0, "w": 104.5, "h": 6.6, "text": "{供应商名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "采购单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{采购单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 19.8, "h": 6.6, "text": "供应商电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 19.8, "y": 6.6, "w": 37.9, "h": 6.6, "text": "{供应商电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "采购日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{采购日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "付款期限：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{付款期限}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 13.2, "w": 19.8, "h": 6.6, "text": "供应商地址：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 19.8, "y": 13.2, "w": 98.5, "h": 6.6, "text": "{供应商地址}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 13.2, "w": 16.8, "h": 6.6, "text": "采购仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 13.2, "w": 40.9, "h": 6.6, "text": "{采购仓库}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "采购进仓",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true},
        {"caption": "备注", "width": 18, "field": "备注"}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 72.8, "h": 8, "text": "金额大写：{大写:实付金额}", "size": 9, "bold": true},
        {"type": "text", "x": 72.8, "y": 0, "w": 36.4, "h": 8, "text": "采购金额：{采购金额}", "size": 9, "align": "right", "bold": false},
        {"type": "text", "x": 109.2, "y": 0, "w": 36.4, "h": 8, "text": "税票金额：{税票金额}", "size": 9, "align": "right", "bold": false},
        {"type": "text", "x": 145.6, "y": 0, "w": 36.4, "h": 8, "text": "实付金额：{实付金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "采购：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{采购员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "审核：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '采购进仓单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('采购进仓票据-2.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "采购进仓单（241×140 二等分针式纸）",
  "page": {"size": [241, 140], "margins": [12, 8, 12, 8]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 151.9, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 151.9, "y": 1.2, "w": 65.1, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 217, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 70.5, "y1": 10.6, "x2": 146.5, "width": 0.35},
        {"type": "line", "x1": 70.5, "y1": 11.4, "x2": 146.5, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 22.8,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 13.8, "h": 6.6, "text": "供应商：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 0, "w": 127.9, "h": 6.6, "text": "{供应商名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 0, "w": 16.8, "h": 6.6, "text": "采购单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 161.47, "y": 0, "w": 52.5, "h": 6.6, "text": "{采购单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 19.8, "h": 6.6, "text": "供应商电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 19.8, "y": 6.6, "w": 49.5, "h": 6.6, "text": "{供应商电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 72.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "采购日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 89.13, "y": 6.6, "w": 52.5, "h": 6.6, "text": "{采购日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "付款期限：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 161.47, "y": 6.6, "w": 52.5, "h": 6.6, "text": "{付款期限}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 13.2, "w": 19.8, "h": 6.6, "text": "供应商地址：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 19.8, "y": 13.2, "w": 121.9, "h": 6.6, "text": "{供应商地址}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 13.2, "w": 16.8, "h": 6.6, "text": "采购仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 161.47, "y": 13.2, "w": 52.5, "h": 6.6, "text": "{采购仓库}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "采购进仓",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true},
        {"caption": "备注", "width": 18, "field": "备注"}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 217, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 108.5, "h": 8, "text": "金额大写：{大写:实付金额}", "size": 9, "bold": true},
        {"type": "text", "x": 108.5, "y": 0, "w": 108.5, "h": 8, "text": "实付金额：{实付金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 28.25, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 54.25, "y": 3, "w": 20, "h": 6, "text": "采购：", "size": 9},
        {"type": "text", "x": 74.25, "y": 3, "w": 28.25, "h": 6, "text": "{采购员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 108.5, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 128.5, "y": 3, "w": 28.25, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 162.75, "y": 3, "w": 20, "h": 6, "text": "审核：", "size": 9},
        {"type": "text", "x": 182.75, "y": 3, "w": 28.25, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '采购进仓单（241×140 二等分针式纸）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('采购退货票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "采购退货单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 13.8, "h": 6.6, "text": "供应商：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 0, "w": 104.5, "h": 6.6, "text": "{供货商名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "退货单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{退货单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "退货日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{退货日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "退货仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{退货仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 13.8, "h": 6.6, "text": "经手人：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 135.13, "y": 6.6, "w": 43.9, "h": 6.6, "text": "{经手人员}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "采购退回明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true},
        {"caption": "备注", "width": 18, "field": "备注"}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 91, "h": 8, "text": "金额大写：{大写:退货金额}", "size": 9, "bold": true},
        {"type": "text", "x": 91, "y": 0, "w": 91, "h": 8, "text": "退货金额：{退货金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "经手：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{经手人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "供应商签收：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '采购退货单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('销售出仓小票(58MM).apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "销售小票（58mm 卷纸）",
  "page": {"size": [58, 0], "margins": [3, 4, 3, 6]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "band",
      "height": 33.4,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 52, "h": 7, "text": "{企业名称}", "size": 11, "bold": true, "align": "center"},
        {"type": "text", "x": 0, "y": 7, "w": 52, "h": 5, "text": "销售小票", "size": 8, "align": "center"},
        {"type": "text", "x": 0, "y": 13, "w": 52, "h": 4.6, "text": "单号：{销售单号}", "size": 7.5, "wrap": true},
        {"type": "text", "x": 0, "y": 17.6, "w": 52, "h": 4.6, "text": "日期：{销售日期}", "size": 7.5, "wrap": true},
        {"type": "text", "x": 0, "y": 22.2, "w": 52, "h": 4.6, "text": "客户：{客户名称}", "size": 7.5, "wrap": true},
        {"type": "text", "x": 0, "y": 26.8, "w": 52, "h": 4.6, "text": "销售员：{销售人员}", "size": 7.5, "wrap": true},
        {"type": "line", "x1": 0, "y1": 32.4, "width": 0.15}
      ]
    },
    {
      "type": "table",
      "dataset": "销售出仓",
      "headerHeight": 5.5,
      "rowHeight": 4.6,
      "wrap": true,
      "border": "none",
      "size": 7.5,
      "columns": [
        {"caption": "品名", "width": 30, "field": "品名"},
        {"caption": "数量", "width": 9, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "金额", "width": 13, "field": "实收金额", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合计"}
    },
    {
      "type": "band",
      "height": 33,
      "items": [
        {"type": "line", "x1": 0, "y1": 1, "width": 0.15},
        {"type": "text", "x": 0, "y": 2, "w": 52, "h": 5, "text": "折扣：{折扣金额}", "size": 8, "bold": false, "align": "right"},
        {"type": "text", "x": 0, "y": 7, "w": 52, "h": 5, "text": "实收：{实收金额}", "size": 8, "bold": true, "align": "right"},
        {"type": "line", "x1": 0, "y1": 13, "width": 0.15},
        {"type": "text", "x": 0, "y": 14, "w": 52, "h": 5, "text": "谢谢惠顾，欢迎再次光临！", "size": 7.5, "align": "center"},
        {"type": "text", "x": 0, "y": 19, "w": 52, "h": 9, "text": "电话：{企业电话}　地址：{企业地址}", "size": 7, "align": "center", "wrap": true, "color": "#555555"},
        {"type": "text", "x": 0, "y": 28, "w": 52, "h": 4.5, "text": "打印：{打印日期}　操作员：{操作员}", "size": 6.5, "align": "center", "color": "#555555"}
      ]
    }
  ]
}
$apt$, 'UTF8'), '销售小票（58mm 卷纸）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('销售出仓小票(80MM).apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "销售小票（80mm 卷纸）",
  "page": {"size": [80, 0], "margins": [3, 4, 3, 6]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "band",
      "height": 33.4,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 74, "h": 7, "text": "{企业名称}", "size": 13, "bold": true, "align": "center"},
        {"type": "text", "x": 0, "y": 7, "w": 74, "h": 5, "text": "销售小票", "size": 9, "align": "center"},
        {"type": "text", "x": 0, "y": 13, "w": 74, "h": 4.6, "text": "单号：{销售单号}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 17.6, "w": 74, "h": 4.6, "text": "日期：{销售日期}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 22.2, "w": 74, "h": 4.6, "text": "客户：{客户名称}", "size": 8.5, "wrap": true},
        {"type": "text", "x": 0, "y": 26.8, "w": 74, "h": 4.6, "text": "销售员：{销售人员}", "size": 8.5, "wrap": true},
        {"type": "line", "x1": 0, "y1": 32.4, "width": 0.15}
      ]
    },
    {
      "type": "table",
      "dataset": "销售出仓",
      "headerHeight": 5.5,
      "rowHeight": 4.6,
      "wrap": true,
      "border": "none",
      "size": 8.5,
      "columns": [
        {"caption": "品名", "width": 34, "field": "品名"},
        {"caption": "数量", "width": 9, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 12, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 14, "field": "实收金额", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合计"}
    },
    {
      "type": "band",
      "height": 33,
      "items": [
        {"type": "line", "x1": 0, "y1": 1, "width": 0.15},
        {"type": "text", "x": 0, "y": 2, "w": 74, "h": 5, "text": "折扣：{折扣金额}", "size": 9, "bold": false, "align": "right"},
        {"type": "text", "x": 0, "y": 7, "w": 74, "h": 5, "text": "实收：{实收金额}", "size": 9, "bold": true, "align": "right"},
        {"type": "line", "x1": 0, "y1": 13, "width": 0.15},
        {"type": "text", "x": 0, "y": 14, "w": 74, "h": 5, "text": "谢谢惠顾，欢迎再次光临！", "size": 8.5, "align": "center"},
        {"type": "text", "x": 0, "y": 19, "w": 74, "h": 9, "text": "电话：{企业电话}　地址：{企业地址}", "size": 8, "align": "center", "wrap": true, "color": "#555555"},
        {"type": "text", "x": 0, "y": 28, "w": 74, "h": 4.5, "text": "打印：{打印日期}　操作员：{操作员}", "size": 7.5, "align": "center", "color": "#555555"}
      ]
    }
  ]
}
$apt$, 'UTF8'), '销售小票（80mm 卷纸）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('销售出仓序列号清单.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "销售商品序列号清单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{序号单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "客户名称：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 101.5, "h": 6.6, "text": "{客户名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "销售单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{销售单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 13.8, "h": 6.6, "text": "联系人：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 6.6, "w": 43.9, "h": 6.6, "text": "{联系人}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "客户电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{客户电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "销售日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{销售日期}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "序列号明细",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "类别", "width": 24, "field": "类别"},
        {"caption": "商品名称", "width": 50, "field": "品名"},
        {"caption": "规格型号", "width": 30, "field": "规格"},
        {"caption": "序列号 / 条码", "width": 60, "field": "序列号"}
      ],
      "empty": "（无明细）"
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 65, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "客户签收：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 65, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '销售商品序列号清单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('销售票据(税).apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "销售出仓单（含税，A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 36,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "客户名称：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 101.5, "h": 6.6, "text": "{客户名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "销售单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{销售单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 13.8, "h": 6.6, "text": "联系人：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 6.6, "w": 43.9, "h": 6.6, "text": "{联系人}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "客户电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{客户电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "销售日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{销售日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 13.2, "w": 16.8, "h": 6.6, "text": "客户地址：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 13.2, "w": 101.5, "h": 6.6, "text": "{客户地址}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 13.2, "w": 16.8, "h": 6.6, "text": "流水单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 13.2, "w": 40.9, "h": 6.6, "text": "{流水单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 19.8, "w": 16.8, "h": 6.6, "text": "销售仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 19.8, "w": 40.9, "h": 6.6, "text": "{销售仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 19.8, "w": 16.8, "h": 6.6, "text": "销售人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 19.8, "w": 40.9, "h": 6.6, "text": "{销售人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 19.8, "w": 16.8, "h": 6.6, "text": "默认折扣：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 19.8, "w": 40.9, "h": 6.6, "text": "{默认折扣}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 26.4, "w": 16.8, "h": 6.6, "text": "税票比率：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 26.4, "w": 40.9, "h": 6.6, "text": "{税票比率}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 26.4, "w": 16.8, "h": 6.6, "text": "税票金额：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 26.4, "w": 40.9, "h": 6.6, "text": "{税票金额}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "销售出仓",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "折扣", "width": 11, "field": "折扣", "align": "right", "format": "0.##%"},
        {"caption": "金额", "width": 21, "field": "实收金额", "align": "right", "format": "0.00", "sum": true},
        {"caption": "质保", "width": 18, "field": "质保期"}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 72.8, "h": 8, "text": "金额大写：{大写:实收金额}", "size": 9, "bold": true},
        {"type": "text", "x": 72.8, "y": 0, "w": 36.4, "h": 8, "text": "销售金额：{销售金额}", "size": 9, "align": "right", "bold": false},
        {"type": "text", "x": 109.2, "y": 0, "w": 36.4, "h": 8, "text": "税票金额：{税票金额}", "size": 9, "align": "right", "bold": false},
        {"type": "text", "x": 145.6, "y": 0, "w": 36.4, "h": 8, "text": "实收金额：{实收金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 17,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "销售：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{销售人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "客户签收：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 11, "w": 182, "h": 5, "text": "注：实收金额含税票金额。", "size": 7.5, "color": "#555555"}
      ]
    }
  ]
}
$apt$, 'UTF8'), '销售出仓单（含税，A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('销售票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "销售出仓单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 29.4,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "客户名称：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 101.5, "h": 6.6, "text": "{客户名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "销售单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{销售单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 13.8, "h": 6.6, "text": "联系人：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 6.6, "w": 43.9, "h": 6.6, "text": "{联系人}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "客户电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{客户电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "销售日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{销售日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 13.2, "w": 16.8, "h": 6.6, "text": "客户地址：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 13.2, "w": 101.5, "h": 6.6, "text": "{客户地址}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 13.2, "w": 16.8, "h": 6.6, "text": "流水单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 13.2, "w": 40.9, "h": 6.6, "text": "{流水单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 19.8, "w": 16.8, "h": 6.6, "text": "销售仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 19.8, "w": 40.9, "h": 6.6, "text": "{销售仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 19.8, "w": 16.8, "h": 6.6, "text": "销售人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 19.8, "w": 40.9, "h": 6.6, "text": "{销售人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 19.8, "w": 16.8, "h": 6.6, "text": "默认折扣：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 19.8, "w": 40.9, "h": 6.6, "text": "{默认折扣}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "销售出仓",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "折扣", "width": 11, "field": "折扣", "align": "right", "format": "0.##%"},
        {"caption": "金额", "width": 21, "field": "实收金额", "align": "right", "format": "0.00", "sum": true},
        {"caption": "质保", "width": 18, "field": "质保期"}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 72.8, "h": 8, "text": "金额大写：{大写:实收金额}", "size": 9, "bold": true},
        {"type": "text", "x": 72.8, "y": 0, "w": 36.4, "h": 8, "text": "销售金额：{销售金额}", "size": 9, "align": "right", "bold": false},
        {"type": "text", "x": 109.2, "y": 0, "w": 36.4, "h": 8, "text": "折扣金额：{折扣金额}", "size": 9, "align": "right", "bold": false},
        {"type": "text", "x": 145.6, "y": 0, "w": 36.4, "h": 8, "text": "实收金额：{实收金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 17,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "销售：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{销售人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "客户签收：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 11, "w": 182, "h": 5, "text": "注：货物请当面点清。如有质量问题，请凭本单据在质保期内与我们联系。", "size": 7.5, "color": "#555555"}
      ]
    }
  ]
}
$apt$, 'UTF8'), '销售出仓单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('销售票据-2.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "销售出仓单（241×140 二等分针式纸）",
  "page": {"size": [241, 140], "margins": [12, 8, 12, 8]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 151.9, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 151.9, "y": 1.2, "w": 65.1, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 217, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 70.5, "y1": 10.6, "x2": 146.5, "width": 0.35},
        {"type": "line", "x1": 70.5, "y1": 11.4, "x2": 146.5, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 22.8,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "客户名称：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 124.9, "h": 6.6, "text": "{客户名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 0, "w": 16.8, "h": 6.6, "text": "销售单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 161.47, "y": 0, "w": 52.5, "h": 6.6, "text": "{销售单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 13.8, "h": 6.6, "text": "联系人：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 6.6, "w": 55.5, "h": 6.6, "text": "{联系人}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 72.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "客户电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 89.13, "y": 6.6, "w": 52.5, "h": 6.6, "text": "{客户电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "销售日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 161.47, "y": 6.6, "w": 52.5, "h": 6.6, "text": "{销售日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 13.2, "w": 16.8, "h": 6.6, "text": "客户地址：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 13.2, "w": 124.9, "h": 6.6, "text": "{客户地址}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 13.2, "w": 16.8, "h": 6.6, "text": "流水单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 161.47, "y": 13.2, "w": 52.5, "h": 6.6, "text": "{流水单号}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "销售出仓",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "折扣", "width": 11, "field": "折扣", "align": "right", "format": "0.##%"},
        {"caption": "金额", "width": 21, "field": "实收金额", "align": "right", "format": "0.00", "sum": true},
        {"caption": "质保", "width": 18, "field": "质保期"}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 217, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 108.5, "h": 8, "text": "金额大写：{大写:实收金额}", "size": 9, "bold": true},
        {"type": "text", "x": 108.5, "y": 0, "w": 54.25, "h": 8, "text": "折扣金额：{折扣金额}", "size": 9, "align": "right", "bold": false},
        {"type": "text", "x": 162.75, "y": 0, "w": 54.25, "h": 8, "text": "实收金额：{实收金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 28.25, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 54.25, "y": 3, "w": 20, "h": 6, "text": "销售：", "size": 9},
        {"type": "text", "x": 74.25, "y": 3, "w": 28.25, "h": 6, "text": "{销售人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 108.5, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 128.5, "y": 3, "w": 28.25, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 162.75, "y": 3, "w": 20, "h": 6, "text": "客户签收：", "size": 9},
        {"type": "text", "x": 182.75, "y": 3, "w": 28.25, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '销售出仓单（241×140 二等分针式纸）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('销售票据-3.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "销售出仓单（A5 横向，固定 8 行）",
  "page": {"size": "A5", "orientation": "landscape", "margins": [10, 8, 10, 8]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 133, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 133, "y": 1.2, "w": 57, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 190, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 57, "y1": 10.6, "x2": 133, "width": 0.35},
        {"type": "line", "x1": 57, "y1": 11.4, "x2": 133, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 22.8,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "客户名称：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 106.9, "h": 6.6, "text": "{客户名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 0, "w": 16.8, "h": 6.6, "text": "销售单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 143.47, "y": 0, "w": 43.5, "h": 6.6, "text": "{销售单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 13.8, "h": 6.6, "text": "联系人：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 6.6, "w": 46.5, "h": 6.6, "text": "{联系人}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 63.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "客户电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 80.13, "y": 6.6, "w": 43.5, "h": 6.6, "text": "{客户电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "销售日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 143.47, "y": 6.6, "w": 43.5, "h": 6.6, "text": "{销售日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 13.2, "w": 16.8, "h": 6.6, "text": "客户地址：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 13.2, "w": 106.9, "h": 6.6, "text": "{客户地址}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 126.67, "y": 13.2, "w": 16.8, "h": 6.6, "text": "流水单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 143.47, "y": 13.2, "w": 43.5, "h": 6.6, "text": "{流水单号}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "销售出仓",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "field": "实收金额", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"},
      "minRows": 8
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 190, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 95, "h": 8, "text": "金额大写：{大写:实收金额}", "size": 9, "bold": true},
        {"type": "text", "x": 95, "y": 0, "w": 95, "h": 8, "text": "实收金额：{实收金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 21.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 47.5, "y": 3, "w": 20, "h": 6, "text": "销售：", "size": 9},
        {"type": "text", "x": 67.5, "y": 3, "w": 21.5, "h": 6, "text": "{销售人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 95, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 115, "y": 3, "w": 21.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 142.5, "y": 3, "w": 20, "h": 6, "text": "客户签收：", "size": 9},
        {"type": "text", "x": 162.5, "y": 3, "w": 21.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '销售出仓单（A5 横向，固定 8 行）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('销售订单票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "销售订单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 29.4,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "客户名称：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 101.5, "h": 6.6, "text": "{客户名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "订单单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{订单单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 13.8, "h": 6.6, "text": "联系人：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 6.6, "w": 43.9, "h": 6.6, "text": "{联系人}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "联系电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{联系电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "订单日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{订单日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 13.2, "w": 16.8, "h": 6.6, "text": "送货地址：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 13.2, "w": 101.5, "h": 6.6, "text": "{送货地址}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 13.2, "w": 16.8, "h": 6.6, "text": "交货日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 13.2, "w": 40.9, "h": 6.6, "text": "{交货日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 19.8, "w": 19.8, "h": 6.6, "text": "客户订单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 19.8, "y": 19.8, "w": 37.9, "h": 6.6, "text": "{客户订单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 19.8, "w": 16.8, "h": 6.6, "text": "跟单人员：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 19.8, "w": 40.9, "h": 6.6, "text": "{跟单人员}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "销售订单",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true},
        {"caption": "备注", "width": 18, "field": "备注"}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 91, "h": 8, "text": "金额大写：{大写:总金额}", "size": 9, "bold": true},
        {"type": "text", "x": 91, "y": 0, "w": 91, "h": 8, "text": "订单总金额：{总金额|,0.00}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 34.67, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 3, "w": 20, "h": 6, "text": "跟单：", "size": 9},
        {"type": "text", "x": 80.67, "y": 3, "w": 34.67, "h": 6, "text": "{跟单人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 3, "w": 20, "h": 6, "text": "客户确认：", "size": 9},
        {"type": "text", "x": 141.33, "y": 3, "w": 34.67, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '销售订单（A4）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('销售订单票据-2.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "销售订单（241×140 二等分针式纸）",
  "page": {"size": [241, 140], "margins": [12, 8, 12, 8]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 151.9, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 151.9, "y": 1.2, "w": 65.1, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 217, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 70.5, "y1": 10.6, "x2": 146.5, "width": 0.35},
        {"type": "line", "x1": 70.5, "y1": 11.4, "x2": 146.5, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 22.8,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "客户名称：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 124.9, "h": 6.6, "text": "{客户名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 0, "w": 16.8, "h": 6.6, "text": "订单单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 161.47, "y": 0, "w": 52.5, "h": 6.6, "text": "{订单单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 13.8, "h": 6.6, "text": "联系人：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 13.8, "y": 6.6, "w": 55.5, "h": 6.6, "text": "{联系人}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 72.33, "y": 6.6, "w": 16.8, "h": 6.6, "text": "联系电话：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 89.13, "y": 6.6, "w": 52.5, "h": 6.6, "text": "{联系电话}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "订单日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 161.47, "y": 6.6, "w": 52.5, "h": 6.6, "text": "{订单日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 13.2, "w": 16.8, "h": 6.6, "text": "送货地址：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 13.2, "w": 124.9, "h": 6.6, "text": "{送货地址}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 13.2, "w": 16.8, "h": 6.6, "text": "交货日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 161.47, "y": 13.2, "w": 52.5, "h": 6.6, "text": "{交货日期}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "销售订单",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 217, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 108.5, "h": 8, "text": "金额大写：{大写:总金额}", "size": 9, "bold": true},
        {"type": "text", "x": 108.5, "y": 0, "w": 108.5, "h": 8, "text": "订单总金额：{总金额|,0.00}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 46.33, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 72.33, "y": 3, "w": 20, "h": 6, "text": "跟单：", "size": 9},
        {"type": "text", "x": 92.33, "y": 3, "w": 46.33, "h": 6, "text": "{跟单人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 144.67, "y": 3, "w": 20, "h": 6, "text": "客户确认：", "size": 9},
        {"type": "text", "x": 164.67, "y": 3, "w": 46.33, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '销售订单（241×140 二等分针式纸）', 0);
insert into AcRpt(RptName, AcRptDoc, ShuoMing, delid) values ('销售退货票据-1.apt', convert_to($apt${
  "format": "korvane-report/1",
  "description": "销售退货单（A4）",
  "page": {"size": "A4", "orientation": "portrait", "margins": [14, 12, 14, 12]},
  "font": {"family": "Noto Sans CJK SC", "size": 9},
  "bands": [
    {
      "type": "pageFooter",
      "height": 7,
      "items": [
        {"type": "line", "x1": 0, "y1": 0.5, "width": 0.15, "color": "#9aa3ad"},
        {"type": "text", "x": 0, "y": 1.2, "w": 127.4, "h": 5, "text": "{企业名称}　电话：{企业电话}　地址：{企业地址}", "size": 7, "color": "#555555"},
        {"type": "text", "x": 127.4, "y": 1.2, "w": 54.6, "h": 5, "text": "第 {页码} 页 / 共 {总页数} 页", "size": 7, "color": "#555555", "align": "right"}
      ]
    },
    {
      "type": "band",
      "height": 18,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 182, "h": 10, "text": "{单据标题}", "size": 17, "bold": true, "align": "center"},
        {"type": "line", "x1": 53, "y1": 10.6, "x2": 129, "width": 0.35},
        {"type": "line", "x1": 53, "y1": 11.4, "x2": 129, "width": 0.15}
      ]
    },
    {
      "type": "band",
      "height": 16.2,
      "items": [
        {"type": "text", "x": 0, "y": 0, "w": 16.8, "h": 6.6, "text": "退货客户：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 0, "w": 101.5, "h": 6.6, "text": "{退货客户名称}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 0, "w": 16.8, "h": 6.6, "text": "退货单号：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 138.13, "y": 0, "w": 40.9, "h": 6.6, "text": "{退货单号}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 0, "y": 6.6, "w": 16.8, "h": 6.6, "text": "退货日期：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 16.8, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{退货日期}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 60.67, "y": 6.6, "w": 16.8, "h": 6.6, "text": "退货仓库：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 77.47, "y": 6.6, "w": 40.9, "h": 6.6, "text": "{退货仓库}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 121.33, "y": 6.6, "w": 13.8, "h": 6.6, "text": "经手人：", "size": 8.5, "color": "#555555"},
        {"type": "text", "x": 135.13, "y": 6.6, "w": 43.9, "h": 6.6, "text": "{经手人员}", "border": "bottom", "width": 0.12}
      ]
    },
    {
      "type": "table",
      "dataset": "销售退货",
      "headerHeight": 7,
      "rowHeight": 6.4,
      "wrap": true,
      "border": "grid",
      "headerFill": "#e9eef5",
      "columns": [
        {"caption": "序号", "width": 10, "text": "{行号}", "align": "center"},
        {"caption": "商品编码", "width": 20, "field": "料号"},
        {"caption": "商品名称", "width": 44, "field": "品名"},
        {"caption": "规格型号", "width": 26, "field": "规格"},
        {"caption": "单位", "width": 10, "field": "单位", "align": "center"},
        {"caption": "数量", "width": 14, "field": "数量", "align": "right", "format": "0.##", "sum": true},
        {"caption": "单价", "width": 17, "field": "价格", "align": "right", "format": "0.00"},
        {"caption": "金额", "width": 21, "text": "{数量*价格|0.00}", "align": "right", "format": "0.00", "sum": true},
        {"caption": "备注", "width": 18, "field": "备注"}
      ],
      "footer": {"caption": "合　计"}
    },
    {"type": "band", "height": 2, "items": []},
    {
      "type": "band",
      "height": 10,
      "items": [
        {"type": "rect", "x": 0, "y": 0, "w": 182, "h": 8, "width": 0.2},
        {"type": "text", "x": 0, "y": 0, "w": 91, "h": 8, "text": "金额大写：{大写:退货金额}", "size": 9, "bold": true},
        {"type": "text", "x": 91, "y": 0, "w": 91, "h": 8, "text": "退货金额：{退货金额}", "size": 9, "align": "right", "bold": true}
      ]
    },
    {
      "type": "band",
      "height": 11,
      "items": [
        {"type": "text", "x": 0, "y": 3, "w": 20, "h": 6, "text": "制单：", "size": 9},
        {"type": "text", "x": 20, "y": 3, "w": 19.5, "h": 6, "text": "{操作员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 45.5, "y": 3, "w": 20, "h": 6, "text": "经手：", "size": 9},
        {"type": "text", "x": 65.5, "y": 3, "w": 19.5, "h": 6, "text": "{经手人员}", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 91, "y": 3, "w": 20, "h": 6, "text": "仓管：", "size": 9},
        {"type": "text", "x": 111, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12},
        {"type": "text", "x": 136.5, "y": 3, "w": 20, "h": 6, "text": "客户签字：", "size": 9},
        {"type": "text", "x": 156.5, "y": 3, "w": 19.5, "h": 6, "text": "", "border": "bottom", "width": 0.12}
      ]
    }
  ]
}
$apt$, 'UTF8'), '销售退货单（A4）', 0);
