#pragma once
// One hole of the board to a screen reader: a cell named by its number,
// described as holding a peg or empty, selected while its peg is the
// chosen one, and placed at its square on screen, where a click plays it.
#include "game/BoardTypes.h"

#include <QAccessibleInterface>
#include <QPointer>

class TMyImage2;

namespace render {

class THoleAccessible : public QAccessibleInterface {
public:
    THoleAccessible(TMyImage2* image, game::TCellIndex cell);

    TMyImage2* image() const { return image_; }
    game::TCellIndex cell() const { return cell_; }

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
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

private:
    // The hole's square in the surface's pixels.
    QRect square() const;

    QPointer<TMyImage2> image_;
    game::TCellIndex cell_;
};

} // namespace render
