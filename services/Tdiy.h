#pragma once
// DIY电脑组装报价: the assembly quotation. One slot per component category,
// filled with a product; the states 新装报价, 销售完成, 业务作废 and 装机模板;
// the templates panel, the profit view and the turning of a sold quotation into
// a sales outbound document.

#include "Quotation.h"
#include "ServicesNamespace.h"

class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;


namespace services {

class Tdiy : public QuoteForm {
    Q_OBJECT
public:
    explicit Tdiy(QWidget *parent = nullptr);

    QComboBox *c_status = nullptr;
    QLabel *l_customer = nullptr, *l_phone = nullptr, *l_address = nullptr;
    QLineEdit *e_phone = nullptr, *e_address = nullptr, *e_cost = nullptr, *e_profit = nullptr;
    QDateEdit *d_date = nullptr;
    QAction *a_profit = nullptr, *a_templates = nullptr, *a_convert = nullptr;
    QAction *a_pick = nullptr, *a_removeLine = nullptr, *a_addLine = nullptr;

    // the templates panel
    QFrame *templatePanel = nullptr;
    Grid *gvTemplates = nullptr, *gvTemplateLines = nullptr;
    QLineEdit *e_templateSearch = nullptr;
    QPushButton *b_templateSearch = nullptr, *b_templateChoose = nullptr, *b_templateClose = nullptr;

    void N1Click();   // 显示/取消组装业务利润
    void N3Click();   // 调用系统装机模板
    void N7Click();   // 自动生成销售单据
    void MenuItem1Click();   // 删除行
    void N2Click();          // 新增行
    void TemplateSearchClick();
    void TemplateClick();
    void TemplateChooseClick();
    bool profitShown() const { return profit_; }

protected:
    void BuildHeader(QGridLayout *panel) override;
    void DocumentShown() override;
    void StateApplied() override;
    PrintRequest MakePrintRequest(const QString &templateName) override;
    bool ProfitShown() const override { return profit_; }
    void ProfitTotalsChanged(Money cost, Money profit) override;
    void LineButtonClick(int row, const QString &field) override;

private:
    void buildTemplatePanel();
    void showTemplateLines();
    void updateLabels();
    DataSet qTemplates_, qTemplateLines_;
    bool profit_ = false;
};

} // namespace services
