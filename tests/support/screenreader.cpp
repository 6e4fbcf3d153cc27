/*
 * Switches the platform's accessibility support on while a ScreenReaderListening lives; its end
 * switches it off whatever the state was before, so lifetimes must not overlap.
 */
#include "screenreader.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

void setListening(bool listening) {
    // A platform without accessibility support gives null here, and nothing is switched.
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(listening);
}

}  // namespace

ScreenReaderListening::ScreenReaderListening() {
    setListening(true);
}

ScreenReaderListening::~ScreenReaderListening() {
    setListening(false);
}
