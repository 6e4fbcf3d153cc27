// The window's size in a layout file: opened at start-up it is the window's
// outer size once shown, and a save writes the normal-state size whatever the
// state, again and again, leaving the state as it was.
#include <QFile>

#include "formfixture.h"
#include "layoutfile/rules/cp932.h"

namespace {

class WindowSize : public FormTest {
protected:
    QString writeLayout(const QString& line2) {
        QString text = QStringLiteral("\"2.0\"\r\n") + line2 +
                       QStringLiteral("\r\n\"Hall\",15,15,\"3000\",\"2000\"\r\n");
        for (int i = 0; i < 12; ++i)
            text += QStringLiteral("\"Object\",%1,0,\"615\",\"375\",1,\"B\",255\r\n").arg(615 * i);
        text += QStringLiteral("#TRUE#,#FALSE#,#TRUE#,#FALSE#,\"\"\r\n");
        const QString path = folder() + QStringLiteral("given.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*toCp932(text));
        return path;
    }

    // Save as; line 2 of the file written.
    std::string savedLine2() {
        form->M_save_Click();
        processEvents();
        QFile file(folder() + form->Text7->text() + QStringLiteral(".txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        return lines.size() > 1 ? lines[1].trimmed().toStdString() : std::string();
    }

    void setState(WindowStateValue state) {
        form->setWindowState(state == WindowStateValue::Minimized   ? Qt::WindowMinimized
                             : state == WindowStateValue::Maximized ? Qt::WindowMaximized
                                                                    : Qt::WindowNoState);
        processEvents();
        ASSERT_EQ(form->stateValue(), state);
    }
};

TEST_F(WindowSize, OpenedAtStartUpTheFileSizeIsTheOuterSize) {
    start(writeLayout(QStringLiteral("9000,6495")));
    processEvents();
    EXPECT_EQ(form->outerWidth(), 9000);
    EXPECT_EQ(form->outerHeight(), 6495);
    EXPECT_EQ(savedLine2(), "9000,6495");
    // Opened again from what it wrote: the same size.
    start(folder() + QStringLiteral("Hall.txt"));
    processEvents();
    EXPECT_EQ(savedLine2(), "9000,6495");
}

TEST_F(WindowSize, SavesWhileMaximizedOrMinimizedWriteTheNormalSize) {
    form->Text7->setText(QStringLiteral("Hall"));
    const std::string normal = savedLine2();
    const double width = form->outerWidth(), height = form->outerHeight();
    for (WindowStateValue state : {WindowStateValue::Maximized, WindowStateValue::Minimized}) {
        SCOPED_TRACE(state == WindowStateValue::Maximized ? "maximized" : "minimized");
        setState(state);
        for (int save = 0; save < 2; ++save) {
            EXPECT_EQ(savedLine2(), normal);
            EXPECT_EQ(form->stateValue(), state);
        }
        // Load applies no size in this state, and none waits for later.
        form->init();
        form->loadfile(writeLayout(QStringLiteral("12000,9000")));
        processEvents();
        EXPECT_EQ(form->stateValue(), state);
        EXPECT_EQ(savedLine2(), normal);
        setState(WindowStateValue::Normal);
        EXPECT_EQ(form->outerWidth(), width);
        EXPECT_EQ(form->outerHeight(), height);
        EXPECT_EQ(savedLine2(), normal);
    }
}

}  // namespace
