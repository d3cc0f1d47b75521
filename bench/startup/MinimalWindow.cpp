// The start-up baseline: a Qt 6 program that shows one empty widget at the
// game window's size, built with the same flags as the game.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("baseline");
    window.resize(910, 535);
    window.show();
    return application.exec();
}
