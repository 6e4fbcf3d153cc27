/*
 * Answers the object panels' tooltip events. One filter, owned by the form, watches all the
 * panels: it finds the panel asking by its address, and that index then selects the title, box and
 * wall gaps read from the form. The title helper also names objects in the room window's warnings.
 */
#include "window/placementtooltips.h"

#include <QHelpEvent>
#include <QToolTip>

#include "layout/rules/decimaltext.h"
#include "layout/rules/defaults.h"
#include "layout/rules/messages.h"
#include "plan/rules/placementtexts.h"
#include "window/form1.h"

namespace {

class ToolTipFilter : public QObject {
public:
    explicit ToolTipFilter(Form1& form) : QObject(&form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        for (int i = 0; i < Form1::kObjectCount; ++i) {
            if (watched != form_.Picture1[i]) continue;
            const auto* help = static_cast<QHelpEvent*>(event);
            QToolTip::showText(help->globalPos(), objectToolTip(form_, i), form_.Picture1[i]);
            // Stops the event here, so the panel's own tooltip handling does not run after it.
            return true;
        }
        return false;
    }

private:
    Form1& form_;
};

}  // namespace

QString objectTitleOf(const Form1& form, int index) {
    const QString name = form.Text1[index]->text();
    // An empty name and the untouched default both count as unnamed.
    const bool named = !name.isEmpty() && name != QLatin1String(kDefaultObjectName);
    return objectTitle(index, name, named);
}

QString objectToolTip(const Form1& form, int index) {
    const Box object = form.objectBox(index);
    const WallGaps gaps = wallGaps(form.roomBox(), object);
    return placementToolTip(
        objectTitleOf(form, index), decimalText(object.left), decimalText(object.top),
        decimalText(object.width), decimalText(object.depth), decimalText(gaps.left),
        decimalText(gaps.right), decimalText(gaps.top), decimalText(gaps.bottom));
}

void showPlacementToolTips(Form1& form) {
    auto* filter = new ToolTipFilter(form);
    for (Panel* panel : form.Picture1) panel->installEventFilter(filter);
}
