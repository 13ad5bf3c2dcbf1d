#pragma once
// 业务报价: the general quotation, the assembly quotation reduced: no status,
// warehouse, serial, templates, profit view or conversion; the customer is a
// text, picked from the contacts or typed.

#include "Quotation.h"
#include "ServicesNamespace.h"

namespace services {

class Tywbj : public QuoteForm {
    Q_OBJECT
public:
    explicit Tywbj(QWidget *parent = nullptr);

protected:
    void BuildHeader(QGridLayout *panel) override;
    PrintRequest MakePrintRequest(const QString &templateName) override;
    void LineButtonClick(int row, const QString &field) override;
};

} // namespace services
