#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLineF>
#include <QList>
#include <QPalette>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include "grabbed.h"
#include "testprobe.h"
#include "toolkit/clientarea.h"
#include "toolkit/colour.h"
#include "toolkit/lineshape.h"
#include "toolkit/planpalette.h"

namespace {

TEST(ClientAreaDrawing, LinesLieUnderLineShapesAndClearWithTheBackground) {
    ClientArea area(nullptr);
    area.resize(100, 60);
    area.setBackgroundColour(kWhiteColour);
    area.drawLine(150, 0, 150, 900);  // x = 10 px
    LineShape wall(&area);
    area.addLineShape(&wall);
    wall.setX1(600);
    wall.setY1(0);
    wall.setX2(600);
    wall.setY2(900);  // x = 40 px, 3 px wide
    area.show();
    const QColor white = toQColor(kWhiteColour);
    EXPECT_NE(grabbedPixel(area, 10, 30), white);
    EXPECT_NE(grabbedPixel(area, 41, 30), white);
    EXPECT_EQ(grabbedPixel(area, 20, 30), white);
    area.setBackgroundColour(kWhiteColour);
    EXPECT_FALSE(TestProbe::hasDrawing(area));
    EXPECT_EQ(grabbedPixel(area, 10, 30), white);
    EXPECT_NE(grabbedPixel(area, 40, 30), white);  // the shape stays
    wall.setVisible(false);
    EXPECT_EQ(grabbedPixel(area, 40, 30), white);
}

// Lines drawn together are filled where they run straight, stroked where
// they do not, and merged where they lie side by side; the pixels must be
// those of drawing each line on its own.
TEST(ClientAreaDrawing, LinesDrawnTogetherLookLikeLinesDrawnOneByOne) {
    const QList<QLineF> lines = {
        {150, 0, 150, 900},      {165, 0, 165, 900},      {180, 0, 180, 900},    // side by side
        {300, 900, 300, 0},      {0, 450, 1500, 450},     {1500, 465, 0, 465},   // reversed
        {600, 150, 600, 150},                                                    // a single pixel
        {15, 15, 1400, 800},     {1400, 30, 30, 820},                            // slanting
        {-3000, 300, 9000, 300}, {750, -9000, 750, 9000},                        // past the edges
        {1e300, 60, -1e300, 60}, {900, 0, 900, 300},      {900, 150, 900, 600},  // overlapping
        {45, 0, 45, 900},        {30, 0, 30, 450},                               // unequal heights
    };
    ClientArea together(nullptr), oneByOne(nullptr);
    for (ClientArea* area : {&together, &oneByOne}) {
        area->resize(100, 60);
        area->setBackgroundColour(kWhiteColour);
    }
    together.drawLines(lines);
    for (const QLineF& l : lines) oneByOne.drawLine(l.x1(), l.y1(), l.x2(), l.y2());
    const QImage expected = oneByOne.grab().toImage();
    EXPECT_NE(expected, QWidget().grab().toImage());
    EXPECT_EQ(together.grab().toImage(), expected);
}

TEST(ClientAreaDrawing, NoLinesAllocateNoDrawing) {
    ClientArea area(nullptr);
    area.resize(100, 60);
    area.drawLines({});
    EXPECT_FALSE(TestProbe::hasDrawing(area));
}

// With no picture the drawing holds the background too; with one it is a
// layer over it. The two must look alike, and the drawing must pass from one
// to the other without losing a line.
class ClientAreaLayers : public ::testing::Test {
protected:
    void SetUp() override {
        area.resize(100, 60);
        area.setBackgroundColour(kWhiteColour);
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(redPicture));
        QImage clear(100, 60, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        ASSERT_TRUE(clear.save(clearPicture));
    }
    QColor at(int x, int y) { return grabbedPixel(area, x, y); }
    QColor ink() const { return toQColor(kButtonTextColour); }

    QTemporaryDir dir;
    const QString redPicture = dir.filePath(QStringLiteral("red.png"));
    const QString clearPicture = dir.filePath(QStringLiteral("clear.png"));
    ClientArea area{nullptr};
};

TEST_F(ClientAreaLayers, LinesLookTheSameWithAndWithoutAPictureUnderThem) {
    const QList<QLineF> lines = {{150, 0, 150, 900}, {0, 300, 1500, 300}, {15, 15, 900, 800}};
    area.drawLines(lines);
    ClientArea layered(nullptr);
    layered.resize(100, 60);
    layered.setBackgroundColour(kWhiteColour);
    ASSERT_TRUE(layered.loadPicture(clearPicture));  // shows nothing, but is a picture
    layered.drawLines(lines);
    EXPECT_EQ(area.grab().toImage(), layered.grab().toImage());
}

TEST_F(ClientAreaLayers, LinesDrawnBeforeAPictureStayAboveIt) {
    area.drawLine(150, 0, 150, 900);  // x = 10 px
    ASSERT_TRUE(area.loadPicture(redPicture));
    EXPECT_EQ(at(10, 20), ink());
    EXPECT_EQ(at(20, 20), QColor(Qt::red));
    EXPECT_EQ(at(60, 20), QColor(Qt::white));
}

TEST_F(ClientAreaLayers, LinesSurviveThePictureGoingAndComingBack) {
    ASSERT_TRUE(area.loadPicture(redPicture));
    area.drawLine(150, 0, 150, 900);  // x = 10 px, over the picture
    area.clearPicture();
    area.drawLine(300, 0, 300, 900);  // x = 20 px, with no picture
    EXPECT_EQ(at(10, 20), ink());
    EXPECT_EQ(at(20, 20), ink());
    EXPECT_EQ(at(30, 20), QColor(Qt::white));
    ASSERT_TRUE(area.loadPicture(redPicture));
    EXPECT_EQ(at(10, 20), ink());
    EXPECT_EQ(at(20, 20), ink());
    EXPECT_EQ(at(30, 20), QColor(Qt::red));
    EXPECT_EQ(at(60, 20), QColor(Qt::white));
}

TEST_F(ClientAreaLayers, AGrownAreaShowsTheBackgroundBeyondTheDrawing) {
    area.drawLine(150, 0, 150, 900);
    area.resize(200, 120);
    EXPECT_EQ(at(150, 100), QColor(Qt::white));  // not yet drawn on
    area.drawLine(2250, 0, 2250, 1800);          // x = 150 px, grows the drawing
    EXPECT_EQ(at(150, 100), ink());
    EXPECT_EQ(at(120, 100), QColor(Qt::white));
    EXPECT_EQ(at(10, 30), ink());
}

// The plan is dark on light whatever the desktop's theme: a new application
// palette, a dark one here, changes neither the button face under the lines
// nor the lines.
TEST_F(ClientAreaLayers, TheButtonFaceAndTheLinesKeepThePlansColoursUnderANewPalette) {
    area.setBackgroundColour(kButtonFaceColour);
    area.drawLine(150, 0, 150, 900);
    const QColor face = at(60, 20);
    const QColor line = at(10, 20);
    const QPalette before = QGuiApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, Qt::white);
    QGuiApplication::setPalette(dark);
    const QColor darkBackground = at(60, 20);
    const QColor darkLine = at(10, 20);
    QGuiApplication::setPalette(before);
    EXPECT_EQ(face, planPalette().color(QPalette::Button));
    EXPECT_EQ(line, QColor(Qt::black));
    EXPECT_EQ(darkBackground, face);
    EXPECT_EQ(darkLine, line);
}

TEST(ClientAreaPicture, LoadsPicturesAndRefusesOtherFiles) {
    ClientArea area(nullptr);
    area.resize(40, 40);
    QTemporaryDir dir;
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("floor.png"));
    ASSERT_TRUE(image.save(png));
    QFile text(dir.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    EXPECT_FALSE(area.loadPicture(text.fileName()));
    EXPECT_FALSE(TestProbe::hasPicture(area));
    EXPECT_TRUE(area.loadPicture(png));
    area.show();
    EXPECT_EQ(grabbedPixel(area, 5, 5), QColor(Qt::red));  // unscaled, at the top-left
    EXPECT_NE(grabbedPixel(area, 20, 20), QColor(Qt::red));
    area.clearPicture();
    EXPECT_NE(grabbedPixel(area, 5, 5), QColor(Qt::red));
}

// A picture with detail everywhere, so that a shifted or turned cut shows.
QImage detailedPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgb((x * 7) & 255, (y * 5) & 255, ((x / 64 + y / 64) * 40) & 255));
    }
    return image;
}

QSize largestScreen() {
    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->size());
    return largest;
}

// Only what the largest screen can show is read, and it is exactly the
// top-left of the whole picture as shown, whichever way a photo is turned.
class ClientAreaLargePicture : public ::testing::TestWithParam<QImageIOHandler::Transformations> {};

TEST_P(ClientAreaLargePicture, KeepsTheTopLeftTheScreenCanShow) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("photo.png"));
    QImageWriter writer(file);
    writer.setTransformation(GetParam());
    ASSERT_TRUE(writer.write(detailedPicture(QSize(1900, 1500))));
    QImageReader whole(file);
    whole.setAutoTransform(true);
    const QImage shownWhole = whole.read();
    ASSERT_FALSE(shownWhole.isNull());

    ClientArea area(nullptr);
    area.resize(40, 40);
    ASSERT_TRUE(area.loadPicture(file));
    const QSize expected = shownWhole.size().boundedTo(largestScreen());
    ASSERT_LT(expected.width() * expected.height(), 1900 * 1500);
    EXPECT_EQ(area.picture().size(), expected);
    EXPECT_EQ(area.picture().convertToFormat(QImage::Format_RGB32),
              shownWhole.copy(QRect(QPoint(0, 0), expected)).convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Orientations, ClientAreaLargePicture,
                         ::testing::Values(QImageIOHandler::TransformationNone,
                                           QImageIOHandler::TransformationMirror,
                                           QImageIOHandler::TransformationFlip,
                                           QImageIOHandler::TransformationRotate90,
                                           QImageIOHandler::TransformationRotate180,
                                           QImageIOHandler::TransformationRotate270,
                                           QImageIOHandler::TransformationMirrorAndRotate90,
                                           QImageIOHandler::TransformationFlipAndRotate90));

// Qt refuses pictures above 128 MB of pixels on its own; a photo that size
// is a picture all the same and shows.
TEST(ClientAreaPicture, LoadsAPhotoBeyondQtsOwnAllocationLimit) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("photo.jpg"));
    {
        QImage photo(8400, 4200, QImage::Format_RGB888);
        photo.fill(QColor(40, 160, 90));
        ASSERT_TRUE(photo.save(file, "JPEG", 50));
    }
    QImageReader plain(file);
    ASSERT_TRUE(plain.read().isNull()) << "Qt's limit no longer refuses this picture";

    ClientArea area(nullptr);
    area.resize(40, 40);
    ASSERT_TRUE(area.loadPicture(file));
    EXPECT_EQ(area.picture().size(), QSize(8400, 4200).boundedTo(largestScreen()));
}

}  // namespace
