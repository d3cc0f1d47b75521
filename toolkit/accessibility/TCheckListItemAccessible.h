#pragma once
// One item of a list of check boxes to a screen reader: a check box,
// checked when marked. Its Toggle chooses the item as a click on its label
// does, so the list's owner flips the mark and hears it once; refused, like
// the list, while a panel around it is closed to input.
#include "toolkit/accessibility/TAccessibleLeaf.h"

namespace toolkit {

class TCheckListBox;

class TCheckListItemAccessible : public TAccessibleLeaf, public QAccessibleActionInterface {
public:
    TCheckListItemAccessible(TCheckListBox* list, int row);

    TCheckListBox* list() const;
    int row() const { return row_; }

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool refusesInput() const;

    int row_;
};

} // namespace toolkit
