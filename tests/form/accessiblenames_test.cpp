// Screen readers tell every control apart by its name, which says what it
// holds and follows the object's name and size.
#include <QAccessible>
#include <QSet>

#include "formfixture.h"
#include "toolkit/shiftstate.h"

namespace {

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

class AccessibleNames : public FormTest {
protected:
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
};

TEST_F(AccessibleNames, EveryControlHasANameOfItsOwn) {
    QSet<QString> seen;
    for (QWidget* control : controls()) {
        const QString name = accessibleName(control);
        EXPECT_FALSE(name.isEmpty()) << qPrintable(control->objectName());
        EXPECT_NE(name, form->Frame1->caption()) << qPrintable(control->objectName());
        EXPECT_FALSE(seen.contains(name)) << qPrintable(name);
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), 7 + 5 * Form1::kObjectCount);
    EXPECT_EQ(accessibleName(form->Text7), QStringLiteral("部屋の名前"));
    EXPECT_EQ(accessibleName(form->Text4), QStringLiteral("部屋の幅"));
    EXPECT_EQ(accessibleName(form->Text5), QStringLiteral("部屋の奥行き"));
    EXPECT_EQ(accessibleName(form->Text6), QStringLiteral("倍率"));
}

TEST_F(AccessibleNames, ObjectThreesFieldsAreNamedAfterObjectThree) {
    constexpr int kThird = 2;  // object 3 to the user
    EXPECT_EQ(accessibleName(form->Text1[kThird]), QStringLiteral("オブジェクト3の名前"));
    EXPECT_EQ(accessibleName(form->Text2[kThird]), QStringLiteral("オブジェクト3の幅"));
    EXPECT_EQ(accessibleName(form->Text3[kThird]), QStringLiteral("オブジェクト3の奥行き"));
    EXPECT_EQ(accessibleName(form->Check1[kThird]), QStringLiteral("オブジェクト3を表示"));
    EXPECT_EQ(accessibleName(form->Picture1[kThird]),
              QStringLiteral("オブジェクト3、幅 615、奥行き 375"));

    form->Text1[kThird]->setText(QStringLiteral("机"));
    form->Text2[kThird]->setText(QStringLiteral("1200"));
    EXPECT_EQ(accessibleName(form->Text2[kThird]), QStringLiteral("オブジェクト3「机」の幅"));
    EXPECT_EQ(accessibleName(form->Check1[kThird]), QStringLiteral("オブジェクト3「机」を表示"));
    EXPECT_EQ(accessibleName(form->Picture1[kThird]),
              QStringLiteral("オブジェクト3「机」、幅 1200、奥行き 375"));
    // A rotation swaps the size texts, and the panel's name follows.
    form->Picture1_MouseDown(kThird, kSecondaryButton, 0, 0, 0);
    EXPECT_EQ(accessibleName(form->Picture1[kThird]),
              QStringLiteral("オブジェクト3「机」、幅 375、奥行き 1200"));
    // Only object 3 changed.
    EXPECT_EQ(accessibleName(form->Text2[3]), QStringLiteral("オブジェクト4の幅"));
}

}  // namespace
