#pragma once
// Closes the boxes and menus a test run opens, keeping what the boxes said.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <vector>

// Answers every box and closes every menu as soon as the event loop turns,
// inside the box's own loop included, keeping what the boxes said.
class BoxCloser {
public:
    BoxCloser()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { closeAll(); });
        timer_.start();
    }

    std::vector<QString> messages;
    std::vector<QString> errors;

private:
    void closeAll()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            (box->icon() == QMessageBox::Critical ? errors : messages).push_back(box->text());
            QTest::keyClick(box, Qt::Key_Escape);
        }
    }

    QTimer timer_;
};
