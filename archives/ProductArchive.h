#pragma once
// The product archive (商品资料): codes, units and pack sizes, prices, flags and
// the link to the whole-piece product a product is split from.

#include "Archive.h"
#include "ArchivesNamespace.h"

namespace archives {

class ProductArchive : public Archive {
    Q_OBJECT
public:
    enum SearchMode { ByNameOrMnemonic = 0, ByBarcodeOrPart = 1, All = 2 };

    explicit ProductArchive(QObject *parent = nullptr);

    // The fifty newest products of the organisation (or of all when products are shared).
    void Open();
    // A search of the tool bar with an optional category; false when there is nothing to search.
    bool Search(int mode, const QString &text, const QString &category);
    void ShowCategory(const QString &category);
    // The values in use, for the drop-downs.
    QStringList Categories() const;
    QStringList Units() const;
    QStringList SplitUnits() const;

    // The link group: the whole-piece product this one is split from.
    int linkId() const;
    QString linkName() const { return linkName_; }
    // What the link-name box shows (the name, or why there is none).
    QString linkText() const;
    Money linkRatio() const { return linkRatio_; }
    QString linkUnit() const { return linkUnit_; }
    void setLinkRatio(Money ratio) { linkRatio_ = ratio; }
    void setLinkUnit(const QString &unit) { linkUnit_ = unit; }
    // The link boxes from the linked product (in browse, or when `always`).
    void RefreshLink(bool always = false);
    // A product picked for the link while editing.
    void LinkProduct(int id, const QString &name);
    // 取消关联: false (message shown) in browse.
    bool ClearLink();

    // 助记码 follows 品名 while editing when ticked (自动).
    bool autoMnemonic = true;
    void MakeMnemonic();
    // 获取条码: the organisation's prefix and the number.
    void GetBarcode();

    // A row changed in the batch grid goes through the editor's checks and save
    // (without the question); refused, it gets its values back. `before` is the
    // row as it was listed.
    bool SaveBatchRow(int id, const DataSet::Row &before);
    bool batchSaving() const { return batchSaving_; }
    // 批量更改助记码 (right 11): every product named like a listed one gets the
    // mnemonic of its name.
    bool BatchMnemonics();
    // The stock the database holds for the record now (0 for a new one).
    Money StoredStock() const;

signals:
    void linkChanged();

protected:
    void SetNewDefaults() override;
    void RememberAtChange() override;
    void WriteExtra() override;
    void FieldChanged(const QString &field) override;

private:
    static ArchiveKind productKind();
    void loadLink(int id);

    QString linkName_;
    bool linkFound_ = false;
    Money linkRatio_;
    QString linkUnit_ = QStringLiteral("-");
    QString rememberedBarcode_, rememberedPart_;
    bool batchSaving_ = false;
};

} // namespace archives
