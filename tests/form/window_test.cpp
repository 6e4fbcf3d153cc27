/*
 * Checks the window as it stands right after being built: its menu, the places of the data panel's
 * controls in twips, and the fonts of its fields. The fixture shows a fresh window before each
 * test and the tests only read from it, so none depends on another.
 */
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>

#include "formfixture.h"

namespace {

using MainWindow = FormTest;

TEST_F(MainWindow, MenuHoldsItsFifteenItemsInOrder) {
    ASSERT_EQ(form->menuBar()->actions().size(), 1);
    EXPECT_EQ(form->menuBar()->actions().front()->text(), QStringLiteral("Menu"));

    // One row per action, separators included, so a row's index is also the action's index in the
    // menu.
    struct Item {
        const char* name;
        const char* caption;  // empty for a separator
        bool checked;
    };
    const Item expected[] = {
        {"m_new", "New", false},
        {"m_load", "Load", false},
        {"M_save", "Save as", false},
        {"dummy", "", false},
        {"m_datavis", "Data Visible", true},
        {"m_capt", "Caption Visible", false},
        {"m_outline", "Used OutLine", true},
        {"m_pict", "Used Picture", false},
        {"dummy3", "", false},
        {"m_grid", "Grid", false},
        {"m_snap", "Snap", false},
        {"m_gridrange", "Gridrange", false},
        {"dummy2", "", false},
        {"m_printmode", "Printmode", false},
        {"m_printout", "Printout", false},
    };
    const QList<QAction*> actions = form->m_file->actions();
    // Fatal, since the loop indexes up to 14 and would run past the end of a shorter list.
    ASSERT_EQ(actions.size(), 15);
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(expected[i].name);
        QAction* action = actions[i];
        EXPECT_EQ(action->objectName(), QString::fromLatin1(expected[i].name));
        // An empty caption begins with its terminating zero, so "dummy" must be a separator and
        // "m_new" must not.
        EXPECT_EQ(action->isSeparator(), *expected[i].caption == '\0');
        EXPECT_EQ(action->text(), QString::fromLatin1(expected[i].caption));
        EXPECT_TRUE(action->shortcut().isEmpty());
        // Qt reads an ampersand in a caption as the mark of an access key.
        EXPECT_FALSE(action->text().contains(QLatin1Char('&')));
        EXPECT_EQ(action->isChecked(), expected[i].checked);
    }
    EXPECT_FALSE(form->m_file->title().contains(QLatin1Char('&')));
}

TEST_F(MainWindow, DataPanelControlsStandAtTheirPlaces) {
    struct Place {
        TwipsGeometry& twips;
        double x, y, width, height;
    };
    // The rows lie 240 twips apart starting at 600, so Text2[11] stands at 600 + 2640 = 3240. Of
    // the three check boxes listed, Check1[1] alone is 255 high instead of 225.
    const Place places[] = {
        {form->Frame1->twips(), 5420, 1310, 2535, 3975},
        {form->Text7->twips(), 120, 240, 975, 270},
        {form->Text4->twips(), 1080, 240, 495, 270},
        {form->Text5->twips(), 1560, 240, 495, 270},
        {form->Text1[0]->twips(), 120, 600, 975, 270},
        {form->Text2[11]->twips(), 1080, 600 + 240 * 11, 495, 270},
        {form->Text3[5]->twips(), 1560, 600 + 240 * 5, 495, 270},
        {form->Check1[0]->twips(), 2160, 600, 255, 225},
        {form->Check1[1]->twips(), 2160, 840, 255, 255},
        {form->Check1[8]->twips(), 2160, 600 + 240 * 8, 255, 225},
        {form->Option1->twips(), 120, 3600, 375, 255},
        {form->Option2->twips(), 600, 3600, 375, 255},
        {form->Text6->twips(), 1080, 3600, 615, 270},
        {form->Command1->twips(), 1800, 3600, 615, 255},
    };
    // The twips must come back unrounded: at 15 twips per pixel 5420 is no whole pixel, and a
    // value rebuilt from pixel 361 would be 5415.
    for (const auto& p : places) {
        EXPECT_DOUBLE_EQ(p.twips.left(), p.x);
        EXPECT_DOUBLE_EQ(p.twips.top(), p.y);
        EXPECT_DOUBLE_EQ(p.twips.width(), p.width);
        EXPECT_DOUBLE_EQ(p.twips.height(), p.height);
    }
    EXPECT_EQ(form->Option1->text(), QStringLiteral("*"));
    EXPECT_EQ(form->Option2->text(), QStringLiteral("/"));
    EXPECT_EQ(form->Command1->text(), QStringLiteral("Run"));
    EXPECT_TRUE(form->Check1[0]->text().isEmpty());
}

TEST_F(MainWindow, FieldsAndPanelsUseAJapaneseFont) {
    // The Windows face, then the free monospaced Gothic faces, then the
    // proportional ones.
    const QStringList preferred = {QStringLiteral("ＭＳ ゴシック"),
                                   QStringLiteral("MS Gothic"),
                                   QStringLiteral("IPAGothic"),
                                   QStringLiteral("TakaoGothic"),
                                   QStringLiteral("Noto Sans Mono CJK JP"),
                                   QStringLiteral("VL Gothic"),
                                   QStringLiteral("IPAexGothic"),
                                   QStringLiteral("IPAPGothic"),
                                   QStringLiteral("Noto Sans CJK JP"),
                                   QStringLiteral("VL PGothic"),
                                   QStringLiteral("TakaoPGothic")};
    for (QWidget* w : std::initializer_list<QWidget*>{form->Text1[0], form->Text4, form->Text7,
                                                      form->Option1, form->Picture1[3]}) {
        SCOPED_TRACE(w->objectName().toStdString());
        // pointSize() gives -1 for a font sized in pixels, so the size has to be set in points.
        EXPECT_EQ(w->font().pointSize(), 9);
        // The installed ones of the preferred families, in their order.
        const QStringList families = w->font().families();
        // With an empty list the loop below would check nothing and pass.
        ASSERT_FALSE(families.isEmpty());
        // A family outside the list has index -1, which is not above the starting -1, so it fails
        // just as a repeat or a wrong order does. Indexes 1, 2, 4 pass; 2, 1 does not.
        qsizetype previous = -1;
        for (const QString& family : families) {
            EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
            EXPECT_GT(preferred.indexOf(family), previous) << family.toStdString();
            previous = preferred.indexOf(family);
        }
        // What is actually used can show Japanese.
        EXPECT_TRUE(QFontMetrics(w->font()).inFont(QChar(0x90E8)));  // 部
    }
    for (QWidget* w : std::initializer_list<QWidget*>{form->Text6, form->Command1}) {
        // value(0) gives a null string when the font names no family, so the check also works on
        // an empty list.
        EXPECT_FALSE(preferred.contains(w->font().families().value(0)));
    }
}

}  // namespace
