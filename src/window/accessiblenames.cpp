/*
 * Builds the accessible names and descriptions of the form's controls from what those controls
 * hold at the moment. An observer fills in every text when a screen reader starts; after that the
 * two describe functions, called on changes and by an event filter on the panels, rewrite the
 * texts of one object or of the room. Both return at once while no reader is active, so texts may
 * be out of date until the next start renews them. The observer and the filter are children of the
 * form and are deleted with it.
 */
#include "window/accessiblenames.h"

#include <QAccessible>
#include <QEvent>

#include "layout/rules/decimaltext.h"
#include "layout/rules/defaults.h"
#include "layout/rules/messages.h"
#include "window/form1.h"
#include "window/panelaccessible.h"

namespace {

// Qt tells screen readers of every assignment, so only a text that differs
// is assigned.
void setName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void setDescription(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

QString twipsText(double twips) {
    return decimalText(twips);
}

// Follows the panels' own moves, resizes, showing and hiding.
class PanelFollower : public QObject {
public:
    explicit PanelFollower(Form1& form) : QObject(&form), form_(form) {}

protected:
    // One filter serves all the panels: the watched pointer is looked up in Picture1 to find the
    // object's index. It returns false even for the events it acts on, so the panel still gets its
    // own move, resize, show or hide.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                for (int i = 0; i < Form1::kObjectCount; ++i) {
                    if (watched == form_.Picture1[i]) describeObjectForScreenReaders(form_, i);
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    Form1& form_;
};

}  // namespace

void describeObjectForScreenReaders(Form1& form, int index) {
    // Nobody would hear them: the texts are made once a screen reader comes.
    if (!QAccessible::isActive()) return;
    // The object's own name joins its number once it is no longer the one
    // every object starts with.
    const QString name = form.Text1[index]->text();
    // An emptied name field counts as unnamed, just like one that still holds the default name.
    const bool named = !name.isEmpty() && name != QLatin1String(kDefaultObjectName);
    const QString title = objectTitle(index, name, named);
    const Panel* panel = form.Picture1[index];
    const TwipsGeometry& at = panel->twips();
    const QString description =
        objectPanelName(title, panel->tag() == u"C", twipsText(at.left()), twipsText(at.top()),
                        twipsText(at.width()), twipsText(at.height()));
    // The name field is labelled from the index alone, so typing in it does not change its own
    // label; the other labels contain the title, which follows the typed name.
    setName(form.Text1[index], objectNameFieldName(index));
    setName(form.Text2[index], objectWidthName(title));
    setName(form.Text3[index], objectDepthName(title));
    setName(form.Check1[index], objectVisibilityName(title));
    setName(form.Picture1[index], description);
    for (QWidget* control : std::initializer_list<QWidget*>{form.Text1[index], form.Text2[index],
                                                            form.Text3[index], form.Check1[index]})
        setDescription(control, description);
}

void describeRoomForScreenReaders(Form1& form) {
    if (!QAccessible::isActive()) return;
    // Reads roomx and roomy as they stand, so code that moves the room must set them before it
    // triggers this.
    const QString description =
        roomDescription(form.Text7->text(), twipsText(form.roomx), twipsText(form.roomy),
                        form.Text4->text(), form.Text5->text());
    for (QWidget* field : {form.Text7, form.Text4, form.Text5}) setDescription(field, description);
}

namespace {

// Names every control once a screen reader starts listening, and again
// whenever one starts after a pause, so the texts are right at once.
class ScreenReaderArrival : public QObject, public QAccessible::ActivationObserver {
public:
    explicit ScreenReaderArrival(Form1& form) : QObject(&form), form_(form) {
        QAccessible::installActivationObserver(this);
    }
    // Qt keeps the bare pointer it was given, so the observer has to be taken off its list before
    // it is destroyed.
    ~ScreenReaderArrival() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override {
        if (active) nameEveryControl(form_);
    }
    static void nameEveryControl(Form1& form);

private:
    Form1& form_;
};

}  // namespace

void nameControlsForScreenReaders(Form1& form) {
    // The observer hears only of later activations, so a reader that is already listening is
    // served by the direct call at the end.
    installPanelAccessibility();
    new ScreenReaderArrival(form);
    if (QAccessible::isActive()) ScreenReaderArrival::nameEveryControl(form);
}

// Runs only with a reader active, as both callers see to; otherwise the describe calls at the end
// would do nothing.
void ScreenReaderArrival::nameEveryControl(Form1& form) {
    setName(form.Text7, roomNameField());
    setName(form.Text4, roomWidthName());
    setName(form.Text5, roomDepthField());
    form.Text6->setAccessibleName(factorField());
    form.Option1->setAccessibleName(multiplyOption());
    form.Option2->setAccessibleName(divideOption());
    form.Command1->setAccessibleName(runButton());
    form.Command1->setAccessibleDescription(runButtonDescription());
    for (int i = 0; i < Form1::kObjectCount; ++i) describeObjectForScreenReaders(form, i);
    describeRoomForScreenReaders(form);
}

// Needs Picture1 filled in already, since the filter is installed on each panel here.
void followPanelsForScreenReaders(Form1& form) {
    auto* follower = new PanelFollower(form);
    for (Panel* panel : form.Picture1) panel->installEventFilter(follower);
}
