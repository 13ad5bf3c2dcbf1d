/*
 * Makes and checks stored operator password values. Hash writes the current form with a fresh
 * 16-byte salt from the system generator and the configured iteration count. Matches picks the
 * form by its leading scheme tag. It then either re-derives the key from the stored salt and
 * count, or for older rows compares the MD5 hex. Both forms go through effective, so an empty
 * password counts as "0" everywhere.
 */
#include "OperatorPassword.h"
#include "Globals.h"
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace core {

namespace OperatorPassword {

namespace {

const QString Scheme = QStringLiteral("pbkdf2-sha256");
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;

QString effective(const QString &password)
{
    return password.isEmpty() ? QStringLiteral("0") : password;
}

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, effective(password).toUtf8(), salt, iterations, KeyBytes);
}

// Compares without stopping at the first difference, so the time taken says
// nothing about how much of a guess was right.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // Only a length difference can end the comparison early; inputs of equal length are always
    // read to the end.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QString Hash(const QString &password)
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    // A setting of zero or below still derives with one iteration.
    const int iterations = qMax(1, G.PasswordIterations);
    return Scheme + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$') + QString::fromLatin1(salt.toBase64())
           + QLatin1Char('$') + QString::fromLatin1(derive(password, salt, iterations).toBase64());
}

bool NeedsUpgrade(const QString &stored)
{
    return !stored.trimmed().startsWith(Scheme + QLatin1Char('$'));
}

QString LegacyHash(const QString &password)
{
    const QString text = G.PasswordSalt + effective(password);
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool Matches(const QString &stored, const QString &password)
{
    const QString s = stored.trimmed();
    // An empty stored value matches no password, not even an empty one.
    if (NeedsUpgrade(s))
        return !s.isEmpty() && sameBytes(s.toLatin1(), LegacyHash(password).toLatin1());
    const QStringList parts = s.split(QLatin1Char('$'));
    // The value must split into exactly four parts: scheme, count, salt and key.
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // a damaged row matches nothing rather than costing an hour
    if (!ok || iterations < 1 || iterations > 10'000'000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
    // A salt that decodes to nothing, or a key of any length other than 32 bytes, marks the row as
    // damaged.
    if (salt.isEmpty() || key.size() != KeyBytes)
        return false;
    return sameBytes(derive(password, salt, iterations), key);
}

int PauseMs(int wrongTries)
{
    // One wrong try gives 250 ms and five give 250<<4 = 4000 ms. Six or more stay at 250<<5 = 8000
    // ms.
    if (wrongTries <= 0)
        return 0;
    // 0.25 s, 0.5 s, 1 s, 2 s ... at most 8 s
    return 250 << qMin(wrongTries - 1, 5);
}

} // namespace OperatorPassword

} // namespace core
