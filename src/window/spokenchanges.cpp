#include "window/spokenchanges.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace {

// A note nobody sees: a screen reader hears it as a notification each time it
// shows. Orca 43 speaks a notification that shows, while it says nothing of
// a name or description change that Qt 6.4 reports (the event carries the
// object, not the text).
class SpokenNote : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNote(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("SpokenNote"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
    void say(const QString& text) {
        hide();
        setAccessibleName(text);
        show();
    }
};

QAccessibleInterface* noteInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(SpokenNote::staticMetaObject.className())) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

void speakFocusedDescription() {
    if (!QAccessible::isActive()) return;
    QWidget* field = QApplication::focusWidget();
    if (!field) return;
    const QString description = field->accessibleDescription();
    if (description.isEmpty()) return;
    static const bool factory = [] {
        QAccessible::installFactory(noteInterface);
        return true;
    }();
    (void)factory;
    QWidget* window = field->window();
    auto* note = window->findChild<SpokenNote*>(QString(), Qt::FindDirectChildrenOnly);
    if (!note) note = new SpokenNote(window);
    note->say(description);
}

#include "spokenchanges.moc"
