#include "window/accessiblenames.h"

#include "layout/decimaltext.h"
#include "layout/defaults.h"
#include "layout/messages.h"
#include "window/form1.h"

namespace {

void nameObject(Form1& form, int index) {
    // The object's own name joins its number once it is no longer the one
    // every object starts with.
    const QString name = form.Text1[index]->text();
    const bool named = !name.isEmpty() && name != QLatin1String(kDefaultObjectName);
    const QString title = objectTitle(index, name, named);
    form.Text1[index]->setAccessibleName(objectNameField(index));
    form.Text2[index]->setAccessibleName(objectWidthName(title));
    form.Text3[index]->setAccessibleName(objectDepthName(title));
    form.Check1[index]->setAccessibleName(objectVisibilityName(title));
    const Panel* panel = form.Picture1[index];
    form.Picture1[index]->setAccessibleName(objectPanelName(
        title, decimalText(panel->twips().width()), decimalText(panel->twips().height())));
}

}  // namespace

void nameControlsForScreenReaders(Form1& form) {
    form.Text7->setAccessibleName(roomNameField());
    form.Text4->setAccessibleName(roomWidthField());
    form.Text5->setAccessibleName(roomDepthField());
    form.Text6->setAccessibleName(factorField());
    form.Option1->setAccessibleName(multiplyOption());
    form.Option2->setAccessibleName(divideOption());
    form.Command1->setAccessibleName(runButton());
    form.Command1->setAccessibleDescription(runButtonDescription());
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        nameObject(form, i);
        // After the program's own change handlers, which size the panel.
        const auto rename = [&form, i] { nameObject(form, i); };
        QObject::connect(form.Text1[i], &TextField::changed, &form, rename);
        QObject::connect(form.Text2[i], &TextField::changed, &form, rename);
        QObject::connect(form.Text3[i], &TextField::changed, &form, rename);
    }
}
