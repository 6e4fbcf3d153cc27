/*
 * Turns a SaveJournal into bytes and back, and judges a file's bytes against one. The old bytes
 * come first and the lines about them last, so readJournal works backwards: the last line gives
 * the old length, that length tells where the describing lines start, and their checksum is tested
 * before their fields are parsed. Both directions use describingLines, as readJournal rebuilds the
 * lines from what it parsed and refuses a difference, so a change of format must keep writer and
 * parser in step.
 */
#include "layoutfile/rules/savejournal.h"

#include <QByteArrayList>
#include <QCryptographicHash>

namespace {

constexpr char kMagic[] = "kovelta-journal 1 ";
constexpr char kNone[] = "-";

// An empty value becomes "-", because valueOf refuses a line with nothing after the name.
QByteArray orNone(const QByteArray& value) {
    return value.isEmpty() ? QByteArray(kNone) : value;
}

QByteArray noneAsEmpty(const QByteArray& value) {
    return value == kNone ? QByteArray() : value;
}

// The lines that describe the old bytes, the checksum line left out.
QByteArray describingLines(const SaveJournal& journal) {
    const FileIdentity& file = journal.file;
    return "device " + QByteArray::number(file.device) + "\ninode " +
           QByteArray::number(file.inode) + "\nbirth " + orNone(file.birth) + "\ngeneration " +
           orNone(file.generation) + "\nold " + QByteArray::number(journal.oldBytes.size()) + ' ' +
           checksumOf(journal.oldBytes) + "\nnew " + QByteArray::number(journal.newLength) + ' ' +
           journal.newChecksum + '\n';
}

// "name value" with the name expected; the value, or nothing.
std::optional<QByteArray> valueOf(const QByteArray& line, const char* name) {
    const QByteArray start = QByteArray(name) + ' ';
    if (!line.startsWith(start) || line.size() == start.size()) return std::nullopt;
    return line.sliced(start.size());
}

// Takes only the form QByteArray::number writes: "007" parses as 7, whose text "7" differs, so it
// gives nothing.
std::optional<quint64> numberOf(const std::optional<QByteArray>& text) {
    if (!text) return std::nullopt;
    bool ok = false;
    const quint64 number = text->toULongLong(&ok);
    if (!ok || QByteArray::number(number) != *text) return std::nullopt;
    return number;
}

// "length checksum", as written for the old and the new bytes.
std::optional<std::pair<quint64, QByteArray>> sizedChecksumOf(
    const std::optional<QByteArray>& text) {
    if (!text) return std::nullopt;
    const QByteArrayList parts = text->split(' ');
    if (parts.size() != 2 || parts[1].size() != 64) return std::nullopt;
    const std::optional<quint64> length = numberOf(parts[0]);
    if (!length) return std::nullopt;
    return std::pair{*length, parts[1]};
}

}  // namespace

QByteArray checksumOf(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The check line covers only the describing lines; the old bytes are covered by their own checksum
// in the "old" line. With 100 old bytes the last line ends in 100, the offset where the "device"
// line starts.
QByteArray journalBytes(const SaveJournal& journal) {
    const QByteArray lines = describingLines(journal);
    return journal.oldBytes + lines + "check " + checksumOf(lines) + '\n' + kMagic +
           QByteArray::number(journal.oldBytes.size()) + '\n';
}

std::optional<SaveJournal> readJournal(QByteArrayView view) {
    const QByteArray bytes = view.toByteArray();
    if (!bytes.endsWith('\n')) return std::nullopt;
    const qsizetype lastLine = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
    const QByteArray magic = bytes.sliced(lastLine, bytes.size() - 1 - lastLine);
    if (!magic.startsWith(kMagic)) return std::nullopt;
    const std::optional<quint64> oldLength = numberOf(magic.sliced(sizeof kMagic - 1));
    // Tested before the length is narrowed and subtracted below, so the slices stay inside the
    // bytes.
    if (!oldLength || *oldLength > quint64(lastLine)) return std::nullopt;

    const QByteArray trailer =
        bytes.sliced(qsizetype(*oldLength), lastLine - qsizetype(*oldLength));
    const qsizetype checkLine = trailer.lastIndexOf("check ");
    if (checkLine < 0 || (checkLine > 0 && trailer[checkLine - 1] != '\n')) return std::nullopt;
    const QByteArray lines = trailer.first(checkLine);
    if (trailer.sliced(checkLine) != "check " + checksumOf(lines) + '\n') return std::nullopt;

    const QByteArrayList fields = lines.split('\n');
    // Six lines, each with its line end, split into seven parts, the last one empty.
    if (fields.size() != 7 || !fields[6].isEmpty()) return std::nullopt;
    const auto device = numberOf(valueOf(fields[0], "device"));
    const auto inode = numberOf(valueOf(fields[1], "inode"));
    const auto birth = valueOf(fields[2], "birth");
    const auto generation = valueOf(fields[3], "generation");
    const auto old = sizedChecksumOf(valueOf(fields[4], "old"));
    const auto next = sizedChecksumOf(valueOf(fields[5], "new"));
    if (!device || !inode || !birth || !generation || !old || !next) return std::nullopt;

    SaveJournal journal;
    journal.file = {*device, *inode, noneAsEmpty(*birth), noneAsEmpty(*generation)};
    journal.oldBytes = bytes.first(qsizetype(*oldLength));
    if (old->first != *oldLength || old->second != checksumOf(journal.oldBytes))
        return std::nullopt;
    // A length too large for qint64 turns negative here; it would be written back with a minus
    // sign, so the comparison of the lines below refuses it.
    journal.newLength = qint64(next->first);
    journal.newChecksum = next->second;
    // The lines are read back as they were written, nothing more in them.
    if (describingLines(journal) != lines) return std::nullopt;
    return journal;
}

// Finished is tested first, so when the old and the new layout are the same bytes the answer is
// Finished, not NotBegun. Comparing the lengths first spares the hash when they differ.
SavedState savedState(const SaveJournal& journal, QByteArrayView bytes) {
    if (bytes.size() == journal.newLength && checksumOf(bytes) == journal.newChecksum)
        return SavedState::Finished;
    if (bytes == journal.oldBytes) return SavedState::NotBegun;
    return SavedState::Torn;
}
