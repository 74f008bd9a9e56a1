#include "platform/db/text_match.h"

namespace platform::db {

QVariantList prefixRange(const QString& prefix)
{
    // The highest code point sorts after any character that can follow the prefix.
    static const QString highest = QString::fromUcs4(U"\U0010FFFF", 1);
    return {prefix, prefix + highest};
}

QString escapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == '\\' || c == '%' || c == '_')
            out += '\\';
        out += c;
    }
    return out;
}

} // namespace platform::db
