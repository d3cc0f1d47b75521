// Entry: the application, the main window, the event loop.
#include "app/TFormMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The program takes no command line: Qt sees only the program's name.
    (void)argc;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    TFormMain formMain;
    formMain.Show();
    return application.exec();
}
