#include "app/TFormMain.h"

#include "game/RecordingView.h"
#include "app/MainWindowFixture.h"
#include "toolkit/application/ModalBoxProbe.h"
#include "toolkit/widgets/TCheckListBox.h"
#include "toolkit/widgets/TMemo.h"
#include "toolkit/widgets/TPanel.h"
#include "toolkit/widgets/TRadioGroup.h"
#include "toolkit/widgets/TTrackBar.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <utility>
#include <vector>

using game::TCellState;
using game::TPlayState;

namespace {

TEST_F(MainWindow, LayoutAtTheNormalSize)
{
    start();
    EXPECT_EQ(form->size(), QSize(910, 535));
    EXPECT_EQ(form->geometry().center(), QRect(0, 0, 1920, 1080).center());
    EXPECT_EQ(form->windowTitle(), "ペグソリテア");

    const struct {
        QWidget* widget;
        QRect geometry;
    } placements[] = {
        {controls().MemoKifu, {0, 0, 153, 535}},
        {controls().PanelImage, {153, 0, 623, 535}},
        {controls().PanelMain, {776, 0, 134, 535}},
        // Inside the panels' one-pixel bevels.
        {controls().PanelGuide, {1, 493, 621, 41}},
        {controls().Image, {1, 1, 621, 492}},
        {controls().RadioGroupGoal, {1, 1, 132, 152}},
        {controls().PanelIro, {1, 153, 132, 80}},
        {controls().LabelIro, {1, 1, 130, 24}},
        {controls().CheckListBoxIro, {1, 25, 130, 48}},
        {controls().ButtonStart, {16, 272, 100, 28}},
        {controls().ButtonUndo, {16, 315, 100, 28}},
        {controls().PanelClose, {1, 460, 132, 74}},
        {controls().ButtonClose, {20, 41, 96, 30}},
    };
    for (const auto& p : placements)
        EXPECT_EQ(p.widget->geometry(), p.geometry) << p.widget->objectName().toStdString();

    EXPECT_EQ(controls().RadioGroupGoal->title(), "どこから");
    const char* goals[] = {"先頭から", "通過点１から", "通過点２から", "通過点３から", "通過点４から", "変形版"};
    ASSERT_EQ(controls().RadioGroupGoal->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(controls().RadioGroupGoal->itemText(i), QString::fromUtf8(goals[i]));
    EXPECT_EQ(controls().RadioGroupGoal->itemIndex(), 0);
    EXPECT_EQ(controls().LabelIro->text(), " 色分け");
    const char* colourings[] = {"ペグ", "マス左下がり", "マス右下がり"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(controls().CheckListBoxIro->item(i)->text(), QString::fromUtf8(colourings[i]));
        EXPECT_FALSE(controls().CheckListBoxIro->isChecked(i));
    }
    EXPECT_EQ(controls().CheckListBoxIro->currentItem(), 0) << "made current at start";
    EXPECT_EQ(controls().ButtonStart->text(), "開始");
    EXPECT_EQ(controls().ButtonUndo->text(), "一手戻る");
    EXPECT_FALSE(controls().ButtonUndo->isEnabled());
    EXPECT_EQ(controls().ButtonClose->text(), "終了");
    // Not tab stops, but a click gives them the focus.
    for (QPushButton* b : {controls().ButtonStart, controls().ButtonUndo, controls().ButtonClose})
        EXPECT_EQ(b->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(controls().PanelGuide->caption(), "最初に取り除くペグを選んでください");
    EXPECT_TRUE(controls().MemoKifu->document()->isEmpty());

    EXPECT_EQ(QFontInfo(controls().MemoKifu->font()).family(), "IPAGothic");
    EXPECT_EQ(QFontInfo(form->font()).family(), "IPAPGothic");
    EXPECT_EQ(QFontInfo(controls().PanelGuide->font()).pixelSize(), 19);
    EXPECT_TRUE(controls().ButtonClose->font().bold());
}

TEST_F(MainWindow, StartFitsTheZoomToTheMaximisedSurfaceAndCentresTheBoard)
{
    start();
    // The maximised board area is 1631 by 1037 pixels: 49, clamped to 40.
    EXPECT_EQ(controls().TrackBarUnit->position(), 40);
    EXPECT_EQ(controls().Image->UnitSize, 40);
    EXPECT_EQ(controls().Image->canvas().fontSize(), 40);
    EXPECT_EQ(controls().Image->picture().size(), QSize(1631, 1037));
    // World (0, 0), the centre hole, sits at the middle of the surface.
    // The maximised width is odd, so the centre lies on a half pixel and
    // may round one pixel to the left.
    EXPECT_LE(std::abs(cellCentre(44).x() - 621 / 2), 1);
    EXPECT_EQ(cellCentre(44).y(), 492 / 2);
    EXPECT_EQ(controls().Image->canvas().pixel(621 / 2, 492 / 2), toolkit::clNavy);
    EXPECT_EQ(form->Game.State, TPlayState::stRemoveFirst);
    EXPECT_EQ(form->Game.PegCount, 33);
}

TEST_F(MainWindow, SmallerSideOf429KeepsZoom20AndTheFirstFontSize)
{
    start(Screen::Small);
    EXPECT_EQ(controls().TrackBarUnit->position(), 20);
    EXPECT_EQ(controls().Image->UnitSize, 20);
    EXPECT_EQ(controls().Image->canvas().fontSize(), 12) << "no zoom change ran";
    EXPECT_EQ(controls().Image->canvas().pixel(cellCentre(44).x(), cellCentre(44).y()), toolkit::clNavy);
}

TEST_F(MainWindow, FitUnitFollowsTheSmallerSideWithinThreeToForty)
{
    start();
    const struct {
        int width, height, zoom;
    } cases[] = {{800, 630, 30}, {800, 40, 3}, {1000, 1000, 40}, {600, 430, 20}, {700, 700, 33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // The surface takes the client area beside the record and the
        // panel, above the guide strip, inside the one-pixel bevel.
        form->resize(c.width + 153 + 134 + 2, c.height + 41 + 2);
        ASSERT_EQ(controls().Image->size(), QSize(c.width, c.height));
        form->FitUnit();
        EXPECT_EQ(controls().TrackBarUnit->position(), c.zoom);
        EXPECT_EQ(controls().Image->UnitSize, c.zoom);
        EXPECT_EQ(controls().Image->canvas().fontSize(), c.zoom);
    }
}

TEST_F(MainWindow, ResizeKeepsTheCentreWorldPointAtTheMiddle)
{
    start();
    for (const QSize size : {QSize(1200, 800), QSize(911, 536), QSize(500, 300), QSize(1400, 700)}) {
        // The world point at the middle before the resize, and the board's
        // centre on the surface then.
        const double centreX = form->CenterX;
        const double centreY = form->CenterY;
        const QPoint boardBefore = cellCentre(44);
        const QSize surfaceBefore = controls().Image->size();
        form->resize(size);
        const QSize surface = controls().Image->size();
        ASSERT_NE(surface, surfaceBefore);
        // It lands on the new middle pixel, give or take the pixel that a
        // point on a half pixel rounds to.
        const QPoint middle(surface.width() / 2, surface.height() / 2);
        const QPoint landed = worldToSurface(centreX, centreY);
        EXPECT_LE(std::abs(landed.x() - middle.x()), 1) << size.width();
        EXPECT_LE(std::abs(landed.y() - middle.y()), 1) << size.height();
        // The board moved with it, by half the change of size.
        const QPoint moved = cellCentre(44) - boardBefore;
        EXPECT_LE(std::abs(moved.x() - (surface.width() - surfaceBefore.width()) / 2), 1) << size.width();
        EXPECT_LE(std::abs(moved.y() - (surface.height() - surfaceBefore.height()) / 2), 1) << size.height();
        EXPECT_EQ(controls().Image->canvas().pixel(cellCentre(44).x(), cellCentre(44).y()), toolkit::clNavy);
        EXPECT_EQ(controls().Image->UnitSize, 40) << "the zoom does not follow";
    }
}

// Stands between the window system and the form's window: in place of each
// resize that reaches the window, the form hears one that carries the size
// it had before. Qt's Wayland plugin does this when a compositor that
// forces the window's size configures it before the geometry change queued
// earlier is delivered: the widget already has the new size, but the one
// resize event it gets says the old one, and no other follows.
class StaleResizeEvents : public QObject {
public:
    StaleResizeEvents(QWindow* window, QSize stale) : window_(window), stale_(stale) { window_->installEventFilter(this); }
    ~StaleResizeEvents() override { window_->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_ || event->type() != QEvent::Resize || forwarding_)
            return false;
        forwarding_ = true;
        QResizeEvent stale(stale_, stale_);
        QCoreApplication::sendEvent(window_, &stale);
        forwarding_ = false;
        return true;
    }

private:
    QWindow* window_;
    QSize stale_;
    bool forwarding_ = false;
};

TEST_F(MainWindow, AResizeEventWithAnOldSizeStillCentresTheBoardInTheNewOne)
{
    // The full 1280 by 1024 output a kiosk or tiling compositor forces on
    // the window, and a size the window had never had before.
    for (const QSize size : {QSize(1280, 1024), QSize(1100, 700)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        start();
        const QSize normal = form->size();
        ASSERT_EQ(normal, QSize(910, 535));
        {
            const StaleResizeEvents stale(window(), normal);
            window()->resize(size);
        }
        ASSERT_EQ(form->size(), size) << "the window did not take the forced size";
        // The surface fills the board area beside the record and the panel,
        // above the guide strip, inside the one-pixel bevel.
        const QSize surface = size - QSize(153 + 134 + 2, 41 + 2);
        ASSERT_EQ(controls().Image->size(), surface);
        // The board's centre hole, world (0, 0), at the middle of what is
        // shown, give or take the pixel a half-pixel centre rounds to.
        EXPECT_LE(std::abs(cellCentre(44).x() - surface.width() / 2), 1);
        EXPECT_LE(std::abs(cellCentre(44).y() - surface.height() / 2), 1);
        EXPECT_LE(std::abs(worldToSurface(form->CenterX, form->CenterY).x() - surface.width() / 2), 1);
        EXPECT_LE(std::abs(worldToSurface(form->CenterX, form->CenterY).y() - surface.height() / 2), 1);
        EXPECT_EQ(controls().Image->canvas().pixel(cellCentre(44).x(), cellCentre(44).y()), toolkit::clNavy);
        form.reset();
    }
}

TEST_F(MainWindow, ThePictureGrowsWhenTheSurfaceOutgrowsIt)
{
    start(Screen::Small);
    const QSize made = controls().Image->picture().size();
    // Made at the small screen's maximised board area, 429 by 430, then
    // grown to the normal window's 621 by 492.
    EXPECT_EQ(made, QSize(621, 492));
    form->resize(1200, 900);
    EXPECT_EQ(controls().Image->picture().size(), controls().Image->size());
    form->resize(600, 400);
    EXPECT_EQ(controls().Image->picture().size(), QSize(1200 - 289, 900 - 43)) << "it never shrinks";
    // The board is drawn in the grown part too: centred in the big surface.
    form->resize(1200, 900);
    EXPECT_EQ(controls().Image->canvas().pixel(cellCentre(44).x(), cellCentre(44).y()), toolkit::clNavy);
    EXPECT_GT(cellCentre(44).x(), 429);
}

// On a screen too small for the normal window the maximised board area is
// smaller than the normal one, and the picture grows when the window returns
// to its normal size. Whatever the screen, the surface then shows exactly
// what a redraw of the board draws: olive around the board, nothing white.
TEST_F(MainWindow, RightAfterTheStartTheWholeSurfaceShowsTheRedrawnBoard)
{
    // Big, narrower and lower than the normal window, both, and 1024 by 768.
    for (const QSize screen : {QSize(1920, 1080), QSize(900, 700), QSize(1280, 520), QSize(720, 473), QSize(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << "screen " << screen.width() << "x" << screen.height());
        start(screen);
        ASSERT_EQ(controls().Image->size(), QSize(621, 492));
        const QImage shown = controls().Image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Made at the maximised board area, grown where the normal one is larger.
        EXPECT_EQ(controls().Image->picture().size(),
                  QSize(std::max(screen.width() - 289, 621), std::max(screen.height() - 43, 492)));

        form->RedrawBoard();
        const QImage redrawn = controls().Image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), redrawn.size());
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != redrawn.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differing, 0) << "first at (" << first.x() << ", " << first.y() << ")";
        for (const QPoint corner : {QPoint(0, 0), QPoint(620, 0), QPoint(0, 491), QPoint(620, 491)})
            EXPECT_EQ(shown.pixel(corner), QColor(0x80, 0x80, 0x00).rgb()) << corner.x() << ", " << corner.y();
        form.reset();
    }
}

// A whole game from waypoint 4 by mouse, down to one peg in the centre.
TEST_F(MainWindow, AWholeGameByMouseEndsInTheCongratulation)
{
    start(Screen::Small);
    clickWidget(controls().RadioGroupGoal->findChildren<QAbstractButton*>()[4]);
    ASSERT_EQ(controls().RadioGroupGoal->itemIndex(), 4);
    ASSERT_EQ(form->Game.PegCount, 11);

    const std::vector<std::pair<int, int>> jumps = {{34, 32}, {32, 52}, {44, 42}, {52, 54}, {54, 56},
                                                    {56, 36}, {36, 34}, {24, 44}, {45, 43}};
    for (const auto& [from, to] : jumps) {
        clickCell(from);
        ASSERT_EQ(form->Game.State, TPlayState::stSelectTarget) << from;
        clickCell(to);
        ASSERT_EQ(form->Game.State, TPlayState::stSelectPeg) << to;
    }
    EXPECT_EQ(controls().MemoKifu->lineCount(), 9);
    EXPECT_EQ(controls().MemoKifu->line(0), " 1) 34 → 32");
    EXPECT_EQ(controls().MemoKifu->line(8), " 9) 45 → 43");
    EXPECT_TRUE(controls().ButtonUndo->isEnabled());

    clickCell(42);
    // While the message is open the guide is already blank and the panel
    // still locked.
    QString guideWhileOpen = "(not seen)";
    bool panelWhileOpen = true;
    ModalBoxProbe probe(Qt::Key_Enter, [&] {
        guideWhileOpen = controls().PanelGuide->caption();
        panelWhileOpen = controls().PanelMain->isInputEnabled();
    });
    clickCell(44);
    EXPECT_TRUE(probe.seen().opened);
    EXPECT_EQ(guideWhileOpen, "");
    EXPECT_FALSE(panelWhileOpen);
    EXPECT_TRUE(controls().PanelMain->isInputEnabled()) << "unlocked once the message is closed";
    EXPECT_EQ(probe.seen().text, "　　お　め　で　と　う　　");
    EXPECT_EQ(probe.seen().title, toolkit::TApplication::title());
    EXPECT_EQ(probe.seen().icon, QMessageBox::NoIcon);
    EXPECT_EQ(probe.seen().buttons, QStringList{"OK"});
    EXPECT_EQ(form->Game.State, TPlayState::stGameOver);
    EXPECT_EQ(controls().PanelGuide->caption(), "");
    EXPECT_EQ(form->Game.PegCount, 1);
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(controls().Image->canvas().pixel(cellCentre(44).x(), cellCentre(44).y()), toolkit::clNavy);
    EXPECT_EQ(controls().Image->canvas().pixel(cellCentre(42).x(), cellCentre(42).y()), toolkit::clWhite);
}

TEST_F(MainWindow, StuckGameBeepsTwiceConsolesAndUndoResumes)
{
    start(Screen::Small);
    clickWidget(controls().RadioGroupGoal->findChildren<QAbstractButton*>()[4]);
    clickCell(34), clickCell(14);
    clickCell(43), clickCell(23);
    clickCell(45);
    int beepsWhenShown = -1;
    QString guideWhileOpen = "(not seen)";
    bool panelWhileOpen = true;
    ModalBoxProbe probe(Qt::Key_Enter, [&] {
        guideWhileOpen = controls().PanelGuide->caption();
        panelWhileOpen = controls().PanelMain->isInputEnabled();
    });
    QTimer::singleShot(0, [&] { beepsWhenShown = beeps; });
    clickCell(25);
    EXPECT_EQ(probe.seen().text, "　　残　念　で　し　た　　");
    EXPECT_EQ(beepsWhenShown, 2);
    EXPECT_EQ(guideWhileOpen, "");
    EXPECT_FALSE(panelWhileOpen);
    EXPECT_TRUE(controls().PanelMain->isInputEnabled());
    EXPECT_EQ(form->Game.State, TPlayState::stGameOver);

    clickCell(44);
    EXPECT_EQ(beeps, 2) << "clicks after the end do nothing";

    clickWidget(controls().ButtonUndo);
    EXPECT_EQ(form->Game.State, TPlayState::stSelectPeg);
    EXPECT_EQ(controls().MemoKifu->lineCount(), 2);
    EXPECT_EQ(form->Game.Board[45], TCellState::csPeg);
    EXPECT_EQ(controls().PanelGuide->caption(), "移動するペグを選んでください");
}

TEST_F(MainWindow, ReleasesBesideTheGridAreOutsideClicks)
{
    start(Screen::Small);
    ASSERT_EQ(controls().Image->UnitSize, 20);
    clickCell(44);
    ASSERT_EQ(form->Game.State, TPlayState::stSelectPeg);
    const auto board = form->Game.Board;

    // (14, 0) lies right of the grid: it no longer wraps onto cell 51;
    // (14, -10) and (0, -10) lie above it.
    for (const auto& [x, y] : {std::pair{14.0, 0.0}, {14.0, -10.0}, {0.0, -10.0}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        const int before = beeps;
        ModalBoxProbe probe;
        clickSurface(worldToSurface(x, y));
        QTest::qWait(5);
        EXPECT_FALSE(probe.seen().opened) << "no range-check box";
        EXPECT_EQ(beeps, before + 1);
        EXPECT_TRUE(form->Game.Board == board);
    }

    // With a peg chosen, a release beside the grid cancels the choice.
    clickCell(46);
    ASSERT_EQ(form->Game.State, TPlayState::stSelectTarget);
    clickSurface(worldToSurface(14, 0));
    EXPECT_EQ(form->Game.State, TPlayState::stSelectPeg);
    EXPECT_EQ(controls().Image->canvas().pixel(cellCentre(46).x(), cellCentre(46).y()), toolkit::clNavy);
}

TEST_F(MainWindow, PressOnTheBoardReleasedOverTheRecordIsHandledThere)
{
    start(Screen::Small);
    const QPoint onPeg = surfaceToWindow(cellCentre(44));
    const QPoint overRecord = controls().MemoKifu->geometry().center();
    // Over the record box the release lies far left of the grid.
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, onPeg);
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, overRecord);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(form->Game.Board[44], TCellState::csPeg);
    EXPECT_EQ(form->Game.State, TPlayState::stRemoveFirst);

    // A release over the record that still maps onto the grid acts on that
    // cell: with the board moved left, the record box covers column 1.
    controls().Image->SetOrigin(60, controls().Image->Origin.Y);
    const QPoint cell41 = surfaceToWindow(cellCentre(41));
    ASSERT_LT(cell41.x(), 153) << "cell 41 lies under the record box";
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, surfaceToWindow(cellCentre(44)));
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, cell41);
    EXPECT_EQ(form->Game.Board[41], TCellState::csEmpty);
    EXPECT_EQ(form->Game.State, TPlayState::stSelectPeg);
}

TEST_F(MainWindow, RightHandPanelIgnoresInputWhileAPegIsChosen)
{
    start(Screen::Small);
    clickCell(44);
    clickCell(46);
    ASSERT_EQ(form->Game.State, TPlayState::stSelectTarget);
    clickWidget(controls().ButtonStart);
    clickWidget(controls().RadioGroupGoal->findChildren<QAbstractButton*>()[2]);
    clickWidget(controls().ButtonClose);
    EXPECT_EQ(form->Game.State, TPlayState::stSelectTarget);
    EXPECT_EQ(controls().RadioGroupGoal->itemIndex(), 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(controls().ButtonStart->isEnabled()) << "not greyed";

    clickCell(44);
    EXPECT_EQ(form->Game.State, TPlayState::stSelectPeg);
    clickWidget(controls().ButtonUndo);
    EXPECT_EQ(controls().MemoKifu->lineCount(), 0);
    EXPECT_EQ(form->Game.State, TPlayState::stSelectPeg);
}

TEST_F(MainWindow, StartPositionChoiceAndColouringOptions)
{
    start(Screen::Small);
    clickCell(44), clickCell(46), clickCell(44);
    ASSERT_EQ(controls().MemoKifu->lineCount(), 1);

    // Choosing the selected position again leaves the game alone.
    clickWidget(controls().RadioGroupGoal->findChildren<QAbstractButton*>()[0]);
    EXPECT_EQ(controls().MemoKifu->lineCount(), 1);
    // A different one starts a game at once.
    clickWidget(controls().RadioGroupGoal->findChildren<QAbstractButton*>()[5]);
    EXPECT_EQ(form->Game.PegCount, 37);
    EXPECT_EQ(controls().MemoKifu->lineCount(), 0);
    EXPECT_FALSE(controls().ButtonUndo->isEnabled());

    // Clicking an option's label flips its mark and redraws: pegs by parity.
    auto* list = controls().CheckListBoxIro;
    const QRect pegItem = list->visualItemRect(list->item(0));
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                      list->viewport()->mapTo(form.get(), pegItem.center() + QPoint(20, 0)));
    EXPECT_TRUE(list->isChecked(0));
    EXPECT_EQ(controls().Image->canvas().pixel(cellCentre(44).x(), cellCentre(44).y()), toolkit::clMaroon);
    EXPECT_EQ(controls().Image->canvas().pixel(cellCentre(45).x(), cellCentre(45).y()), toolkit::clGreen);
}

TEST_F(MainWindow, AFaultInAHandlerShowsTheErrorBoxAndTheProgramGoesOn)
{
    start(Screen::Small);
    controls().RadioGroupGoal->setItemIndex(-1);
    ModalBoxProbe probe;
    clickWidget(controls().ButtonStart);
    EXPECT_EQ(probe.seen().text, "範囲チェックエラー.");
    EXPECT_EQ(probe.seen().icon, QMessageBox::Critical);
    EXPECT_EQ(probe.seen().title, toolkit::TApplication::title());
    EXPECT_EQ(form->Game.PegCount, 33) << "nothing changed";

    controls().RadioGroupGoal->setItemIndex(3);
    clickWidget(controls().ButtonStart);
    EXPECT_EQ(form->Game.PegCount, 16);
}

TEST_F(MainWindow, RecordBoxShowsTheNewestLineAndDeletesItsLastLine)
{
    start(Screen::Small);
    auto* memo = controls().MemoKifu;
    for (int i = 1; i <= 40; ++i)
        form->gameView().appendRecordLine(game::recordLine(i, 46, 44));
    EXPECT_EQ(memo->lineCount(), 40);
    EXPECT_EQ(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum());
    EXPECT_GT(memo->verticalScrollBar()->maximum(), 0);
    form->gameView().deleteLastRecordLine();
    EXPECT_EQ(memo->lineCount(), 39);
    EXPECT_EQ(memo->line(38), "39) 46 → 44");
}

} // namespace
