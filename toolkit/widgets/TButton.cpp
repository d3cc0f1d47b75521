#include "toolkit/widgets/TButton.h"

#include "toolkit/application/PaletteColor.h"
#include "toolkit/application/TApplication.h"
#include "toolkit/widgets/TPanel.h"

#include <QEvent>
#include <QKeyEvent>

namespace toolkit {
namespace {

const QColor kGrayText = toQColor(clGrayText);

} // namespace

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFocusPolicy(QAccessible::isActive() ? Qt::StrongFocus : Qt::ClickFocus);
    QAccessible::installActivationObserver(this);
    greyDisabledCaption();
    connect(this, &QPushButton::clicked, this, [this] {
        // An accessibility press clicks a moment later, as a press of the
        // mouse looks; a panel closed meanwhile still holds.
        if (!TPanel::isClosedAround(this))
            TApplication::raiseHandler(onClick_);
    });
}

TButton::~TButton()
{
    QAccessible::removeActivationObserver(this);
}

void TButton::accessibilityActiveChanged(bool active)
{
    // A panel closed to input holds the policy back, and gives it back
    // when it opens.
    if (TPanel::isClosedAround(this))
        return;
    setFocusPolicy(active ? Qt::StrongFocus : Qt::ClickFocus);
}

void TButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // A palette set on the button itself for every colour group (a text
    // colour, say) would take the grey away again.
    if (event->type() == QEvent::PaletteChange)
        greyDisabledCaption();
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    // Qt's push button answers Enter only inside a dialog, and making it
    // an auto-default button for that would also draw it as the default
    // one. The keypad's Enter comes with the keypad modifier; any other
    // modifier leaves the key to Qt.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::greyDisabledCaption()
{
    // Set for the disabled group only, the colour stays the button's own
    // while the enabled caption keeps following the parent's text colour.
    if (palette().color(QPalette::Disabled, QPalette::ButtonText) == kGrayText
        && palette().isBrushSet(QPalette::Disabled, QPalette::ButtonText))
        return;
    QPalette p = palette();
    p.setColor(QPalette::Disabled, QPalette::ButtonText, kGrayText);
    setPalette(p);
}

} // namespace toolkit
