// The keyboard's focus frame as a player with low vision sees it, by WCAG
// 2.2's focus appearance (2.4.13): the pixels it changes by 3 to 1 or more,
// against the same pixels without the focus, make a line at least 2 device
// pixels wide all round the cursor's hole, at either scale and on every
// look of the board beneath it.
#include "app/ContrastRatio.h"
#include "app/MainWindowFixture.h"
#include "toolkit/widgets/TFocusFrame.h"

#include <QApplication>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

struct Seen {
    int changed = 0;  // pixels the frame changes by 3 to 1 or more
    int thinnest = 0; // the fewest such pixels side by side, across the frame, anywhere round it
};

// Compares two pictures of the frame's square, with and without the focus:
// along each side, from the edge in to the middle, the longest run of
// pixels changed by 3 to 1, and the thinnest of those runs all round.
Seen compare(const QImage& focused, const QImage& unfocused)
{
    const int side = focused.width();
    std::vector<bool> strong(side * side);
    Seen seen;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (contrastRatio(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3.0) {
                strong[y * side + x] = true;
                ++seen.changed;
            }
    // The pixel at `along` on side `s`, `in` pixels from its edge.
    auto at = [&](int s, int along, int in) {
        const int far = side - 1 - in;
        const int x = s == 0 ? along : s == 1 ? far : s == 2 ? along : in;
        const int y = s == 0 ? in : s == 1 ? along : s == 2 ? far : along;
        return strong[y * side + x];
    };
    seen.thinnest = side;
    for (int s = 0; s < 4; ++s)
        for (int along = 0; along < side; ++along) {
            int run = 0, longest = 0;
            for (int in = 0; in < side / 2; ++in) {
                run = at(s, along, in) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            seen.thinnest = std::min(seen.thinnest, longest);
        }
    return seen;
}

class FocusFrameContrast : public MainWindow {
protected:
    TMyImage* board() const { return controls().Image; }

    // The board's area under the frame, as the screen shows it at that
    // device pixel ratio.
    QImage shot(const QRect& area, qreal ratio) const
    {
        QImage image(area.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        board()->render(&image, QPoint(), QRegion(area));
        return image;
    }
};

TEST_F(FocusFrameContrast, ItsStrongPixelsMakeALineTwoDevicePixelsWideAllRoundTheHole)
{
    const struct {
        const char* name;
        std::function<void()> setUp;
    } looks[] = {
        {"a hole with a peg", [] {}},
        {"a white hole", [this] { clickCell(44); }},
        {"a hole by the olive board", [this] {
             QTest::keyClick(window(), Qt::Key_Up);
             QTest::keyClick(window(), Qt::Key_Up);
         }},
        {"every colouring on", [this] {
             for (int item = 0; item < controls().CheckListBoxIro->count(); ++item)
                 controls().CheckListBoxIro->clickItem(item);
         }},
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        start();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        controls().MemoKifu->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window(), Qt::Key_Tab, Qt::ShiftModifier);
        look.setUp();
        QCoreApplication::processEvents();
        const QRect area = board()->findChild<toolkit::TFocusFrame*>()->geometry();
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(ratio);
            ASSERT_EQ(QApplication::focusWidget(), board());
            const QImage focused = shot(area, ratio);
            QTest::keyClick(window(), Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), board());
            const QImage unfocused = shot(area, ratio);
            QTest::keyClick(window(), Qt::Key_Tab, Qt::ShiftModifier);
            const Seen seen = compare(focused, unfocused);
            EXPECT_GE(seen.thinnest, 2)
                << seen.changed << " pixels of " << focused.width() << " squared change by 3 to 1";
        }
    }
}

} // namespace
