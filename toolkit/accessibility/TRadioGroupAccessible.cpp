/*
 * Names a radio group by its title. When Labelled relations are asked for, it lists each direct
 * child widget with an interface as labelled by the group.
 */
#include "toolkit/accessibility/TRadioGroupAccessible.h"

#include "toolkit/widgets/TRadioGroup.h"

namespace toolkit {

TRadioGroupAccessible::TRadioGroupAccessible(TRadioGroup* group) : TControlAccessible(group, QAccessible::Grouping) {}

TRadioGroup* TRadioGroupAccessible::group() const
{
    return static_cast<TRadioGroup*>(widget());
}

QString TRadioGroupAccessible::shownText() const
{
    return group()->title();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TRadioGroupAccessible::relations(QAccessible::Relation match) const
{
    auto rels = TControlAccessible::relations(match);
    if (match & QAccessible::Labelled) {
        // Direct children only: widgets inside a child widget are not listed.
        for (QWidget* choice : group()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(choice))
                rels.append({iface, QAccessible::Labelled});
    }
    return rels;
}

} // namespace toolkit
