// A set's name as the settings file writes it, case kept apart in plain ASCII.
#include "SetNameCode.h"

namespace {

const QByteArray kPlainMarks = "-_.";

bool isPlain(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || kPlainMarks.contains(c);
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

QByteArray EncodedSetName(const QString& name)
{
    QByteArray encoded;
    // The cast keeps bytes from 0x80 up positive, as a negative char would print as more than two
    // hex digits. So "á", the bytes C3 A1, becomes "%C3%A1".
    for (const char c : name.toUtf8()) {
        if (isPlain(c))
            encoded += c;
        else
            encoded += '%' + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0').toUpper();
    }
    return encoded;
}

bool DecodedSetName(const QByteArray& encoded, QString& name)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (isPlain(encoded[i])) {
            bytes += encoded[i];
            continue;
        }
        const QByteArray hex = encoded.mid(i + 1, 2);
        // The size is tested before the digits, so a "%" at the very end is refused without
        // reading past it.
        if (encoded[i] != '%' || hex.size() != 2 || !isHexDigit(hex[0]) || !isHexDigit(hex[1]))
            return false;
        bytes += static_cast<char>(hex.toInt(nullptr, 16));
        i += 2;
    }
    name = QString::fromUtf8(bytes);
    // fromUtf8 puts a replacement character for invalid bytes, so only valid UTF-8 encodes back to
    // the same bytes. On this refusal name has already been overwritten.
    return !name.isEmpty() && name.toUtf8() == bytes;
}
