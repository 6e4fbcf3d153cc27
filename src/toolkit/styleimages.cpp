#include "toolkit/styleimages.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

const QString kImages = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");

// A PNG from Qt's resources, read by the built-in PNG reader: with the format
// given and its detection off, no plugin is asked.
QImage builtInPng(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

class ImagesInMemoryStyle : public QProxyStyle {
public:
    explicit ImagesInMemoryStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        const bool rightToLeft =
            option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        QIcon& icon = rightToLeft ? rightToLeftArrow_ : leftToRightArrow_;
        if (icon.isNull()) {
            const QString stem = rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-")
                                             : QStringLiteral("toolbar-ext-h-");
            for (const int size : {8, 16, 32}) {
                const QImage image =
                    builtInPng(kImages + stem + QString::number(size) + QStringLiteral(".png"));
                if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
            }
        }
        return icon.isNull() ? QProxyStyle::standardIcon(which, option, widget) : icon;
    }

private:
    mutable QIcon leftToRightArrow_, rightToLeftArrow_;
};

// The key QPixmap::load looks a file up by in the pixmap cache: its path,
// time and size as hexadecimal digits, each byte low digit first, and the
// kind of pixmap. Should a later Qt name it otherwise, Fusion just reads
// the file as before.
template <typename T>
QString pixmapKeyDigits(T value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    QString digits;
    const auto* byte = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        digits += QLatin1Char(kDigits[byte[i] & 0xf]);
        digits += QLatin1Char(kDigits[byte[i] >> 4]);
    }
    return digits;
}

void cacheAsQPixmapLoadWould(const QString& path) {
    const QFileInfo info(path);
    const QImage image = builtInPng(path);
    if (image.isNull()) return;
    const QString key = QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
                        pixmapKeyDigits(static_cast<uint>(info.lastModified().toSecsSinceEpoch())) +
                        pixmapKeyDigits(static_cast<quint64>(info.size())) + pixmapKeyDigits(0u);
    QPixmapCache::insert(key, QPixmap::fromImage(image));
}

}  // namespace

void serveStyleImagesFromMemory() {
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    QApplication::setStyle(
        new ImagesInMemoryStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    cacheAsQPixmapLoadWould(kImages + QStringLiteral("fusion_groupbox.png"));
}
