#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "toolkit/regularfile.h"

namespace {

// What a user may name instead of a layout or a picture. None may block the
// reader, and none gives any bytes. Were the open to wait for a pipe's
// writer, this test would hang rather than fail.
class NotARegularFile : public ::testing::Test {
protected:
    QString path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    QByteArray native(const char* name) const { return QFile::encodeName(path(name)); }
    QTemporaryDir folder_;
};

TEST_F(NotARegularFile, GivesNothingAndReturnsAtOnce) {
    ASSERT_EQ(::mkfifo(native("fifo").constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(QFile::link(path("fifo"), path("link-to-fifo")));
    QStringList names = {path("fifo"), path("folder"), path("link-to-fifo"), path("missing"),
                         QString()};
    // A character device of the test's own (the null device's numbers), so
    // that nothing here names a system node; only root may make one.
    if (::geteuid() == 0) {
        ASSERT_EQ(::mknod(native("device").constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
        names.append(path("device"));
    }
    for (const QString& name : names) {
        EXPECT_EQ(openRegularFile(name), -1) << name.toStdString();
        EXPECT_FALSE(readRegularFile(name, 1024)) << name.toStdString();
    }
}

TEST(RegularFile, ReadsUpToTheLimit) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("layout.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray bytes(200000, 'x');
    file.write(bytes);
    file.close();
    EXPECT_EQ(readRegularFile(file.fileName(), 1 << 20), bytes);
    EXPECT_EQ(readRegularFile(file.fileName(), 70000), bytes.left(70000));
    ASSERT_TRUE(QFile::link(file.fileName(), folder.filePath(QStringLiteral("link.txt"))));
    EXPECT_EQ(readRegularFile(folder.filePath(QStringLiteral("link.txt")), 10), bytes.left(10));
}

// A regular file that opens but whose read fails gives nothing, not an
// empty file: the program's own memory, read at address 0, which is never
// mapped, fails with EIO.
TEST(RegularFile, GivesNothingWhenTheReadFails) {
    const QString memory = QStringLiteral("/proc/self/mem");
    struct stat status {};
    ASSERT_EQ(::stat("/proc/self/mem", &status), 0);
    ASSERT_TRUE(S_ISREG(status.st_mode));
    const int fd = openRegularFile(memory);
    ASSERT_GE(fd, 0) << "a regular file that opens";
    ::close(fd);
    EXPECT_FALSE(readRegularFile(memory, 1024));
}

}  // namespace
