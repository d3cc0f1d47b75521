#include "toolkit/widgets/TForm.h"

#include "toolkit/application/LightSystemPalette.h"
#include "toolkit/widgets/TAlign.h"
#include "toolkit/application/TApplication.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

namespace toolkit {

TForm::TForm() : QWidget(nullptr)
{
    // Its own palette, not the application's: whatever the desktop or a
    // later theme change puts there, the window keeps its light colours.
    setPalette(lightSystemPalette());
}

void TForm::finishLoading()
{
    loaded_ = true;
    TApplication::runGuarded([this] { FormCreate(); });
}

void TForm::setDesignClientSize(int width, int height)
{
    designClientSize_ = QSize(width, height);
    resize(designClientSize_);
}

QRect TForm::availableArea() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect TForm::maximisedClientArea()
{
    const QRect available = availableArea();
    const QRect client = available.marginsRemoved(frameQuery_.result().value_or(QMargins()));
    return client.isValid() ? client : available;
}

void TForm::placeAndShow()
{
    QRect normal(QPoint(0, 0), designClientSize_);
    normal.moveCenter(availableArea().center());
    normalGeometry_ = normal;
    shown_ = true;
    if (state_ == TWindowState::Maximized)
        applyGeometry(maximisedClientArea());
    else
        applyGeometry(normalGeometry_);
    TApplication::setMainForm(this);
    show();
}

void TForm::setWindowStateRequest(TWindowState state)
{
    state_ = state;
    if (!shown_)
        return;
    applyGeometry(state == TWindowState::Maximized ? maximisedClientArea() : normalGeometry_);
}

void TForm::applyGeometry(const QRect& geometry)
{
    const bool changed = geometry.size() != size();
    setGeometry(geometry);
    // A hidden widget hears of its new size only when shown, and a window
    // manager may answer later still: place the children and run the
    // handler now, so the change has taken effect when this returns.
    realign(this);
    if (changed || handledSize_ != size())
        runFormResize();
}

void TForm::runFormResize()
{
    if (!loaded_)
        return;
    handledSize_ = size();
    TApplication::runGuarded([this] { FormResize(); });
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The widget's own size, not the event's: Qt's Wayland plugin can apply
    // a compositor's configure before it delivers a geometry change queued
    // earlier, and then the one event the widget gets carries the older
    // size while the widget already has, and shows, the new one.
    if (size() != handledSize_)
        runFormResize();
}

bool TForm::focusNextPrevChild(bool next)
{
    // Qt asks this of the window when the control with the focus is
    // disabled, to pass the focus on; a disabled control takes no Tab, so
    // a disabled focus widget means just that case. The form keeps the
    // focus then, as it does on the platform the layout comes from, and
    // gets it back whenever the window is activated again.
    if (const QWidget* focused = focusWidget(); focused && focused != this && !focused->isEnabled()) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

} // namespace toolkit
