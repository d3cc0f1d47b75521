#include "toolkit/widgets/TCheckListBox.h"

#include <QCoreApplication>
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

} // namespace
