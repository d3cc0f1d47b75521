/*
 * Maps the class names Qt asks about to the toolkit's accessible interfaces and falls back to a
 * maker the program supplies. accessibleOf is the one factory handed to Qt: it tries the toolkit's
 * controls first and calls the program's maker only when none of them matches. install stores that
 * maker and registers the factory inside a static initializer, so the registration runs at most
 * once per process.
 */
#include "toolkit/accessibility/TAccessibleFactory.h"

#include "toolkit/widgets/TButton.h"
#include "toolkit/accessibility/TButtonAccessible.h"
#include "toolkit/widgets/TCheckListBox.h"
#include "toolkit/accessibility/TCheckListBoxAccessible.h"
#include "toolkit/widgets/TForm.h"
#include "toolkit/accessibility/TLabelAccessible.h"
#include "toolkit/widgets/TMemo.h"
#include "toolkit/accessibility/TMemoAccessible.h"
#include "toolkit/accessibility/TNotice.h"
#include "toolkit/widgets/TPanel.h"
#include "toolkit/accessibility/TPanelAccessible.h"
#include "toolkit/widgets/TRadioGroup.h"
#include "toolkit/accessibility/TRadioGroupAccessible.h"
#include "toolkit/widgets/TRadioItem.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace toolkit {
namespace {

template <typename T>
bool is(const QString& key)
{
    // Qt passes a class name as the key, so this matches that exact class only, not its
    // subclasses; a subclass is matched only when Qt reaches this class while walking up the
    // hierarchy.
    return key == QLatin1String(T::staticMetaObject.className());
}

QAccessible::InterfaceFactory programsOwnFactory = nullptr;

// Qt asks once per class, from the object's own class up to QObject, and
// keeps the first answer; whatever is not ours gets Qt's interface.
QAccessibleInterface* controlAccessibleOf(const QString& key, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (is<TForm>(key))
        return new QAccessibleWidget(w, QAccessible::Window);
    if (is<TPanel>(key))
        return new TPanelAccessible(static_cast<TPanel*>(w));
    if (is<TButton>(key))
        return new TButtonAccessible(static_cast<TButton*>(w), QAccessible::Button);
    if (is<TRadioGroup>(key))
        return new TRadioGroupAccessible(static_cast<TRadioGroup*>(w));
    if (is<TRadioItem>(key))
        return new TButtonAccessible(static_cast<TRadioItem*>(w), QAccessible::RadioButton);
    if (is<TMemo>(key))
        return new TMemoAccessible(static_cast<TMemo*>(w));
    if (is<TCheckListBox>(key))
        return new TCheckListBoxAccessible(static_cast<TCheckListBox*>(w));
    if (is<TNotice>(key))
        return new QAccessibleWidget(w, QAccessible::Notification);
    // A label gets the toolkit interface only when its direct parent is a TPanel; any other label
    // returns null here and goes on to the program's maker, or to Qt's own interface.
    if (is<QLabel>(key) && qobject_cast<TPanel*>(w->parentWidget()))
        return new TLabelAccessible(static_cast<QLabel*>(w));
    return nullptr;
}

QAccessibleInterface* accessibleOf(const QString& key, QObject* object)
{
    if (QAccessibleInterface* control = controlAccessibleOf(key, object))
        return control;
    return programsOwnFactory ? programsOwnFactory(key, object) : nullptr;
}

} // namespace

void TAccessibleFactory::install(QAccessible::InterfaceFactory programsOwn)
{
    // The lambda runs on the first call only; a later call with a different maker leaves the first
    // maker in place.
    static const bool installed = [programsOwn] {
        programsOwnFactory = programsOwn;
        QAccessible::installFactory(accessibleOf);
        return true;
    }();
    (void)installed;
}

} // namespace toolkit
