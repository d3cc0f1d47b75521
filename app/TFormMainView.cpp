/*
 * Carries out each request the game makes of the main window with one call on a form control or on
 * TApplication. Drawing goes through the form's DrawCell and RedrawBoard, which drop it until the
 * surface exists.
 */
#include "app/TFormMain.h"

#include "toolkit/application/TApplication.h"
#include "toolkit/widgets/TMemo.h"
#include "toolkit/widgets/TPanel.h"
#include "toolkit/widgets/TRadioGroup.h"

#include <QPushButton>

using toolkit::TApplication;

void TFormMain::TFormMainView::setGuideText(const std::string& text)
{
    form_.PanelGuide->setCaption(QString::fromStdString(text));
}

void TFormMain::TFormMainView::drawCell(game::TCellIndex cell, game::TCellLook look)
{
    form_.DrawCell(cell, look);
}

void TFormMain::TFormMainView::redrawBoard()
{
    form_.RedrawBoard();
}

void TFormMain::TFormMainView::appendRecordLine(const std::string& line)
{
    form_.MemoKifu->addLine(QString::fromStdString(line));
}

void TFormMain::TFormMainView::deleteLastRecordLine()
{
    form_.MemoKifu->deleteLastLine();
}

void TFormMain::TFormMainView::clearRecord()
{
    form_.MemoKifu->clearLines();
}

void TFormMain::TFormMainView::setUndoEnabled(bool enabled)
{
    form_.ButtonUndo->setEnabled(enabled);
}

void TFormMain::TFormMainView::setMainPanelEnabled(bool enabled)
{
    // pressIfOpen reads this back through isInputEnabled and refuses board keys while input is
    // off.
    form_.PanelMain->setInputEnabled(enabled);
}

int TFormMain::TFormMainView::selectedStartPosition() const
{
    // The index is returned unchecked; only startLabel tests it against the label count.
    return form_.RadioGroupGoal->itemIndex();
}

void TFormMain::TFormMainView::beep()
{
    TApplication::beep();
}

void TFormMain::TFormMainView::showMessage(const std::string& text)
{
    TApplication::showMessage(QString::fromStdString(text));
}
