#pragma once
// An icon made of PNG files, one per size, read each time a size is asked
// for and not kept. The window icon is handed to the window system once; an
// icon that kept its decoded sizes, as QIcon's own does, would hold a
// third of a megabyte (the 256-pixel size alone takes 256 kB) for the
// whole run after that one use.
#include <QIconEngine>
#include <QList>
#include <QString>

namespace toolkit {

class PngFilesIconEngine : public QIconEngine {
public:
    struct File {
        int size; // the square picture's side, in pixels
        QString path;
    };

    // `files` need not be sorted; a file that cannot be read gives an empty
    // pixmap for the sizes it would serve.
    explicit PngFilesIconEngine(QList<File> files);

    // The smallest file at least as large as `size` (the largest file if
    // none is), scaled down to fit `size` where it is larger. Every mode
    // and state have the same pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    const File* fileFor(const QSize& size) const;

    QList<File> files_; // by size, smallest first
};

} // namespace toolkit
