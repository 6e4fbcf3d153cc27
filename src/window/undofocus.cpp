#include "window/undofocus.h"

#include "window/form1.h"

namespace {

bool canTakeFocus(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled();
}

}  // namespace

void returnFocusAfterUndo(Form1& form, QWidget* field) {
    if (!field) return;
    for (TextField* room : {form.Text7, form.Text4, form.Text5}) {
        if (field == room && canTakeFocus(room)) room->setFocus(Qt::OtherFocusReason);
    }
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        const bool ofObject = field == form.Text1[i] || field == form.Text2[i] ||
                              field == form.Text3[i] || field == form.Check1[i];
        if (!ofObject) continue;
        QWidget* target = canTakeFocus(field) ? field : form.Check1[i];
        // The check box can be out of reach too; then the focus stays.
        if (canTakeFocus(target)) target->setFocus(Qt::OtherFocusReason);
        return;
    }
}
