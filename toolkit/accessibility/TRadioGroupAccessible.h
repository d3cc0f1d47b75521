#pragma once
// A radio group to a screen reader: a group named by its title, which
// labels each of its choices.
#include "toolkit/accessibility/TControlAccessible.h"

namespace toolkit {

class TRadioGroup;

class TRadioGroupAccessible : public TControlAccessible {
public:
    explicit TRadioGroupAccessible(TRadioGroup* group);

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;

protected:
    QString shownText() const override;

private:
    TRadioGroup* group() const;
};

} // namespace toolkit
