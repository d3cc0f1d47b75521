#pragma once
// Reads and answers the next modal box the code under test opens: arm it
// before the call that opens the box; when the box runs its own loop the
// probe records what it shows, runs `whileOpen` (to look at the rest of the
// program at that moment) and presses a key on it.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

class ModalBoxProbe {
public:
    struct Seen {
        bool opened = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        bool defaultIsEscape = false;
        QRect frame;
        // Whose dialog it is, and how it blocks.
        QWindow* transientParent = nullptr;
        bool dialog = false;
        Qt::WindowModality modality = Qt::NonModal;
        // The one button's centre minus the box's centre, across.
        int buttonOffCentre = 0;
    };

    explicit ModalBoxProbe(Qt::Key answer = Qt::Key_Enter, std::function<void()> whileOpen = {})
        : answer_(answer), whileOpen_(std::move(whileOpen))
    {
        arm(0);
    }

    const Seen& seen() const { return *seen_; }

private:
    void arm(int tries)
    {
        QTimer::singleShot(0, [seen = seen_, answer = answer_, tries, this] {
            if (seen.use_count() == 1)
                return; // the probe is gone: leave later boxes alone
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                // Not open yet: look again a little later, but not for ever.
                if (tries < 50)
                    arm(tries + 1);
                return;
            }
            seen->opened = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                seen->buttons << b->text();
            seen->defaultIsEscape = box->defaultButton() && box->defaultButton() == box->escapeButton();
            seen->frame = box->frameGeometry();
            seen->transientParent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
            seen->dialog = box->windowType() == Qt::Dialog;
            seen->modality = box->windowModality();
            if (box->buttons().size() == 1) {
                const QAbstractButton* b = box->buttons().front();
                seen->buttonOffCentre = b->mapTo(box, b->rect().center()).x() - box->rect().center().x();
            }
            if (whileOpen_)
                whileOpen_();
            QTest::keyClick(box, answer);
        });
    }

    Qt::Key answer_;
    std::function<void()> whileOpen_;
    std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
};
