#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// File names on Linux are bytes, not text: a folder unpacked from a Windows
// archive may be named in Shift_JIS. QFile::decodeName turns such bytes into
// U+FFFD, and encoding that back names another file. These two keep every
// byte: valid UTF-8 reads as its characters, and each byte that is not part
// of one reads as the lone surrogate U+DC00 + byte (as Python's
// "surrogateescape" does), which pathBytes() turns back into that byte.
QString pathText(QByteArrayView bytes);
QByteArray pathBytes(const QString& text);
