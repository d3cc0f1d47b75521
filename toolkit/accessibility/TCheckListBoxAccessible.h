#pragma once
// A list of check boxes to a screen reader: a list, named and labelled by
// the label that names it as its buddy, whose children are its items as
// check boxes.
#include "toolkit/accessibility/TAccessibleChildIds.h"
#include "toolkit/accessibility/TControlAccessible.h"

namespace toolkit {

class TCheckListBox;

class TCheckListBoxAccessible : public TControlAccessible {
public:
    explicit TCheckListBoxAccessible(TCheckListBox* list);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    TCheckListBox* list() const;

    // The items' interfaces, made when first asked for; they go with the
    // list's.
    mutable TAccessibleChildIds items_;
};

} // namespace toolkit
