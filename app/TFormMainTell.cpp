// What the window tells a screen reader of the game, and what the board's
// keys ask of it: the one place where an action's news is made and sent.
#include "app/TFormMain.h"

#include "game/StartPositions.h"
#include "render/TBoardView.h"
#include "toolkit/accessibility/TAnnouncer.h"
#include "toolkit/widgets/TPanel.h"
#include "toolkit/widgets/TRadioGroup.h"

#include <QPushButton>

void TFormMain::playAndTell(const game::TPlayCause& cause, const std::function<void()>& act)
{
    const game::TPlaySnapshot before = game::snapshotOf(Game);
    // Where the player acted from: an end box the action shows takes the
    // focus away for a while.
    const bool fromBoard = boardView_ && boardView_->hasFocus();
    act();
    const QString news = QString::fromStdString(game::newsOf(before, Game, cause));
    if (fromBoard)
        boardView_->tell(news);
    else
        announcer_->announce(news);
}

const char* TFormMain::startLabel() const
{
    const int item = RadioGroupGoal->itemIndex();
    return item >= 0 && item < game::kStartPositionCount ? game::kStartPositionLabels[item] : "";
}

void TFormMain::newGameAndTell(StartNamed named)
{
    const char* label = named == StartNamed::InNews ? startLabel() : "";
    playAndTell(game::TPlayCause::newGame(label), [this] { Game.ButtonStartClick(); });
}

void TFormMain::undoAndTell()
{
    playAndTell(game::TPlayCause::undo(), [this] { Game.ButtonUndoClick(); });
}

void TFormMain::TBoardOwner::playHoles(const game::TCellIndex* cells, int count)
{
    if (count <= 0)
        return;
    form_.playAndTell(game::TPlayCause::clicks(cells[count - 1]), [&] {
        for (int i = 0; i < count; ++i)
            form_.boardView_->clickHole(cells[i]);
    });
}

void TFormMain::TBoardOwner::pressIfOpen(QPushButton* button, game::TRefusal whenDisabled)
{
    if (!form_.PanelMain->isInputEnabled())
        refuseKey(game::refusalText(game::TRefusal::PegChosen));
    else if (!button->isEnabled())
        refuseKey(game::refusalText(whenDisabled));
    else
        // The button's own click, so its handler runs as a press runs it.
        button->click();
}

void TFormMain::TBoardOwner::undoFromBoard()
{
    pressIfOpen(form_.ButtonUndo, game::TRefusal::NothingToUndo);
}

void TFormMain::TBoardOwner::newGameFromBoard()
{
    pressIfOpen(form_.ButtonStart, game::TRefusal::PegChosen);
}

void TFormMain::TBoardOwner::refuseKey(const std::string& why)
{
    form_.view_.beep();
    form_.boardView_->tell(QString::fromStdString(why));
}
