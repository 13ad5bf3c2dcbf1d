#pragma once
// GBK code page conversion, for the few places that measure widths in GBK
// bytes or work on GB2312 codes (pinyin initials).
#include <QByteArray>
#include <QString>

namespace core {

namespace Gbk {
// Unmappable characters become `replacement`, or are dropped when it is 0.
QByteArray encode(const QString &text, char replacement = '?');
int byteLength(const QString &text);
}

namespace Gbk {
// The text cut to at most `bytes` GBK bytes, never inside a two-byte character.
QString cut(const QString &text, int bytes);
}

} // namespace core
