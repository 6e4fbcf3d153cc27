#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include "toolkit/textfield.h"
#include "toolkit/unshapedtext.h"

namespace {

QFont face(const QString& family) {
    QFont font;
    font.setFamilies({family});
    font.setPointSize(9);
    return font;
}

QImage drawn(QLineEdit& field) {
    field.resize(420, 30);
    field.setCursorPosition(0);
    QImage image(field.size(), QImage::Format_ARGB32);
    field.render(&image);
    return image;
}

struct DrawnText {
    const char* family;
    QString text;
    bool unshaped;  // laid out without the shaper
};

void PrintTo(const DrawnText& c, std::ostream* os) {
    *os << c.family << ": " << c.text.toStdString();
}

class UnshapedText : public ::testing::TestWithParam<DrawnText> {};

// A field skips the shaper only for texts its face draws alike without it,
// and draws every text exactly as a field that always shapes does.
TEST_P(UnshapedText, DrawsAsShapedText) {
    const DrawnText& c = GetParam();
    if (!QFontDatabase::hasFamily(QString::fromLatin1(c.family)))
        GTEST_SKIP() << c.family << " is not installed";
    QWidget host;
    TextField field(&host);
    field.setFont(face(QString::fromLatin1(c.family)));
    field.setText(c.text);
    EXPECT_EQ((field.font().styleStrategy() & QFont::PreferNoShaping) != 0, c.unshaped);
    EXPECT_EQ(drawsAlikeUnshaped(field.font(), c.text), c.unshaped);

    QLineEdit shaped(&host);
    shaped.setFont(face(QString::fromLatin1(c.family)));
    shaped.setText(c.text);
    EXPECT_EQ(drawn(field), drawn(shaped));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnshapedText,
    ::testing::Values(
        DrawnText{"IPAGothic", QStringLiteral("1234567890 -0.5E+3"), true},
        DrawnText{"IPAGothic", QString(65535, u'9'), true},
        DrawnText{"IPAGothic", QStringLiteral("居間 ソファ（○）テーブル ｱｲｳｶﾞ ー〜・「」"), true},
        DrawnText{"IPAGothic", QStringLiteral("AVATAR To Wa ffi fl Tr Yo ½ ① ÄÖÜß €"), true},
        // A combining mark, and scripts that are written right to left.
        DrawnText{"IPAGothic", QStringLiteral("か\u3099は\u309A"), false},
        DrawnText{"IPAGothic", QStringLiteral("Cafe\u0301"), false},
        DrawnText{"IPAGothic", QStringLiteral("مرحبا שלום"), false},
        // A face that kerns is always shaped.
        DrawnText{"DejaVu Sans", QStringLiteral("AVATAR To Wa 1234"), false}));

// Typing changes the choice with the text, and the field draws as before.
TEST(UnshapedTextTyping, FollowsTheTypedText) {
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAGothic"))) GTEST_SKIP();
    QWidget host;
    TextField field(&host);
    field.setFont(face(QStringLiteral("IPAGothic")));
    field.setText(QStringLiteral("615"));
    const auto unshaped = [&] {
        return (field.font().styleStrategy() & QFont::PreferNoShaping) != 0;
    };
    EXPECT_TRUE(unshaped());
    field.insert(QStringLiteral("\u0301"));
    EXPECT_FALSE(unshaped());
    field.backspace();
    EXPECT_TRUE(unshaped());
    EXPECT_EQ(field.text(), QStringLiteral("615"));
}

}  // namespace
