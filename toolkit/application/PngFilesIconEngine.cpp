/*
 * Serves a window icon from PNG files, kept as paths and sorted by side length. fileFor picks the
 * file for a requested size, and actualSize bounds that file's side to the request. pixmap reads
 * the file anew on each call and scales it to fit, and paint centres the result in its rectangle.
 */
#include "toolkit/application/PngFilesIconEngine.h"

#include "toolkit/application/PngWithoutPlugins.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace toolkit {

PngFilesIconEngine::PngFilesIconEngine(QList<File> files) : files_(std::move(files))
{
    // Ascending order lets fileFor take its first match as the smallest file that fits.
    std::sort(files_.begin(), files_.end(), [](const File& a, const File& b) { return a.size < b.size; });
}

const PngFilesIconEngine::File* PngFilesIconEngine::fileFor(const QSize& size) const
{
    if (files_.isEmpty())
        return nullptr;
    const int wanted = std::max(size.width(), size.height());
    // With sides 16, 32 and 256, a 40 by 24 request wants 40 and gets 256; a 300 request finds
    // none and falls back to 256.
    const auto large = std::find_if(files_.begin(), files_.end(), [wanted](const File& f) { return f.size >= wanted; });
    return large != files_.end() ? &*large : &files_.back();
}

QSize PngFilesIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const File* file = fileFor(size);
    if (!file)
        return {};
    return QSize(file->size, file->size).boundedTo(size);
}

QPixmap PngFilesIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const File* file = fileFor(size);
    if (!file || size.isEmpty())
        return {};
    QImage image = readPngWithoutPlugins(file->path);
    const QSize fitted = actualSize(size, mode, state);
    if (!image.isNull() && image.size() != fitted)
        image = image.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(std::move(image));
}

void PngFilesIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap drawn = pixmap(rect.size(), mode, state);
    QRect target(QPoint(), drawn.size());
    // A pixmap smaller than rect is centred in it rather than drawn at its corner.
    target.moveCenter(rect.center());
    painter->drawPixmap(target, drawn);
}

QList<QSize> PngFilesIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const File& file : files_)
        sizes.append(QSize(file.size, file.size));
    return sizes;
}

QIconEngine* PngFilesIconEngine::clone() const
{
    return new PngFilesIconEngine(files_);
}

QString PngFilesIconEngine::key() const
{
    return QStringLiteral("PngFilesIconEngine");
}

bool PngFilesIconEngine::isNull()
{
    return files_.isEmpty();
}

} // namespace toolkit
