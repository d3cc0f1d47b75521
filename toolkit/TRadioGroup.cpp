#include "toolkit/TRadioGroup.h"

#include "toolkit/TApplication.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace toolkit {
namespace {

// The whole row answers the mouse, not just the dot and its text.
class RadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 4, 4);
    layout->setSpacing(0);
    buttons_->setExclusive(true);
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int id) { buttonClicked(id); });
}

void TRadioGroup::addItem(const QString& text)
{
    auto* button = new RadioItem(text, this);
    // Items share the height evenly, as in a radio group of one column.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    buttons_->addButton(button, count());
    layout()->addWidget(button);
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
        return;
    }
    buttons_->button(index)->setChecked(true);
    itemIndex_ = index;
}

void TRadioGroup::buttonClicked(int id)
{
    if (id == itemIndex_)
        return;
    itemIndex_ = id;
    TApplication::raiseHandler(onClick_);
}

} // namespace toolkit
