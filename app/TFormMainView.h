#pragma once
// What the play logic asks of the main window, carried out on its controls:
// the guide strip, the board, the record box, the undo button, the
// right-hand panel, the start-position choice, the beep and the message box.
#include "game/IGameView.h"

class TFormMain;

class TFormMainView final : public game::IGameView {
public:
    explicit TFormMainView(TFormMain& form) : form_(form) {}

    void setGuideText(const std::string& text) override;
    void drawCell(game::TCellIndex cell, game::TCellLook look) override;
    void redrawBoard() override;
    void appendRecordLine(const std::string& line) override;
    void deleteLastRecordLine() override;
    void clearRecord() override;
    void setUndoEnabled(bool enabled) override;
    void setMainPanelEnabled(bool enabled) override;
    int selectedStartPosition() const override;
    void beep() override;
    void showMessage(const std::string& text) override;

private:
    TFormMain& form_;
};
