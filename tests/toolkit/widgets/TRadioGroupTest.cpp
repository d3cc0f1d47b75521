#include "toolkit/widgets/TRadioGroup.h"

#include <QApplication>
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
