#include "window/usage.h"

#include <QtGlobal>

#include "layout/messages.h"
#include "window/translations.h"

namespace {

const char kContext[] = "CommandLine";

}  // namespace

QString usageText() {
    return translatedText(
        kContext, QT_TRANSLATE_NOOP(
                      "CommandLine",
                      "Usage: kovelta [FILE]\n"
                      "Plans how furniture is arranged in a room.\n"
                      "\n"
                      "FILE is a layout file to open at start-up. The whole command line is its\n"
                      "path, blanks and quotes included, so a path with blanks needs no quotes.\n"
                      "\n"
                      "  --help     print this text and exit\n"
                      "  --version  print the version and exit\n"
                      "(each only when given alone and no file of that name exists)\n"
                      "\n"
                      "Keys in an object's name, width or height field:\n"
                      "  Alt+arrow        move the object by a pixel (15 twips), or with Snap on\n"
                      "                   to the next grid position\n"
                      "  Alt+Shift+arrow  move it ten times as far\n"
                      "  Alt+R            rotate it (swap its width and height)\n"
                      "  Alt+E            switch it between box and ellipse\n"
                      "  Alt+V            hide it, or show it again\n"
                      "Keys in the room's name, width or depth field:\n"
                      "  Alt+arrow        move the room's corner (with Shift: ten times as far)\n"
                      "Keys anywhere in the window, the fields included:\n"
                      "  Ctrl+Z           undo the last change to the layout\n"
                      "  Ctrl+Shift+Z     redo it (Ctrl+Y too)\n"
                      "New and Load can be undone too.\n"
                      "\n"
                      "Layouts are saved in the program's folder when you can write to it,\n"
                      "otherwise in Kovelta inside your documents folder (~/Documents/Kovelta).\n"
                      "\n"
                      "Until it is saved, a changed layout is also kept in a recovery file in\n"
                      "$XDG_STATE_HOME/kovelta (~/.local/state/kovelta). If the program ends\n"
                      "without saving it (a crash, a kill, a logout), the next start asks whether\n"
                      "to restore it, naming the room and when it was last changed: Yes puts it\n"
                      "back in the window, unsaved; No deletes it.\n"));
}

QString versionText() {
    return translatedText(kContext, QT_TRANSLATE_NOOP("CommandLine", "%1 %2\n"))
        .arg(QString::fromLatin1(kProgramName), QStringLiteral(KOVELTA_VERSION));
}

QString noDesktopMessage(const QByteArray& display, const QByteArray& wayland) {
    const QString unset = translatedText(kContext, QT_TRANSLATE_NOOP("CommandLine", "unset"));
    return translatedText(kContext,
                          QT_TRANSLATE_NOOP("CommandLine",
                                            "kovelta: Kovelta needs a graphical desktop (X11 or "
                                            "Wayland) and could not reach one (DISPLAY=%1, "
                                            "WAYLAND_DISPLAY=%2)\n"))
        .arg(display.isEmpty() ? unset : QString::fromLocal8Bit(display),
             wayland.isEmpty() ? unset : QString::fromLocal8Bit(wayland));
}
