#include "window/accessiblenames.h"

#include "layout/decimaltext.h"
#include "window/form1.h"

namespace {

// "オブジェクト3", or "オブジェクト3「机」" once the object has a name other
// than the one every object starts with. The number is the one the
// program's questions use.
QString objectTitle(const Form1& form, int index) {
    const QString number = QStringLiteral("オブジェクト%1").arg(index + 1);
    const QString name = form.Text1[index]->text();
    if (name.isEmpty() || name == QLatin1String("Object")) return number;
    return number + u'「' + name + u'」';
}

void nameObject(Form1& form, int index) {
    const QString title = objectTitle(form, index);
    form.Text1[index]->setAccessibleName(QStringLiteral("オブジェクト%1の名前").arg(index + 1));
    form.Text2[index]->setAccessibleName(title + QStringLiteral("の幅"));
    form.Text3[index]->setAccessibleName(title + QStringLiteral("の奥行き"));
    form.Check1[index]->setAccessibleName(title + QStringLiteral("を表示"));
    const Panel* panel = form.Picture1[index];
    form.Picture1[index]->setAccessibleName(
        title + QStringLiteral("、幅 ") + decimalText(panel->twips().width()) +
        QStringLiteral("、奥行き ") + decimalText(panel->twips().height()));
}

}  // namespace

void nameControlsForScreenReaders(Form1& form) {
    form.Text7->setAccessibleName(QStringLiteral("部屋の名前"));
    form.Text4->setAccessibleName(QStringLiteral("部屋の幅"));
    form.Text5->setAccessibleName(QStringLiteral("部屋の奥行き"));
    form.Text6->setAccessibleName(QStringLiteral("倍率"));
    form.Option1->setAccessibleName(QStringLiteral("倍率を掛ける（*）"));
    form.Option2->setAccessibleName(QStringLiteral("倍率で割る（/）"));
    form.Command1->setAccessibleName(QStringLiteral("実行（Run）"));
    form.Command1->setAccessibleDescription(
        QStringLiteral("部屋と、表示にチェックのあるオブジェクトの大きさに倍率を掛けるか、"
                       "倍率で割ります"));
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        nameObject(form, i);
        // After the program's own change handlers, which size the panel.
        const auto rename = [&form, i] { nameObject(form, i); };
        QObject::connect(form.Text1[i], &TextField::changed, &form, rename);
        QObject::connect(form.Text2[i], &TextField::changed, &form, rename);
        QObject::connect(form.Text3[i], &TextField::changed, &form, rename);
    }
}
