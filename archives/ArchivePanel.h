#pragma once
// The widgets of one archive: the boxes bound to the record's fields, the
// 新增/修改 pair that turns into 确定/取消 with the buttons it disables, and the
// list or tree locked while a record is edited. Forms build their layout and
// hand their widgets over; the archive does the work.

#include "Archive.h"
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include "ArchivesNamespace.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;
namespace core { class Grid; }


namespace archives {

class ArchivePanel : public QObject {
    Q_OBJECT
public:
    enum Kind { Text, Int, Number, Money, Date, Combo, Lookup, Check };

    ArchivePanel(Archive *archive, QWidget *owner);
    Archive *archive() const { return archive_; }

    void setButtons(QAbstractButton *first, QAbstractButton *second, const QList<QAbstractButton *> &further);
    void lockWhileEditing(QWidget *w) { locked_ << w; }

    // Boxes. Read-only ones show the record whatever the state.
    void bind(QWidget *w, const QString &field, Kind kind, bool readOnly = false);
    QWidget *widgetOf(const QString &field) const;
    // A bound box that stays read-only until unlocked (系统停用 after 新增).
    void setLocked(QWidget *w, bool locked);

    // Enter (and choosing in a drop-down) moves the focus along these widgets;
    // several chains may be added.
    void addEnterChain(const QList<QWidget *> &chain);

    // The boxes show the record again.
    void load();

    // 新增/确定 and 修改/取消.
    bool firstClick();
    bool secondClick();

    // 导出 with right 235: the grid to a spreadsheet under the archive's title.
    static bool Export(Grid *grid, const QString &title);
    // Organisations for a 所属机构 drop-down (only the operator's own when he may not see all).
    static void FillOrganisations(QComboBox *box, bool ownOnly);
    static QString OrganisationName(int shopid);
    // The width of a text column of a table (0 when it has none).
    static int ColumnWidth(const QString &table, const QString &field);
    // Plain decimal text without trailing zeros ("12.5", "0").
    static QString plainNumber(const QVariant &v);

signals:
    // The user changed a box (after the record took the value).
    void edited(const QString &field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Binding {
        QPointer<QWidget> w;
        QString field;
        Kind kind;
        bool readOnly;
    };
    void stateChanged(int state);
    void applyEditable();
    void show(const Binding &b);
    QVariant read(const Binding &b) const;
    void write(const Binding &b);
    const Binding *bindingOf(const QObject *w) const;
    void focusNext(QWidget *from);

    Archive *archive_;
    QWidget *owner_;
    QList<Binding> bindings_;
    QList<QPointer<QWidget>> locked_;
    QList<QPointer<QWidget>> lockedBoxes_;
    QList<QList<QPointer<QWidget>>> chains_;
    QPointer<QAbstractButton> first_, second_;
    QList<QPointer<QAbstractButton>> further_;
    bool loading_ = false;
    QString writing_;
};

} // namespace archives
