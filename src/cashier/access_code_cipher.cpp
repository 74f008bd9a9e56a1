/*
 * Reads and checks the cipher's settings, and turns text into pairs of hex digits and back. Each
 * character is shifted by the previous cipher value and combined with the next key letter, so both
 * directions must walk the text from its start.
 */
#include "cashier/access_code_cipher.h"

#include <QSettings>
#include <algorithm>

namespace cashier {

std::optional<CipherSettings> cipherSettings()
{
    QSettings store(QStringLiteral("QUELLIX"), QStringLiteral("QUELLIX Current User"));
    store.beginGroup(QStringLiteral("Access Code Cipher"));
    CipherSettings s{store.value(QStringLiteral("Key")).toString(), store.value(QStringLiteral("StartValue")).toInt(),
                     store.value(QStringLiteral("Modulus")).toInt()};
    bool capitals = s.key.size() == 13;
    for (const QChar ch : s.key)
        capitals = capitals && ch >= 'A' && ch <= 'Z';
    // A missing number reads as 0 and fails its range here.
    if (!capitals || s.startValue < 16 || s.startValue > 255 || s.modulus < 1 || s.modulus > 256)
        return std::nullopt;
    return s;
}

bool inCipherCodePage(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() <= 0xff; });
}

QString AccessCodeCipher(const QString& mode, const CipherSettings& settings, const QString& text)
{
    const QByteArray key = settings.key.toLatin1();
    if (key.isEmpty())
        return {};
    const int m = settings.modulus;
    qsizetype k = 0;
    const auto nextKey = [&] {
        // k counts from 1 and returns to 1 after the last letter.
        k = k % key.size() + 1;
        return static_cast<unsigned char>(key[k - 1]);
    };
    QString out;
    if (mode == QLatin1String("E")) {
        if (!inCipherCodePage(text))
            return {};
        int offset = settings.startValue;
        out = QString::number(offset, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        for (const QChar ch : text) {
            // With offset 16, modulus 256 and key letter B (66), A (65) gives 81, then 19, written
            // "13".
            const int v = ((ch.unicode() + offset) % m) ^ nextKey();
            out += QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char(' '));
            offset = v;
        }
        return out;
    }
    if (mode != QLatin1String("D") || text.size() < 2)
        return {};
    bool ok = false;
    int offset = text.left(2).trimmed().toInt(&ok, 16);
    if (!ok)
        return {};
    for (qsizetype i = 2; i < text.size(); i += 2) {
        const int v = text.mid(i, 2).remove(QLatin1Char(' ')).toInt(&ok, 16);
        if (!ok)
            return {};
        int x = nextKey() ^ v;
        // Undoes the shift: 81 less 16 is 65. A sum that wrapped gets the modulus back: 44 with
        // offset 200 gives 100.
        x = x <= offset ? x + m - offset : x - offset;
        out += QChar(x);
        offset = v;
    }
    return out;
}

} // namespace cashier
