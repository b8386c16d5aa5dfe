#include "core/cp1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace cp1252 {
namespace {

constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

// Bytes below 0x80 and from 0xA0 on are the same characters as in Latin-1,
// which Qt decodes fast; only the bytes 0x80 to 0x9F need a character of
// their own. Most texts have none, and a run of eight bytes without a high
// bit is passed over at once.
VONKRAAM_NOT_TRACED void DecodeInto(const char* bytes, qsizetype length, QString& text)
{
    if (length <= 0) {
        text.clear();
        return;
    }
    // Into the text's own buffer when it has room: a table read again
    // writes its fields where they were.
    text = QLatin1StringView(bytes, length);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    char16_t* out = nullptr;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    for (qsizetype i = 0; i < length; i += 8) {
        const qsizetype n = std::min<qsizetype>(8, length - i);
        if (n == 8) {
            std::uint64_t word;
            std::memcpy(&word, in + i, sizeof word);
            if (!(word & kHighBits))
                continue;
        }
        for (qsizetype k = i; k < i + n; ++k) {
            const unsigned char b = in[k];
            if (b >= 0x80 && b < 0xA0) {
                if (!out)
                    out = reinterpret_cast<char16_t*>(text.data());
                out[k] = kHigh[b - 0x80];
            }
        }
    }
}

QString Decode(const char* bytes, qsizetype length)
{
    QString text;
    DecodeInto(bytes, length, text);
    return text;
}

bool EncodeChar(QChar c, char* byte)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        *byte = char(u);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u) {
            *byte = char(0x80 + i);
            return true;
        }
    }
    return false;
}

bool Encode(QStringView text, QByteArray* bytes, qsizetype* badPosition)
{
    bytes->resize(text.size());
    char* out = bytes->data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!EncodeChar(text[i], out + i)) {
            if (badPosition)
                *badPosition = i;
            return false;
        }
    }
    return true;
}

QByteArray EncodeLossy(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!EncodeChar(text[i], bytes.data() + i))
            bytes[i] = '?';
    }
    return bytes;
}

}  // namespace cp1252
