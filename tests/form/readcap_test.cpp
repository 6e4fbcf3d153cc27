// Layout files longer than the loader reads: what it reads is loaded as
// always, and the user is told that only the first 1048576 bytes were read.
// A file of exactly that length is read whole and says nothing.
#include <QFile>

#include "formfixture.h"
#include "layout/rules/palette.h"
#include "layoutfile/rules/cp932.h"

namespace {

constexpr qsizetype kReadCap = 1048576;

QString partlyReadMessage(const QString& path) {
    return QStringLiteral("「") + path +
           QString::fromUtf8(
               "」は大きすぎるため、先頭の 1048576 バイトまでしか読み込んでいません。"
               "\r\nそれより後の内容は読み込まれていません。");
}

class ReadCap : public FormTest {
protected:
    // A 2.0 file with captions on, object 0 named Sofa at (3000, 1500), and
    // object `padded` named with `nameLength` x's.
    static QByteArray layoutBytes(int padded, qsizetype nameLength) {
        QByteArray bytes = "\"2.0\"\r\n8175,6090\r\n\"Hall\",15,15,\"3000\",\"2000\"\r\n";
        for (int i = 0; i < 12; ++i) {
            const QByteArray name = i == 0        ? QByteArray("Sofa")
                                    : i == padded ? QByteArray(nameLength, 'x')
                                                  : QByteArray("Object");
            bytes += "\"" + name + "\"," +
                     QByteArray::number(i == 0 ? 3000 : 8055 - 615 * (i % 6 + 1)) + "," +
                     QByteArray::number(i == 0  ? 1500
                                        : i < 6 ? 0
                                                : 375) +
                     ",\"615\",\"375\",1,\"B\"," + QByteArray::number(InitialPalette[i]) + "\r\n";
        }
        return bytes + "#TRUE#,#TRUE#,#TRUE#,#FALSE#,\"\"\r\n";
    }

    QString write(const QByteArray& bytes) {
        const QString path = folder() + QStringLiteral("given.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    QStringList messagesAsked() const {
        QStringList texts;
        for (const auto& q : prompter.asked) texts << q.text;
        return texts;
    }
};

TEST_F(ReadCap, AnItemPastTheCapLoadsWhatWasReadAndSaysSo) {
    const QString path = write(layoutBytes(1, 1153434));  // 1.1 MiB
    form->init();
    form->loadfile(path);
    EXPECT_EQ(messagesAsked(), QStringList{partlyReadMessage(path)});
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(form->Text7->text(), QStringLiteral("Hall"));
    EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("Sofa"));
    EXPECT_EQ(form->Picture1[0]->twips().left(), 3000);
    EXPECT_EQ(form->Picture1[0]->twips().top(), 1500);
    // Object 1's name runs past the cap: the part read is its name.
    EXPECT_EQ(form->Text1[1]->text(), QString(form->Text1[1]->text().size(), u'x'));
    EXPECT_FALSE(form->changed);
}

TEST_F(ReadCap, AFileOfExactlyTheCapIsReadWholeAndSaysNothing) {
    const qsizetype rest = layoutBytes(11, 0).size();
    const QByteArray bytes = layoutBytes(11, kReadCap - rest);
    ASSERT_EQ(bytes.size(), kReadCap);
    form->init();
    form->loadfile(write(bytes));
    EXPECT_TRUE(prompter.asked.empty());
    // The last line was read: captions on, the data panel shown.
    EXPECT_TRUE(form->m_capt->checkMark());
    EXPECT_TRUE(form->m_datavis->checkMark());
}

TEST_F(ReadCap, OneByteMoreIsTold) {
    const qsizetype rest = layoutBytes(11, 0).size();
    const QString path = write(layoutBytes(11, kReadCap - rest + 1));
    form->init();
    form->loadfile(path);
    EXPECT_EQ(messagesAsked(), QStringList{partlyReadMessage(path)});
}

TEST_F(ReadCap, AnOldFileNotReadSaysNothingMore) {
    const QString path = write("\"Hall\"," + QByteArray(kReadCap + 10, '7') + "\r\n");
    prompter.messageAnswers.push_back(7);  // No to the old-file question
    form->init();
    form->loadfile(path);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_NE(prompter.asked[0].text, partlyReadMessage(path));
}

}  // namespace
