/*
 * Composes the usage, version and no-desktop texts. Each source string is marked for extraction
 * where it stands and looked up through translatedText, which also works before an application
 * object exists and gives the English source when there is no translation. Values such as the
 * folder are filled in after the lookup, so a translation can place them where its grammar needs
 * them.
 */
#include "window/usage.h"

#include <QtGlobal>

#include "layout/rules/messages.h"
#include "window/translations.h"

namespace {

// Must equal the literal in each QT_TRANSLATE_NOOP below. Extraction reads the literal and the
// lookup uses this constant; if they differed, the translation would not be found and the text
// would stay English.
const char kContext[] = "CommandLine";

// All of the usage text but the folder this copy saves in.
QString usageWithoutFolder() {
    // The adjacent literals join into one source string, which is the key for the lookup. Changing
    // a single word here leaves an existing translation unmatched, and the whole text falls back
    // to English until the translation is updated. The keys are listed by hand, so a shortcut
    // changed in its handler has to be changed here as well.
    return translatedText(
        kContext, QT_TRANSLATE_NOOP(
                      "CommandLine",
                      "Usage: kovelta [FILE]\n"
                      "       kovelta --export OUT [--scale N] LAYOUT\n"
                      "Plans how furniture is arranged in a room.\n"
                      "\n"
                      "FILE is a layout file to open at start-up. The whole command line is its\n"
                      "path, blanks and quotes included, so a path with blanks needs no quotes.\n"
                      "\n"
                      "  --help     print this text and exit\n"
                      "  --version  print the version and exit\n"
                      "(each only when given alone and no file of that name exists)\n"
                      "  --export OUT [--scale N] LAYOUT\n"
                      "             write the plan of LAYOUT to OUT, a .pdf, .svg or .png file,\n"
                      "             with no window; N (1 to 8, default 1) multiplies a PNG's\n"
                      "             pixels. Exit status 2: a wrong command line, 3: LAYOUT\n"
                      "             cannot be read, 4: OUT cannot be written\n"
                      "\n"
                      "Keys in an object's name, width or height field:\n"
                      "  Alt+arrow        move the object by a pixel (15 twips), or with Snap on\n"
                      "                   to the next grid position\n"
                      "  Alt+Shift+arrow  move it ten times as far (also Alt+J, L, I, K:\n"
                      "                   left, right, up, down)\n"
                      "  Alt+Home, Alt+End, Alt+Page Up, Alt+Page Down\n"
                      "                   put it against the left, right, top or bottom wall\n"
                      "  Alt+C, Alt+M     centre it between the left and right walls, or the\n"
                      "                   top and bottom ones\n"
                      "  Alt+T            turn it about its centre (swap its width and depth)\n"
                      "  Alt+D            copy it into the first hidden object, beside it\n"
                      "  Alt+R            rotate it (swap its width and height)\n"
                      "  Alt+E            switch it between box and ellipse\n"
                      "  Alt+V            hide it, or show it again\n"
                      "Keys in the room's name, width or depth field:\n"
                      "  Alt+arrow        move the room's corner (with Shift, or Alt+J, L, I, K:\n"
                      "                   ten times as far)\n"
                      "Keys anywhere in the window, the fields included:\n"
                      "  Ctrl+Z           undo the last change to the layout\n"
                      "  Ctrl+Shift+Z     redo it (Ctrl+Y too)\n"
                      "  Ctrl+E           export the plan to scale as PDF, SVG or PNG\n"
                      "  Ctrl+Shift+S     save a copy of the layout anywhere\n"
                      "  F4               list every object, its place and the walls\n"
                      "New and Load can be undone too.\n"
                      "\n"
                      "Until it is saved, a changed layout is also kept in a recovery file in\n"
                      "$XDG_STATE_HOME/kovelta (~/.local/state/kovelta). If the program ends\n"
                      "without saving it (a crash, a kill, a logout), the next start asks whether\n"
                      "to restore it, naming the room and when it was last changed: Yes puts it\n"
                      "back in the window, unsaved; No deletes it.\n"
                      "\n"
                      "Layouts are saved in the program's folder when you can write to it,\n"
                      "otherwise in the documents folder (xdg-user-dir DOCUMENTS)/Kovelta.\n"));
}

}  // namespace

QString usageText(const QString& saveFolder) {
    // The folder line is a string of its own, so the long text needs no placeholder. The arg call
    // applies to this second part alone: for /home/a/plans the text ends "This program saves them
    // in /home/a/plans".
    return usageWithoutFolder() +
           translatedText(kContext,
                          QT_TRANSLATE_NOOP("CommandLine", "This program saves them in %1\n"))
               .arg(saveFolder);
}

QString versionText() {
    // The two-argument arg fills both places in one pass, so a percent sign in the first value is
    // not taken for a placeholder. KOVELTA_VERSION has to be a string literal, as QStringLiteral
    // accepts nothing else.
    return translatedText(kContext, QT_TRANSLATE_NOOP("CommandLine", "%1 %2\n"))
        .arg(QString::fromLatin1(kProgramName), QStringLiteral(KOVELTA_VERSION));
}

QString noDesktopMessage(const QByteArray& display, const QByteArray& wayland) {
    const QString unset = translatedText(kContext, QT_TRANSLATE_NOOP("CommandLine", "unset"));
    // An empty value is shown as the word for unset, so a variable set to nothing reads the same
    // as a missing one. With display ":0" and wayland empty, the English message ends
    // "(DISPLAY=:0, WAYLAND_DISPLAY=unset)".
    return translatedText(kContext,
                          QT_TRANSLATE_NOOP("CommandLine",
                                            "kovelta: Kovelta needs a graphical desktop (X11 or "
                                            "Wayland) and could not reach one (DISPLAY=%1, "
                                            "WAYLAND_DISPLAY=%2)\n"))
        .arg(display.isEmpty() ? unset : QString::fromLocal8Bit(display),
             wayland.isEmpty() ? unset : QString::fromLocal8Bit(wayland));
}
