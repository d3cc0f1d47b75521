#include "app/FirstFrameIcon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWindow>

namespace app {
namespace {

// Watches the application's events for the first window that is exposed or
// minimised. An exposed window paints itself while that event is delivered,
// so a call queued from here runs once the frame has been sent; the sync
// then waits until the window system has taken it, so that decoding the
// icon does not compete with the display server for the processor while it
// puts the frame on the screen.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(std::function<QIcon()> load)
        : QObject(QCoreApplication::instance()), load_(std::move(load))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!queued_ && watched->isWindowType() && shown(*static_cast<QWindow*>(watched), event->type())) {
            queued_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::sync();
                QGuiApplication::setWindowIcon(load_());
                deleteLater();
            });
        }
        return false;
    }

private:
    static bool shown(const QWindow& window, QEvent::Type type)
    {
        return (type == QEvent::Expose && window.isExposed())
            || (type == QEvent::WindowStateChange && (window.windowStates() & Qt::WindowMinimized));
    }

    std::function<QIcon()> load_;
    bool queued_ = false;
};

} // namespace

void FirstFrameIcon::install(std::function<QIcon()> load)
{
    new FirstFrameWatch(std::move(load)); // owned by the application
}

} // namespace app
