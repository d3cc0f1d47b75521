#include "toolkit/widgets/TPanel.h"

#include "toolkit/application/PaletteColor.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace toolkit {
namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextSingleLine;

bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setAutoFillBackground(true);
    setBevel(TBevel::Raised);
}

TPanel::~TPanel()
{
    if (!inputEnabled_)
        qApp->removeEventFilter(this);
}

void TPanel::setBevel(TBevel bevel)
{
    if (bevel == TBevel::Raised) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void TPanel::setColor(TColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(color));
    setPalette(p);
}

void TPanel::setFontColor(TColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(color));
    setPalette(p);
}

void TPanel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    // Only where the old text was and the new one goes: the rest of the
    // panel looks the same.
    const QRect old = captionArea(caption_);
    caption_ = caption;
    update(old | captionArea(caption_));
    // The caption is the panel's name: a screen reader announces the
    // guide strip's new text on this. Qt drops events that no screen
    // reader is there to hear, so none is even made then.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QRect TPanel::captionArea(const QString& text) const
{
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    const QRect box = contentsRect();
    const QRect laidOut = metrics.boundingRect(box, kCaptionFlags, text);
    // Glyphs may reach past their advances, and their smoothed edges a
    // pixel further.
    const QRect ink = metrics.boundingRect(text).translated(laidOut.left(), laidOut.top() + metrics.ascent());
    const QRect across = (laidOut | ink).adjusted(-1, 0, 1, 0);
    return QRect(across.left(), box.top(), across.width(), box.height()) & box;
}

void TPanel::setInputEnabled(bool enabled)
{
    if (enabled == inputEnabled_)
        return;
    inputEnabled_ = enabled;
    if (!enabled) {
        // The application's filter sees every event before the widget
        // does, also events sent straight to a widget, and catches
        // controls added while closed.
        qApp->installEventFilter(this);
        // The window's focus child, so this also holds while the window is
        // not the active one. The focus goes to the window itself, where
        // keys go nowhere: with none at all, Qt would hand it to the first
        // control that takes it (the record box) when the window is next
        // activated.
        if (QWidget* focused = window()->focusWidget(); focused && isAncestorOf(focused))
            window()->setFocus(Qt::OtherFocusReason);
        for (QWidget* w : findChildren<QWidget*>()) {
            if (w->focusPolicy() != Qt::NoFocus) {
                savedFocus_.emplace_back(w, w->focusPolicy());
                w->setFocusPolicy(Qt::NoFocus);
            }
        }
    } else {
        qApp->removeEventFilter(this);
        for (auto& [w, policy] : savedFocus_)
            if (w)
                w->setFocusPolicy(policy);
        savedFocus_.clear();
    }
    announceSensitivity();
}

bool TPanel::isClosedAround(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (const auto* panel = qobject_cast<const TPanel*>(w); panel && !panel->inputEnabled_)
            return true;
    return false;
}

void TPanel::announceSensitivity()
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State sensitivity;
    sensitivity.disabled = true;
    QAccessibleStateChangeEvent self(this, sensitivity);
    QAccessible::updateAccessibility(&self);
    for (QWidget* w : findChildren<QWidget*>()) {
        QAccessibleStateChangeEvent changed(w, sensitivity);
        QAccessible::updateAccessibility(&changed);
    }
}

bool TPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (!inputEnabled_ && watched->isWidgetType() && isInputEvent(event->type())) {
        auto* w = static_cast<QWidget*>(watched);
        if (w == this || isAncestorOf(w)) {
            event->accept();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), kCaptionFlags, caption_);
}

} // namespace toolkit
