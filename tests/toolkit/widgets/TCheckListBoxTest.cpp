#include "toolkit/widgets/TCheckListBox.h"

#include "app/AccessibleEventLog.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using toolkit::TCheckListBox;

namespace {

struct CheckListFixture : ::testing::Test {
    TCheckListBox list;
    int clicks = 0;

    void SetUp() override
    {
        for (const char* text : {"ペグ", "マス左下がり", "マス右下がり"})
            list.addItem(QString::fromUtf8(text));
        list.setItemHeight(15);
        list.resize(134, 48);
        // The owner's rule: flip the current item's mark.
        list.setOnClick([this] {
            ++clicks;
            list.setChecked(list.currentItem(), !list.isChecked(list.currentItem()));
        });
        list.show();
        QCoreApplication::processEvents(); // the rows are laid out late
    }

    void clickAt(int row, int x)
    {
        const QRect r = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(r.left() + x, r.center().y()));
    }
};

TEST_F(CheckListFixture, StartsWithNoCurrentItemAndSettingItRaisesNothing)
{
    EXPECT_EQ(list.currentItem(), -1);
    EXPECT_EQ(list.visualItemRect(list.item(2)).top(), 30);
    EXPECT_EQ(list.frameShape(), QFrame::NoFrame);
    list.setCurrentItem(0);
    EXPECT_EQ(list.currentItem(), 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(list.isChecked(0));
}

TEST_F(CheckListFixture, EveryClickOnAnItemFlipsItOnceThroughTheHandler)
{
    struct Case {
        int row;
        int x; // 4: on the tick box, 60: on the label
        bool checkedAfter;
    };
    constexpr Case clicksInOrder[] = {{1, 60, true}, {1, 60, false}, {2, 4, true}, {1, 4, true}};
    for (int i = 0; const auto& c : clicksInOrder) {
        clickAt(c.row, c.x);
        ++i;
        EXPECT_EQ(clicks, i);
        EXPECT_EQ(list.currentItem(), c.row);
        EXPECT_EQ(list.isChecked(c.row), c.checkedAfter) << "click " << i;
    }
}

TEST_F(CheckListFixture, DoubleClickIsTwoClicks)
{
    // Through the window, so Qt itself makes the second press a double click.
    const QPoint at = list.viewport()->mapTo(&list, list.visualItemRect(list.item(0)).center());
    QTest::mouseDClick(list.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(list.isChecked(0));
}

TEST_F(CheckListFixture, KeyboardMoveRaisesTheClickForTheNewItem)
{
    list.setCurrentItem(0);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentItem(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(list.isChecked(1));
    QTest::keyClick(&list, Qt::Key_Up);
    QTest::keyClick(&list, Qt::Key_Up); // already at the top: no move
    EXPECT_EQ(clicks, 2);
}

TEST_F(CheckListFixture, SpaceFlipsTheCurrentItemThroughTheHandler)
{
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(clicks, 0) << "no current item, nothing to flip";

    list.setCurrentItem(1);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(list.isChecked(1));
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(list.isChecked(1));
    EXPECT_EQ(list.currentItem(), 1);

    // Enter is not a key of the list: it neither flips nor raises.
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_Enter);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(list.isChecked(1));
    EXPECT_EQ(list.currentItem(), 1);
}

// A screen reader hears the list's own focus and then the item that Space
// would flip, so each flip is told on the item it has just named.
TEST_F(CheckListFixture, TakingTheFocusNamesTheCurrentItemAndEachFlipIsToldOnIt)
{
    list.setCurrentItem(1);
    QApplication::setActiveWindow(&list);
    list.clearFocus();
    AccessibleEventLog log;
    list.setFocus();
    QCoreApplication::processEvents(); // Qt tells of the list's own focus late
    const auto focused = log.of(QAccessible::Focus, &list);
    ASSERT_FALSE(focused.empty());
    EXPECT_EQ(focused.back().child, 1) << "the last focus told is the current item's";
    EXPECT_EQ(focused.back().name, QStringLiteral("マス左下がり"));
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&list)->child(1);
    EXPECT_TRUE(item->state().focused);

    for (const bool checkedAfter : {true, false}) {
        log.clear();
        QTest::keyClick(&list, Qt::Key_Space);
        const auto told = log.of(QAccessible::StateChanged, &list);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].child, 1);
        EXPECT_TRUE(told[0].changed.checked);
        EXPECT_EQ(item->state().checked, checkedAfter);
    }

    // A move names the new item (Qt tells it), which the move also flips.
    log.clear();
    QTest::keyClick(&list, Qt::Key_Down);
    const auto moved = log.of(QAccessible::Focus, &list);
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(moved.back().child, 2);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&list)->child(2)->state().checked);
}

} // namespace
