// The journal an in-place save keeps: read back exactly as written, and
// no journal at all once any byte of it is missing or changed.
#include <gtest/gtest.h>

#include "layoutfile/rules/savejournal.h"

namespace {

// The journal keeps the old content whole but the new one only as a length and a checksum, so it
// can recognise a finished save but cannot supply the new bytes. The new text here must match the
// one in the TellsFinishedNotBegunAndTorn test.
SaveJournal sample() {
    SaveJournal journal;
    journal.file = {2049, 1234567, "1700000000.123456789", "987654321"};
    journal.oldBytes = "\"2.0\"\r\n\"Kitchen\"\r\n";
    const QByteArray next = "\"2.0\"\r\n\"Kitchen, new\"\r\n";
    journal.newLength = next.size();
    journal.newChecksum = checksumOf(next);
    return journal;
}

void expectSame(const SaveJournal& read, const SaveJournal& written) {
    EXPECT_EQ(read.file, written.file);
    EXPECT_EQ(read.oldBytes, written.oldBytes);
    EXPECT_EQ(read.newLength, written.newLength);
    EXPECT_EQ(read.newChecksum, written.newChecksum);
}

TEST(SaveJournal, IsReadBackAsWritten) {
    const SaveJournal written = sample();
    const auto read = readJournal(journalBytes(written));
    ASSERT_TRUE(read);
    expectSame(*read, written);
}

// The old layout comes first, whole, so the copy is a layout to whoever
// opens it.
TEST(SaveJournal, BeginsWithTheOldBytes) {
    EXPECT_TRUE(journalBytes(sample()).startsWith(sample().oldBytes));
}

TEST(SaveJournal, WithoutASecondIdentityIsReadBackButProvesNothing) {
    SaveJournal written = sample();
    written.file.birth.clear();
    written.file.generation.clear();
    const auto read = readJournal(journalBytes(written));
    ASSERT_TRUE(read);
    expectSame(*read, written);
    EXPECT_FALSE(read->file.isProvable());
    // The untouched sample is provable, so the result above comes from the two cleared fields
    // alone.
    EXPECT_TRUE(sample().file.isProvable());
}

TEST(SaveJournal, OfAnEmptyOldFileIsReadBack) {
    SaveJournal written = sample();
    // With no old bytes, the journal's own data starts at the first byte; a length of zero must
    // not read as a missing part.
    written.oldBytes.clear();
    const auto read = readJournal(journalBytes(written));
    ASSERT_TRUE(read);
    expectSame(*read, written);
}

TEST(SaveJournal, CutAnywhereIsNone) {
    const QByteArray bytes = journalBytes(sample());
    // Starts with no bytes at all and stops one short of the full size, the only length that may
    // be read.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(readJournal(bytes.first(size))) << "cut to " << size;
}

TEST(SaveJournal, WithAnyByteChangedIsNone) {
    const QByteArray bytes = journalBytes(sample());
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        QByteArray changed = bytes;
        // Flipping the lowest bit always gives a different byte and keeps the length, so each
        // position is tested for its content alone.
        changed[at] = char(changed[at] ^ 0x01);
        EXPECT_FALSE(readJournal(changed)) << "byte " << at << " changed";
    }
}

TEST(SaveJournal, WithBytesAddedIsNone) {
    const QByteArray bytes = journalBytes(sample());
    EXPECT_FALSE(readJournal("x" + bytes));
    EXPECT_FALSE(readJournal(bytes + "x"));
    EXPECT_FALSE(readJournal(bytes + "\n"));
}

// Only an exact match with the new or the old content gives Finished or NotBegun; anything else is
// Torn. That covers a beginning of the new text, and an empty file too, as the old content here
// was not empty.
TEST(SaveJournal, TellsFinishedNotBegunAndTorn) {
    const SaveJournal journal = sample();
    EXPECT_EQ(savedState(journal, "\"2.0\"\r\n\"Kitchen, new\"\r\n"), SavedState::Finished);
    EXPECT_EQ(savedState(journal, journal.oldBytes), SavedState::NotBegun);
    EXPECT_EQ(savedState(journal, "\"2.0\"\r\n\"Kitchen, n"), SavedState::Torn);
    EXPECT_EQ(savedState(journal, ""), SavedState::Torn);
    // The whole new text is there, but two NUL bytes follow it, so the length no longer matches.
    // The count is passed to QByteArray because a plain string literal would end at the first NUL.
    const QByteArray withNuls = QByteArray("\"2.0\"\r\n\"Kitchen, new\"\r\n") + QByteArray(2, '\0');
    EXPECT_EQ(savedState(journal, withNuls), SavedState::Torn);
}

}  // namespace
