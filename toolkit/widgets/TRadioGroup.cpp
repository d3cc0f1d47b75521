#include "toolkit/widgets/TRadioGroup.h"

#include "toolkit/application/TApplication.h"
#include "toolkit/widgets/TRadioItem.h"

#include <QVBoxLayout>

namespace toolkit {

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 4, 4);
    layout->setSpacing(0);
    buttons_->setExclusive(true);
    // The choice is the buttons' checked state, however it changed: a
    // click, an arrow key or an accessibility action all come through here.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        keepTabStopOnChoice();
        if (checked)
            buttonChosen(id);
    });
}

void TRadioGroup::addItem(const QString& text)
{
    auto* button = new TRadioItem(text, this);
    // Items share the height evenly, as in a radio group of one column.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    buttons_->addButton(button, count());
    layout()->addWidget(button);
    keepTabStopOnChoice();
}

int TRadioGroup::count() const
{
    return static_cast<int>(buttons_->buttons().size());
}

QString TRadioGroup::itemText(int index) const
{
    const QAbstractButton* b = buttons_->button(index);
    return b ? b->text() : QString();
}

void TRadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        // Unchecking needs the group open for a moment.
        if (QAbstractButton* b = buttons_->checkedButton()) {
            buttons_->setExclusive(false);
            b->setChecked(false);
            buttons_->setExclusive(true);
        }
        itemIndex_ = -1;
        keepTabStopOnChoice();
        return;
    }
    // Noted first, so the change it makes is no choice of the user's.
    itemIndex_ = index;
    buttons_->button(index)->setChecked(true);
}

void TRadioGroup::keepTabStopOnChoice()
{
    // Tab and Shift+Tab reach the group at its chosen item, from either
    // side, as one stop; the arrows, which walk the items of an exclusive
    // group whatever their policy, go on to the others.
    const QAbstractButton* chosen = buttons_->checkedButton();
    for (QAbstractButton* b : buttons_->buttons())
        b->setFocusPolicy(!chosen || b == chosen ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::buttonChosen(int id)
{
    if (id == itemIndex_)
        return;
    itemIndex_ = id;
    TApplication::raiseHandler(onClick_);
}

} // namespace toolkit
