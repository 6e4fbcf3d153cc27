// Saving on a FAT volume, whose files all have one mode that chmod cannot
// change: the first save and every later one must work.
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "formfixture.h"

namespace {

bool runs(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A FAT image in a folder of the test's own, mounted through FUSE (the
// kernel's vfat is often missing from containers). As root the mount is made
// in a mount namespace of this process's own, so it goes with the process
// even when the test is killed.
class SaveOnFat : public FormTest {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "mounting a FAT image needs root";
        for (const char* tool : {"mkfs.vfat", "fusefat", "fusermount"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty() &&
                QStandardPaths::findExecutable(
                    QLatin1String(tool), {QStringLiteral("/sbin"), QStringLiteral("/usr/sbin")})
                    .isEmpty()) {
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
            }
        }
        if (::access("/dev/fuse", R_OK | W_OK) != 0) GTEST_SKIP() << "no /dev/fuse here";
        ASSERT_TRUE(work_.isValid());
        image_ = work_.filePath(QStringLiteral("fat.img"));
        mountPoint_ = work_.filePath(QStringLiteral("volume"));
        ASSERT_TRUE(QDir().mkpath(mountPoint_));
        ASSERT_TRUE(runs(QStringLiteral("truncate"), {QStringLiteral("-s8M"), image_}));
        const QString mkfs = QStandardPaths::findExecutable(
            QStringLiteral("mkfs.vfat"), {QStringLiteral("/sbin"), QStringLiteral("/usr/sbin")});
        ASSERT_TRUE(runs(mkfs, {image_}));
        // Where a namespace of its own cannot be had, the mount is shared
        // and TearDown removes it.
        if (::unshare(CLONE_NEWNS) == 0)
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        if (!runs(QStringLiteral("fusefat"),
                  {QStringLiteral("-o"), QStringLiteral("rw+"), image_, mountPoint_})) {
            GTEST_SKIP() << "fusefat could not mount the image here";
        }
        mounted_ = true;
        FormTest::SetUp();
        form->apppath = mountPoint_ + QLatin1Char('/');
        form->Text7->setText(QStringLiteral("Room"));
    }
    void TearDown() override {
        if (mounted_) {
            form.reset();
            runs(QStringLiteral("fusermount"), {QStringLiteral("-u"), mountPoint_});
            FormTest::TearDown();
        }
    }

    QTemporaryDir work_;
    QString image_, mountPoint_;
    bool mounted_ = false;
};

TEST_F(SaveOnFat, SavesAndSavesAgain) {
    const QString room = form->apppath + QStringLiteral("Room.txt");
    for (const char* width : {"3000", "4000", "5000"}) {
        form->Text4->setText(QLatin1String(width));
        form->M_save_Click();
        ASSERT_TRUE(prompter.asked.empty()) << prompter.asked.front().text.toStdString();
        EXPECT_FALSE(form->changed);
        QFile saved(room);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().contains(QByteArray(",\"") + width + "\","));
    }
    EXPECT_EQ(QDir(form->apppath).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Room.txt")});
}

}  // namespace
