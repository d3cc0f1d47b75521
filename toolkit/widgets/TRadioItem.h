#pragma once
// One choice of a radio group: the whole row answers the mouse, not just
// the dot and its text.
#include <QRadioButton>

namespace toolkit {

class TRadioItem : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace toolkit
