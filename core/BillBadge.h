#pragma once
// The audit and settlement badge of a document form: one of four images
// (0 not settled, 1 settled, 2 not audited, 3 audited) with its hint; a
// click asks the form to audit or settle.

#include <QLabel>

namespace core {

class BillBadge : public QLabel {
    Q_OBJECT
public:
    enum Image { Unsettled = 0, Settled = 1, Unaudited = 2, Audited = 3 };

    explicit BillBadge(QWidget *parent = nullptr);
    int image() const { return image_; }
    void setImage(int image);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    int image_ = -1;
};

} // namespace core
