#include "app/TFormMainView.h"

#include "app/TFormMain.h"
#include "toolkit/TApplication.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPanel.h"
#include "toolkit/TRadioGroup.h"

#include <QPushButton>

using toolkit::TApplication;

void TFormMainView::setGuideText(const std::string& text)
{
    form_.PanelGuide->setCaption(QString::fromStdString(text));
}

void TFormMainView::drawCell(game::TCellIndex cell, game::TCellLook look)
{
    form_.DrawCell(cell, look == game::TCellLook::Normal);
}

void TFormMainView::redrawBoard()
{
    form_.RedrawBoard();
}

void TFormMainView::appendRecordLine(const std::string& line)
{
    form_.MemoKifu->addLine(QString::fromStdString(line));
}

void TFormMainView::deleteLastRecordLine()
{
    form_.MemoKifu->deleteLastLine();
}

void TFormMainView::clearRecord()
{
    form_.MemoKifu->clearLines();
}

void TFormMainView::setUndoEnabled(bool enabled)
{
    form_.ButtonUndo->setEnabled(enabled);
}

void TFormMainView::setMainPanelEnabled(bool enabled)
{
    form_.PanelMain->setInputEnabled(enabled);
}

int TFormMainView::selectedStartPosition() const
{
    return form_.RadioGroupGoal->itemIndex();
}

void TFormMainView::beep()
{
    TApplication::beep();
}

void TFormMainView::showMessage(const std::string& text)
{
    TApplication::showMessage(QString::fromStdString(text));
}
