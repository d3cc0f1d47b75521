/*
 * Checks TPanel's input switch and caption. setInputEnabled(false) makes everything in the panel
 * ignore clicks and keys without disabling or repainting it, pushes the focus out and keeps it out
 * until input returns and the user clicks in again. The caption is drawn centred in the panel's
 * colours inside a raised bevel. The fixture puts a button and an edit in the panel and another
 * edit outside it, all shown in the active window.
 */
#include "toolkit/widgets/TPanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using toolkit::TPanel;

namespace {

struct PanelFixture : ::testing::Test {
    QWidget window;
    TPanel* panel = new TPanel(&window);
    QPushButton* button = new QPushButton(QStringLiteral("開始"), panel);
    QLineEdit* edit = new QLineEdit(panel);
    QLineEdit* outside = new QLineEdit(&window);
    // Counted through the button's clicked signal, so it shows whether a click got through.
    int clicks = 0;

    void SetUp() override
    {
        window.resize(300, 200);
        panel->setGeometry(0, 0, 200, 200);
        button->setGeometry(10, 10, 100, 28);
        edit->setGeometry(10, 50, 100, 24);
        outside->setGeometry(210, 10, 80, 24);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

TEST_F(PanelFixture, ClosedPanelIgnoresClicksAndKeysWithoutGreying)
{
    // Grabbed before closing, so a greyed look would show up as changed pixels.
    const QImage before = button->grab().toImage();
    panel->setInputEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(edit->text(), QString());
    // Closing is not setEnabled: the children still report themselves enabled.
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(button->grab().toImage(), before);

    panel->setInputEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
}

TEST_F(PanelFixture, FocusLeavesAndStaysOutUntilTakenAgain)
{
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    panel->setInputEnabled(false);
    // Closing takes the focus out of the panel at once.
    EXPECT_FALSE(edit->hasFocus());

    // Neither a click nor Tab brings it back in while closed.
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_FALSE(edit->hasFocus());
    outside->setFocus();
    QTest::keyClick(outside, Qt::Key_Tab);
    // The only Tab stops besides the outside edit are in the panel, so the focus must end up
    // anywhere but there.
    EXPECT_FALSE(panel->isAncestorOf(QApplication::focusWidget()));

    panel->setInputEnabled(true);
    EXPECT_FALSE(edit->hasFocus());
    // Opening gives no focus back but restores the edit's StrongFocus policy, so a click can take
    // it again.
    EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(edit->hasFocus());
}

// Counts the paint events of the panel and everything in it.
struct PaintCounter : QObject {
    // Filters every event in the application, to see paint events of the panel's children too; the
    // destructor removes it so it does not outlive the test.
    explicit PaintCounter(QWidget* watched) : watched(watched) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w == watched || watched->isAncestorOf(w))
                ++paints;
        }
        // Only counts; every event still goes on to its widget.
        return false;
    }
    QWidget* watched;
    int paints = 0;
};

TEST_F(PanelFixture, ClosingAndOpeningPaintsNothingAgain)
{
    outside->setFocus();
    // Focus is moved and pending paints are handled first, so the count covers only closing and
    // opening.
    QCoreApplication::processEvents();
    PaintCounter counter(panel);
    panel->setInputEnabled(false);
    QCoreApplication::processEvents();
    panel->setInputEnabled(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
}

TEST(Panel, CaptionCentredInItsColours)
{
    TPanel panel;
    panel.resize(200, 41);
    panel.setColor(toolkit::clOlive);
    panel.setFontColor(toolkit::clBlack);
    panel.setCaption(QStringLiteral("■"));
    const QImage img = panel.grab().toImage();
    // (100, 20) is the middle of the 200 by 41 panel, where the black glyph lies.
    EXPECT_EQ(img.pixelColor(100, 20), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(20, 20), QColor(0x80, 0x80, 0x00));
    // Inside the bevel, the fill is the olive colour.
    EXPECT_EQ(img.pixelColor(3, 20), QColor(0x80, 0x80, 0x00));
    // The raised bevel: light left edge, dark right edge.
    EXPECT_GT(img.pixelColor(0, 20).lightness(), img.pixelColor(199, 20).lightness());
    // The edge pixel is bevel, not fill.
    EXPECT_NE(img.pixelColor(0, 20), QColor(0x80, 0x80, 0x00));
}

} // namespace
