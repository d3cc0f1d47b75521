#pragma once
// The main window: the move record on the left, the board with the guide
// text under it in the middle, the controls on the right. It owns the game
// state, creates the drawing surface on its first resize, turns mouse
// releases into cell clicks and keeps the board centred and zoomed.
#include "game/IGameView.h"
#include "game/PlaySpeech.h"
#include "game/TPegGame.h"
#include "render/IBoardOwner.h"
#include "render/TColouringOptions.h"
#include "toolkit/widgets/TForm.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;
class TMyImage;

namespace render {
class TBoardView;
} // namespace render

namespace toolkit {
class TAnnouncer;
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

private:
    // What the play logic asks of this window, carried out on its
    // controls: the guide strip, the board, the record box, the undo
    // button, the right-hand panel, the start-position choice, the beep and
    // the message box. Made before the game, which holds on to it.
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
    TFormMainView view_{*this};

    // What the board's keys ask of this window, carried out as its mouse
    // and its buttons would, and told.
    class TBoardOwner final : public render::IBoardOwner {
    public:
        explicit TBoardOwner(TFormMain& form) : form_(form) {}

        void playHoles(const game::TCellIndex* cells, int count) override;
        void undoFromBoard() override;
        void newGameFromBoard() override;
        void refuseKey(const std::string& why) override;

    private:
        // Presses the button if it could be pressed now; refuses otherwise.
        void pressIfOpen(QPushButton* button, game::TRefusal whenDisabled);

        TFormMain& form_;
    };
    TBoardOwner boardOwner_{*this};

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
    void DrawCell(game::TCellIndex I, game::TCellLook Look);
    void RedrawBoard();

protected:
    void FormCreate() override;
    void FormResize() override;

private:
    void buildLayout();
    void createSurface();
    // Runs `act` and tells a screen reader what it did to the game, once:
    // on the board's hole while the board has the focus, else where the
    // focus is.
    void playAndTell(const game::TPlayCause& cause, const std::function<void()>& act);
    // The label of the start position chosen now.
    const char* startLabel() const;
    // A choice of the start position speaks its label itself.
    enum class StartNamed : uint8_t { InNews, ByTheChoice };
    void newGameAndTell(StartNamed named = StartNamed::InNews);
    void undoAndTell();

    // The controls, owned by their parents; each carries its name as its
    // object name too.
    toolkit::TMemo* MemoKifu = nullptr;
    toolkit::TPanel* PanelImage = nullptr;
    toolkit::TTrackBar* TrackBarUnit = nullptr;
    toolkit::TPanel* PanelGuide = nullptr;
    // Speaks the news of an action taken away from the board.
    toolkit::TAnnouncer* announcer_ = nullptr;
    TMyImage* Image = nullptr; // made on the first resize
    // The board as shown: its drawing, its screen reader's copy and its
    // keyboard; made with the surface, and owned by it.
    render::TBoardView* boardView_ = nullptr;
    toolkit::TPanel* PanelMain = nullptr;
    toolkit::TRadioGroup* RadioGroupGoal = nullptr;
    toolkit::TPanel* PanelIro = nullptr;
    QLabel* LabelIro = nullptr;
    toolkit::TCheckListBox* CheckListBoxIro = nullptr;
    QPushButton* ButtonStart = nullptr;
    QPushButton* ButtonUndo = nullptr;
    toolkit::TPanel* PanelClose = nullptr;
    QPushButton* ButtonClose = nullptr;
};
