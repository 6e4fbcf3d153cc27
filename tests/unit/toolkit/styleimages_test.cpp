/*
 * Compares style images before and after serveStyleImagesFromMemory replaces the application's
 * style. The reference images must be taken first, since the switch affects the whole program, and
 * Fusion is set again at the end for the same reason.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>
#include <vector>

#include "grabbed.h"
#include "toolkit/styleimages.h"

namespace {

// Draws with whatever style the application has at the time, so the same call gives both the
// reference and the result.
QImage groupBoxAsDrawn() {
    QGroupBox box(QStringLiteral("Room's Data"));
    box.resize(120, 60);
    return grabbed(&box);
}

// The extension arrow in every size and direction a menu bar may ask for.
std::vector<QImage> extensionArrows(const QStyle& style) {
    std::vector<QImage> arrows;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyleOption option;
        option.direction = direction;
        // The option carries the direction, since the arrow is mirrored for right-to-left layouts.
        const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        for (const int size : {5, 8, 10, 16, 20, 24, 32, 48}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                arrows.push_back(icon.pixmap(QSize(size, size), 1.0, mode).toImage());
        }
    }
    // 2 directions, 8 sizes and 3 modes make 48 images, in the same order on each call.
    return arrows;
}

// The images served from memory are Fusion's own, pixel for pixel.
TEST(StyleImages, TheArrowAndTheGroupBoxFrameLookAsFusionDrawsThem) {
    ASSERT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::vector<QImage> arrows = extensionArrows(*fusion);
    const QImage frame = groupBoxAsDrawn();

    // Pixmaps cached while the references were drawn could otherwise be reused, and the comparison
    // would prove nothing.
    QPixmapCache::clear();
    serveStyleImagesFromMemory();
    EXPECT_NE(dynamic_cast<QProxyStyle*>(QApplication::style()), nullptr);
    EXPECT_EQ(extensionArrows(*QApplication::style()), arrows);
    EXPECT_EQ(groupBoxAsDrawn(), frame);

    QApplication::setStyle(QStringLiteral("Fusion"));  // as the other tests expect it
}

}  // namespace
