#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <cerrno>

#include "export/plandrawing.h"
#include "export/rules/sheetlayout.h"
#include "formfixture.h"
#include "testprobe.h"

// Ctrl+E exports the plan, Ctrl+Shift+S saves a copy of the layout: each
// through a save dialog the prompter answers, written by the durable replace.
namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(missing)";
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The disk is full: every write fails.
class FullDisk : public FileCalls {
public:
    ssize_t write(int, const void*, size_t) override {
        errno = ENOSPC;
        return -1;
    }
};

class Export : public FormTest {
protected:
    // The keys, pressed with the focus in a text field, which would take
    // Ctrl+E for itself.
    void press(int key, Qt::KeyboardModifiers modifiers) {
        form->Text1[0]->setFocus();
        processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        processEvents();
    }
    void pressExport() { press(Qt::Key_E, Qt::ControlModifier); }
    void pressSaveCopy() { press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); }

    const ScriptedPrompter::Question& lastQuestion() const { return prompter.asked.back(); }
};

struct FormatCase {
    const char* file;
    QByteArray magic;
};

class ExportFormats : public Export, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ExportFormats, CtrlEWritesTheFormatTheExtensionNames) {
    form->Text7->setText(QStringLiteral("Study"));
    const QString file = folder() + QString::fromLatin1(GetParam().file);
    prompter.saveFileAnswers.push_back(file);
    pressExport();

    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(lastQuestion().kind, ScriptedPrompter::Question::SaveFile);
    // The save folder, the room's name, a PDF first.
    EXPECT_EQ(lastQuestion().text, form->apppath + QStringLiteral("Study.pdf"));
    EXPECT_EQ(lastQuestion().filters,
              (QStringList{QStringLiteral("PDF (*.pdf)"), QStringLiteral("SVG (*.svg)"),
                           QStringLiteral("PNG (*.png)")}));
    EXPECT_TRUE(readFile(file).startsWith(GetParam().magic)) << readFile(file).left(40).constData();
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportFormats,
                         ::testing::Values(FormatCase{"plan.pdf", "%PDF-"},
                                           FormatCase{"plan.svg", "<?xml"},
                                           FormatCase{"plan.PNG", "\x89PNG"}));

TEST_F(Export, CancelWritesNothing) {
    prompter.saveFileAnswers.push_back(std::nullopt);
    pressExport();
    EXPECT_EQ(prompter.asked.size(), 1u);
    EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

TEST_F(Export, AnUnknownExtensionIsRefusedWithAMessage) {
    const QString file = folder() + QStringLiteral("plan.jpg");
    prompter.saveFileAnswers.push_back(file);
    pressExport();
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(lastQuestion().text, QStringLiteral("「%1」には書き出せません。\r\n"
                                                  "書き出せる形式は PDF（.pdf）、SVG（.svg）、"
                                                  "PNG（.png）です。")
                                       .arg(file));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(Export, AFailedExportSaysWhyAndKeepsTheOldFile) {
    const QString file = folder() + QStringLiteral("plan.pdf");
    writeFile(file, "the old plan");
    FullDisk disk;
    form->setFileCalls(disk);
    prompter.saveFileAnswers.push_back(file);
    pressExport();
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(lastQuestion().text, QStringLiteral("ファイル「%1」に書き出せませんでした。\r\n"
                                                  "（書き込めませんでした: "
                                                  "ディスクに空きがありません）\r\n"
                                                  "前からあったファイルは変わっていません。")
                                       .arg(file));
    EXPECT_EQ(readFile(file), QByteArray("the old plan"));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 1) << "a temporary file was left";
}

// A copy holds the bytes Save as writes, and leaves the layout modified and
// its history as they were.
TEST_F(Export, ACopyHoldsSaveAsBytesAndLeavesTheLayoutModified) {
    form->Text7->setText(QStringLiteral("Study"));
    // Typed, so that the history holds a step.
    form->Text2[3]->setFocus();
    processEvents();
    QTest::keyClicks(form->Text2[3], QStringLiteral("0"));
    ASSERT_TRUE(form->changed);
    ASSERT_FALSE(TestProbe::steps(form->history).isClean());
    const int steps = TestProbe::steps(form->history).count();
    const QString copy = folder() + QStringLiteral("elsewhere.txt");
    prompter.saveFileAnswers.push_back(copy);
    pressSaveCopy();

    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(lastQuestion().text, form->apppath + QStringLiteral("Study.txt"));
    EXPECT_TRUE(form->changed);
    EXPECT_EQ(TestProbe::steps(form->history).count(), steps);
    EXPECT_FALSE(TestProbe::steps(form->history).isClean());

    form->M_save_Click();
    EXPECT_EQ(readFile(copy), readFile(form->apppath + QStringLiteral("Study.txt")));
}

TEST_F(Export, AFailedCopySaysWhyAndKeepsTheOldFile) {
    const QString copy = folder() + QStringLiteral("copy.txt");
    writeFile(copy, "the old layout");
    form->Text2[3]->setText(QStringLiteral("1200"));
    FullDisk disk;
    form->setFileCalls(disk);
    prompter.saveFileAnswers.push_back(copy);
    pressSaveCopy();
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(
        lastQuestion().text,
        QStringLiteral("ファイル「%1」にコピーを保存できませんでした。\r\n"
                       "（書き込めませんでした: ディスクに空きがありません）\r\n"
                       "画面のレイアウトはそのままです。前からあったファイルは変わっていません。")
            .arg(copy));
    EXPECT_EQ(readFile(copy), QByteArray("the old layout"));
    EXPECT_TRUE(form->changed);
}

// The copy's dialog starts in the folder of the file last loaded.
TEST_F(Export, ACopyStartsInTheFolderOfTheFileLoaded) {
    QDir(folder()).mkdir(QStringLiteral("downloads"));
    const QString loaded = folder() + QStringLiteral("downloads/Study.txt");
    form->Text7->setText(QStringLiteral("Study"));
    ASSERT_FALSE(form->savefile(loaded).has_value());
    prompter.fileAnswers.push_back(loaded);
    form->m_load_Click();
    prompter.saveFileAnswers.push_back(std::nullopt);
    pressSaveCopy();
    EXPECT_EQ(lastQuestion().kind, ScriptedPrompter::Question::SaveFile);
    EXPECT_EQ(lastQuestion().text, folder() + QStringLiteral("downloads/Study.txt"));
}

TEST_F(Export, ACopyAsksBeforeStoringTextsTheFileCannotHold) {
    form->Text7->setText(QStringLiteral("한"));
    const QString copy = folder() + QStringLiteral("copy.txt");
    prompter.saveFileAnswers.push_back(copy);
    prompter.messageAnswers.push_back(kAnswerNo);
    pressSaveCopy();
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(lastQuestion().text, QStringLiteral("次の欄の文字はファイルに保存できないため、"
                                                  "「?」などの別の文字として保存されます。\r\n"
                                                  "部屋の名前：한\r\nこのまま保存しますか？"));
    EXPECT_FALSE(QFile::exists(copy));
}

// What the exported PNG (one pixel to the window's pixel) shows at a point
// of the plan, in the window's twips.
class ExportedPlan : public Export {
protected:
    void exportPng() {
        const QString file = folder() + QStringLiteral("plan.png");
        QFile::remove(file);
        prompter.saveFileAnswers.push_back(file);
        pressExport();
        image_ = QImage(file);
        ASSERT_FALSE(image_.isNull());
        // The sheet without a page starts a margin off the plan's corner.
        origin_ = PlanDrawing(*form).extent().topLeft() - QPointF(kSheetMargin, kSheetMargin);
    }
    QColor at(double x, double y) const {
        return image_.pixelColor(int((x - origin_.x()) / 15), int((y - origin_.y()) / 15));
    }

    QImage image_;
    QPointF origin_;
};

const QColor kFloor(0xef, 0xef, 0xef);

// The grid when shown, a pixel wide every gridrange twips, over the floor.
TEST_F(ExportedPlan, TheGridShowsWhenItIsShown) {
    exportPng();
    EXPECT_EQ(at(1200, 1000), kFloor);
    form->m_grid_Click();
    exportPng();
    EXPECT_EQ(at(1200, 1000), QColor(Qt::black));
    EXPECT_EQ(at(1200 + 60, 1000 + 60), kFloor);
}

// The background picture when shown, unscaled from the window's corner,
// under the outline.
TEST_F(ExportedPlan, ThePictureShowsWhenItIsShown) {
    const QString picture = QStringLiteral(KOVELTA_TEST_DATA "/picture.gif");
    const QImage expected(picture);
    prompter.fileAnswers.push_back(picture);
    form->m_pict_Click();
    ASSERT_TRUE(form->m_pict->checkMark());
    exportPng();
    for (const QPoint pixel : {QPoint(10, 10), QPoint(50, 30), QPoint(90, 55)})
        EXPECT_EQ(at(pixel.x() * 15 + 7, pixel.y() * 15 + 7), expected.pixelColor(pixel));
    form->m_pict_Click();
    exportPng();
    EXPECT_EQ(at(50 * 15 + 7, 30 * 15 + 7), kFloor);
}

// Printmode's white boxes on a white floor, their colours of record kept in
// the table only.
TEST_F(ExportedPlan, PrintmodesColoursAreExported) {
    const Panel& desk = *form->Picture1[3];
    const QPointF centre(desk.twips().left() + desk.twips().width() / 2,
                         desk.twips().top() + desk.twips().height() * 3 / 4);
    exportPng();
    EXPECT_EQ(at(centre.x(), centre.y()), QColor(192, 64, 0));
    prompter.messageAnswers.push_back(kAnswerYes);
    form->m_printmode_Click();
    exportPng();
    EXPECT_EQ(at(centre.x(), centre.y()), QColor(Qt::white));
    EXPECT_EQ(at(1500, 1000), QColor(Qt::white));
}

// The plan without the window: where the data panel covers object 1 (which
// lies behind it), the export shows object 1; a hidden object is nowhere.
TEST_F(ExportedPlan, TheDataPanelAndHiddenObjectsAreNotExported) {
    const TwipsGeometry& frame = form->Frame1->twips();
    ASSERT_TRUE(form->Frame1->isVisible());
    form->Picture1[0]->twips().setGeometry(frame.left(), frame.top(), frame.width(),
                                           frame.height());
    form->Check1[5]->setValue(0);
    exportPng();
    const QColor object1(255, 224, 192);
    // The room name's field, the first object row, the Run button, the middle.
    for (const QPointF inFrame :
         {QPointF(600, 375), QPointF(1300, 735), QPointF(2100, 3700), QPointF(1267, 1987)})
        EXPECT_EQ(at(frame.left() + inFrame.x(), frame.top() + inFrame.y()), object1)
            << inFrame.x() << "," << inFrame.y();
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x)
            ASSERT_NE(image_.pixelColor(x, y), QColor(128, 64, 64))
                << "object 6 at " << x << "," << y;
    }
}

// An ellipse outside the room shows no rectangle of the window's colour
// around it: the window's background is the room's floor only.
TEST_F(ExportedPlan, TheWindowsColourShowsOnlyInsideTheRoom) {
    form->Picture1_MouseDown(0, 2, 1, 0, 0);  // object 1 becomes an ellipse
    const Panel& ellipse = *form->Picture1[0];
    const double left = ellipse.twips().left(), top = ellipse.twips().top();
    exportPng();
    EXPECT_EQ(at(left + 20, ellipse.twips().top() + ellipse.twips().height() - 10),
              QColor(Qt::white));
    EXPECT_EQ(at(left + ellipse.twips().width() / 2, top + ellipse.twips().height() * 3 / 4),
              QColor(255, 224, 192));
}

}  // namespace
