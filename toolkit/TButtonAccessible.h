#pragma once
// A push button to a screen reader: its caption, pressed by the Press
// action as by a click, and refused while its panel is closed to input.
#include "toolkit/TControlAccessible.h"

class QAbstractButton;

namespace toolkit {

class TButtonAccessible : public TControlAccessible {
public:
    explicit TButtonAccessible(QAbstractButton* button);

    QAccessible::State state() const override;

protected:
    QString shownText() const override;
    QStringList controlActions() const override;
    void runAction(const QString& action) override;

private:
    QAbstractButton* button() const;
};

} // namespace toolkit
