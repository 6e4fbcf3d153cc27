#pragma once

#include <QImage>
#include <QSize>

class QImageReader;

// Reads the part of a picture that is shown when it is placed unscaled at the
// top-left corner of an area of `shown` pixels: a photo of a hundred
// megapixels takes the time and memory of a screenful. Formats that can
// decode a part only (JPEG) decode no more; the others are decoded whole and
// cut. Qt's allocation limit, which refuses large pictures outright, is
// raised for this read to what the picture needs. The part kept never holds
// more than about 64 MB of pixels. A null image when the file is no picture
// the image plugins can read.
QImage readShownPart(QImageReader& reader, QSize shown);
