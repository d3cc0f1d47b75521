#include "toolkit/widgets/TCheckListBox.h"

#include "toolkit/application/PaletteColor.h"
#include "toolkit/application/TApplication.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace toolkit {
namespace {

// Gives every row the list's item height.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    explicit FixedHeightDelegate(TCheckListBox* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (list_->itemHeight() > 0)
            size.setHeight(list_->itemHeight());
        return size;
    }

private:
    const TCheckListBox* list_;
};

} // namespace

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new FixedHeightDelegate(this));
    connect(this, &QListWidget::itemClicked, this, [this] { raiseClick(); });
    // The second press of a double click is a click of its own: quick
    // clicks on an option flip it every time.
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { raiseClick(); });
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* changed) {
        // The item's check box, to a screen reader, if one is there.
        if (QAccessible::isActive()) {
            QAccessible::State checkedState;
            checkedState.checked = true;
            QAccessibleStateChangeEvent told(this, checkedState);
            told.setChild(row(changed));
            QAccessible::updateAccessibility(&told);
        }
        TApplication::raiseHandler(onCheckChange_, row(changed), changed->checkState() == Qt::Checked);
    });
}

void TCheckListBox::addItem(const QString& text)
{
    auto* item = new QListWidgetItem(text, this);
    // Not user-checkable: a click in the tick box must not toggle the mark
    // behind the handler's back.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setCheckState(Qt::Unchecked);
}

bool TCheckListBox::isChecked(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && it->checkState() == Qt::Checked;
}

void TCheckListBox::setChecked(int index, bool checked)
{
    if (QListWidgetItem* it = item(index))
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TCheckListBox::setCurrentItem(int index)
{
    setCurrentRow(index);
}

void TCheckListBox::clickItem(int index)
{
    if (!item(index))
        return;
    setCurrentRow(index);
    raiseClick();
}

void TCheckListBox::setItemHeight(int height)
{
    itemHeight_ = height;
    doItemsLayout();
}

void TCheckListBox::setColor(TColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(color));
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);
}

void TCheckListBox::keyPressEvent(QKeyEvent* event)
{
    // Space chooses the current item, as a click on it does. Enter is no
    // key of the list and passes on, as Qt's list passes it.
    if (event->key() == Qt::Key_Space
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        event->accept();
        if (currentRow() >= 0)
            raiseClick();
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        raiseClick();
}

void TCheckListBox::focusInEvent(QFocusEvent* event)
{
    // Qt's views make the first row current when focus comes in; ours stay
    // without one until the user or the program chooses.
    const bool hadNone = currentRow() < 0;
    QListWidget::focusInEvent(event);
    if (hadNone && currentRow() >= 0)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    // Qt tells of the list's own focus after this event; the current item
    // is told after that, so a screen reader names the item that Space
    // would flip and then hears each flip on it. (Qt itself tells a move
    // of the current item.)
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, [this] { tellCurrentItemFocused(); }, Qt::QueuedConnection);
}

void TCheckListBox::tellCurrentItemFocused()
{
    if (!hasFocus() || currentRow() < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(currentRow());
    QAccessible::updateAccessibility(&focused);
}

void TCheckListBox::raiseClick()
{
    TApplication::raiseHandler(onClick_);
}

} // namespace toolkit
