/*
 * Names a label by its text and adds to Qt's relations a Labelled link to its buddy.
 */
#include "toolkit/accessibility/TLabelAccessible.h"

#include <QLabel>

namespace toolkit {

TLabelAccessible::TLabelAccessible(QLabel* label) : TControlAccessible(label, QAccessible::StaticText) {}

QLabel* TLabelAccessible::label() const
{
    return static_cast<QLabel*>(widget());
}

QString TLabelAccessible::shownText() const
{
    return label()->text();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TLabelAccessible::relations(QAccessible::Relation match) const
{
    auto rels = TControlAccessible::relations(match);
    if (match & QAccessible::Labelled) {
        // A label without a buddy, or a buddy with no interface, adds no relation.
        if (QWidget* buddy = label()->buddy())
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(buddy))
                rels.append({iface, QAccessible::Labelled});
    }
    return rels;
}

} // namespace toolkit
