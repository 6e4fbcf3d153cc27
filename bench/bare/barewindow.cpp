// The yardstick for Kovelta's start-up and memory: a bare Qt 6 Widgets
// program with a window of the same client size (537 x 359 pixels), a menu of
// 15 entries and the same 68 child controls of the same Qt classes at the
// same places, and nothing else: no fonts of its own, no icon, no printing,
// no layout logic. The twelve panels are plain widgets filled with the
// objects' colours, so the start-up harness finds object 0's colour at the
// same place in both windows.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "toolkit/startupmarks.h"

namespace {

// Twips to pixels, as Kovelta places its controls.
QRect pixels(double x, double y, double width, double height) {
    const auto px = [](double twips) { return qRound(twips / 15); };
    return QRect(px(x), px(y), px(width), px(height));
}

// 0x00BBGGRR, the objects' starting colours.
constexpr std::array<unsigned, 12> kColours = {
    0xC0E0FF, 0x80C0FF, 0x0080FF, 0x0040C0, 0x004080, 0x404080,
    0xC0FFFF, 0x80FFFF, 0x00FFFF, 0x00C0C0, 0x008080, 0x004040,
};

QWidget* makePanel(QWidget* parent, int i) {
    QWidget* panel = new QWidget(parent);
    QPalette palette = panel->palette();
    const unsigned c = kColours[i];
    palette.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    const int k = i < 6 ? i : i - 6;
    panel->setGeometry(pixels(8055 - (k + 1) * 615, i < 6 ? 0 : 375, 615, 375));
    return panel;
}

void buildControls(QWidget* area) {
    makePanel(area, 0);
    QGroupBox* frame = new QGroupBox(QStringLiteral("[Room's Data]"), area);
    frame->setGeometry(pixels(8055 - 2535 - 100, 5385 - 3975 - 100, 2535, 3975));
    const auto field = [frame](double x, double y, double width) {
        (new QLineEdit(frame))->setGeometry(pixels(x, y, width, 270));
    };
    field(120, 240, 975);
    field(1080, 240, 495);
    field(1560, 240, 495);
    for (int i = 0; i < 12; ++i) {
        const double y = 600 + 240 * i;
        field(120, y, 975);
        field(1080, y, 495);
        field(1560, y, 495);
        QCheckBox* check = new QCheckBox(frame);
        check->setChecked(true);
        check->setGeometry(pixels(2160, y, 255, 255));
    }
    (new QRadioButton(QStringLiteral("*"), frame))->setGeometry(pixels(120, 3600, 375, 255));
    (new QRadioButton(QStringLiteral("/"), frame))->setGeometry(pixels(600, 3600, 375, 255));
    field(1080, 3600, 615);
    (new QPushButton(QStringLiteral("Run"), frame))->setGeometry(pixels(1800, 3600, 615, 255));
    for (int i = 1; i < 12; ++i) makePanel(area, i);
}

}  // namespace

int main(int argc, char* argv[]) {
    markStartupPhase("main");
    QApplication app(argc, argv);
    markStartupPhase("QApplication");
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));

    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menu"));
    for (const char* caption :
         {"New", "Load", "Save as", "", "Data Visible", "Caption Visible", "Used OutLine",
          "Used Picture", "", "Grid", "Snap", "Gridrange", "", "Printmode", "Printout"}) {
        if (*caption)
            menu->addAction(QString::fromLatin1(caption));
        else
            menu->addSeparator();
    }

    markStartupPhase("menu");
    QWidget* area = new QWidget(&window);
    window.setCentralWidget(area);
    buildControls(area);
    markStartupPhase("plan");

    window.resize(537, 359 + window.menuBar()->sizeHint().height());
    window.show();
    markStartupPhase("show");
    return app.exec();
}
