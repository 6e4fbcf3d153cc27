/*
 * Gives each object panel an accessible interface with three actions. Once
 * installPanelAccessibility has registered the factory, Qt calls panelInterface when it needs an
 * interface, and a panel found in a form's Picture1 gets a PanelAccessible that remembers its
 * index. An action then runs through Form1::keyboardCommand with that index, the same path as the
 * Alt keys.
 */
#include "window/panelaccessible.h"

#include "layout/rules/messages.h"
#include "toolkit/panel.h"
#include "window/form1.h"

// These are identifiers to compare, not text to show; localizedActionName supplies the wording for
// the user.
const QString PanelAccessible::kRotate = QStringLiteral("rotate");
const QString PanelAccessible::kToggleShape = QStringLiteral("toggleShape");
const QString PanelAccessible::kToggleVisibility = QStringLiteral("toggleVisibility");

namespace {

using Kind = KeyboardCommand::Kind;

std::optional<Kind> commandOf(const QString& actionName) {
    if (actionName == PanelAccessible::kRotate) return Kind::RotateObject;
    if (actionName == PanelAccessible::kToggleShape) return Kind::ToggleShape;
    if (actionName == PanelAccessible::kToggleVisibility) return Kind::ToggleVisibility;
    return std::nullopt;
}

// Qt asks with the object's own class name and then its base classes' names. Returning null leaves
// the object to other factories or to Qt's default, and a returned interface belongs to Qt.
QAccessibleInterface* panelInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(Panel::staticMetaObject.className())) return nullptr;
    auto* panel = qobject_cast<Panel*>(object);
    auto* form = panel ? qobject_cast<Form1*>(panel->window()) : nullptr;
    if (!form) return nullptr;
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        if (form->Picture1[i] == panel) return new PanelAccessible(panel, *form, i);
    }
    return nullptr;
}

}  // namespace

PanelAccessible::PanelAccessible(QWidget* panel, Form1& form, int index)
    : QAccessibleWidget(panel, QAccessible::Graphic), form_(form), index_(index) {}

QStringList PanelAccessible::actionNames() const {
    return {kRotate, kToggleShape, kToggleVisibility};
}

QString PanelAccessible::localizedActionName(const QString& actionName) const {
    if (actionName == kRotate) return rotateAction();
    if (actionName == kToggleShape) return toggleShapeAction();
    if (actionName == kToggleVisibility) return toggleVisibilityAction();
    return QAccessibleWidget::localizedActionName(actionName);
}

QString PanelAccessible::localizedActionDescription(const QString& actionName) const {
    return localizedActionName(actionName);
}

void PanelAccessible::doAction(const QString& actionName) {
    // The command's direction and tenSteps keep their defaults, which these three kinds do not
    // use. A name commandOf does not know does nothing.
    if (const auto kind = commandOf(actionName)) form_.keyboardCommand({*kind, index_});
}

QStringList PanelAccessible::keyBindingsForAction(const QString& actionName) const {
    // The keys work in the object's fields, where the keyboard focus can go.
    if (actionName == kRotate) return {QStringLiteral("Alt+R")};
    if (actionName == kToggleShape) return {QStringLiteral("Alt+E")};
    if (actionName == kToggleVisibility) return {QStringLiteral("Alt+V")};
    return {};
}

void installPanelAccessibility() {
    // The initialiser of a function's static runs on the first call only, which keeps the factory
    // from being registered again.
    static const bool installed = [] {
        QAccessible::installFactory(panelInterface);
        return true;
    }();
    (void)installed;
}
