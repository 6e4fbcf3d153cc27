/*
 * Chooses picture files through the scripted prompter and checks the background picture on the
 * form. Helpers write a readable or unreadable file, queue it as the answer and trigger m_pict;
 * the tests then look at the menu's check mark, picpath, the changed flag and grabbed pixels.
 * Cancelling, turning the picture off and unreadable files all end in the same state, checked by
 * one shared helper.
 */
#include <QFile>
#include <QImage>

#include "formfixture.h"
#include "grabbed.h"
#include "testprobe.h"

namespace {

// The fixture's pictures: 100 x 60 pixels of one colour.
constexpr QRgb kPictureColour = 0xff2080c0;
constexpr int kPictureWidth = 100, kPictureHeight = 60;

// Compares channel by channel and ignores alpha. With a tolerance of 4, a red of 32 matches 28 to
// 36, which leaves room for JPEG's lossy coding.
bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

class UsedPicture : public FormTest {
protected:
    // A picture file in the program's folder; GIF comes from the test data,
    // as Qt reads GIF but does not write it.
    QString pictureFile(const char* format) {
        if (qstrcmp(format, "gif") == 0) return QStringLiteral(KOVELTA_TEST_DATA "/picture.gif");
        QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
        image.fill(kPictureColour);
        const QString file = folder() + QStringLiteral("floor.") + QLatin1String(format);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function returning
        // void. A failed save is reported and the test goes on.
        EXPECT_TRUE(image.save(file, format, 100));
        return file;
    }
    // The .png name holds whatever the content, so only the bytes can reveal that it is no
    // picture. The QFile closes on return, which puts the content on disk before the form reads
    // it.
    QString fileWith(const QByteArray& content) {
        const QString file = folder() + QStringLiteral("notes.png");
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return file;
    }
    void choose(const QString& file) {
        // The answer has to be queued before the trigger, which asks for the file.
        prompter.fileAnswers = {file};
        form->m_pict->trigger();
        processEvents();
    }
    // Also demands that changed is false, so a test that showed a picture first must reset the
    // flag itself.
    void expectNoPicture() {
        EXPECT_FALSE(form->m_pict->checkMark());
        EXPECT_TRUE(form->picpath.isEmpty());
        EXPECT_FALSE(TestProbe::hasPicture(form->clientArea()));
        EXPECT_FALSE(form->changed);
    }
};

class PictureFormatTest : public UsedPicture, public ::testing::WithParamInterface<const char*> {};

TEST_P(PictureFormatTest, ChosenPictureIsShownAndMarksTheLayoutChanged) {
    const QString file = pictureFile(GetParam());
    choose(file);

    // Fatal on a wrong count, since the next lines index into the list.
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].kind, ScriptedPrompter::Question::OpenFile);
    EXPECT_EQ(prompter.asked[0].text, form->apppath + QStringLiteral("*.*"));
    EXPECT_EQ(form->apppath, folder());
    EXPECT_TRUE(form->m_pict->checkMark());
    EXPECT_EQ(form->picpath, file);
    EXPECT_TRUE(form->changed);
    EXPECT_TRUE(near(grabbed(&form->clientArea()).pixel(50, 30), kPictureColour, 4));
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureFormatTest, ::testing::Values("png", "jpg", "bmp", "gif"),
                         [](const auto& info) { return std::string(info.param); });

// Unscaled from the top-left corner, beneath the grid and the room's walls.
TEST_F(UsedPicture, LiesUnscaledAtTheTopLeftUnderTheGridAndTheOutline) {
    choose(pictureFile("png"));
    form->m_grid->trigger();
    const QImage image = grabbed(&form->clientArea());
    const QRgb ink = toQColor(kButtonTextColour).rgb();
    const QRgb background = toQColor(kButtonFaceColour).rgb();

    EXPECT_EQ(image.pixel(50, 30), kPictureColour);
    // Pixel (99, 59) is the picture's last one; just past it, at (101, 30) and (50, 61), the plain
    // background shows, so the picture is neither stretched nor tiled.
    EXPECT_EQ(image.pixel(kPictureWidth - 1, kPictureHeight - 1), kPictureColour);
    EXPECT_EQ(image.pixel(kPictureWidth + 1, 30), background);
    EXPECT_EQ(image.pixel(50, kPictureHeight + 1), background);
    EXPECT_EQ(image.pixel(1, 30), ink) << "the left wall";
    EXPECT_EQ(image.pixel(48, 30), ink) << "a grid line";
}

TEST_F(UsedPicture, CancelledChangesNothing) {
    // An empty optional stands for the cancelled dialog. The count of 1 then shows that no message
    // follows it.
    prompter.fileAnswers = {std::nullopt};
    form->m_pict->trigger();
    EXPECT_EQ(prompter.asked.size(), 1u);
    expectNoPicture();
}

TEST_F(UsedPicture, TurnedOffRemovesItWithoutMarkingTheLayoutChanged) {
    choose(pictureFile("png"));
    // Choosing the picture set the flag and left a question on record; both are cleared so that
    // what follows is down to turning it off.
    form->changed = false;
    prompter.asked.clear();

    form->m_pict->trigger();
    EXPECT_TRUE(prompter.asked.empty()) << "turning it off asks nothing";
    expectNoPicture();
    EXPECT_EQ(grabbed(&form->clientArea()).pixel(50, 30), toQColor(kButtonFaceColour).rgb());
}

// An engaged but empty content still creates a file of zero bytes, while nullopt creates none; the
// Empty and Missing cases differ only in this.
struct NotAPicture {
    const char* name;
    std::optional<QByteArray> content;  // nothing: no such file
};

void PrintTo(const NotAPicture& c, std::ostream* os) {
    *os << c.name;
}

class NotAPictureTest : public UsedPicture, public ::testing::WithParamInterface<NotAPicture> {};

TEST_P(NotAPictureTest, TellsTheUserAndChangesNothing) {
    const QString file =
        GetParam().content ? fileWith(*GetParam().content) : folder() + QStringLiteral("gone.png");
    choose(file);

    // Two entries are expected: the file question at index 0, then the message at index 1.
    ASSERT_EQ(prompter.asked.size(), 2u);
    const auto& message = prompter.asked[1];
    EXPECT_EQ(message.kind, ScriptedPrompter::Question::Message);
    EXPECT_EQ(message.text,
              QStringLiteral("「") + file +
                  QStringLiteral("」は画像として読み込めないため、背景に使えませんでした。"));
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_TRUE(message.title.isEmpty());
    expectNoPicture();
}

// CutShortPng passes its length of 16 explicitly, because the zero bytes inside would otherwise
// end the string early.
INSTANTIATE_TEST_SUITE_P(
    Table, NotAPictureTest,
    ::testing::Values(NotAPicture{"Text", "Room1 3000 2000\r\n"}, NotAPicture{"Empty", ""},
                      NotAPicture{"CutShortPng", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
                      NotAPicture{"Missing", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
