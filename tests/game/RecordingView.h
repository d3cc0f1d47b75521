#pragma once
// A stand-in for the window that records what the play logic asks of it.
#include "game/IGameView.h"

#include <string>
#include <utility>
#include <vector>

class RecordingView : public game::IGameView {
public:
    std::string guide = "(unset)";
    std::vector<std::pair<int, game::TCellLook>> drawnCells;
    int boardRedraws = 0;
    std::vector<std::string> record;
    bool undoEnabled = true;
    bool panelEnabled = true;
    int startPosition = 0;
    int beeps = 0;
    std::vector<std::string> messages;
    // Beeps counted, the guide text and whether the right-hand panel was
    // enabled when each message was shown, to check their order.
    std::vector<int> beepsBeforeMessage;
    std::vector<std::string> guideAtMessage;
    std::vector<bool> panelEnabledAtMessage;

    void setGuideText(const std::string& text) override { guide = text; }
    void drawCell(game::TCellIndex cell, game::TCellLook look) override { drawnCells.emplace_back(cell, look); }
    void redrawBoard() override { ++boardRedraws; }
    void appendRecordLine(const std::string& line) override { record.push_back(line); }
    void deleteLastRecordLine() override
    {
        if (!record.empty())
            record.pop_back();
    }
    void clearRecord() override { record.clear(); }
    void setUndoEnabled(bool enabled) override { undoEnabled = enabled; }
    void setMainPanelEnabled(bool enabled) override { panelEnabled = enabled; }
    int selectedStartPosition() const override { return startPosition; }
    void beep() override { ++beeps; }
    void showMessage(const std::string& text) override
    {
        messages.push_back(text);
        beepsBeforeMessage.push_back(beeps);
        guideAtMessage.push_back(guide);
        panelEnabledAtMessage.push_back(panelEnabled);
    }
};
