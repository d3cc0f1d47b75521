#pragma once
// Reads a PNG from a file or Qt's resources with Qt's own PNG reader alone.
// A reader left to detect the format first asks every image plugin (gif,
// ico, jpeg, svg, with QtSvg and libjpeg), and they then stay loaded, for
// one small picture the program knows is a PNG.
#include <QImage>
#include <QImageReader>
#include <QString>

namespace toolkit {

inline QImage readPngWithoutPlugins(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace toolkit
