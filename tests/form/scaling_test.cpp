#include <QTest>

#include "builtlocale.h"
#include "formfixture.h"

namespace {

struct ScaleCase {
    const char* name;
    const char* factor;
    bool divide;
    const char* width;  // object 0's size texts and the room's, before
    const char* height;
    const char* factorAfter;
    const char* widthAfter;
    const char* heightAfter;
    bool modified;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class ScaleTest : public FormTest, public ::testing::WithParamInterface<ScaleCase> {};

// Object 0 and the room are given the same sizes, so both must come out the
// same; Run is pressed on the real button.
TEST_P(ScaleTest, RunScalesTheSizeTexts) {
    const ScaleCase& c = GetParam();
    const QString width = QString::fromLatin1(c.width), height = QString::fromLatin1(c.height);
    form->Text2[0]->setText(width);
    form->Text3[0]->setText(height);
    form->Text4->setText(width);
    form->Text5->setText(height);
    form->Text6->setText(QString::fromLatin1(c.factor));
    (c.divide ? form->Option2 : form->Option1)->setChecked(true);
    form->changed = false;

    QTest::mouseClick(form->Command1, Qt::LeftButton);

    EXPECT_EQ(form->Text6->text(), QString::fromLatin1(c.factorAfter));
    for (TextField* field : {form->Text2[0], form->Text4})
        EXPECT_EQ(field->text(), QString::fromLatin1(c.widthAfter))
            << field->objectName().toStdString();
    for (TextField* field : {form->Text3[0], form->Text5})
        EXPECT_EQ(field->text(), QString::fromLatin1(c.heightAfter))
            << field->objectName().toStdString();
    EXPECT_EQ(form->changed, c.modified);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScaleTest,
    ::testing::Values(
        ScaleCase{"Times2", "2", false, "615", "375", "2", "1230", "750", true},
        ScaleCase{"By2", "2", true, "615", "375", "2", "307", "187", true},
        ScaleCase{"ByAHalf", "0.5", true, "615", "375", "0.5", "1230", "750", true},
        ScaleCase{"FactorZero", "0", false, "615", "375", "1", "615", "375", true},
        ScaleCase{"FactorNegative", "-3", false, "61.5", "375", "1", "61", "375", true},
        ScaleCase{"FactorNoNumber", "abc", true, "61.5", "375", "1", "61", "375", true},
        ScaleCase{"FactorEmpty", "", false, "615", "375", "1", "615", "375", true},
        ScaleCase{"FactorHalfNumber", "2x", false, "615", "375", "1", "615", "375", true},
        // Negative results round down, and a negative zero is written 0.
        ScaleCase{"Negative", "1", false, "-61.5", "-0", "1", "-62", "0", true},
        ScaleCase{"NegativeFraction", "1", false, "-0.3", "0.3", "1", "-1", "0", true},
        ScaleCase{"SizesNoNumber", "3", false, "abc", "", "3", "0", "0", true},
        // In the C locale "0,001" reads as 1, while its lenient number is 0.
        ScaleCase{"TimesLenientZero", "0,001", false, "615", "375", "0,001", "0", "0", true},
        ScaleCase{"ByLenientZero", "0,001", true, "615", "375", "0,001", "615", "375", false},
        // A product beyond a double's range keeps its text.
        ScaleCase{"Overflow", "1e10", false, "1e300", "-1e300", "1e10", "1e300", "-1e300", true},
        ScaleCase{"DivideByTiny", "1e-320", true, "615", "0", "1e-320", "615", "0", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Under German settings "," is the decimal mark and "." groups digits. Run
// asks whether the factor is a number as those settings write numbers, and
// then reads it with "." as its decimal mark whatever the settings: "1.5" is
// no number there and becomes 1, while "1.500" is one and scales by 1.5.
struct GermanCase {
    const char* name;
    const char* factor;
    const char* factorAfter;
    const char* widthAfter;  // of object 0 and the room, from 615 by 375
    const char* heightAfter;
};

void PrintTo(const GermanCase& c, std::ostream* os) {
    *os << c.name;
}

class ScaleUnderGermanSettings : public FormTest, public ::testing::WithParamInterface<GermanCase> {
protected:
    // The C library's locale, built for the test, and the variable Qt takes
    // the system's number settings from.
    void SetUp() override {
        previous_ = qgetenv("LC_ALL");
        qputenv("LC_ALL", "de_DE.UTF-8");
        FormTest::SetUp();
    }
    void TearDown() override {
        FormTest::TearDown();
        qputenv("LC_ALL", previous_);
    }
    BuiltLocale locale_{QStringLiteral("de_DE.UTF-8")};
    QByteArray previous_;
};

TEST_P(ScaleUnderGermanSettings, RunJudgesTheFactorAsTheSettingsWriteNumbers) {
    ASSERT_TRUE(locale_.problem().isEmpty()) << qPrintable(locale_.problem());
    const GermanCase& c = GetParam();
    for (TextField* field : {form->Text2[0], form->Text4}) field->setText(QStringLiteral("615"));
    for (TextField* field : {form->Text3[0], form->Text5}) field->setText(QStringLiteral("375"));
    form->Text6->setText(QString::fromLatin1(c.factor));
    form->Option1->setChecked(true);

    QTest::mouseClick(form->Command1, Qt::LeftButton);

    EXPECT_EQ(form->Text6->text().toStdString(), c.factorAfter);
    for (TextField* field : {form->Text2[0], form->Text4})
        EXPECT_EQ(field->text().toStdString(), c.widthAfter) << field->objectName().toStdString();
    for (TextField* field : {form->Text3[0], form->Text5})
        EXPECT_EQ(field->text().toStdString(), c.heightAfter) << field->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, ScaleUnderGermanSettings,
                         ::testing::Values(GermanCase{"PointIsNoMark", "1.5", "1", "615", "375"},
                                           GermanCase{"PointGroupsThousands", "1.500", "1.500",
                                                      "922", "562"},
                                           GermanCase{"CommaIsNotRead", "1,5", "1,5", "615", "375"},
                                           GermanCase{"Whole", "2", "2", "1230", "750"}),
                         [](const auto& info) { return std::string(info.param.name); });

using Scaling = FormTest;

TEST_F(Scaling, OnlyCheckedObjectsAreScaledAndNothingMoves) {
    form->Check1[1]->setValue(0);
    form->Check1[2]->setValue(2);
    std::vector<QPointF> corners;
    for (Panel* panel : form->Picture1)
        corners.emplace_back(panel->twips().left(), panel->twips().top());
    const double roomx = form->roomx, roomy = form->roomy;

    QTest::mouseClick(form->Command1, Qt::LeftButton);

    for (int i = 0; i < Form1::kObjectCount; ++i) {
        const bool scaled = i != 1 && i != 2;
        EXPECT_EQ(form->Text2[i]->text(), scaled ? QStringLiteral("1230") : QStringLiteral("615"))
            << "object " << i;
        EXPECT_EQ(form->Text3[i]->text(), scaled ? QStringLiteral("750") : QStringLiteral("375"))
            << "object " << i;
        EXPECT_DOUBLE_EQ(form->Picture1[i]->twips().width(), scaled ? 1230 : 615);
        EXPECT_EQ(QPointF(form->Picture1[i]->twips().left(), form->Picture1[i]->twips().top()),
                  corners[i]);
    }
    EXPECT_EQ(form->Text4->text(), QStringLiteral("6000"));
    EXPECT_EQ(form->Text5->text(), QStringLiteral("4000"));
    EXPECT_DOUBLE_EQ(form->Line1->x1(), 6015) << "the outline follows";
    EXPECT_DOUBLE_EQ(form->roomx, roomx);
    EXPECT_DOUBLE_EQ(form->roomy, roomy);
}

}  // namespace
