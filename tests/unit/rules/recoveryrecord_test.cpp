/*
 * Turns a record into file bytes with recoveryFileBytes and reads them back with readRecoveryFile:
 * intact bytes must give an equal record, and bytes altered by a row of the table must give none.
 * Both halves start from the same sample record, so several damage rows rely on its exact room
 * name, time and layout ending.
 */
#include <gtest/gtest.h>

#include <functional>

#include "recovery/rules/recoveryrecord.h"

namespace {

// The path and the layout hold bytes that are not valid UTF-8, so converting them to text and back
// on the way would show as a difference. The time must keep starting with 17, which the
// TheTimeChanged row searches for.
RecoveryRecord sample() {
    return RecoveryRecord{QStringLiteral("居間"),
                          QDateTime::fromMSecsSinceEpoch(1798798500000, Qt::UTC),
                          QByteArray("/home/user/\x8b\x8f\x8a\xd4.txt"),
                          QByteArray("\"2.0\"\r\n8175,6330\r\n\"\x8b\x8f\x8a\xd4\",15,15\r\n")};
}

TEST(RecoveryRecord, ReadsBackWhatWasWritten) {
    // The second record has every field empty and the time at the epoch: empty fields are valid
    // and must not be taken for missing ones.
    for (RecoveryRecord record :
         {sample(), RecoveryRecord{QString(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC),
                                   QByteArray(), QByteArray()}}) {
        const auto read = readRecoveryFile(recoveryFileBytes(record));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, record);
    }
}

TEST(RecoveryRecord, TheLayoutComesLastAsItIs) {
    const RecoveryRecord record = sample();
    const QByteArray bytes = recoveryFileBytes(record);
    EXPECT_TRUE(bytes.startsWith("Kovelta recovery 1\n"));
    EXPECT_TRUE(bytes.endsWith("\n\n" + record.layout));
}

// Each way a file can fail to be one whole recovery file of this version.
struct DamageCase {
    const char* name;
    std::function<QByteArray(QByteArray)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class Damaged : public ::testing::TestWithParam<DamageCase> {};

TEST_P(Damaged, IsNoRecord) {
    EXPECT_FALSE(readRecoveryFile(GetParam().damage(recoveryFileBytes(sample()))).has_value());
}

// QByteArray::replace changes every match and does nothing without one. A row whose search text no
// longer occurs in the file would pass intact bytes on, and its test would fail.
QByteArray replaced(QByteArray bytes, const char* from, const char* to) {
    return bytes.replace(from, to);
}

const DamageCase kDamage[] = {
    {"Empty", [](QByteArray) { return QByteArray(); }},
    {"CutInTheHeader", [](QByteArray b) { return b.left(30); }},
    {"CutInTheLayout", [](QByteArray b) { return b.chopped(1); }},
    {"CutBeforeTheLayout", [](QByteArray b) { return b.left(b.indexOf("\n\n") + 2); }},
    {"LongerThanItSays", [](QByteArray b) { return b + "x"; }},
    {"AByteOfTheLayoutChanged",
     [](QByteArray b) {
         // The third byte from the end is the last digit, before the closing CR LF. The length
         // stays the same, so only a check of the content can notice.
         b[b.size() - 3] = 'X';
         return b;
     }},
    {"TheRoomChanged",
     [](QByteArray b) {
         // The header holds the room as Base64 of its UTF-8. Both names are 6 bytes, 8 in Base64,
         // so the swap keeps the file's length.
         const QByteArray room = QStringLiteral("居間").toUtf8().toBase64();
         return b.replace(room, QStringLiteral("寝室").toUtf8().toBase64());
     }},
    {"TheTimeChanged", [](QByteArray b) { return replaced(b, "time 17", "time 18"); }},
    {"AnotherVersion", [](QByteArray b) { return replaced(b, "recovery 1", "recovery 2"); }},
    {"AKeyMissing", [](QByteArray b) { return replaced(b, "file ", "name "); }},
    {"ANumberSpelledAnotherWay", [](QByteArray b) { return replaced(b, "time ", "time +"); }},
    {"ChecksumOfAnotherFile", [](QByteArray b) { return replaced(b, "sha256 ", "sha256 0"); }},
    {"LineEndsChanged", [](QByteArray b) { return replaced(b, "\n", "\r\n"); }},
};

INSTANTIATE_TEST_SUITE_P(Table, Damaged, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
