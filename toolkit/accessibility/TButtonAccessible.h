#pragma once
// A push button or one choice of a radio group to a screen reader: its
// caption, pressed (a push button) or toggled (a radio button, checked
// when chosen) by an action as by a click, so whoever listens hears the
// same change whichever way it came; refused while its panel is closed to
// input.
#include "toolkit/accessibility/TControlAccessible.h"

class QAbstractButton;

namespace toolkit {

class TButtonAccessible : public TControlAccessible {
public:
    // role: QAccessible::Button or QAccessible::RadioButton.
    TButtonAccessible(QAbstractButton* button, QAccessible::Role role);

    QAccessible::State state() const override;

protected:
    QString shownText() const override;
    QStringList controlActions() const override;
    void runAction(const QString& action) override;

private:
    QAbstractButton* button() const;
};

} // namespace toolkit
