#pragma once
// The application's services to the rest of the program: its title, the
// modal message box, the error box for faults, the system beep, and the
// guard every event handler of ours runs in.
#include "toolkit/sound/BeepRoute.h"

#include <QString>
#include <QStringView>

#include <exception>
#include <functional>
#include <string_view>
#include <type_traits>

class QWidget;

namespace toolkit {

class TApplication {
public:
    TApplication() = delete;

    // The executable's file name without directory, cut at the first dot,
    // its first letter kept and every letter after it in lower case.
    static QString titleFromPath(const QString& path);
    // titleFromPath of the running executable.
    static QString title();

    // The window the boxes belong to. A form names itself when it is shown,
    // so this layer need not know what a form is; the form is not owned and
    // may go away first.
    static void setMainForm(QWidget* form);

    // Modal box centred on the screen, no icon, one "OK" button centred
    // under the text that Enter and Esc also answer, titled with title().
    // It is a dialog of the main form while that is visible. Returns once
    // closed.
    static void showMessage(const QString& text);
    static void showMessage(std::string_view utf8);
    static void showMessage(const char* utf8) { showMessage(std::string_view(utf8)); }
    // The error box: stop icon, one OK button, title(), text = the
    // exception's message followed by a full stop.
    static void showError(const std::exception& error);

    // Installs Qt's own Japanese translations (the record box's menus and
    // the like), whatever the user's locale: the whole interface is
    // Japanese. Call once the application exists; false when they are not
    // installed, and Qt's texts stay English.
    static bool loadQtTranslations();

    // Makes the toolkit's default user-interface font the application's:
    // the texts no control sets a font for (menus, message boxes) are in
    // the Japanese face, and that face, which the picture's text copies at
    // its sizes, is loaded by the first control that lays out text. Call
    // once the application exists, before the first window.
    static void useDefaultFont();

    // Makes the light system colours the application's, for the windows Qt
    // makes by itself (the record box's menu). Call once the application
    // exists, before the first window.
    static void useLightPalette();

    // Gives Qt's global thread pool, which its painting uses, one thread
    // instead of one per core. Qt hands a gradient of 96 rows or more to
    // that pool in parts; the only such gradients here are the record
    // box's scroll bar's, whose paint the handing over makes 2.5 times
    // slower with a thread per core than with one
    // (bench/PaintPoolBench.cpp), and each idle thread keeps its stack and
    // heap. Call once the application exists.
    static void useOnePaintingThread();

    // The system's alert sound, or the sink set for tests.
    static void beep();
    // Replaces what beep() does (e.g. counts); an empty function restores
    // the real sound.
    static void setBeepSink(std::function<void()> sink);
    // The alert sound as it is made on the platform of that name: the
    // platform's bell, or the desktop's sound theme where Qt's plugin has
    // no bell. beep() is this on the running platform.
    static void beepOn(QStringView platformName);
    // Replaces what each route of beepOn plays (e.g. counts); an empty
    // function restores that route's real sound.
    static void setBellOutput(TBeepRoute route, std::function<void()> output);

    // Runs one event handler. A fault (or any other std::exception) ends
    // the handler where it was raised, is shown in the error box, and the
    // program goes on: returns false then, true when the handler finished.
    // Nothing else is expected to be thrown; anything else terminates
    // rather than unwind through the toolkit's frames.
    static bool runGuarded(const std::function<void()>& handler);

    // How a control hands an event to its owner's handler, when one is
    // set: always inside the guard above, so no control guards on its own
    // and no fault reaches the Qt frames the event came through.
    template <typename... Args>
    static void raiseHandler(const std::function<void(Args...)>& handler, std::type_identity_t<Args>... args)
    {
        if (handler)
            runGuarded([&] { handler(args...); });
    }
};

} // namespace toolkit
