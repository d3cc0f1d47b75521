#pragma once
// The board to a screen reader: one object, named as the window names the
// surface, whose children are the holes as last drawn, each found at its
// square on screen. While the board has the focus, the hole under the
// keyboard cursor is the focused child.
#include "game/BoardTypes.h"
#include "toolkit/accessibility/TAccessibleChildIds.h"

#include <QAccessibleWidget>

class TMyImage2;

namespace render {

class TBoardAccessibility;

class TBoardAccessible : public QAccessibleWidget {
public:
    explicit TBoardAccessible(TMyImage2* image);

    // This interface for a drawing surface, as Qt's factories are asked:
    // by the class name Qt tries and the object; none for anything else.
    static QAccessibleInterface* interfaceFor(const QString& key, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    TMyImage2* image() const;
    // None while the window has not said what the surface shows.
    const TBoardAccessibility* board() const;

    // A hole keeps its interface from the first time it is asked for until
    // the board's goes, or until it is told anew as another object; a cell
    // that stops being a hole just stops being a child.
    mutable toolkit::TAccessibleChildIds holes_;
};

} // namespace render
