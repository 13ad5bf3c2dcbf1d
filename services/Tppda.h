#pragma once
// The brand-sale register (品牌商品客户档案): one row per branded item sold to
// a customer, read and written through 品牌档案VIEW, for warranty and
// registration cards. Each save replaces the 品牌销售 follow-up row of the
// item's sales document number.

#include "ServiceForm.h"
#include "ServicesNamespace.h"

class QComboBox;
class QLineEdit;
class QPushButton;


namespace services {

class BrandSaleRoad : public ServiceRoad {
    Q_OBJECT
public:
    explicit BrandSaleRoad(QObject *parent = nullptr);
    static ServiceKind Kind();

    // The names the boxes show and the save checks and writes: the partner's
    // (联系资料) and the product's (商品资料); empty when there is none.
    QString PartnerName() const { return partner_; }
    QString ProductName() const { return product_; }

protected:
    void SetNewDefaults() override;
    void FieldChanged(const QString &field) override;
    void WriteExtra() override;
    void WrittenExtra(const DataSet::Row &written) override;
    void AfterSave() override;
    QString RecordName(Naming use) const override;

private:
    void namesFromRow();
    QString partner_, product_;
};

class Tppda : public ServiceForm {
    Q_OBJECT
public:
    explicit Tppda(QWidget *parent = nullptr);

    BrandSaleRoad &sale() { return *static_cast<BrandSaleRoad *>(&road()); }

    QLineEdit *e_no = nullptr;        // 单号 (typed)
    QLineEdit *e_partner = nullptr;   // the partner's name
    QPushButton *b_partner = nullptr; // its "..." (pick code 27)
    QLineEdit *e_goods = nullptr;     // 商品编号
    QLineEdit *e_goodsName = nullptr; // the product's name
    QPushButton *b_goods = nullptr;   // its "..." (pick code 36)
    QLineEdit *e_price = nullptr;     // 销售价格
    QComboBox *cb_sales = nullptr;    // 销售人员
    QComboBox *cb_warranty = nullptr; // 保修期限

    bool PickProduct(int code, const ProductPick &p) override;

protected:
    void BuildDetail(QGridLayout *panel) override;
    QVector<GridColumn> ListColumns() override;
    void RecordShown() override;
    PrintRequest MakePrintRequest(const QString &templateName) override;
};

} // namespace services
