// Entry: the application, the main window, the event loop.
#include "app/TFormMain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // The program takes no command line: Qt sees only the program's name.
    (void)argc;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    // The task bar groups the window under the launcher by these: the
    // application name gives the X11 window class (StartupWMClass), the
    // desktop file name the Wayland app id.
    QCoreApplication::setApplicationName(QStringLiteral("pegsolitaire"));
    QGuiApplication::setDesktopFileName(QStringLiteral(PEG_APP_ID));
    QIcon icon;
    for (const char* size : {"48", "64", "128", "256"})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    TFormMain formMain;
    formMain.Show();
    return application.exec();
}
