/*
 * Imports a hand-held counting device's text file for one chosen warehouse and turns it into a
 * stocktaking sheet. ReadScanFile finds the encoding from a mark, from the pattern of zero bytes,
 * or by trying the whole file as UTF-8 and then GB18030. It then decodes the file in 1 MiB chunks
 * and passes each line to ScanCount::add, which sums the scans per code. Import writes those sums
 * under this workstation's 机器号, folds them into 条码采集 with the warehouse, and loads the view joined
 * to stock into codes, all inside one transaction. b2Click needs that loaded dataset: it writes a
 * 盘点主表 header and one 盘点明细 line per matched row, then closes codes.
 */
#include "Tpdcz.h"
#include "FormParts.h"
#include "FileChooser.h"
#include "Globals.h"
#include "Grid.h"
#include "Sql.h"
#include "TDM.h"
#include "Messages.h"
#include "Numbers.h"
#include "ServerTime.h"
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>
#include "WarehouseNamespace.h"

namespace warehouse {

namespace {
// Reads the literal as UTF-8 bytes, so the Chinese text written in the source comes out intact.
QString L(const char *s) { return QString::fromUtf8(s); }
} // namespace

// Characters are copied only while the field counter equals index, and reading stops once the
// counter passes it. For "A~B~C" with index 1, 'B' and the '~' after it are copied before the
// count moves to 2. An index past the last field yields an empty string.
QString GetDelimitedField(const QString &text, int index, QChar separator)
{
    int field = 0;
    QString out;
    for (const QChar c : text) {
        if (field == index)
            out += c;
        if (c == separator)
            ++field;
        if (field > index)
            break;
    }
    // The separator that closed the field was copied just before the counter moved on; chopping it
    // leaves only the field.
    if (out.endsWith(separator))
        out.chop(1);
    return out;
}

namespace {

enum class Encoding { Utf8, Utf16LE, Utf16BE, Gb18030, Unknown };

// The file's own mark, or UTF-16 told by its zero bytes (every other byte of
// a Latin bar code); Unknown when the whole file must decide.
Encoding markOf(const QByteArray &head, int *skip)
{
    *skip = 0;
    if (head.startsWith("\xEF\xBB\xBF")) {
        *skip = 3;
        return Encoding::Utf8;
    }
    if (head.startsWith("\xFF\xFE")) {
        *skip = 2;
        return Encoding::Utf16LE;
    }
    if (head.startsWith("\xFE\xFF")) {
        *skip = 2;
        return Encoding::Utf16BE;
    }
    // Only the peeked head is counted, and an odd last byte is ignored. Little-endian needs zeros
    // at odd offsets in at least a quarter of the pairs, with even-offset zeros at most an eighth
    // of those. For 100 pairs with 30 odd and 2 even zeros: 30×4 ≥ 100 and 2×8 ≤ 30, so the result
    // is Utf16LE.
    int evenZeros = 0, oddZeros = 0;
    const int pairs = int(head.size() / 2);
    for (int i = 0; i < 2 * pairs; ++i)
        if (head[i] == '\0')
            ++(i % 2 ? oddZeros : evenZeros);
    if (pairs > 0 && oddZeros * 4 >= pairs && evenZeros * 8 <= oddZeros)
        return Encoding::Utf16LE;
    if (pairs > 0 && evenZeros * 4 >= pairs && oddZeros * 8 <= evenZeros)
        return Encoding::Utf16BE;
    return Encoding::Unknown;
}

// Unknown gets a default-constructed decoder, which is not valid, so callers must check isValid
// before decoding.
QStringDecoder decoderFor(Encoding e)
{
    switch (e) {
    case Encoding::Utf8: return QStringDecoder(QStringDecoder::Utf8);
    case Encoding::Utf16LE: return QStringDecoder(QStringDecoder::Utf16LE);
    case Encoding::Utf16BE: return QStringDecoder(QStringDecoder::Utf16BE);
    case Encoding::Gb18030: return QStringDecoder("GB18030");
    case Encoding::Unknown: break;
    }
    return QStringDecoder();
}

// Files are read and decoded 1 MiB at a time; progress is reported once per chunk.
const qint64 Chunk = 1 << 20;
// No device writes lines this long: a file that does is no scanner file.
const int MaxLineChars = 65536;

// Whether the whole device decodes without a fault from skip on.
bool decodesWhole(QIODevice &in, qint64 skip, Encoding e)
{
    // A trial pass only: it leaves the device wherever it stopped, so the caller seeks again
    // before the real read.
    QStringDecoder d = decoderFor(e);
    if (!d.isValid() || !in.seek(skip))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(Chunk);
        if (chunk.isEmpty())
            break;
        const QString text = d.decode(chunk);   // decoding happens only when the result is taken
        if (d.hasError())
            return false;
    }
    return true;
}

} // namespace

bool ReadScanFile(QIODevice &in, const std::function<bool(qint64, const QString &)> &line, QString *error,
                  const std::function<bool(qint64, qint64)> &progress)
{
    // A caller may pass no error string; the local sink lets the rest of the function write *error
    // unconditionally.
    QString dummy;
    if (!error)
        error = &dummy;
    error->clear();
    const QString undecodable = L("盘点文件的编码无法识别,请存为 UTF-8、UTF-16 或 GB18030 文本~!");
    // A device that cannot seek, such as a sequential one, is refused with the same encoding
    // message.
    if (!in.seek(0)) {
        *error = undecodable;
        return false;
    }
    int skip = 0;
    // peek leaves the read position unchanged, so the later seek to skip starts at the right byte.
    Encoding e = markOf(in.peek(4096), &skip);
    // Plain ASCII passes as UTF-8, so GB18030 is used only when UTF-8 fails. An unmarked GB18030
    // file is therefore read up to three times.
    if (e == Encoding::Unknown)
        e = decodesWhole(in, 0, Encoding::Utf8) ? Encoding::Utf8 : decodesWhole(in, 0, Encoding::Gb18030) ? Encoding::Gb18030 : Encoding::Unknown;
    QStringDecoder d = decoderFor(e);
    if (e == Encoding::Unknown || !d.isValid() || !in.seek(skip)) {
        *error = undecodable;
        return false;
    }
    const qint64 total = in.size();
    QString pending;
    // This flag outlives the chunk, so a CR at the end of one chunk and an LF at the start of the
    // next still count as one break.
    bool afterCr = false;
    qint64 number = 0;
    // Joins the part of the line carried over from earlier chunks with its tail, numbers the line,
    // and empties the carry.
    auto take = [&](QStringView tail) {
        pending += tail;
        const bool go = line(++number, pending);
        pending.clear();
        return go;
    };
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(Chunk);
        if (chunk.isEmpty())
            break;
        const QString text = d.decode(chunk);
        if (d.hasError()) {
            *error = undecodable;
            return false;
        }
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // The CR already ended this line. For "a\r\nb", the CR passes "a", the LF is skipped,
            // and "b" comes from the final take, giving 2 lines. "a\r\r" gives "a" and an empty
            // line.
            if (c == u'\n' && afterCr) {
                afterCr = false;
                start = i + 1;
                continue;
            }
            afterCr = c == u'\r';
            if (c == u'\n' || c == u'\r') {
                if (!take(QStringView(text).mid(start, i - start)))
                    return false;
                start = i + 1;
            }
        }
        // The unended part of a line carries into the next chunk. Its length is checked only at
        // chunk ends, and number+1 is the line still being built.
        pending += QStringView(text).mid(start);
        if (pending.size() > MaxLineChars) {
            *error = L("盘点文件第%1行超过%2个字符,不是盘点机生成的文件~!").arg(number + 1).arg(MaxLineChars);
            return false;
        }
        // Cancelling returns false with error left empty; this is how callers tell a cancel apart
        // from a refusal.
        if (progress && !progress(in.pos(), total))
            return false;
    }
    // A last line without a break is still taken; a file that ends with a break leaves pending
    // empty and adds no line.
    if (!pending.isEmpty() && !take(QStringView()))
        return false;
    return true;
}

QStringList ScanFileLines(const QByteArray &bytes, QString *error)
{
    // QBuffer needs a pointer to a modifiable array, so the const input is copied; the buffer can
    // seek, as ReadScanFile requires.
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QStringList lines;
    if (!ReadScanFile(buffer, [&](qint64, const QString &l) { lines << l; return true; }, error))
        return {};
    return lines;
}

bool ScanCount::add(qint64 number, const QString &line)
{
    // Every line is counted, including empty ones, so the skipped-lines message can give both
    // totals.
    ++lines;
    const QString code = GetDelimitedField(line, 0, QLatin1Char('~'));
    if (code.isEmpty()) {   // an empty line or one beginning with "~": no product to count
        ++emptyCodes;
        return true;
    }
    if (code.size() > CodeWidth) {
        fault = L("盘点文件第%1行的条码超出长度(最多%2个字)~!").arg(number).arg(CodeWidth);
        return false;
    }
    // Repeated scans add up: three lines with the same code give a count of 3.
    ++codes[code];
    return true;
}

Tpdcz::Tpdcz(QWidget *parent) : QWidget(parent)
{
    setObjectName(L("Tpdcz"));
    setWindowTitle(L("盘点采集录入"));
    auto *main = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(L("盘点仓库"), this));
    f1 = new QComboBox(this);
    f1->setObjectName(L("f1"));
    f1->setMinimumWidth(160);
    b4 = new QPushButton(L("请取盘点机生成文件(TXT)"), this);
    b4->setObjectName(L("b4"));
    b2 = new QPushButton(L("自动生成最新盘点数据"), this);
    b2->setObjectName(L("b2"));
    auto *exit = new QPushButton(L("退出"), this);
    bar->addWidget(f1);
    bar->addWidget(b4);
    bar->addWidget(b2);
    bar->addStretch();
    bar->addWidget(exit);
    main->addLayout(bar);
    gv1 = new Grid(this);
    gv1->setObjectName(L("gv1"));
    gv1->setColumns({GridColumn::text(L("仓库名称"), L("仓库"), 90), GridColumn::number(L("商品编号"), GridColumn::Int, L("商品编号"), 70),
                     GridColumn::text(L("条形码"), L("条形码"), 130), GridColumn::text(L("类别"), L("类别"), 90),
                     GridColumn::text(L("品名"), L("品名（品名为空代表商品库中不存在该条码）"), 280),
                     GridColumn::number(L("数量"), GridColumn::Qty, L("数量"), 70), GridColumn::text(L("单位"), L("单位"), 50),
                     GridColumn::number(L("现有库存"), GridColumn::Qty, L("现有库存"), 80)});
    gv1->setDataSet(&codes);
    main->addWidget(gv1, 1);
    connect(b4, &QPushButton::clicked, this, &Tpdcz::b4Click);
    connect(b2, &QPushButton::clicked, this, [this] { b2Click(); });
    FormParts::closeOnClick(exit, this);
    try {
        DataSet names;
        // Each item carries the warehouse's 编号 as its data, which is what WarehouseId returns.
        DM->OpenSql(names, QStringLiteral("select 仓库, 编号 from 企业仓库 %1 order by shopid, 编号").arg(G.ShopWhereFilter));
        for (int r = 0; r < names.recordCount(); ++r)
            f1->addItem(names.valueAt(r, 0).toString().trimmed(), names.valueAt(r, 1));
        // No warehouse is preselected, so WarehouseId stays 0 until the user chooses one.
        f1->setCurrentIndex(-1);
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
    }
}

Tpdcz::~Tpdcz()
{
    // The member codes is destroyed before the base QWidget deletes gv1, so the grid is detached
    // first to keep it from holding a destroyed dataset.
    gv1->setDataSet(nullptr);
}

int Tpdcz::WarehouseId() const
{
    // An index of -1 or blank text both mean no choice.
    return f1->currentIndex() < 0 || f1->currentText().trimmed().isEmpty() ? 0 : f1->currentData().toInt();
}

void Tpdcz::b4Click()
{
    // The warehouse is checked before the file dialog, so no file is read for nothing.
    if (WarehouseId() == 0) {
        Messages::ShowInfo(L("请先选择盘点仓库！"));
        f1->setFocus();
        return;
    }
    const QString path = FileChooser::current().openFileName(QString(), L("盘点文件(*.txt)"));
    if (!path.isEmpty())
        ImportFile(path);
}

namespace {
const char *const Cancelled = "盘点采集已取消,没有导入任何数据~!";
// Thrown from inside the transaction's scope so that t.commit() is never reached.
struct CancelledImport {};
} // namespace

bool Tpdcz::ImportFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Messages::ShowInfo(L("无法打开盘点文件：") + file.errorString());
        return false;
    }
    // One dialog serves both phases on a 0–1000 scale: first reading, then writing.
    QProgressDialog progress(L("正在读取盘点文件..."), L("取消"), 0, 1000, this);
    progress.setObjectName(L("progress"));
    progress.setWindowTitle(L("盘点采集录入"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    ScanCount scans;
    QString error;
    const bool read = ReadScanFile(
        file, [&](qint64 number, const QString &line) { return scans.add(number, line); }, &error,
        [&](qint64 done, qint64 total) {
            // Computed in qint64 to avoid overflow; 512 KiB done of 2 MiB gives 250.
            progress.setValue(total > 0 ? int(done * 1000 / total) : 0);
            return !progress.wasCanceled();
        });
    if (!read) {
        progress.reset();
        // A line fault takes precedence, then a decoding or length error; with both empty, the
        // read was cancelled.
        Messages::ShowInfo(!scans.fault.isEmpty() ? scans.fault : !error.isEmpty() ? error : L(Cancelled));
        return false;
    }
    progress.setLabelText(L("正在导入盘点数据..."));
    return Import(scans, [&](qint64 done, qint64 total) {
        progress.setValue(total > 0 ? int(done * 1000 / total) : 1000);
        return !progress.wasCanceled();
    });
}

bool Tpdcz::Import(const QStringList &lines)
{
    ScanCount scans;
    // Lines are numbered from 1, matching ReadScanFile, so fault messages name the same line.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!scans.add(i + 1, lines[i])) {
            Messages::ShowInfo(scans.fault);
            return false;
        }
    return Import(scans);
}

bool Tpdcz::Import(const ScanCount &scans, const std::function<bool(qint64, qint64)> &progress)
{
    const int warehouse = WarehouseId();
    if (warehouse == 0) {
        Messages::ShowInfo(L("请先选择盘点仓库！"));
        f1->setFocus();
        return false;
    }
    // Built up front: it is added to the empty-file refusal, or shown after a successful import.
    const QString skipped = scans.emptyCodes > 0 ? L("盘点文件共%1行,其中%2行没有条码,已跳过~!").arg(scans.lines).arg(scans.emptyCodes) : QString();
    if (scans.codes.isEmpty()) {
        Messages::ShowInfo(L("盘点文件内没有条码,没有导入任何数据~!") + (skipped.isEmpty() ? QString() : L("\n") + skipped));
        return false;
    }
    // A true result from ServerTime::Sync ends the import before anything is written.
    if (ServerTime::Sync())
        return false;
    try {
        Transaction t(DM->CON1());
        // the warehouse by its key, of the operator's organisation, held until the commit
        if (!Sql::exec(DM->CON1(), QStringLiteral("select 1 from 企业仓库 where 编号=? %1 for share").arg(G.ShopAndFilter), {warehouse}).next())
            throw Refusal{L("盘点仓库（") + f1->currentText().trimmed() + L("）已不存在,请重新选择~!")};
        // Only this workstation's earlier scans are cleared, so the grid shows this file alone and
        // other workstations' rows stay untouched.
        DM->ExecSql(QStringLiteral("delete from lsczmx where 机器号=?"), {G.MachineNo});
        DM->ExecSql(QStringLiteral("delete from 条码采集 where 机器号=?"), {G.MachineNo});
        // each code once with its number of scans, by the thousand
        const qint64 total = scans.codes.size();
        qint64 done = 0;
        QStringList rows;
        QVariantList params;
        for (auto c = scans.codes.cbegin(); c != scans.codes.cend(); ++c) {
            rows << QStringLiteral("(?,?,?)");
            params << c.key() << c.value() << G.MachineNo;
            ++done;
            // Rows are sent in batches of 1000 (3000 parameters each). 2500 codes give batches of
            // 1000, 1000 and 500; done == total flushes the last partial batch, and progress is
            // asked after each batch.
            if (rows.size() == 1000 || done == total) {
                DM->ExecSql(QStringLiteral("insert into lsczmx(条形码,数量,机器号) values ") + rows.join(QLatin1Char(',')), params);
                rows.clear();
                params.clear();
                if (progress && !progress(done, total))
                    throw CancelledImport{};
            }
        }
        // The warehouse is attached here, and a single one per 机器号, which b2Click relies on.
        DM->ExecSql(QStringLiteral("insert into 条码采集(条形码,数量,仓库,机器号) select 条形码, sum(数量), ?, 机器号 from lsczmx "
                                   "where 机器号=? group by 条形码, 机器号"),
                    {warehouse, G.MachineNo});
        // The left joins keep codes with no product or no stock row; b2Click treats a null 商品编号 as
        // unmatched.
        DM->OpenSql(codes, QStringLiteral("select m.*, w.仓库 as 仓库名称, n.数量 as 现有库存 from 条码采集VIEW m "
                                          "left join 仓库库存 n on n.商品编号=m.商品编号 and n.仓库=m.仓库 "
                                          "left join 企业仓库 w on w.编号=m.仓库 where m.机器号=? order by m.条形码"),
                    {G.MachineNo});
        t.commit();
    } catch (const CancelledImport &) {
        // The dataset is closed on every failure, so the grid never shows a half-done import and
        // b2Click refuses.
        codes.close();
        Messages::ShowInfo(L(Cancelled));
        return false;
    } catch (const Refusal &r) {
        codes.close();
        Messages::ShowInfo(r.message);
        return false;
    } catch (const DbError &) {
        codes.close();
        Messages::ShowSubmitFailed();
        return false;
    }
    if (!skipped.isEmpty())
        Messages::ShowInfo(skipped);
    return true;
}

QString Tpdcz::b2Click()
{
    if (!codes.isActive() || codes.isEmpty()) {
        Messages::ShowInfo(L("请先采集数据，导入数据后才能生成盘点单据~！"));
        return QString();
    }
    int matched = 0;
    for (int r = 0; r < codes.recordCount(); ++r)
        if (!codes.valueAt(r, L("商品编号")).isNull())
            ++matched;
    if (matched == 0) {
        Messages::ShowInfo(L("采集的条码在商品库中都不存在,没有生成盘点单~!"));
        return QString();
    }
    // Import stores a single warehouse per workstation, so the first row's 仓库 stands for all rows.
    const int warehouse = Sql::toInt(codes.valueAt(0, L("仓库")));
    QString no;
    int written = 0;
    try {
        // For example, 120 rows with 115 matched give 5 invalid items in the question.
        const int invalid = codes.recordCount() - matched;
        // The name is only for the question; the transaction below checks the warehouse again with
        // the organisation filter and a share lock.
        const QString name = Sql::scalar(DM->CON1(), QStringLiteral("select trim(仓库) from 企业仓库 where 编号=?"), {warehouse}).toString();
        if (Messages::AskCancelled(L("是否自动生成盘点单？盘点仓库：") + name + L(" 无效商品：") + QString::number(invalid) + L(" 项")))
            return QString();
        if (ServerTime::Sync())
            return QString();
        Transaction t(DM->CON1());
        // the header first: a warehouse gone meanwhile (or of another organisation) stops the whole sheet
        QSqlQuery w = Sql::exec(DM->CON1(), QStringLiteral("select shopid from 企业仓库 where 编号=? %1 for share").arg(G.ShopAndFilter), {warehouse});
        if (!w.next())
            throw Refusal{L("盘点仓库已不存在,没有生成盘点单,请重新选择仓库并导入~!")};
        // Both numbers are drawn inside the transaction, so a later failure rolls them back with
        // the sheet.
        no = Numbers::NewBillNo(QStringLiteral("PD"), QStringLiteral("盘点主表"), QStringLiteral("单号"));
        const QString serial = Numbers::NewSerialNo(QStringLiteral("盘点主表"), QStringLiteral("流水号"));
        DM->ExecSql(QStringLiteral("insert into 盘点主表(单号,录入日期,盘点日期,盘点仓库,盈亏金额,操作员,shopid,流水号) values (?,?,?,?,0,?,?,?)"),
                    {no, G.ServerDate, G.ServerDate, warehouse, G.OperatorId, w.value(0), serial});
        // the stored lines straight from the grid's rows that have a product
        for (int r = 0; r < codes.recordCount(); ++r) {
            const QVariant product = codes.valueAt(r, L("商品编号"));
            if (product.isNull())
                continue;
            // 现存数量 is the stock read during the import, not at generation; stock moved in between
            // is not reflected. The count also fills 件数, with 件数量 1.
            const Money counted = Money::fromVariant(codes.valueAt(r, L("数量")));
            DM->ExecSql(QStringLiteral("insert into 盘点明细(单号,商品编号,数量,现存数量,价格,件数,件数量,件单位) values(?,?,?,?,?,?,1,?)"),
                        {no, product, counted.toVariant(), Money::fromVariant(codes.valueAt(r, L("现有库存"))).toVariant(),
                         Money::fromVariant(codes.valueAt(r, L("平均价"))).toVariant(), counted.toVariant(), L("件")});
            ++written;
        }
        t.commit();
    } catch (const Refusal &r) {
        Messages::ShowInfo(r.message);
        return QString();
    } catch (const DbError &) {
        Messages::ShowSubmitFailed();
        return QString();
    }
    // Closed only after success, so a second click finds no data and cannot make a duplicate sheet
    // from the same scans.
    codes.close();
    Messages::ShowInfo(L("成功生成盘点单（") + no + L("）,共%1项商品").arg(written));
    return no;
}

} // namespace warehouse
