#pragma once
// A top-level window built hidden from its layout, with a creation hook and
// a guarded resize handler that runs only once loading is over. Showing it
// maximised does not depend on a window manager: the hidden form takes the
// client area a maximised window gets (the screen's available area less the
// manager's title bar and frame, where a manager runs) and hands it to the
// resize handler before it is ever mapped, so start-up ends the same
// everywhere and the window is never seen at a wrong size.
// Its controls take the light system colours, whatever the desktop's theme.
// A focused control that is disabled leaves the focus on the form itself,
// where keys go nowhere, instead of handing it on to the next control.
#include "toolkit/application/MaximisedFrame.h"

#include <QWidget>

namespace toolkit {

enum class TWindowState : uint8_t { Normal, Maximized };

class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();

    // Places the form before showing it: centred at its design size, which
    // becomes its normal placement, or over the maximised client area when
    // FormCreate asked for that state. QWidget::show places nothing.
    void placeAndShow();

    // Before placeAndShow this only records the state; afterwards it takes
    // effect at once, running FormResize before it returns.
    void setWindowStateRequest(TWindowState state);

    // The client size the form has when not maximised.
    void setDesignClientSize(int width, int height);

protected:
    // Ends loading: from now on size changes run FormResize. Runs FormCreate.
    void finishLoading();
    virtual void FormCreate() {}
    virtual void FormResize() {}

    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QRect availableArea() const;
    QRect maximisedClientArea();
    void applyGeometry(const QRect& geometry);
    void runFormResize();

    TWindowState state_ = TWindowState::Normal;
    QSize designClientSize_{640, 480};
    QRect normalGeometry_;
    bool loaded_ = false;
    bool shown_ = false;
    // Asked for from the start, whether or not the form will be shown
    // maximised: the answer is then in when placeAndShow needs it.
    MaximisedFrameQuery frameQuery_;
    // The size FormResize last ran for, so the event Qt delivers later for
    // a change already handled runs nothing twice.
    QSize handledSize_;
};

} // namespace toolkit
