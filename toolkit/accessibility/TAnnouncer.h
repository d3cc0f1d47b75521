#pragma once
// Says a few words about a change to a screen reader wherever the keyboard
// focus is, without moving it: as a notification inside a status line,
// whose words alone Orca speaks as they come. A control's name or
// description changing would not do: Qt's bridge sends the object, not the
// new words, and the reader speaks nothing.
#include <QObject>
#include <QString>

#include <array>

class QWidget;

namespace toolkit {

class TNotice;

class TAnnouncer : public QObject {
    Q_OBJECT
public:
    // The notices live in `statusLine`, a control whose screen-reader role
    // is a status line.
    explicit TAnnouncer(QWidget* statusLine);

    // Says `text` once the events now waiting are handled, so that what the
    // key or the click moved the focus to is spoken first.
    void announce(const QString& text);

private:
    void say(const QString& text);

    // The reader reads the words from the notice when it gets to the event,
    // and drops a second event of one notice that it has not got to yet: two
    // notices in turn keep quick changes apart.
    std::array<TNotice*, 2> notices_{};
    int next_ = 0;
};

} // namespace toolkit
