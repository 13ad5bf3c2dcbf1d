#include "Gbk.h"
#include <QList>
#include <iconv.h>
#include <algorithm>
#include <cerrno>

namespace core {

namespace Gbk {

QByteArray encode(const QString &text, char replacement)
{
    QByteArray out;
    iconv_t cd = iconv_open("GBK", "UTF-32LE");
    if (cd == (iconv_t)-1)
        return text.toLatin1();
    // one character at a time, so that an unmappable one can be replaced
    for (char32_t ch : text.toUcs4()) {
        char in[4];
        for (int i = 0; i < 4; ++i) in[i] = char((ch >> (8 * i)) & 0xff);
        char buf[8];
        char *inp = in, *outp = buf;
        size_t inLeft = 4, outLeft = sizeof buf;
        if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == (size_t)-1) {
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (replacement)
                out += replacement;
        } else {
            out.append(buf, int(sizeof buf - outLeft));
        }
    }
    iconv_close(cd);
    return out;
}

int byteLength(const QString &text)
{
    return int(encode(text).size());
}

} // namespace Gbk

namespace Gbk {

QString cut(const QString &text, int bytes)
{
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return text.left(std::max(0, bytes));
    if (byteLength(text) <= bytes)
        return text;
    // whole characters while they fit; a character that does not map counts as one byte ('?')
    QString out;
    int used = 0;
    const QList<uint> points = text.toUcs4();
    for (uint ch : points) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&ch), 1);
        const int w = byteLength(one);
        if (used + w > bytes)
            break;
        used += w;
        out += one;
    }
    return out;
}

} // namespace Gbk

} // namespace core
