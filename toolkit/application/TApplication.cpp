#include "toolkit/application/TApplication.h"

#include "toolkit/application/LightSystemPalette.h"
#include "toolkit/sound/TSoundThemeBell.h"
#include "toolkit/canvas/FontMap.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QThreadPool>
#include <QTranslator>

namespace toolkit {
namespace {

std::function<void()>& beepSink()
{
    static std::function<void()> sink;
    return sink;
}

std::function<void()>& bellOutput(TBeepRoute route)
{
    static std::function<void()> outputs[2];
    return outputs[route == TBeepRoute::SoundTheme ? 1 : 0];
}

QPointer<QWidget>& mainFormSlot()
{
    static QPointer<QWidget> form;
    return form;
}

// The main window the boxes belong to while it is on the screen. None
// before it is shown, or once it is hidden or gone.
QWidget* mainForm()
{
    QWidget* form = mainFormSlot();
    return form && form->isVisible() ? form : nullptr;
}

// QMessageBox centres itself on its parent; ours sit in the middle of the
// screen, as the platform's do.
class ScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        // The screen of the window the box belongs to, else the primary one.
        const QScreen* s = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (s) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->geometry().center());
            move(frame.topLeft());
        }
    }
};

void runBox(QMessageBox::Icon icon, const QString& text)
{
    // A dialog of the main window, so that window managers frame it as
    // one and keep it above the window.
    ScreenCentredBox box(mainForm());
    // A window of its own does not take the main form's palette.
    box.setPalette(lightSystemPalette());
    box.setIcon(icon);
    box.setWindowTitle(TApplication::title());
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    if (auto* buttons = box.findChild<QDialogButtonBox*>())
        buttons->setCenterButtons(true);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

QString TApplication::titleFromPath(const QString& path)
{
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (const auto dot = name.indexOf(QLatin1Char('.')); dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString TApplication::title()
{
    return titleFromPath(QCoreApplication::applicationFilePath());
}

void TApplication::setMainForm(QWidget* form)
{
    mainFormSlot() = form;
}

void TApplication::showMessage(const QString& text)
{
    runBox(QMessageBox::NoIcon, text);
}

void TApplication::showMessage(std::string_view utf8)
{
    showMessage(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void TApplication::showError(const std::exception& error)
{
    runBox(QMessageBox::Critical, QString::fromUtf8(error.what()) + QLatin1Char('.'));
}

bool TApplication::loadQtTranslations()
{
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    auto* translator = new QTranslator(qApp);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

void TApplication::useDefaultFont()
{
    QApplication::setFont(FontMap::defaultFont());
}

void TApplication::useLightPalette()
{
    QApplication::setPalette(lightSystemPalette());
}

void TApplication::useOnePaintingThread()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

void TApplication::beep()
{
    if (const auto& sink = beepSink())
        sink();
    else
        beepOn(QGuiApplication::platformName());
}

void TApplication::beepOn(QStringView platformName)
{
    const TBeepRoute route = beepRouteFor(platformName);
    if (const auto& output = bellOutput(route))
        output();
    else if (route == TBeepRoute::PlatformBell)
        QApplication::beep();
    else
        TSoundThemeBell::desktop(title().toStdString()).ring();
}

void TApplication::setBellOutput(TBeepRoute route, std::function<void()> output)
{
    bellOutput(route) = std::move(output);
}

void TApplication::setBeepSink(std::function<void()> sink)
{
    beepSink() = std::move(sink);
}

bool TApplication::runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        // Our faults and the library's own (bad_alloc, out_of_range) alike:
        // the player reads the message and the program carries on.
        showError(error);
    } catch (...) {
        std::terminate();
    }
    return false;
}

} // namespace toolkit
