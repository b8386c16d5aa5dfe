#pragma once
// Table files hold one byte per character in the Windows-1252 code page.
// Every byte value has a character here (the five bytes that code page
// leaves open map to the control characters of the same number), so a text
// read and written back is the same bytes.
#include <QByteArray>
#include <QString>
#include <QStringView>

// For the fuzzing build: byte-scanning helpers whose comparisons (a blank,
// a high byte) tell the fuzzer nothing about a table's paths, and whose
// traced comparisons would take a third of its time. The loaders that call
// them stay fully instrumented.
#if defined(__clang__)
#define VONKRAAM_NOT_TRACED __attribute__((no_sanitize("coverage")))
#else
#define VONKRAAM_NOT_TRACED
#endif

namespace cp1252 {

QString Decode(const char* bytes, qsizetype length);
// The same into 'text', in the buffer it has when that is big enough and
// not shared; no bytes leave it null.
void DecodeInto(const char* bytes, qsizetype length, QString& text);
inline QString Decode(const QByteArray& bytes) { return Decode(bytes.constData(), bytes.size()); }

// The byte of one character; false when the code page cannot hold it.
bool EncodeChar(QChar c, char* byte);

// The bytes of a text; false (and *badPosition set, counted from 0) when a
// character cannot be held.
bool Encode(QStringView text, QByteArray* bytes, qsizetype* badPosition = nullptr);

// For texts that were read from a table and so always encode.
QByteArray EncodeLossy(QStringView text);

}  // namespace cp1252
