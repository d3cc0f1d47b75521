#pragma once
// Something a widget paints that a screen reader must see as an object of
// its own (a list item, a hole of the board): no QObject of its own and no
// children, placed in its owner's window and listed under its owner.
// Subclasses say what it is, where it is and what state it is in.
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace toolkit {

class TAccessibleLeaf : public QAccessibleInterface {
public:
    explicit TAccessibleLeaf(QWidget* owner) : owner_(owner) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // Null once the owner is gone; isValid() then says so.
    QWidget* owner() const { return owner_.data(); }

private:
    QPointer<QWidget> owner_;
};

} // namespace toolkit
