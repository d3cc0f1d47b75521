#pragma once
// A titled group of radio buttons, one item chosen by index. The click
// handler runs only when the user changes the choice, by mouse, keyboard or
// an accessibility action; choosing by code, or clicking the item already
// chosen, raises nothing. Tab and Shift+Tab reach it at its chosen item.
#include <QButtonGroup>
#include <QGroupBox>

#include <functional>

namespace toolkit {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    void addItem(const QString& text);
    int count() const;
    QString itemText(int index) const;

    // -1 when none.
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    // Run inside the application's guard.
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

private:
    void buttonChosen(int id);
    void keepTabStopOnChoice();

    QButtonGroup* buttons_ = new QButtonGroup(this);
    int itemIndex_ = -1;
    std::function<void()> onClick_;
};

} // namespace toolkit
