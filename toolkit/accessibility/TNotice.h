#pragma once
// A notification a screen reader speaks without moving the focus: a widget
// never seen, whose name is the words, inside a status line so that the
// reader speaks just the words, with no role before them.
#include <QWidget>

namespace toolkit {

class TNotice : public QWidget {
    Q_OBJECT
public:
    explicit TNotice(QWidget* statusLine) : QWidget(statusLine)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
};

} // namespace toolkit
