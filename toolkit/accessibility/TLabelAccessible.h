#pragma once
// A label inside one of our panels to a screen reader: its text, the
// control it labels, and the panel's lock like every control there.
#include "toolkit/accessibility/TControlAccessible.h"

class QLabel;

namespace toolkit {

class TLabelAccessible : public TControlAccessible {
public:
    explicit TLabelAccessible(QLabel* label);

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;

protected:
    QString shownText() const override;

private:
    QLabel* label() const;
};

} // namespace toolkit
