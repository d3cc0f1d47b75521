#pragma once
// One item of a list of check boxes to a screen reader: a check box,
// checked when marked. Its Toggle chooses the item as a click on its label
// does, so the list's owner flips the mark and hears it once; refused, like
// the list, while a panel around it is closed to input.
#include <QAccessibleInterface>
#include <QPointer>

namespace toolkit {

class TCheckListBox;

class TCheckListItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TCheckListItemAccessible(TCheckListBox* list, int row);

    TCheckListBox* list() const { return list_; }
    int row() const { return row_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool refusesInput() const;

    QPointer<TCheckListBox> list_;
    int row_;
};

} // namespace toolkit
