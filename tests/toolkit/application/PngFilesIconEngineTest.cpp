// The icon gives each asked size from the right file, read when asked.
#include "toolkit/application/PngFilesIconEngine.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using toolkit::PngFilesIconEngine;

namespace {

// Two square PNGs of one colour each: 16 pixels red, 32 pixels blue.
class PngFilesIconEngineFixture : public ::testing::Test {
protected:
    // Runs before each test, so every test starts with both files. An ASSERT here stops the test
    // if the folder or a file could not be made.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(write(16, Qt::red));
        ASSERT_TRUE(write(32, Qt::blue));
    }

    // Returns save's result so callers can assert on it. Writing a size again replaces that file,
    // which the last test relies on.
    bool write(int size, Qt::GlobalColor color)
    {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(color);
        return image.save(path(size), "png");
    }

    QString path(int size) const { return dir.filePath(QStringLiteral("%1.png").arg(size)); }

    // The pairs are given largest first, yet availableSizes is expected in ascending order.
    QIcon icon() const { return QIcon(new PngFilesIconEngine({{32, path(32)}, {16, path(16)}})); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(PngFilesIconEngineFixture, GivesTheSmallestFileThatCoversTheSize)
{
    struct Case {
        int asked;
        int side;
        QRgb color;
    };
    // Asked 17, the 16 is too small, so the 32 is scaled down to 17. Asked 64, the largest file is
    // 32 and it stays 32.
    const Case cases[] = {
        {16, 16, qRgb(255, 0, 0)},
        {10, 10, qRgb(255, 0, 0)}, // the 16 scaled down
        {17, 17, qRgb(0, 0, 255)}, // the 32 scaled down
        {32, 32, qRgb(0, 0, 255)},
        {64, 32, qRgb(0, 0, 255)}, // never scaled up
    };
    const QIcon shown = icon();
    for (const Case& c : cases) {
        const QImage image = shown.pixmap(QSize(c.asked, c.asked)).toImage();
        EXPECT_EQ(image.size(), QSize(c.side, c.side)) << "asked " << c.asked;
        // Both files are one solid colour, so the centre pixel shows which file was used.
        EXPECT_EQ(image.pixel(c.side / 2, c.side / 2), c.color) << "asked " << c.asked;
        EXPECT_EQ(shown.actualSize(QSize(c.asked, c.asked)), QSize(c.side, c.side)) << "asked " << c.asked;
    }
}

TEST_F(PngFilesIconEngineFixture, NamesItsSizesAndIsNullOnlyWithoutFiles)
{
    const QIcon shown = icon();
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(shown.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    // With no files at all the icon is null.
    EXPECT_TRUE(QIcon(new PngFilesIconEngine({})).isNull());
}

TEST_F(PngFilesIconEngineFixture, ReadsTheFileEachTimeAndGivesNothingForOneThatIsGone)
{
    const QIcon shown = icon();
    ASSERT_FALSE(shown.pixmap(QSize(32, 32)).isNull());

    // The same path now holds green. A green pixmap proves the file is read again rather than
    // kept.
    ASSERT_TRUE(write(32, Qt::green));
    EXPECT_EQ(shown.pixmap(QSize(32, 32)).toImage().pixel(16, 16), qRgb(0, 255, 0)) << "a kept copy was given";

    ASSERT_TRUE(QFile::remove(path(32)));
    // With the 32 file gone, asking for 32 gives a null pixmap rather than the 16, while 16 still
    // works.
    EXPECT_TRUE(shown.pixmap(QSize(32, 32)).isNull());
    EXPECT_FALSE(shown.pixmap(QSize(16, 16)).isNull());
}
