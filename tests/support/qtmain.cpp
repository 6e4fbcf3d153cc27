// gtest main for tests that need a QApplication (the platform comes from
// QT_QPA_PLATFORM, offscreen under CTest).
#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    // Tests never need a display; listing them must not either.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    // No test may reach a real printer: CUPS is pointed at a server that does
    // not exist, before anything asks it for printers.
    qputenv("CUPS_SERVER", "/nonexistent/kovelta-tests/cups.sock");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
