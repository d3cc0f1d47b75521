/*
 * Checks TButton's caption colours, focus and keys. A disabled caption stays grey even when a text
 * colour arrives later, from the parent or from the button's own palette. The button takes the
 * focus by a click but not by Tab, and Return, keypad Enter and Space each give exactly one press
 * and one click and leave it up. The fixture shows the parent and makes it the active window, so
 * that focus and key events reach the button.
 */
#include "toolkit/widgets/TButton.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using toolkit::TButton;

namespace {

struct ButtonFixture : ::testing::Test {
    QWidget parent;
    TButton* button = new TButton(QStringLiteral("一手戻る"), &parent);

    void SetUp() override
    {
        parent.resize(200, 100);
        button->setGeometry(10, 10, 100, 28);
        parent.show();
        // Without an active window, setFocus and QTest key events would not give the button the
        // focus.
        QApplication::setActiveWindow(&parent);
    }

    void setTextColour(QWidget* w, const QColor& c)
    {
        QPalette p = w->palette();
        p.setColor(QPalette::ButtonText, c);
        w->setPalette(p);
    }

    // Reads the colour the button resolves for one colour group, after any palette handed down
    // from the parent.
    QColor caption(QPalette::ColorGroup group) const { return button->palette().color(group, QPalette::ButtonText); }
};

TEST_F(ButtonFixture, GreyedWhileDisabledWhateverTextColourItIsGiven)
{
    const QColor grey(0x80, 0x80, 0x80);
    // Given after the button was made, by the parent and by the button's own palette.
    setTextColour(&parent, Qt::black);
    EXPECT_EQ(caption(QPalette::Disabled), grey);
    EXPECT_EQ(caption(QPalette::Active), QColor(Qt::black));
    setTextColour(button, Qt::blue);
    EXPECT_EQ(caption(QPalette::Disabled), grey);
    EXPECT_EQ(caption(QPalette::Active), QColor(Qt::blue));
}

TEST_F(ButtonFixture, TakesTheFocusWhenClickedButNotByTab)
{
    auto* edit = new QWidget(&parent);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setGeometry(120, 10, 50, 20);
    edit->show();
    edit->setFocus();
    // With only the button and the edit able to take the focus, Tab from the edit would land on
    // the button if the button were a Tab stop.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_FALSE(button->hasFocus());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->hasFocus());
}

TEST_F(ButtonFixture, EnterReturnAndSpaceEachPressTheFocusedButtonOnce)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Keypad Enter carries KeypadModifier, as a real keypad key does.
    constexpr Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Space, Qt::NoModifier},
    };
    button->setFocus();
    for (const auto& c : cases) {
        // Made inside the loop so that each key's counts start at zero.
        QSignalSpy pressed(button, &TButton::pressed);
        QSignalSpy clicked(button, &TButton::clicked);
        QTest::keyClick(button, c.key, c.modifiers);
        EXPECT_EQ(pressed.count(), 1) << "key " << c.key;
        EXPECT_EQ(clicked.count(), 1) << "key " << c.key;
        // The button must be released again after the key, not left held down.
        EXPECT_FALSE(button->isDown()) << "key " << c.key;
    }
}

} // namespace
