#pragma once
// The main window: the move record on the left, the board with the guide
// text under it in the middle, the controls on the right. It owns the game
// state, creates the drawing surface on its first resize, turns mouse
// releases into cell clicks and keeps the board centred and zoomed.
#include "app/TFormMainView.h"
#include "game/TPegGame.h"
#include "render/TBoardRenderer.h"
#include "render/TColouringOptions.h"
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

class TFormMain : public toolkit::TForm {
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

private:
    // How the play logic reaches this window; made before the game.
    TFormMainView view_{*this};

public:
    // The game: its position, its moves and its state machine.
    game::TPegGame Game{view_};
    // The window operations as the play logic calls them.
    game::IGameView& gameView() { return view_; }
    // The colouring aids, kept in step with CheckListBoxIro's marks.
    render::TColouringOptions Colouring;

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

protected:
    void FormCreate() override;
    void FormResize() override;

private:
    void buildLayout();
    void createSurface();

    render::TBoardRenderer renderer_{Game.Board, Colouring};
};
