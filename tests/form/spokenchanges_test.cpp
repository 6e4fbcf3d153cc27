// What a screen reader is told after each keyboard command, undo and redo: a
// notification with the changed object's description, which Orca speaks at
// once. Without a screen reader the program makes none of these texts, and
// makes them all as soon as one starts listening.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "formfixture.h"
#include "screenreader.h"

namespace {

// Zero-based index into the form's arrays; the spoken texts count from one, so index 2 is heard as
// "Object 3".
constexpr int kObject = 2;

// Asks through Qt's accessibility interface, as a screen reader's query does, rather than reading
// the widget's property. An object without an interface gives an empty string, so a comparison
// with real text fails instead of crashing.
QString accessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(text) : QString();
}

class SpokenChanges : public FormTest {
protected:
    // The notification last shown, empty when there is none.
    QString heard() const {
        QWidget* note = form->findChild<QWidget*>(QStringLiteral("SpokenNote"));
        // A note that exists but is hidden counts as nothing heard, so an empty result alone does
        // not show that no note was made.
        if (!note || !note->isVisible()) return QString();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(note);
        EXPECT_EQ(face->role(), QAccessible::Notification);
        return face->text(QAccessible::Name);
    }
    // The key goes to whichever widget has the focus at that moment, so a test must set the focus
    // first, and a later key follows the focus if a command moved it. Events are processed before
    // returning so that heard() sees the outcome.
    void key(Qt::Key k, Qt::KeyboardModifiers mods) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
        processEvents();
    }
};

// One key and the text expected after it, measured from the same starting place. Turn keeps the
// centre: left 6210 + (615 - 375) / 2 = 6330 and top 0 - 120 = -120. Rotate keeps the top left
// corner and only swaps the sizes.
struct SpokenCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* heard;
};

void PrintTo(const SpokenCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto kAlt = Qt::AltModifier;

// Object 3, a box at (6210, 0), 615 by 375, in a room at (15, 15), 3000 by
// 2000; the key is typed in its width field.
// clang-format off
const SpokenCase kSpoken[] = {
    {"Move", Qt::Key_Right, kAlt, "Object 3, box, left 6225, top 0, width 615, depth 375"},
    {"TenSteps", Qt::Key_K, kAlt, "Object 3, box, left 6210, top 150, width 615, depth 375"},
    {"LeftWall", Qt::Key_Home, kAlt, "Object 3, box, left 30, top 0, width 615, depth 375"},
    {"Centre", Qt::Key_C, kAlt, "Object 3, box, left 1215, top 0, width 615, depth 375"},
    {"Turn", Qt::Key_T, kAlt, "Object 3, box, left 6330, top -120, width 375, depth 615"},
    {"Rotate", Qt::Key_R, kAlt, "Object 3, box, left 6210, top 0, width 375, depth 615"},
    {"Shape", Qt::Key_E, kAlt, "Object 3, ellipse, left 6210, top 0, width 615, depth 375"},
};
// clang-format on

class SpokenAfterEachKey : public SpokenChanges,
                           public ::testing::WithParamInterface<SpokenCase> {};

// Undo must speak the starting description again, whichever key came before, and redo must repeat
// the first text exactly.
TEST_P(SpokenAfterEachKey, AndAfterItsUndoAndRedo) {
    const SpokenCase& c = GetParam();
    ScreenReaderListening listening;
    form->Text2[kObject]->setFocus(Qt::OtherFocusReason);
    processEvents();
    key(c.key, c.mods);
    EXPECT_EQ(heard(), QString::fromUtf8(c.heard));

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(heard(), QStringLiteral("Object 3, box, left 6210, top 0, width 615, depth 375"));
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(heard(), QString::fromUtf8(c.heard));
}

INSTANTIATE_TEST_SUITE_P(Keys, SpokenAfterEachKey, ::testing::ValuesIn(kSpoken),
                         [](const auto& info) { return std::string(info.param.name); });

// The corner starts at (15, 15) and one step is 15 twips, so left becomes 30 while top stays 15.
TEST_F(SpokenChanges, TheRoomsCornerIsHeardFromItsFields) {
    ScreenReaderListening listening;
    form->Text7->setText(QStringLiteral("Study"));
    form->Text4->setFocus(Qt::OtherFocusReason);
    processEvents();
    key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(heard(), QString::fromUtf8("Room “Study”, left 30, top 15, width 3000, depth 2000"));
}

TEST_F(SpokenChanges, ACopyIsHeardFromTheCopysField) {
    ScreenReaderListening listening;
    // Object 8 is unchecked first, and the copy is expected to take its place.
    form->Check1[7]->setValue(0);
    form->Text1[kObject]->setText(QStringLiteral("Desk"));
    // The copy is expected against the right edge of the original: 600 + 615 = 1215, with the same
    // top.
    form->Picture1[kObject]->twips().move(600, 300);
    form->Text1[kObject]->setFocus(Qt::OtherFocusReason);
    processEvents();
    key(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(heard(),
              QString::fromUtf8("Object 8 “Desk”, box, left 1215, top 300, width 615, depth 375"));
}

TEST_F(SpokenChanges, NoTextIsMadeWithoutAScreenReaderAndAllOnceOneListens) {
    // With accessibility already active the empty texts below would prove nothing, so the test
    // stops here.
    ASSERT_FALSE(QAccessible::isActive());
    form->Text2[kObject]->setFocus(Qt::OtherFocusReason);
    processEvents();
    key(Qt::Key_Right, Qt::AltModifier);
    key(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(heard(), QString());
    // Stricter than heard() being empty: the note was never created, not merely hidden.
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("SpokenNote")), nullptr);
    EXPECT_EQ(form->Text2[kObject]->accessibleDescription(), QString());
    EXPECT_EQ(form->Picture1[kObject]->accessibleName(), QString());
    EXPECT_EQ(form->Text4->accessibleName(), QString());

    // Listening starts only after both keys, so the texts must describe the present state: left
    // 6210 + 15 = 6225, then 615 by 375 swapped to 375 by 615.
    ScreenReaderListening listening;
    EXPECT_EQ(accessibleText(form->Text2[kObject], QAccessible::Description),
              QStringLiteral("Object 3, box, left 6225, top 0, width 375, depth 615"));
    // The panel carries the description as its name, whereas the width field has a name of its own
    // and carries it as its description.
    EXPECT_EQ(accessibleText(form->Picture1[kObject], QAccessible::Name),
              QStringLiteral("Object 3, box, left 6225, top 0, width 375, depth 615"));
    EXPECT_EQ(accessibleText(form->Text4, QAccessible::Name), QStringLiteral("Room width"));
    EXPECT_EQ(accessibleText(form->Text2[kObject], QAccessible::Name),
              QStringLiteral("Object 3 width"));
}

}  // namespace
