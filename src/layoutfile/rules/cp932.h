#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// Text to and from CP932, the Windows code page for Japanese that layout
// files are written in.
//
// glibc's iconv does the conversion: its CP932 table is Microsoft's (ASCII
// control bytes stay as they are), and it also takes the JIS forms of the
// characters CP932 holds under other code points (WAVE DASH 〜, MINUS SIGN −,
// DOUBLE VERTICAL LINE ‖, ¢, £, ¬), which input methods on Linux type. Qt's
// converter on Debian goes through ICU's IBM-943 table, which swaps the
// control bytes 0x1A, 0x1C and 0x7F and writes 0xFCFC for what it cannot hold.
//
// Both give nothing only when the system lacks the CP932 converter.

// A character CP932 cannot hold is written as this ASCII question mark, as
// Windows itself does for code page 932.
inline constexpr char kCp932Replacement = '?';

std::optional<QByteArray> toCp932(QStringView text);

// A byte sequence that is not CP932 (a stray trail byte, an unassigned code,
// a lead byte cut off by the end) reads as U+FFFD, one per byte skipped.
std::optional<QString> fromCp932(QByteArrayView bytes);
