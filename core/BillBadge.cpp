/*
 * Shows one of four badge states as coloured, bordered bold text with a tooltip, all taken from a
 * fixed table indexed by the state number, and emits clicked() when a left-button press is
 * released inside the badge.
 */
#include "BillBadge.h"
#include <QMouseEvent>

namespace core {

namespace {
struct Look {
    const char *text;
    const char *hint;
    const char *colour;
};
// Indexed by the Image value, so the rows must stay in enum order: 0 unsettled, 1 settled, 2
// unaudited, 3 audited.
const Look looks[] = {
    {"未结算", "本单业务未结算,单击可以执行结算操作~!", "#c0392b"},
    {"已结算", "业务单据已结算,如要修改或删除请先删除结算单据~!", "#1e8449"},
    {"未审核", "业务单据未审核,单击可以审核本单业务~!", "#c0392b"},
    {"已审核", "业务单据已审核,如要修改或删除请执行反审核操作~!", "#1e8449"},
};
} // namespace

BillBadge::BillBadge(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setMinimumSize(64, 28);
    setCursor(Qt::PointingHandCursor);
    setImage(Unaudited);
}

void BillBadge::setImage(int image)
{
    // Values outside 0..3 and the current image are ignored; image_ starts at -1, so the
    // constructor's first setImage always applies.
    if (image < 0 || image > 3 || image == image_)
        return;
    image_ = image;
    const Look &l = looks[image];
    setText(QString::fromUtf8(l.text));
    setToolTip(QString::fromUtf8(l.hint));
    setStyleSheet(QStringLiteral("QLabel { color: %1; border: 2px solid %1; border-radius: 6px; font-weight: bold; padding: 2px 6px; }")
                      .arg(QString::fromLatin1(l.colour)));
}

void BillBadge::mouseReleaseEvent(QMouseEvent *e)
{
    // A release dragged outside the badge does not count as a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(e);
}

} // namespace core
