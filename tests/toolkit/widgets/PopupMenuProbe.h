#pragma once
// Reads and closes the next popup menu the code under test opens (a
// context menu runs its own loop until closed): arm it before the event
// that opens the menu.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

class PopupMenuProbe {
public:
    struct Item {
        QString text;
        bool enabled = false;
    };
    struct Seen {
        bool opened = false;
        QList<Item> items; // separators left out
    };

    PopupMenuProbe() { arm(0); }

    // Some menus open and return at once, others run their own loop: this
    // lets the first kind be read too.
    const Seen& seen() const
    {
        // Not opened at all shows in seen().opened.
        (void)QTest::qWaitFor([this] { return seen_->opened; }, 2000);
        return *seen_;
    }

private:
    void arm(int tries)
    {
        QTimer::singleShot(0, [seen = seen_, tries, this] {
            if (seen.use_count() == 1)
                return;
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                if (tries < 50)
                    arm(tries + 1);
                return;
            }
            seen->opened = true;
            for (const QAction* a : menu->actions())
                if (!a->isSeparator())
                    seen->items.push_back({a->text(), a->isEnabled()});
            menu->close();
        });
    }

    std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
};
