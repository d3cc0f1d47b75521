#pragma once
// One choice of a radio group to a screen reader: a radio button, checked
// when chosen. Its Toggle is a click on it, so the group hears the same
// change whichever way it came.
#include "toolkit/TControlAccessible.h"

namespace toolkit {

class TRadioItem;

class TRadioItemAccessible : public TControlAccessible {
public:
    explicit TRadioItemAccessible(TRadioItem* item);

    QAccessible::State state() const override;

protected:
    QString shownText() const override;
    QStringList controlActions() const override;
    void runAction(const QString& action) override;

private:
    TRadioItem* item() const;
};

} // namespace toolkit
