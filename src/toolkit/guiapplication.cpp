#include "toolkit/guiapplication.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <vector>

namespace {

// What Qt says while the application object is being built is held back: a
// failure to reach the display comes as several warnings and then a fatal
// message, and the user is to see one line instead. Once the object exists,
// the held messages go out as usual.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
std::vector<HeldMessage> heldMessages;
// Said instead of Qt's fatal message; made before the application object,
// which is being built when it is needed.
QByteArray noWindowSystemMessage;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(noWindowSystemMessage.constData(), stderr);
        std::fflush(stderr);
        // Not exit(): the application object is half built.
        _exit(1);
    }
    heldMessages.push_back(
        {type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

std::unique_ptr<QApplication> openApplicationOrExit(int& argc, char* argv[],
                                                    const QString& noWindowSystem) {
    noWindowSystemMessage = noWindowSystem.toLocal8Bit();
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : heldMessages) {
        const QMessageLogContext context(m.file.isEmpty() ? nullptr : m.file.constData(), m.line,
                                         m.function.isEmpty() ? nullptr : m.function.constData(),
                                         m.category.isEmpty() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    heldMessages.clear();
    return app;
}
