// Screen readers tell every control apart by its name, which says what it
// holds and follows the object's name and size; an object's panel, and its
// fields' descriptions, say its shape and where it is, and the panels offer
// the mouse's actions. All of it in the user's language: Japanese with the
// program's Japanese translation, English without it.
#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include "formfixture.h"
#include "screenreader.h"
#include "toolkit/shiftstate.h"
#include "window/translations.h"

namespace {

// A widget without an accessible interface reads as an empty string, so such a control fails the
// comparisons below instead of crashing the test.
QString accessibleText(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

QString accessibleName(QWidget* widget) {
    return accessibleText(widget, QAccessible::Name);
}

QString accessibleDescription(QWidget* widget) {
    return accessibleText(widget, QAccessible::Description);
}

// The window built under the program's translation for `locale`, with a
// screen reader listening: without one the program makes none of these texts.
class InLanguage : public FormTest {
protected:
    // The order matters. The old window goes first, then the listener and the translator are in
    // place before FormTest::start, because texts made while the window is built need both. For a
    // locale without a translation the loader returns null, nothing is installed and the window
    // speaks English.
    void startIn(const QLocale& locale) {
        form.reset();
        listening_ = std::make_unique<ScreenReaderListening>();
        translator_ = loadProgramTranslation(locale);
        if (translator_) QCoreApplication::installTranslator(translator_.get());
        FormTest::start(QString());
    }
    // The window is destroyed while its translator and listener still exist. The translator is
    // then taken out of the application, so the next test does not inherit the language; the
    // translator object itself lives until the fixture is destroyed.
    void TearDown() override {
        FormTest::TearDown();
        form.reset();
        if (translator_) QCoreApplication::removeTranslator(translator_.get());
        listening_.reset();
    }

    // The seven single controls, then five for each object. The data panel is left out because it
    // is their container; everyControlHasANameOfItsOwn relies on these two numbers for its final
    // count.
    std::vector<QWidget*> controls() const {
        std::vector<QWidget*> all = {form->Text7,   form->Text4,   form->Text5,   form->Text6,
                                     form->Option1, form->Option2, form->Command1};
        for (int i = 0; i < Form1::kObjectCount; ++i) {
            for (QWidget* w :
                 std::initializer_list<QWidget*>{form->Text1[i], form->Text2[i], form->Text3[i],
                                                 form->Check1[i], form->Picture1[i]})
                all.push_back(w);
        }
        return all;
    }

    // Collects the names in a set, so two controls that sound alike fail at the second one. A name
    // equal to the data panel's caption also fails, since it would say nothing about the control
    // itself.
    void everyControlHasANameOfItsOwn() {
        QSet<QString> seen;
        for (QWidget* control : controls()) {
            const QString name = accessibleName(control);
            EXPECT_FALSE(name.isEmpty()) << qPrintable(control->objectName());
            EXPECT_NE(name, form->Frame1->caption()) << qPrintable(control->objectName());
            EXPECT_FALSE(seen.contains(name)) << qPrintable(name);
            seen.insert(name);
        }
        // With twelve objects this is 7 + 5 * 12 = 67 different names.
        EXPECT_EQ(seen.size(), 7 + 5 * Form1::kObjectCount);
    }

private:
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<ScreenReaderListening> listening_;
};

// SetUp leaves the base class's SetUp uncalled, because startIn builds the window itself once the
// language is set.
class Japanese : public InLanguage {
protected:
    void SetUp() override { startIn(QLocale(QLocale::Japanese, QLocale::Japan)); }
};

class English : public InLanguage {
protected:
    void SetUp() override { startIn(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
};

// Zero-based index. The first row is filled from the right edge, so its left is 8055 - 3 * 615 =
// 6210.
constexpr int kThird = 2;  // object 3 to the user, at left 6210, top 0

// The language alone decides: "ja" without a country is enough. The null result for the other
// locales is what startIn takes as "install nothing".
TEST(ProgramTranslation, OnlyAJapaneseLocaleHasOne) {
    EXPECT_NE(loadProgramTranslation(QLocale(QLocale::Japanese, QLocale::Japan)), nullptr);
    EXPECT_NE(loadProgramTranslation(QLocale(QStringLiteral("ja"))), nullptr);
    for (const char* name : {"C", "en_US", "de_DE", "zh_CN"})
        EXPECT_EQ(loadProgramTranslation(QLocale(QString::fromLatin1(name))), nullptr) << name;
}

TEST_F(Japanese, EveryControlHasANameOfItsOwn) {
    everyControlHasANameOfItsOwn();
    EXPECT_EQ(accessibleName(form->Text7), QStringLiteral("部屋の名前"));
    EXPECT_EQ(accessibleName(form->Text4), QStringLiteral("部屋の幅"));
    EXPECT_EQ(accessibleName(form->Text5), QStringLiteral("部屋の奥行き"));
    EXPECT_EQ(accessibleName(form->Text6), QStringLiteral("倍率"));
    EXPECT_EQ(accessibleName(form->Command1), QStringLiteral("実行（Run）"));
}

// No translator is installed here, so these are the texts as the program's source has them.
TEST_F(English, EveryControlHasANameOfItsOwn) {
    everyControlHasANameOfItsOwn();
    EXPECT_EQ(accessibleName(form->Text7), QStringLiteral("Room name"));
    EXPECT_EQ(accessibleName(form->Text4), QStringLiteral("Room width"));
    EXPECT_EQ(accessibleName(form->Text5), QStringLiteral("Room depth"));
    EXPECT_EQ(accessibleName(form->Text6), QStringLiteral("Factor"));
    EXPECT_EQ(accessibleName(form->Option1), QStringLiteral("Multiply by the factor (*)"));
    EXPECT_EQ(accessibleName(form->Command1), QStringLiteral("Run"));
}

// While the name field still holds its starting text, the names carry just the number. Once the
// user types a name it is quoted after the number, in the names of the object's other controls as
// well.
TEST_F(Japanese, ObjectThreesFieldsAreNamedAfterObjectThree) {
    EXPECT_EQ(accessibleName(form->Text1[kThird]), QStringLiteral("オブジェクト3の名前"));
    EXPECT_EQ(accessibleName(form->Text2[kThird]), QStringLiteral("オブジェクト3の幅"));
    EXPECT_EQ(accessibleName(form->Text3[kThird]), QStringLiteral("オブジェクト3の奥行き"));
    EXPECT_EQ(accessibleName(form->Check1[kThird]), QStringLiteral("オブジェクト3を表示"));
    EXPECT_EQ(accessibleName(form->Picture1[kThird]),
              QStringLiteral("オブジェクト3、四角、左 6210、上 0、幅 615、奥行き 375"));

    // Setting the texts is enough to bring the names up to date, with no event processing in
    // between. The width in the panel's name goes from 615 to 1200 and the depth stays 375.
    form->Text1[kThird]->setText(QStringLiteral("机"));
    form->Text2[kThird]->setText(QStringLiteral("1200"));
    EXPECT_EQ(accessibleName(form->Text2[kThird]), QStringLiteral("オブジェクト3「机」の幅"));
    EXPECT_EQ(accessibleName(form->Check1[kThird]), QStringLiteral("オブジェクト3「机」を表示"));
    EXPECT_EQ(accessibleName(form->Picture1[kThird]),
              QStringLiteral("オブジェクト3「机」、四角、左 6210、上 0、幅 1200、奥行き 375"));
    // A rotation swaps the size texts, and the panel's name follows.
    form->Picture1_MouseDown(kThird, kSecondaryButton, 0, 0, 0);
    EXPECT_EQ(accessibleName(form->Picture1[kThird]),
              QStringLiteral("オブジェクト3「机」、四角、左 6210、上 0、幅 375、奥行き 1200"));
    // Only object 3 changed.
    EXPECT_EQ(accessibleName(form->Text2[3]), QStringLiteral("オブジェクト4の幅"));
}

TEST_F(English, ObjectThreesFieldsAreNamedAfterObjectThree) {
    EXPECT_EQ(accessibleName(form->Text1[kThird]), QStringLiteral("Object 3 name"));
    EXPECT_EQ(accessibleName(form->Text2[kThird]), QStringLiteral("Object 3 width"));
    EXPECT_EQ(accessibleName(form->Text3[kThird]), QStringLiteral("Object 3 depth"));
    EXPECT_EQ(accessibleName(form->Check1[kThird]), QStringLiteral("Show Object 3"));
    form->Text1[kThird]->setText(QStringLiteral("Desk"));
    EXPECT_EQ(accessibleName(form->Text2[kThird]), QStringLiteral("Object 3 “Desk” width"));
    EXPECT_EQ(accessibleName(form->Picture1[kThird]),
              QStringLiteral("Object 3 “Desk”, box, left 6210, top 0, width 615, depth 375"));
}

// What a screen reader hears of the focused field before and after each
// change, however it came about.
struct Change {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they reach
    // the window through the argument.
    void (*apply)(Form1&);
    // Both expected texts are UTF-8 and are decoded with fromUtf8 in the test.
    const char* english;
    const char* japanese;
};

// clang-format off
const Change kChanges[] = {
    {"Nothing", [](Form1&) {},
     "Object 3, box, left 6210, top 0, width 615, depth 375",
     "オブジェクト3、四角、左 6210、上 0、幅 615、奥行き 375"},
    {"KeyboardMove", [](Form1& f) {
         // Alt with Shift moves ten pixels, Alt alone one pixel, at 15 twips each: left 6210 + 150
         // = 6360, top 0 + 15 = 15.
         QTest::keyClick(f.Text1[kThird], Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
         QTest::keyClick(f.Text1[kThird], Qt::Key_Down, Qt::AltModifier);
     },
     "Object 3, box, left 6360, top 15, width 615, depth 375",
     "オブジェクト3、四角、左 6360、上 15、幅 615、奥行き 375"},
    {"KeyboardShape", [](Form1& f) { QTest::keyClick(f.Text1[kThird], Qt::Key_E, Qt::AltModifier); },
     "Object 3, ellipse, left 6210, top 0, width 615, depth 375",
     "オブジェクト3、楕円、左 6210、上 0、幅 615、奥行き 375"},
    {"Drop", [](Form1& f) {
         // Calls the handlers directly: the move records the grab point (100, 60) and dragind
         // names the dragged object, which the drop needs. The drop takes off the grab point and
         // 30 more: 900 - 100 - 30 = 770 and 500 - 60 - 30 = 410.
         f.Picture1_MouseMove(kThird, 0, 0, 100, 60);
         f.dragind = kThird;
         f.Form_DragDrop(f.Picture1[kThird], 900, 500);
     },
     "Object 3, box, left 770, top 410, width 615, depth 375",
     "オブジェクト3、四角、左 770、上 410、幅 615、奥行き 375"},
    {"EditAndScale", [](Form1& f) {
         // The depth is edited before scaling, so it becomes 400 * 2 = 800, and the untouched
         // width 615 * 2 = 1230. The position is not scaled.
         f.Text3[kThird]->setText(QStringLiteral("400"));
         f.Command1_Click();  // times 2
     },
     "Object 3, box, left 6210, top 0, width 1230, depth 800",
     "オブジェクト3、四角、左 6210、上 0、幅 1230、奥行き 800"},
    {"Load", [](Form1& f) {
         // The left read from this layout has a fraction of a twip, and the spoken text keeps it.
         f.loadfile(QStringLiteral(KOVELTA_TEST_DATA "/layouts/default-rows-2.0.txt"));
     },
     "Object 3, box, left 770.25, top 0, width 615, depth 375",
     "オブジェクト3、四角、左 770.25、上 0、幅 615、奥行き 375"},
    {"New", [](Form1& f) {
         // Moves the panel and makes it an ellipse first, so that the default text afterwards
         // shows that both the place and the shape were reset.
         f.Picture1[kThird]->twips().move(30, 45);
         f.Picture1_MouseDown(kThird, kSecondaryButton, kShiftMask, 0, 0);
         f.m_new_Click();
     },
     "Object 3, box, left 6210, top 0, width 615, depth 375",
     "オブジェクト3、四角、左 6210、上 0、幅 615、奥行き 375"},
};
// clang-format on

class Describes : public InLanguage,
                  public ::testing::WithParamInterface<std::tuple<bool, Change>> {
protected:
    // The bool chooses the language. The name field gets the focus before the change is applied,
    // and the events are processed so that the focus has settled by then.
    void SetUp() override {
        startIn(std::get<0>(GetParam()) ? QLocale(QLocale::Japanese, QLocale::Japan)
                                        : QLocale(QLocale::English, QLocale::UnitedStates));
        form->Text1[kThird]->setFocus(Qt::OtherFocusReason);
        processEvents();
    }
};

// One sentence is expected in three places: as the description of the name field and of the width
// field, and as the name of the panel. A change that updates just one of them fails.
TEST_P(Describes, TheFocusedFieldAndThePanelAfterEachChange) {
    const auto& [japanese, change] = GetParam();
    change.apply(*form);
    // Lets queued events run, so that updates posted by the change are in place before the texts
    // are read.
    processEvents();
    const QString expected = QString::fromUtf8(japanese ? change.japanese : change.english);
    EXPECT_EQ(accessibleDescription(form->Text1[kThird]), expected);
    EXPECT_EQ(accessibleDescription(form->Text2[kThird]), expected);
    EXPECT_EQ(accessibleName(form->Picture1[kThird]), expected);
    std::printf("%s: \"%s\"\n", change.name, qPrintable(expected));
}

// Two languages times seven changes give 14 tests. The generator joins both parts, for example
// "Japanese" and "Drop" to JapaneseDrop; without it the tests would have bare numbers.
INSTANTIATE_TEST_SUITE_P(Changes, Describes,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kChanges)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Japanese" : "English") +
                                    std::get<1>(info.param).name;
                         });

// Alt with an arrow key in one of the room's fields moves the room, not an object: left goes from
// 15 to 30, one pixel, and top stays 15. The three room fields share one description.
TEST_F(English, TheRoomsFieldsDescribeTheRoom) {
    form->Text7->setText(QStringLiteral("Study"));
    form->Text4->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->Text4, Qt::Key_Right, Qt::AltModifier);
    const QString expected =
        QStringLiteral("Room “Study”, left 30, top 15, width 3000, depth 2000");
    for (QWidget* field : {form->Text7, form->Text4, form->Text5})
        EXPECT_EQ(accessibleDescription(field), expected);
}

// The room's name at start carries a number that varies, so the expected text takes it from the
// field instead of spelling it out.
TEST_F(English, TheRoomsFieldsFollowAShiftPressOnTheBackground) {
    form->Form_MouseDown(kPrimaryButton, kShiftMask, 600, 450);
    EXPECT_EQ(accessibleDescription(form->Text4),
              QStringLiteral("Room “%1”, left 600, top 450, width 3000, depth 2000")
                  .arg(form->Text7->text()));
}

TEST_F(Japanese, TheRoomsFieldsDescribeTheRoom) {
    form->Text7->setText(QStringLiteral("書斎"));
    form->Text5->setText(QStringLiteral("2400"));
    EXPECT_EQ(accessibleDescription(form->Text5),
              QStringLiteral("部屋「書斎」、左 15、上 15、幅 3000、奥行き 2400"));
}

// The interface is fetched once and asked twice, so its state has to be read from the panel at the
// time of the question, not kept from when it was made.
TEST_F(English, APanelsStateSaysWhetherItIsShown) {
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(form->Picture1[kThird]);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->state().invisible);
    form->Check1[kThird]->setValue(0);
    EXPECT_TRUE(panel->state().invisible);
}

// The panels' actions run what the mouse does on them.
struct ActionCase {
    // The key that identifies the action. It is the same in both languages, while the two texts
    // below are what the user hears.
    const char* action;
    const char* english;
    const char* japanese;
};

class PanelActions : public InLanguage,
                     public ::testing::WithParamInterface<std::tuple<bool, ActionCase>> {
protected:
    void SetUp() override {
        startIn(std::get<0>(GetParam()) ? QLocale(QLocale::Japanese, QLocale::Japan)
                                        : QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

// Checks the offer first (listed, named in the user's language, with a key binding) and then runs
// the action once. Each action starts from the default object: a visible box of 615 x 375.
TEST_P(PanelActions, AreOfferedNamedAndDone) {
    const auto& [japanese, row] = GetParam();
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(form->Picture1[kThird]);
    ASSERT_NE(panel, nullptr);
    QAccessibleActionInterface* actions = panel->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QString action = QString::fromLatin1(row.action);
    EXPECT_TRUE(actions->actionNames().contains(action));
    EXPECT_EQ(actions->localizedActionName(action),
              QString::fromUtf8(japanese ? row.japanese : row.english));
    EXPECT_FALSE(actions->keyBindingsForAction(action).isEmpty());

    actions->doAction(action);
    EXPECT_TRUE(form->changed);
    const Panel* p = form->Picture1[kThird];
    // Rotation shows as the two size texts changing places.
    if (action == u"rotate") {
        EXPECT_EQ(form->Text2[kThird]->text(), QStringLiteral("375"));
        EXPECT_EQ(form->Text3[kThird]->text(), QStringLiteral("615"));
    } else if (action == u"toggleShape") {
        // The tag holds the shape: a box starts as "B" and the ellipse is "C".
        EXPECT_EQ(p->tag(), QStringLiteral("C"));
    } else {
        // This branch is left for toggleVisibility. The box starts at 1, so a single run hides the
        // panel.
        EXPECT_EQ(form->Check1[kThird]->value(), 0);
        EXPECT_FALSE(p->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, PanelActions,
    ::testing::Combine(::testing::Bool(),
                       ::testing::Values(ActionCase{"rotate", "Rotate", "回転する"},
                                         ActionCase{"toggleShape", "Switch between box and ellipse",
                                                    "四角と楕円を切り替える"},
                                         ActionCase{"toggleVisibility", "Show or hide",
                                                    "表示と非表示を切り替える"})),
    [](const auto& info) {
        // Capitalises the key to fit the joined name, so "rotate" gives EnglishRotate and
        // JapaneseRotate.
        std::string name = std::get<1>(info.param).action;
        name[0] = static_cast<char>(std::toupper(name[0]));
        return std::string(std::get<0>(info.param) ? "Japanese" : "English") + name;
    });

}  // namespace
