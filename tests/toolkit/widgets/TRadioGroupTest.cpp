#include "toolkit/widgets/TRadioGroup.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using toolkit::TRadioGroup;

TEST(RadioGroup, HandlerOnlyWhenTheUserChangesTheChoice)
{
    TRadioGroup group;
    group.setTitle(QStringLiteral("どこから"));
    for (int i = 0; i < 3; ++i)
        group.addItem(QString::number(i));
    group.resize(134, 152);
    int clicks = 0;
    int indexInHandler = -2;
    group.setOnClick([&] {
        ++clicks;
        indexInHandler = group.itemIndex();
    });
    group.show();
    QApplication::setActiveWindow(&group);
    const auto buttons = group.findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);

    EXPECT_EQ(group.itemIndex(), -1);
    group.setItemIndex(0);
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_EQ(clicks, 0);

    QTest::mouseClick(buttons[0], Qt::LeftButton); // already chosen
    EXPECT_EQ(clicks, 0);

    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(indexInHandler, 2);

    buttons[2]->setFocus();
    QTest::keyClick(buttons[2], Qt::Key_Up);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_TRUE(buttons[1]->isChecked());
    EXPECT_EQ(clicks, 2);

    group.setItemIndex(2);
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_EQ(clicks, 2);
}

// The group is one stop of the Tab order, from either side: the chosen
// item, as the arrows leave it; a screen reader then reads the choice, not
// an item that is not chosen.
TEST(RadioGroup, TabFromEitherSideLandsOnTheChosenItem)
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    before->setObjectName("before");
    auto* group = new TRadioGroup(&window);
    // Made before what follows, so they come before it in the Tab order.
    for (int i = 0; i < 4; ++i)
        group->addItem(QString::number(i));
    auto* after = new QLineEdit(&window);
    after->setObjectName("after");
    group->setGeometry(0, 30, 134, 152);
    after->move(0, 190);
    group->setItemIndex(1);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto buttons = group->findChildren<QRadioButton*>();

    struct Case {
        QWidget* from;
        Qt::KeyboardModifiers modifiers;
        const char* what;
    };
    const Case cases[] = {{before, Qt::NoModifier, "Tab"}, {after, Qt::ShiftModifier, "Shift+Tab"}};
    for (int chosen : {1, 3}) {
        for (const Case& c : cases) {
            c.from->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(c.from, Qt::Key_Tab, c.modifiers);
            EXPECT_EQ(QApplication::focusWidget(), buttons[chosen]) << c.what << " with " << chosen << " chosen: " << buttons.indexOf(QApplication::focusWidget());
        }
        // The arrows still walk every item, choosing as they go.
        buttons[1]->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(buttons[1], Qt::Key_Down);
        QTest::keyClick(buttons[2], Qt::Key_Down);
        ASSERT_EQ(group->itemIndex(), 3);
    }
    // With nothing chosen every item is a stop.
    group->setItemIndex(-1);
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), buttons[0]) << buttons.indexOf(QApplication::focusWidget());
}
