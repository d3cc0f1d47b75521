// Every handler a control raises runs inside the application's guard: a
// fault thrown by it ends the handler, shows the error box and goes no
// further, whichever control raised it.
#include "base/Faults.h"
#include "toolkit/application/ModalBoxProbe.h"
#include "toolkit/widgets/TButton.h"
#include "toolkit/widgets/TCheckListBox.h"
#include "toolkit/widgets/TImage.h"
#include "toolkit/widgets/TRadioGroup.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The name goes into the trace; make builds the control and returns a raiser, so the loop can show
// the parent between building and raising.
struct GuardCase {
    const char* control;
    // Makes the control in `parent`, gives it `handler` and returns what
    // raises it as the user would.
    std::function<std::function<void()>(QWidget& parent, std::function<void()> handler)> make;
};

// A left click without modifiers at a point in the widget's own coordinates.
void click(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }

// Five ways to raise a handler across four controls: TCheckListBox appears once for a click and
// once for a check change made in code.
const GuardCase kCases[] = {
    {"TButton click",
     [](QWidget& parent, std::function<void()> handler) -> std::function<void()> {
         auto* button = new toolkit::TButton(QStringLiteral("開始"), &parent);
         button->setGeometry(0, 0, 100, 28);
         button->setOnClick(std::move(handler));
         // The raiser keeps only a raw pointer; the parent owns the button and outlives the raiser
         // within one pass of the loop.
         return [button] { click(button, QPoint(50, 14)); };
     }},
    {"TRadioGroup click",
     [](QWidget& parent, std::function<void()> handler) -> std::function<void()> {
         auto* group = new toolkit::TRadioGroup(&parent);
         group->setGeometry(0, 0, 134, 152);
         group->addItem(QStringLiteral("先頭から"));
         group->addItem(QStringLiteral("変形版"));
         // Item 0 is chosen first, so the click on the second item changes the choice, which is
         // when the handler runs.
         group->setItemIndex(0);
         group->setOnClick(std::move(handler));
         return [group] {
             // Relies on findChildren giving the buttons in the order the items were added.
             QRadioButton* second = group->findChildren<QRadioButton*>().at(1);
             click(second, second->rect().center());
         };
     }},
    {"TCheckListBox click",
     [](QWidget& parent, std::function<void()> handler) -> std::function<void()> {
         auto* list = new toolkit::TCheckListBox(&parent);
         list->setGeometry(0, 0, 134, 48);
         list->addItem(QStringLiteral("ペグ"));
         list->setOnClick(std::move(handler));
         // Items are drawn in the viewport, so the click goes there at the row's centre; the rows
         // need the processEvents in the test to be laid out.
         return [list] { click(list->viewport(), list->visualItemRect(list->item(0)).center()); };
     }},
    {"TCheckListBox check change",
     [](QWidget& parent, std::function<void()> handler) -> std::function<void()> {
         auto* list = new toolkit::TCheckListBox(&parent);
         list->setGeometry(0, 0, 134, 48);
         list->addItem(QStringLiteral("ペグ"));
         // Raised by setChecked, not by the mouse; the index and state are dropped so the shared
         // handler fits.
         list->setOnCheckChange([handler](int, bool) { handler(); });
         return [list] { list->setChecked(0, true); };
     }},
    {"TImage mouse up",
     [](QWidget& parent, std::function<void()> handler) -> std::function<void()> {
         auto* image = new toolkit::TImage(&parent);
         image->setGeometry(0, 0, 50, 50);
         // The button and position are dropped so the shared handler fits.
         image->setOnMouseUp([handler](Qt::MouseButton, int, int) { handler(); });
         return [image] { click(image, QPoint(10, 10)); };
     }},
};

} // namespace

TEST(ControlHandlers, AFaultInAnyOfThemIsShownInTheErrorBoxAndGoesNoFurther)
{
    for (const GuardCase& c : kCases) {
        SCOPED_TRACE(c.control);
        // A fresh parent for each case, so no earlier control is left to take the click.
        QWidget parent;
        parent.resize(200, 200);
        int reached = 0;
        const auto raise = c.make(parent, [&] {
            // reached shows that the handler ran up to the throw.
            reached = 1;
            throw base::ERangeError();
        });
        parent.show();
        QCoreApplication::processEvents(); // lay out the list's rows
        // Made before raising, since the error box opens during raise().
        ModalBoxProbe probe;
        // The guard must catch the fault, so nothing reaches the test.
        EXPECT_NO_THROW(raise());
        EXPECT_EQ(reached, 1);
        ASSERT_TRUE(probe.seen().opened);
        EXPECT_EQ(probe.seen().text, QStringLiteral("範囲チェックエラー."));
    }
}
