#pragma once
// The main window: the move record on the left, the board with the guide
// text under it in the middle, the controls on the right. It owns the game
// state, creates the drawing surface on its first resize, turns mouse
// releases into cell clicks and keeps the board centred and zoomed.
#include "game/IColouringOptions.h"
#include "game/IGameView.h"
#include "game/TBoardRenderer.h"
#include "game/TPegGame.h"
#include "toolkit/TForm.h"

#include <QPointer>

class QLabel;
class QPushButton;
class TMyImage;

namespace toolkit {
class TCheckListBox;
class TMemo;
class TPanel;
class TRadioGroup;
class TTrackBar;
} // namespace toolkit

class TFormMain : public toolkit::TForm, public game::IGameView, public game::IColouringOptions, public game::TPegGame {
    Q_OBJECT
public:
    TFormMain();
    ~TFormMain() override;

    // The controls, owned by their parents.
    toolkit::TMemo* MemoKifu = nullptr;
    toolkit::TPanel* PanelImage = nullptr;
    toolkit::TTrackBar* TrackBarUnit = nullptr;
    toolkit::TPanel* PanelGuide = nullptr;
    TMyImage* Image = nullptr; // made on the first resize
    toolkit::TPanel* PanelMain = nullptr;
    toolkit::TRadioGroup* RadioGroupGoal = nullptr;
    toolkit::TPanel* PanelIro = nullptr;
    QLabel* LabelIro = nullptr;
    toolkit::TCheckListBox* CheckListBoxIro = nullptr;
    QPushButton* ButtonStart = nullptr;
    QPushButton* ButtonUndo = nullptr;
    toolkit::TPanel* PanelClose = nullptr;
    QPushButton* ButtonClose = nullptr;

    // The world point shown at the centre of the drawing surface.
    double CenterX = 0;
    double CenterY = 0;

    // Handlers.
    void ImageMouseUp(int X, int Y);
    void TrackBarUnitChange();
    void RadioGroupGoalClick();
    void CheckListBoxIroClick();
    void ButtonCloseClick();

    // Window operations.
    void FitUnit();
    void ComputeViewCenter();
    void DrawCell(game::TCellIndex I, bool Normal);
    void RedrawBoard();

    // What the play logic asks of the window.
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

    bool isChecked(game::TColouring item) const override;

protected:
    void FormCreate() override;
    void FormResize() override;

private:
    void buildLayout();
    void createSurface();
    void refreshSurface();

    game::TBoardRenderer renderer_{Board, *this};
};
