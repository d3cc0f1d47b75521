// Entry: the application, the main window, the event loop.
#include "app/FirstFrameIcon.h"
#include "app/FontconfigWarmUp.h"
#include "app/TFormMain.h"
#include "toolkit/accessibility/TAccessibleFactory.h"
#include "toolkit/application/NoImagePluginsStyle.h"
#include "toolkit/application/PngWithoutPlugins.h"
#include "toolkit/application/TApplication.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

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
    // Before the palette: a new style brings its own.
    toolkit::NoImagePluginsStyle::install();
    toolkit::TApplication::useLightPalette();
    toolkit::TAccessibleFactory::install();
    app::FirstFrameIcon::install([] {
        QIcon icon;
        for (const char* size : {"48", "64", "128", "256"})
            icon.addPixmap(QPixmap::fromImage(
                toolkit::readPngWithoutPlugins(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)))));
        return icon;
    });
    TFormMain formMain;
    formMain.placeAndShow();
    return application.exec();
}
