#pragma once
// A panel to a screen reader: a pane, or a status line, named by its
// caption when it shows one.
#include "toolkit/accessibility/TControlAccessible.h"

namespace toolkit {

class TPanel;

class TPanelAccessible : public TControlAccessible {
public:
    explicit TPanelAccessible(TPanel* panel);

    QAccessible::Role role() const override;

protected:
    QString shownText() const override;

private:
    TPanel* panel() const;
};

} // namespace toolkit
