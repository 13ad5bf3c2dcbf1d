#pragma once
// The partners and contacts of 联系资料: customers, suppliers and the company
// contact book are one archive seen through three families.

#include "Archive.h"
#include "ArchivesNamespace.h"

namespace archives {

struct ContactFamily {
    QString className;        // Tkf, Tgys, Tlxr
    QString caption;
    QStringList categories;   // the categories listed; empty: all
    bool otherCategoriesBox = true;   // 包括其它类别
    QString allMode;          // search mode that lists all
    QString newCategory;      // 类别 of a new record
    bool categoriesFromData = false;  // the category drop-down is filled from the categories in use
    bool categoryCheckFirst = false;  // an empty category is the first refusal
    QString emptyNameMessage;
    QString saveQuestion, logNoun, deleteQuestion, deleteLog, deletedMessage, exportTitle;
    bool detailShownAtOpen = true;
    QString detailBoxCaption;         // 关闭详细栏 / 打开详细栏
    bool changeShowsDetail = false;
    bool balances = true;             // 欠款 / 预付款 boxes
    bool memberButton = false;        // 会员资料 (no function)
    bool enterChain = false;          // Enter moves through the main boxes

    static const ContactFamily &customers();
    static const ContactFamily &suppliers();
    static const ContactFamily &contacts();
    // Every category of the program, in the order the drop-downs offer them.
    static QStringList allCategories();
};

class ContactArchive : public Archive {
    Q_OBJECT
public:
    enum SearchMode { ByName = 0, ByMemberOrPhone = 1, ByArea = 2, All = 3 };

    explicit ContactArchive(const ContactFamily &family, QObject *parent = nullptr);
    const ContactFamily &family() const { return family_; }

    // The fifty newest records of the family in the operator's scope.
    void Open();
    // A search of the tool bar; false when refused (message shown) or nothing to do.
    bool Search(int mode, const QString &text, bool includeOtherCategories);
    // The areas in use, for the 地区 drop-down.
    QStringList Areas() const;
    QStringList CategoriesInUse() const;

protected:
    void SetNewDefaults() override;
    bool RefuseDelete() override;
    void FieldChanged(const QString &field) override;

private:
    static ArchiveKind kindOf(const ContactFamily &f);
    // " and (类别=? or ...)" with its values, or nothing for every category.
    QString categoryPart(QVariantList &params) const;

    ContactFamily family_;
};

} // namespace archives
