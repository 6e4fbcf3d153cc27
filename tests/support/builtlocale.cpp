/*
 * Saves the process's locale and LOCPATH, runs localedef into the temporary folder and switches to
 * the result; the destructor puts both back. A failed step leaves its reason in problem_.
 */
#include "builtlocale.h"

#include <QProcess>
#include <clocale>

BuiltLocale::BuiltLocale(const QString& name) {
    // Copied at once, as a later setlocale may overwrite the returned string. All saving comes
    // before the first return, so the destructor can restore after any failure.
    previousLocale_ = std::setlocale(LC_ALL, nullptr);
    // qgetenv gives an empty value for both an unset and an empty variable.
    hadLocpath_ = qEnvironmentVariableIsSet("LOCPATH");
    previousLocpath_ = qgetenv("LOCPATH");
    if (!folder_.isValid()) {
        problem_ = QStringLiteral("no temporary folder");
        return;
    }
    // "de_DE.UTF-8": the definition de_DE in the character set UTF-8.
    const QString definition = name.section(QLatin1Char('.'), 0, 0);
    const QString charset = name.section(QLatin1Char('.'), 1);
    QProcess localedef;
    localedef.setProcessChannelMode(QProcess::MergedChannels);
    // -c: a definition's warnings do not stop it being written.
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-c"), QStringLiteral("-i"), definition, QStringLiteral("-f"),
                     charset, folder_.filePath(name)});
    // Exit code 1 passes, since localedef uses it for warnings.
    if (!localedef.waitForFinished(120000) || localedef.exitStatus() != QProcess::NormalExit ||
        localedef.exitCode() > 1) {
        problem_ =
            QStringLiteral("localedef failed: ") + QString::fromLocal8Bit(localedef.readAll());
        return;
    }
    qputenv("LOCPATH", folder_.path().toLocal8Bit());
    if (!std::setlocale(LC_ALL, name.toLocal8Bit().constData()))
        problem_ = QStringLiteral("setlocale refused ") + name;
}

BuiltLocale::~BuiltLocale() {
    std::setlocale(LC_ALL, previousLocale_.constData());
    if (hadLocpath_)
        qputenv("LOCPATH", previousLocpath_);
    else
        qunsetenv("LOCPATH");
}
