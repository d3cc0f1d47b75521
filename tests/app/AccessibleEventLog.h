#pragma once
// Records every accessibility event the program raises, while it lives,
// instead of handing them to a screen reader: what changed, on which
// object, and the name of the object it came from. Qt drops every event
// while no screen reader is there, so the log switches the offscreen
// platform's accessibility on meanwhile, as a screen reader would; that
// takes Qt's platform interface, which has no public header.
#include <QAccessible>
#include <QString>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <vector>

class AccessibleEventLog {
public:
    struct Entry {
        QAccessible::Event type;
        QObject* object;
        int child;
        QString name; // of the object or child the event came from
        QString description; // of the same, as the event was raised
        QAccessible::Id id = 0; // of the same
        QAccessible::State changed;
    };

    AccessibleEventLog() : previous_(QAccessible::installUpdateHandler(&record))
    {
        entries().clear();
        if (platform_) {
            wasActive_ = platform_->isActive();
            platform_->setActive(true);
        }
    }
    ~AccessibleEventLog()
    {
        if (platform_)
            platform_->setActive(wasActive_);
        QAccessible::installUpdateHandler(previous_);
        entries().clear();
    }
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    void clear() { entries().clear(); }
    const std::vector<Entry>& all() const { return entries(); }

    // The events of one type from one object (or one child of it).
    std::vector<Entry> of(QAccessible::Event type, const QObject* object) const
    {
        std::vector<Entry> found;
        std::copy_if(entries().begin(), entries().end(), std::back_inserter(found),
                     [&](const Entry& e) { return e.type == type && e.object == object; });
        return found;
    }

private:
    static std::vector<Entry>& entries()
    {
        static std::vector<Entry> log;
        return log;
    }

    static void record(QAccessibleEvent* event)
    {
        Entry e{event->type(), event->object(), event->child(), {}, {}, {}, {}};
        if (QAccessibleInterface* from = event->accessibleInterface()) {
            e.name = from->text(QAccessible::Name);
            e.description = from->text(QAccessible::Description);
            e.id = QAccessible::uniqueId(from);
        }
        if (event->type() == QAccessible::StateChanged)
            e.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        entries().push_back(e);
    }

    QAccessible::UpdateHandler previous_;
    QPlatformAccessibility* platform_ = QGuiApplicationPrivate::platformIntegration()->accessibility();
    bool wasActive_ = false;
};
