#include "toolkit/accessibility/TAnnouncer.h"

#include "toolkit/accessibility/TNotice.h"

#include <QAccessible>
#include <QTimer>

namespace toolkit {

TAnnouncer::TAnnouncer(QWidget* statusLine) : QObject(statusLine)
{
    for (TNotice*& notice : notices_)
        notice = new TNotice(statusLine);
}

void TAnnouncer::announce(const QString& text)
{
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    QTimer::singleShot(0, this, [this, text] { say(text); });
}

void TAnnouncer::say(const QString& text)
{
    TNotice* notice = notices_[next_];
    next_ = (next_ + 1) % static_cast<int>(notices_.size());
    // Qt tells of the new name, for readers that keep the old one; then the
    // showing, which is what the reader speaks. The notice itself stays
    // hidden: nothing on the screen changes.
    notice->setAccessibleName(text);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace toolkit
