/*
 * Describes two screens in a temporary JSON file and points QT_QPA_PLATFORM at it, which has to
 * happen before the application object is created; the scaled screen can be looked up only
 * afterwards.
 */
#include "scaledscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryFile>

void addScaledOffscreenScreen(QTemporaryFile& configuration) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen")) return;
    if (!configuration.open()) return;
    configuration.write(R"({"screens": [
        {"name": "scale1", "x": 0, "y": 0, "width": 800, "height": 600,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "scale2", "x": 800, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
    // The platform opens the file by name, so buffered bytes must be written out first.
    configuration.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.fileName().toLocal8Bit());
}

QScreen* scaledScreen() {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == 2) return screen;
    }
    return nullptr;
}
