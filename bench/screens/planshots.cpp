// Saves PNGs of the real window in the states whose pixels must not change
// when the drawing is made faster: the default layout, a furnished room with a
// background picture (small, and larger than the screen), and the grid at
// several spacings, also after the window is resized with the grid on, and
// objects in the middle of a drag, with the dashed outline and its label.
// bench/screenshots runs it before and after a change and compares.
// Usage: planshots OUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "formharness.h"
#include "pointer.h"
// As the program starts, where the program serves Fusion's images itself.
#if __has_include("toolkit/styleimages.h")
#include "toolkit/styleimages.h"
#define KOVELTA_STYLE_IMAGES 1
#endif

namespace {

// A picture with detail everywhere, so a shift or a scale would show.
QImage testPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x * 7 + y) & 255, (y * 5) & 255, ((x ^ y) * 3) & 255);
    }
    return image;
}

void setGrid(Form1& form, double spacing) {
    form.gridrange = spacing;
    if (!form.m_grid->checkMark()) form.m_grid_Click();
    form.clientArea().clearDrawing();
    form.drawgrid();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // A text cursor that never blinks, so that the focused field looks the
    // same whenever the picture is taken.
    QApplication::setCursorFlashTime(0);
#ifdef KOVELTA_STYLE_IMAGES
    serveStyleImagesFromMemory();
#endif
    if (argc != 2) {
        std::fprintf(stderr, "usage: planshots OUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QDir().mkpath(out);
    QTemporaryDir pictures;
    const QString smallPicture = pictures.filePath(QStringLiteral("small.png"));
    const QString largePicture = pictures.filePath(QStringLiteral("large.png"));
    const QString largeJpeg = pictures.filePath(QStringLiteral("large.jpg"));
    testPicture(QSize(420, 300)).save(smallPicture);
    testPicture(QSize(3000, 2400)).save(largePicture);
    testPicture(QSize(3000, 2400)).save(largeJpeg, "JPEG", 90);
    const QString furnished = QStringLiteral(KOVELTA_BENCH_DATA "/furnished-2.0.txt");

    using Scene = std::function<void(Form1&)>;
    const auto furnishedWith = [&](const QString& picture) {
        return [&, picture](Form1& form) {
            form.loadfile(furnished);
            if (!picture.isEmpty()) form.clientArea().loadPicture(picture);
        };
    };
    const auto withGrid = [](Scene scene, double spacing) {
        return [=](Form1& form) {
            scene(form);
            setGrid(form, spacing);
        };
    };
    const auto resizedTo = [](Scene scene, QSize size) {
        return [=](Form1& form) {
            scene(form);
            // Several steps, as a user's drag of the window edge makes.
            const QSize start = form.size();
            for (int step = 1; step <= 5; ++step) {
                form.resize(start + (size - start) * step / 5);
                FormHarness::processEvents();
            }
        };
    };
    // Object `index` pressed at its inner (100, 60) and moved, the button
    // held, to the client area's (x, y): the outline and its label show.
    using Place = std::function<QPointF(Form1&)>;
    const auto draggingTo = [](Scene scene, int index, Place place) {
        return [=](Form1& form) {
            scene(form);
            FormHarness::processEvents();
            Panel& panel = *form.Picture1[index];
            const double x = place(form).x(), y = place(form).y();
            pointer::hover(panel, 100, 60);
            pointer::press(panel, 100, 60);
            pointer::dragTo(panel, (panel.twips().left() + x) / 2, (panel.twips().top() + y) / 2);
            pointer::dragTo(panel, x, y);
        };
    };
    const auto dragging = [&](Scene scene, int index, double x, double y) {
        return draggingTo(scene, index, [=](Form1&) { return QPointF(x, y); });
    };
    const Scene none = [](Form1&) {};
    std::vector<std::pair<QString, Scene>> scenes = {
        {QStringLiteral("default"), none},
        {QStringLiteral("furnished"), furnishedWith(QString())},
        {QStringLiteral("furnished-picture"), furnishedWith(smallPicture)},
        {QStringLiteral("furnished-large-picture"), furnishedWith(largePicture)},
        {QStringLiteral("furnished-large-jpeg"), furnishedWith(largeJpeg)},
    };
    for (const double spacing : {120.0, 60.0, 37.5, 15.0, 7.0, 1.0}) {
        const QString name = QStringLiteral("grid-%1").arg(spacing);
        scenes.emplace_back(name, withGrid(none, spacing));
        scenes.emplace_back(name + QStringLiteral("-picture"),
                            withGrid(furnishedWith(largePicture), spacing));
    }
    for (const QSize size : {QSize(760, 560), QSize(400, 300), QSize(640, 700)}) {
        const QString name = QStringLiteral("resized-%1x%2").arg(size.width()).arg(size.height());
        scenes.emplace_back(name + QStringLiteral("-grid"), resizedTo(withGrid(none, 120), size));
        scenes.emplace_back(name + QStringLiteral("-grid-picture"),
                            resizedTo(withGrid(furnishedWith(largePicture), 60), size));
    }

    scenes.emplace_back(QStringLiteral("dragging"), dragging(none, 0, 900, 500));
    scenes.emplace_back(QStringLiteral("dragging-furnished-over-another"),
                        draggingTo(furnishedWith(QString()), 0, [](Form1& form) {
                            const QRect other = form.Picture1[1]->geometry();
                            return QPointF(other.center()) * 15;
                        }));
    scenes.emplace_back(QStringLiteral("dragging-cut-off"), dragging(none, 0, 7600, 5400));
    scenes.emplace_back(QStringLiteral("dragging-grid-picture"),
                        dragging(withGrid(furnishedWith(largePicture), 60), 2, 2500, 1200));

    int failures = 0;
    for (const auto& [name, scene] : scenes) {
        FormHarness harness;
        if (!harness.start()) {
            std::fprintf(stderr, "planshots: the window for %s did not become active\n",
                         qPrintable(name));
            ++failures;
            continue;
        }
        // The default room's name has a random number in it.
        harness.form->Text7->setText(QStringLiteral("Room 7"));
        scene(*harness.form);
        FormHarness::processEvents();
        const QImage shot = harness.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!shot.save(out + name + QStringLiteral(".png"))) ++failures;
    }
    std::printf("planshots: %zu scenes in %s\n", scenes.size(), qPrintable(out));
    return failures == 0 ? 0 : 1;
}
