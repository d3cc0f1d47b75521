/*
 * Checks that setAlign places marked children edge by edge inside their parent, skips hidden ones,
 * leaves unmarked ones where they were, and places again when the parent resizes or a marked child
 * is shown or hidden. The fixture marks the children in another order than it made them, and the
 * expected rectangles show the order of placing: top and bottom take the full width, the sides
 * share the band left between them, and the client takes what remains.
 */
#include "toolkit/widgets/TAlign.h"

#include <QFrame>
#include <gtest/gtest.h>

using toolkit::TAlign;
using toolkit::setAlign;

namespace {

struct AlignFixture : ::testing::Test {
    QWidget parent;
    // Made while the fixture is built and owned by parent, so they are deleted with it.
    QWidget* top = new QWidget(&parent);
    QWidget* bottom = new QWidget(&parent);
    QWidget* left = new QWidget(&parent);
    QWidget* right = new QWidget(&parent);
    QWidget* client = new QWidget(&parent);
    QWidget* fixed = new QWidget(&parent);

    void SetUp() override
    {
        parent.resize(300, 200);
        // Marked in another order than created: placing follows the groups.
        top->resize(10, 24);
        bottom->resize(10, 41);
        left->resize(33, 10);
        right->resize(50, 10);
        fixed->setGeometry(5, 6, 7, 8);
        // Placing happens as each child is marked: the first test checks geometry without ever
        // showing the parent.
        setAlign(client, TAlign::Client);
        setAlign(top, TAlign::Top);
        setAlign(bottom, TAlign::Bottom);
        setAlign(right, TAlign::Right);
        // Hidden before it is marked, so it takes no room until the second test shows it.
        left->hide();
        setAlign(left, TAlign::Left);
    }
};

TEST_F(AlignFixture, PlacesEdgesThenClientAndSkipsHidden)
{
    EXPECT_EQ(top->geometry(), QRect(0, 0, 300, 24));
    // For a 300 by 200 parent: top fills y 0 to 24, bottom starts at 200 - 41 = 159, the right
    // strip is 200 - 24 - 41 = 135 tall at x 300 - 50 = 250, and the client gets the 250 by 135
    // left over.
    EXPECT_EQ(bottom->geometry(), QRect(0, 159, 300, 41));
    EXPECT_EQ(right->geometry(), QRect(250, 24, 50, 135));
    EXPECT_EQ(client->geometry(), QRect(0, 24, 250, 135));
    EXPECT_EQ(fixed->geometry(), QRect(5, 6, 7, 8));
    EXPECT_EQ(toolkit::alignOf(fixed), TAlign::None);
    EXPECT_EQ(toolkit::alignOf(right), TAlign::Right);
}

TEST_F(AlignFixture, FollowsParentResizeAndChildShowHide)
{
    parent.show();
    parent.resize(400, 300);
    // After the resize to 400 by 300, bottom moves to 300 - 41 = 259, and the client becomes 400 -
    // 50 = 350 wide and 300 - 24 - 41 = 235 tall.
    EXPECT_EQ(bottom->geometry(), QRect(0, 259, 400, 41));
    EXPECT_EQ(client->geometry(), QRect(0, 24, 350, 235));

    left->show();
    // Once shown, left takes 33 pixels of the band, and the client narrows to 350 - 33 = 317 and
    // starts at x 33.
    EXPECT_EQ(left->geometry(), QRect(0, 24, 33, 235));
    EXPECT_EQ(client->geometry(), QRect(33, 24, 317, 235));

    top->hide();
    // With top hidden, the band runs from y 0 to 259, so left and client both grow by 24 in
    // height.
    EXPECT_EQ(left->geometry(), QRect(0, 0, 33, 259));
    EXPECT_EQ(client->geometry(), QRect(33, 0, 317, 259));
    EXPECT_EQ(fixed->geometry(), QRect(5, 6, 7, 8));
}

// Children are placed inside the frame's contents, within its 1-pixel line, giving 98 by 78. The
// inner child is marked before its own parent and nothing is ever shown, yet both end up placed.
TEST(Align, InsideFrameContentsAndNestedParentsWhileHidden)
{
    QFrame outer;
    outer.setFrameStyle(QFrame::Panel | QFrame::Raised);
    outer.setLineWidth(1);
    outer.resize(100, 80);
    auto* inner = new QWidget(&outer);
    auto* innerClient = new QWidget(inner);
    setAlign(innerClient, TAlign::Client);
    setAlign(inner, TAlign::Client);
    EXPECT_EQ(inner->geometry(), QRect(1, 1, 98, 78));
    EXPECT_EQ(innerClient->geometry(), QRect(0, 0, 98, 78));
}

} // namespace
