// The second start-up baseline: a Qt 6 program that shows one line of
// Japanese, the game's first guide text, in IPAGothic, at the game window's
// size, built with the same flags as the game. Its olive background is what
// the start-up watch waits for; the label paints its text in the same frame.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("最初に取り除くペグを選んでください"));
    window.setWindowTitle("baseline");
    window.setFont(QFont(QStringLiteral("IPAGothic"), 14));
    window.setAlignment(Qt::AlignCenter);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x00));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(910, 535);
    window.show();
    return application.exec();
}
