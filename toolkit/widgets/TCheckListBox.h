#pragma once
// A list of check boxes. Choosing an item with the mouse (a click anywhere
// on it, the tick box included), moving the current item with the
// keyboard, or Space on the current item raises the click handler once
// for that item; the list never changes a check mark by itself, so the
// owner's handler decides (the colouring options flip the current item's
// mark there). To a screen reader the items are check boxes, and toggling
// one is a click on it; the list taking the focus names its current item.
#include "toolkit/canvas/Colors.h"

#include <QListWidget>

#include <functional>

namespace toolkit {

class TCheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TCheckListBox(QWidget* parent = nullptr);

    void addItem(const QString& text);
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);

    // -1 when none (so at start). Setting it raises no handler.
    int currentItem() const { return currentRow(); }
    void setCurrentItem(int index);
    // Chooses an item as a click on its label does: it becomes the current
    // item, and the click handler runs once.
    void clickItem(int index);

    void setItemHeight(int height);
    int itemHeight() const { return itemHeight_; }
    void setColor(TColor color);

    // Both handlers run inside the application's guard.
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    // Told of every change of a check mark, however it came about, so an
    // owner can keep a copy of the marks.
    void setOnCheckChange(std::function<void(int index, bool checked)> handler)
    {
        onCheckChange_ = std::move(handler);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void raiseClick();
    void tellCurrentItemFocused();

    int itemHeight_ = 0;
    std::function<void()> onClick_;
    std::function<void(int, bool)> onCheckChange_;
};

} // namespace toolkit
