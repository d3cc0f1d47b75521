#pragma once
// The window operations the play logic needs, and nothing else. The main
// window implements them; tests drive the logic with a recording fake.
#include "game/BoardTypes.h"

#include <string>

namespace game {

class IGameView {
public:
    virtual ~IGameView() = default;

    virtual void setGuideText(const std::string& text) = 0;
    virtual void drawCell(TCellIndex cell, TCellLook look) = 0;
    virtual void redrawBoard() = 0;
    virtual void appendRecordLine(const std::string& line) = 0;
    virtual void deleteLastRecordLine() = 0;
    virtual void clearRecord() = 0;
    virtual void setUndoEnabled(bool enabled) = 0;
    // The right-hand panel with every button and option.
    virtual void setMainPanelEnabled(bool enabled) = 0;
    // The item index of the start-position choice (-1 when none).
    virtual int selectedStartPosition() const = 0;
    virtual void beep() = 0;
    // Modal; returns when the player has closed the box.
    virtual void showMessage(const std::string& text) = 0;
};

} // namespace game
