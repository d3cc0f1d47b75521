/*
 * Tests the application helpers: titles derived from an executable path, modal message and error
 * boxes, guarded handlers that turn exceptions into an error box, and redirecting beeps. Each
 * box-showing test creates a ModalBoxProbe before the call and reads its seen() record afterwards,
 * so the probe must exist before the box opens.
 */
#include "toolkit/application/TApplication.h"
#include "base/Faults.h"
#include "toolkit/application/ModalBoxProbe.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <stdexcept>

using toolkit::TApplication;

TEST(ApplicationTitle, FromExecutableName)
{
    struct Case {
        const char* path;
        const char* title;
    };
    // The directory and everything from the first dot are dropped, then the first letter is
    // upper-cased and the rest lowered: "/opt/my.games/PegSolitaire" gives "Pegsolitaire", while
    // "a.b.c" gives "a".
    constexpr Case cases[] = {
        // The program's own name is all lower case, so it is its own title.
        {PEG_PROGRAM_NAME, PEG_PROGRAM_NAME},
        {"/usr/games/" PEG_PROGRAM_NAME, PEG_PROGRAM_NAME},
        {"PEGSOL.EXE", "Pegsol"},
        {"PegSol.v2.exe", "Pegsol"},
        {"a.b.c", "a"},
        {"/opt/my.games/PegSolitaire", "Pegsolitaire"},
        {"ÄÖÜ", "Äöü"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TApplication::titleFromPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
}

class MessageBoxAnswer : public ::testing::TestWithParam<Qt::Key> {};

// Runs once for each of Enter, Return and Escape, so every one of them must close the box.
TEST_P(MessageBoxAnswer, PlainBoxWithOneOkButtonCentredOnScreen)
{
    ModalBoxProbe probe(GetParam());
    TApplication::showMessage(std::string_view("おめでとうございます"));
    const auto& seen = probe.seen();
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.text, QStringLiteral("おめでとうございます"));
    EXPECT_EQ(seen.title, TApplication::title());
    EXPECT_FALSE(seen.title.isEmpty());
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(seen.defaultIsEscape);
    const QPoint mid = QGuiApplication::primaryScreen()->geometry().center();
    // The box's centre may sit up to 2 pixels from the screen's centre, counting x and y distance
    // together.
    EXPECT_LE((seen.frame.center() - mid).manhattanLength(), 2);
}

INSTANTIATE_TEST_SUITE_P(EnterReturnEscape, MessageBoxAnswer,
                         ::testing::Values(Qt::Key_Enter, Qt::Key_Return, Qt::Key_Escape));

TEST(ErrorBox, FaultMessageWithFullStopAndStopIcon)
{
    ModalBoxProbe probe;
    TApplication::showError(base::EIntOverflow());
    ASSERT_TRUE(probe.seen().opened);
    // The fault's text gets a full stop appended.
    EXPECT_EQ(probe.seen().text, QStringLiteral("整数のオーバーフロー."));
    EXPECT_EQ(probe.seen().icon, QMessageBox::Critical);
    EXPECT_EQ(probe.seen().buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(probe.seen().title, TApplication::title());
}

TEST(Guard, FaultEndsTheHandlerThereAndShowsTheErrorBox)
{
    int reached = 0;
    ModalBoxProbe probe;
    const bool finished = TApplication::runGuarded([&] {
        reached = 1;
        throw base::ERangeError();
        // Because this line would set 2, a value of 1 proves the handler stopped at the throw.
        reached = 2; // NOLINT: must never run
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(reached, 1);
    ASSERT_TRUE(probe.seen().opened);
    EXPECT_EQ(probe.seen().text, QStringLiteral("範囲チェックエラー."));
}

TEST(Guard, OtherStandardErrorsAreShownToo)
{
    ModalBoxProbe probe;
    EXPECT_FALSE(TApplication::runGuarded([] { throw std::out_of_range("bad index"); }));
    // A standard exception's what() text is shown the same way, with a full stop added.
    EXPECT_EQ(probe.seen().text, QStringLiteral("bad index."));
}

TEST(Guard, HandlerThatFinishesShowsNothing)
{
    int runs = 0;
    ModalBoxProbe probe;
    EXPECT_TRUE(TApplication::runGuarded([&] { ++runs; }));
    // Runs any queued events first, so a box that was posted rather than shown at once would still
    // be seen.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(probe.seen().opened);
}

TEST(Beep, GoesToTheSinkWhileOneIsSet)
{
    int beeps = 0;
    TApplication::setBeepSink([&] { ++beeps; });
    TApplication::beep();
    TApplication::beep();
    // An empty sink sends beeps back to the real sound.
    TApplication::setBeepSink({});
    TApplication::beep(); // the real sound again, not counted
    EXPECT_EQ(beeps, 2);
}
