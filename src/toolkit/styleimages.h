#pragma once

// Fusion draws the menu bar's extension arrow and every group box's frame
// from images in Qt's own resources, which it reads through QImageReader with
// the format left to be detected: that loads every image format plugin and
// the libraries behind them (TIFF, WebP, JPEG, MNG, colour management, SVG)
// before the first frame. When the application's style is Fusion, this gives
// it the same images read by Qt's built-in PNG reader alone, the arrow
// through a proxy of the style and the frame through the pixmap cache Fusion
// looks in first. Call it once the application object exists, before any
// widget is made. Any other style is left as it is.
void serveStyleImagesFromMemory();
