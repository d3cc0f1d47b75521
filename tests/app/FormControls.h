#pragma once
// The main window's controls as the tests reach them: by the object names
// the form gives them, as a tool that drives a user interface finds them,
// so the form keeps its controls to itself.
#include "app/TFormMain.h"
#include "drawing/MyImageU.h"
#include "toolkit/widgets/TCheckListBox.h"
#include "toolkit/widgets/TMemo.h"
#include "toolkit/widgets/TPanel.h"
#include "toolkit/widgets/TRadioGroup.h"
#include "toolkit/widgets/TTrackBar.h"

#include <QLabel>
#include <QPushButton>

class FormControls {
    // First: the lookups below need it.
    const TFormMain& form_;

    template <typename T>
    T* find(const char* name) const
    {
        return dynamic_cast<T*>(form_.findChild<QObject*>(QString::fromLatin1(name)));
    }

public:
    explicit FormControls(const TFormMain& form) : form_(form) {}

    toolkit::TMemo* const MemoKifu = find<toolkit::TMemo>("MemoKifu");
    toolkit::TPanel* const PanelImage = find<toolkit::TPanel>("PanelImage");
    toolkit::TTrackBar* const TrackBarUnit = find<toolkit::TTrackBar>("TrackBarUnit");
    toolkit::TPanel* const PanelGuide = find<toolkit::TPanel>("PanelGuide");
    // None before the form's first resize.
    TMyImage* const Image = find<TMyImage>("Image");
    toolkit::TPanel* const PanelMain = find<toolkit::TPanel>("PanelMain");
    toolkit::TRadioGroup* const RadioGroupGoal = find<toolkit::TRadioGroup>("RadioGroupGoal");
    toolkit::TPanel* const PanelIro = find<toolkit::TPanel>("PanelIro");
    QLabel* const LabelIro = find<QLabel>("LabelIro");
    toolkit::TCheckListBox* const CheckListBoxIro = find<toolkit::TCheckListBox>("CheckListBoxIro");
    QPushButton* const ButtonStart = find<QPushButton>("ButtonStart");
    QPushButton* const ButtonUndo = find<QPushButton>("ButtonUndo");
    toolkit::TPanel* const PanelClose = find<toolkit::TPanel>("PanelClose");
    QPushButton* const ButtonClose = find<QPushButton>("ButtonClose");
};
