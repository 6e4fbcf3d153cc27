/*
 * Writes a RecoveryRecord as a text header followed by the raw layout, and reads it back. Both
 * directions take their lines from one key table and their digest from checksum(). The reader
 * splits off a fixed number of lines, then checks each value's spelling, the layout's length and
 * the digest.
 */
#include "recovery/rules/recoveryrecord.h"

#include <QCryptographicHash>
#include <QList>
#include <array>

namespace {

constexpr char kFirstLine[] = "Kovelta recovery 1";
// The order is part of the format: values[i] belongs to kKeys[i] in both functions below.
constexpr std::array<const char*, 4> kKeys = {"room", "time", "file", "size"};
constexpr char kChecksumKey[] = "sha256";

QByteArray checksum(const QByteArray& header, const QByteArray& layout) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(header);
    hash.addData(layout);
    return hash.result().toHex();
}

// Decodes and encodes again: QR== gives the byte A, which encodes as QQ==, so it is refused. Empty
// text passes, as an empty sourceFile needs.
std::optional<QByteArray> strictBase64(const QByteArray& text) {
    const auto decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    // Only the one spelling the writer gives is accepted.
    if (decoded.decoded.toBase64() != text) return std::nullopt;
    return decoded.decoded;
}

std::optional<qint64> strictNumber(const QByteArray& text) {
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    // Text such as +7 or 007 parses but prints back as 7, so it is refused.
    if (!ok || QByteArray::number(n) != text) return std::nullopt;
    return n;
}

}  // namespace

QByteArray recoveryFileBytes(const RecoveryRecord& record) {
    QByteArray header = kFirstLine;
    header += '\n';
    const std::array<QByteArray, 4> values = {
        record.room.toUtf8().toBase64(), QByteArray::number(record.time.toMSecsSinceEpoch()),
        record.sourceFile.toBase64(), QByteArray::number(record.layout.size())};
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        header += QByteArray(kKeys[i]) + ' ' + values[i] + '\n';
    QByteArray bytes = header;
    // The digest is taken before its own line is added, so it does not cover itself.
    bytes += QByteArray(kChecksumKey) + ' ' + checksum(header, record.layout) + "\n\n";
    bytes += record.layout;
    return bytes;
}

std::optional<RecoveryRecord> readRecoveryFile(const QByteArray& bytes) {
    // The header's lines: the first, the four keys, the checksum, the empty one.
    constexpr qsizetype kHeaderLines = 1 + kKeys.size() + 2;
    QList<QByteArray> lines;
    qsizetype at = 0;
    while (lines.size() < kHeaderLines) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0) return std::nullopt;
        lines.append(bytes.mid(at, end - at));
        at = end + 1;
    }
    if (lines[0] != kFirstLine || !lines.last().isEmpty()) return std::nullopt;

    std::array<QByteArray, 4> values;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const QByteArray prefix = QByteArray(kKeys[i]) + ' ';
        if (!lines[i + 1].startsWith(prefix)) return std::nullopt;
        values[i] = lines[i + 1].mid(prefix.size());
    }
    const auto room = strictBase64(values[0]);
    const auto time = strictNumber(values[1]);
    const auto source = strictBase64(values[2]);
    const auto size = strictNumber(values[3]);
    // Here `at` is the layout's first byte, so bytes missing or added at the end fail the size
    // test.
    if (!room || !time || !source || !size || *size != bytes.size() - at) return std::nullopt;

    const QByteArray layout = bytes.mid(at);
    const qsizetype checksumLine = lines.size() - 2;
    QByteArray header;
    for (qsizetype i = 0; i < checksumLine; ++i) header += lines[i] + '\n';
    if (lines[checksumLine] != QByteArray(kChecksumKey) + ' ' + checksum(header, layout))
        return std::nullopt;

    const QString roomName = QString::fromUtf8(*room);
    // Invalid UTF-8 decodes to replacement characters, which encode to other bytes.
    if (roomName.toUtf8() != *room) return std::nullopt;
    return RecoveryRecord{roomName, QDateTime::fromMSecsSinceEpoch(*time, Qt::UTC), *source,
                          layout};
}
