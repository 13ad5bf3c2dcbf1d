// The shared operations of the main window that need no window.
#include "Gbk.h"
#include "Globals.h"
#include "Messages.h"
#include "Sql.h"
#include "TDM.h"
#include "TMain.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QHostInfo>
#include <QLineEdit>
#include <exception>

namespace core {

// This is the single definition of the globals every file reads as G.
Globals G;

void TMain::ShowInfo(const QString &text)
{
    Messages::current().info(text, G.RunMode == QStringLiteral("互联网"));
}

bool TMain::AskCancelled(const QString &text)
{
    // Returns true when the operator did not confirm.
    return !Messages::current().ask(text + QStringLiteral(" 选择 OK 确定、Cencel 取消！"));
}

namespace {
// What the operator is told when the database refused a statement, by the
// class of the server's SQLSTATE: the data, not the network, is to be checked.
QString refusalText(const DbError &error)
{
    // The specific codes are tested before their class. 22001 (too long) comes before any other
    // 22, and 23505, 23503 and 23502 come before any other 23, so for example 23505 gives the
    // duplicate-number text. Class 40 and 55P03 give the concurrency text without the not-saved
    // tail.
    const QString &s = error.sqlState;
    const QString notSaved = QStringLiteral(",数据没有保存,请检查录入的数据");
    QString why;
    if (s == QLatin1String("22001"))
        why = QStringLiteral("录入的内容超出数据库允许的长度") + notSaved;
    else if (s.startsWith(QLatin1String("22")))
        why = QStringLiteral("录入的数值超出数据库允许的范围或格式不正确") + notSaved;
    else if (s == QLatin1String("23505"))
        why = QStringLiteral("单号或编号与已有数据重复") + notSaved;
    else if (s == QLatin1String("23503"))
        why = QStringLiteral("所用的资料不存在或仍被其它数据使用") + notSaved;
    else if (s == QLatin1String("23502"))
        why = QStringLiteral("必须录入的数据没有录入") + notSaved;
    else if (s.startsWith(QLatin1String("23")))
        why = QStringLiteral("录入的数据不符合数据库的规定") + notSaved;
    else if (s.startsWith(QLatin1String("40")) || s == QLatin1String("55P03"))
        why = QStringLiteral("其它操作员正在处理相同的数据,请稍后重新提交");
    else
        why = QStringLiteral("数据库拒绝执行本次操作(代码 ") + s + QStringLiteral("),请检查操作是否适当");
    return QStringLiteral("提交数据到主机服务器不成功：") + why + QStringLiteral("~!");
}
} // namespace

// Outside a catch handler current_exception is null and this step is skipped. Any exception that
// is not a DbError falls through to the lost-connection check and the generic text.
void TMain::ShowSubmitFailed()
{
    // called while a database error is being handled: that error says what happened
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const DbError &e) {
            ShowSubmitFailed(e);
            return;
        } catch (...) {
        }
    }
    // a lost connection is said as such, and may be opened again
    if (DM && DM->AnswerLostConnection())
        return;
    ShowInfo(QStringLiteral("提交数据到主机服务器不成功，请检查：1、操作是否适当。  2、网络是否已经断开!"));
}

void TMain::ShowSubmitFailed(const DbError &error)
{
    // A DbError raised during a read is reported as a read failure even when it reaches the submit
    // path.
    if (error.duringRead) {
        ShowReadFailed(error);
        return;
    }
    // A refusal by the database's own checks is shown in the server's words. Other errors without
    // a lost connection get a refusalText by SQLSTATE. A lost connection goes to the data module,
    // and the generic text appears only when there is no module or it answers false.
    if (error.isDatabaseRefusal())
        ShowInfo(error.serverMessage);
    else if (!error.connectionLost())
        ShowInfo(refusalText(error));
    else if (!DM || !DM->AnswerLostConnection())
        ShowInfo(QStringLiteral("提交数据到主机服务器不成功，请检查：1、操作是否适当。  2、网络是否已经断开!"));
}

void TMain::ShowReadFailed(const DbError &error)
{
    // A lost connection is tried first, with a read-specific prefix. The timeout, server message
    // or no-answer text follows only when that answers false.
    if (DM && DM->AnswerLostConnection(QStringLiteral("读取数据不成功：")))
        return;
    QString why;
    if (error.timedOut())
        why = QStringLiteral("服务器繁忙,等待超时");
    else if (!error.serverMessage.isEmpty())
        why = error.serverMessage;
    else
        why = QStringLiteral("服务器没有回答");
    ShowInfo(QStringLiteral("从主机服务器读取数据不成功（") + why + QStringLiteral("），请检查网络或服务器后再试~!"));
}

void TMain::ShowLockedElsewhere()
{
    ShowInfo(QStringLiteral("其它操作员正在修改本单据,请稍候再试~!"));
}

void TMain::ShowDeleted()
{
    ShowInfo(QStringLiteral("删除数据成功,按 OK 键返回！"));
}

void TMain::ShowBusy(const QString &name)
{
    ShowInfo(QStringLiteral("（") + name + QStringLiteral("）业务正在进行中,不能执行本操作~!"));
}

bool TMain::NoDataToOperate(const DataSet &q)
{
    if (!q.isActive()) {
        ShowInfo(QStringLiteral("查询组件尚未打开~!"));
        return true;
    }
    if (q.isEmpty()) {
        ShowInfo(QStringLiteral("没有数据可以进行操作,请先录入数据或进行数据查询!"));
        return true;
    }
    return false;
}

bool TMain::DetailNotReady(const DataSet &q)
{
    if (!q.isActive()) {
        ShowInfo(QStringLiteral("查询组件尚未打开~!"));
        return true;
    }
    // An empty detail set is allowed while a row is being inserted, so the first detail line can
    // be entered. A row in Edit state blocks, because its change is not yet posted.
    if (q.isEmpty() && q.state() != DataSet::Insert) {
        ShowInfo(QStringLiteral("没有业务明细数据可以进行操作,请先输入明细数据!"));
        return true;
    }
    if (q.state() == DataSet::Edit) {
        ShowInfo(QStringLiteral("明细数据在更改后未真正提交,请在更改数据行按 下箭头键 键或用鼠标点击其它行数刷新修改数据!"));
        return true;
    }
    return false;
}

bool TMain::EditEmpty(QLineEdit *edit, const QString &message)
{
    if (!edit->text().isEmpty())
        return false;
    ShowInfo(message);
    edit->setFocus();
    return true;
}

bool TMain::LookupEmpty(QComboBox *box, const QString &message)
{
    if (!box->currentText().isEmpty())
        return false;
    ShowInfo(message);
    box->setFocus();
    return true;
}

bool TMain::SearchTextEmpty(QLineEdit *edit)
{
    return EditEmpty(edit, QStringLiteral("查找数据为空，查询取消，请先输入查找内容!"));
}

bool TMain::EditingBlocks(const QAbstractButton *saveButton)
{
    if (saveButton->text() != QStringLiteral("确定"))
        return false;
    ShowInfo(QStringLiteral("业务正在进行中,请先保存数据,本次操作取消~!"));
    return true;
}

// The result is inverted: false means the server time was read and stored. Only DbError is caught;
// any other exception propagates to the caller.
bool TMain::SyncServerTime()
{
    try {
        if (!DM)
            throw DbError(QStringLiteral("no data module"));
        QVariant v = Sql::scalar(DM->CON1(), QStringLiteral("select localtimestamp(0)"));
        QDateTime now = v.toDateTime();
        if (!now.isValid())
            throw DbError(QStringLiteral("no server time"));
        G.ServerNow = now;
        G.ServerDate = now.date();
        G.ServerTime = now.time();
        G.ServerDateText = G.ServerDate.toString(QStringLiteral("yyyy-MM-dd"));
        G.ServerTimeText = G.ServerTime.toString(QStringLiteral("HH:mm:ss"));
        return false;
    } catch (const DbError &) {
        // a connection that broke is put to the operator once, to be opened again
        if (DM && DM->AnswerLostConnection())
            return true;
        ShowInfo(QStringLiteral("连接服务器失败,请检查是否正常连接服务器~!"));
        return true;
    }
}

// The number is prefix + two-digit machine number + '-' + yyyyMMdd + serial, and the first number
// of a day ends in 1001. With a two-character prefix the head plus day is 13 characters, so
// mid(13,4) reads the serial: a last number ending 1007 gives one ending 1008. Comparing text with
// max works only while the numbers have equal length.
QString TMain::NewBillNo(const QString &prefix, const QString &table, const QString &column)
{
    const QString day = G.ServerDate.toString(QStringLiteral("yyyyMMdd"));
    const QString head = prefix + QString::number(G.MachineNo).rightJustified(2, QLatin1Char('0')) + QLatin1Char('-');
    // The day is part of the number, so the day's numbers are found by their head.
    QVariant v = Sql::scalar(DM->CON1(), QStringLiteral("select max(%1) as ss from %2 where %1 like ?")
                                             .arg(Sql::ident(column), Sql::ident(table)),
                             {Sql::likePrefix(head + day)});
    const QString last = v.toString().trimmed();
    if (v.isNull() || last.isEmpty())
        return head + day + QStringLiteral("1001");
    G.LastSerial = last.mid(13, 4).trimmed().toInt();
    return head + day + QString::number(G.LastSerial + 1);
}

QString TMain::NewSerialNo(const QString &table, const QString &column)
{
    // Shop 7 gives "07", 42 gives "42", and 100 or more gives "00", so the head for shop 7 is
    // "№：07".
    const int shop = G.OperatorShopId;
    const QString org = shop < 10 ? QStringLiteral("0") + QString::number(shop)
                      : shop < 100 ? QString::number(shop) : QStringLiteral("00");
    const QString head = QStringLiteral("№：") + org;
    // The previous number is the row with the highest autoid, not the largest value. For example
    // "№：0742" yields 42 and the next number is "№：0743". A missing number starts at 1.
    QVariant v = Sql::scalar(DM->CON1(), QStringLiteral("select %1 as ss from %2 where %1 like ? order by autoid desc limit 1")
                                             .arg(Sql::ident(column), Sql::ident(table)),
                             {Sql::likePrefix(head)});
    const QString last = v.toString().trimmed();
    if (!v.isValid() || v.isNull() || last.isEmpty())
        return head + QStringLiteral("1");
    G.LastSerial = last.mid(head.size(), 10).trimmed().toInt();
    return head + QString::number(G.LastSerial + 1);
}

int TMain::NextId(const QString &table, const QString &column)
{
    QVariant v = Sql::scalar(DM->CON1(), QStringLiteral("select max(%1) as ss from %2").arg(Sql::ident(column), Sql::ident(table)));
    // The value is max+1, or 1 for an empty table, kept in G.LastId as well.
    G.LastId = (!v.isValid() || v.isNull()) ? 1 : Sql::toInt(v) + 1;
    return G.LastId;
}

void TMain::GoPrior(DataSet &q)
{
    // recNo counts from zero, as GoNext's test against recordCount-1 shows.
    if (q.bof() || q.recNo() <= 0)
        ShowInfo(QStringLiteral("已经是最上一条记录~!"));
    else
        q.prior();
}

void TMain::GoNext(DataSet &q)
{
    if (q.eof() || q.recNo() >= q.recordCount() - 1)
        ShowInfo(QStringLiteral("已经是最后一条记录~!"));
    else
        q.next();
}

QString TMain::PinyinInitials(const QString &text)
{
    struct Zone { char letter; int from, to; };
    static const Zone zones[] = {
        {'A', 1601, 1636}, {'B', 1637, 1832}, {'C', 1833, 2077}, {'D', 2078, 2273}, {'E', 2274, 2301},
        {'F', 2302, 2432}, {'G', 2433, 2593}, {'H', 2594, 2786}, {'J', 2787, 3105}, {'K', 3106, 3211},
        {'L', 3212, 3471}, {'M', 3472, 3634}, {'N', 3635, 3722}, {'O', 3723, 3729}, {'P', 3730, 3857},
        {'Q', 3858, 4026}, {'R', 4027, 4085}, {'S', 4086, 4389}, {'T', 4390, 4557}, {'W', 4558, 4683},
        {'X', 4684, 4924}, {'Y', 4925, 5248}, {'Z', 5249, 5589},
    };
    const QByteArray b = Gbk::encode(text, 0);
    QString out;
    // Single bytes below 128 are copied unchanged. A double-byte pair whose second byte is 160 or
    // more becomes (c1-160)*100+(c2-160): for example 176 and 161 give 1601, which falls in the
    // first zone and adds 'A'. A code in no zone adds nothing but still uses both bytes. A lead
    // byte at the end has c2 0 and is dropped.
    for (int i = 0; i < b.size(); ++i) {
        const int c1 = static_cast<unsigned char>(b[i]);
        const int c2 = i + 1 < b.size() ? static_cast<unsigned char>(b[i + 1]) : 0;
        if (c1 < 128) {            // Latin letters, digits and signs stay as they are
            out += QChar(c1);
            continue;
        }
        if (c2 < 160) {            // a GBK character outside GB2312: no initial
            ++i;
            continue;
        }
        const int code = (c1 - 160) * 100 + (c2 - 160);
        for (const Zone &z : zones) {
            if (code >= z.from && code <= z.to) {
                out += QLatin1Char(z.letter);
                break;
            }
        }
        ++i;
    }
    return out;
}

QString TMain::MakeAutoBarcode(const QString &code)
{
    QString padded = code;
    // Codes of one to four characters are padded to five with leading zeros, so "42" becomes
    // "00042". Empty or longer codes are kept as they are.
    if (code.size() >= 1 && code.size() <= 4)
        padded = code.rightJustified(5, QLatin1Char('0'));
    return G.BarcodePrefix + padded;
}

void TMain::LogOperation(const QString &action, const QString &detail)
{
    // the action keeps at most 100 GBK bytes, never half a character; the detail is never cut
    QString cut;
    int bytes = 0;
    // The action is cut whole characters at a time by their GBK width. For example, 60 two-byte
    // characters (120 bytes) keep the first 50.
    for (const QChar c : action) {
        const int w = Gbk::byteLength(QString(c));
        if (bytes + w > 100)
            break;
        bytes += w;
        cut += c;
    }
    // Before the server time has been read, this falls back to the local date and midnight.
    const QDateTime at(G.ServerDate.isValid() ? G.ServerDate : QDate::currentDate(),
                       G.ServerTime.isValid() ? G.ServerTime : QTime(0, 0));
    DM->ExecSql(QStringLiteral("insert into 操作流程(操作员ID,操作流程,操作时间) values(?,?,?)"),
                {G.OperatorId, cut + QStringLiteral("（") + detail + QStringLiteral("）"), at});
}

QDate TMain::MonthStart(const QDate &d)
{
    return QDate(d.year(), d.month(), 1);
}

bool TMain::HostResolves(const QString &host)
{
    // A blank name answers false without a lookup. Otherwise the name must resolve without error
    // to at least one address; QHostInfo::fromName blocks until the lookup ends.
    if (host.trimmed().isEmpty())
        return false;
    const QHostInfo info = QHostInfo::fromName(host.trimmed());
    return info.error() == QHostInfo::NoError && !info.addresses().isEmpty();
}

} // namespace core
