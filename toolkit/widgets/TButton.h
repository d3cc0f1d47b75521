#pragma once
// A push button as the platform has them: not a tab stop, yet it takes the
// keyboard focus when clicked; while a screen reader runs it is a tab stop
// too, so that a player who cannot see the window reaches it by keys; and while disabled its caption is greyed,
// whatever text colour it takes from its parent. A panel closed to input
// leaves that look alone, so the look follows the button's own state.
// With the focus, Enter and Return press it once, as a click does, and so
// does Space. Its click handler runs inside the application's guard, and
// never while a panel around it is closed to input.
#include <QAccessible>
#include <QPushButton>

#include <functional>

namespace toolkit {

class TButton : public QPushButton, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit TButton(const QString& caption, QWidget* parent = nullptr);
    ~TButton() override;

    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void greyDisabledCaption();
    void accessibilityActiveChanged(bool active) override;

    std::function<void()> onClick_;
};

} // namespace toolkit
