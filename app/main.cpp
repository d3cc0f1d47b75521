// Entry: the application, the main window, the event loop.
#include "app/AccessibleFactory.h"
#include "app/FirstFrameIcon.h"
#include "app/FontconfigWarmUp.h"
#include "app/TFormMain.h"
#include "toolkit/application/NoImagePluginsStyle.h"
#include "toolkit/application/PngFilesIconEngine.h"
#include "toolkit/application/TApplication.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // The program takes no command line: Qt sees only the program's name.
    (void)argc;
    int qtArgc = 1;
    std::future<void> fontconfig = app::warmUpFontconfig();
    QApplication application(qtArgc, argv);
    fontconfig.wait();
    // The task bar groups the window under the launcher by these: the
    // application name gives the X11 window class (StartupWMClass), the
    // desktop file name the Wayland app id.
    QCoreApplication::setApplicationName(QStringLiteral(PEG_PROGRAM_NAME));
    QGuiApplication::setDesktopFileName(QStringLiteral(PEG_APP_ID));
    // The texts Qt itself shows (the record box's menus) in Japanese too.
    toolkit::TApplication::loadQtTranslations();
    toolkit::TApplication::useDefaultFont();
    toolkit::TApplication::useOnePaintingThread();
    // Before the palette: a new style brings its own.
    toolkit::NoImagePluginsStyle::install();
    toolkit::TApplication::useLightPalette();
    app::installAccessibleFactory();
    app::FirstFrameIcon::install([] {
        QList<toolkit::PngFilesIconEngine::File> files;
        for (int size : {48, 64, 128, 256})
            files.append({size, QStringLiteral(":/icons/%1.png").arg(size)});
        return QIcon(new toolkit::PngFilesIconEngine(std::move(files)));
    });
    TFormMain formMain;
    formMain.placeAndShow();
    return application.exec();
}
