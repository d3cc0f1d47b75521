/*
 * Builds the main window's controls in code and links them to the game. The start button, the
 * start-position choice and board clicks go into Game, the check list into Colouring, and the
 * hidden track bar into the surface's zoom. The first FormResize makes the drawing surface, starts
 * the first game and fits the zoom. Each later resize keeps the world point CenterX, CenterY in
 * the middle. Until then Image is null and drawing requests are dropped.
 */
#include "app/TFormMain.h"

#include "app/ZoomFit.h"
#include "base/CheckedMath.h"
#include "drawing/MyImageU.h"
#include "game/CellGeometry.h"
#include "render/TBoardView.h"
#include "toolkit/accessibility/TAnnouncer.h"
#include "toolkit/canvas/FontMap.h"
#include "toolkit/application/PaletteColor.h"
#include "toolkit/widgets/TAlign.h"
#include "toolkit/widgets/TButton.h"
#include "toolkit/widgets/TCheckListBox.h"
#include "toolkit/widgets/TMemo.h"
#include "toolkit/widgets/TPanel.h"
#include "toolkit/widgets/TRadioGroup.h"
#include "toolkit/widgets/TTrackBar.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

using toolkit::FontMap;
using toolkit::TAlign;
using toolkit::TFontWeight;

namespace {

constexpr int kClientWidth = 910;
constexpr int kClientHeight = 535;
// Shared by the record box's base, the right-hand panel, the colouring panel, its check list and
// the close panel.
constexpr toolkit::TColor kRecordAndPanelColour = 0xFFFF80;

// One colour for all three text roles: window text, text in edit areas and button captions.
void setTextColour(QWidget* w, toolkit::TColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, toolkit::toQColor(c));
    p.setColor(QPalette::Text, toolkit::toQColor(c));
    p.setColor(QPalette::ButtonText, toolkit::toQColor(c));
    w->setPalette(p);
}

void setBaseColour(QWidget* w, toolkit::TColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, toolkit::toQColor(c));
    w->setPalette(p);
}

// A push button at a fixed place.
QPushButton* makeButton(QWidget* parent, const char* caption, QRect geometry, std::function<void()> onClick)
{
    auto* button = new toolkit::TButton(QString::fromUtf8(caption), parent);
    button->setGeometry(geometry);
    button->setOnClick(std::move(onClick));
    return button;
}

} // namespace

TFormMain::TFormMain()
{
    buildLayout();
    finishLoading();
}

TFormMain::~TFormMain() = default;

void TFormMain::buildLayout()
{
    setObjectName("FormMain");
    setWindowTitle(QStringLiteral("ペグソリテア"));
    setTextColour(this, toolkit::clYellow);
    setDesignClientSize(kClientWidth, kClientHeight);

    MemoKifu = new toolkit::TMemo(this);
    MemoKifu->setObjectName("MemoKifu");
    MemoKifu->setAccessibleName(QStringLiteral("棋譜"));
    MemoKifu->resize(153, height());
    MemoKifu->setFont(FontMap::makeFont(FontMap::fixedGothic, -16));
    setBaseColour(MemoKifu, kRecordAndPanelColour);
    setTextColour(MemoKifu, toolkit::clNavy);
    MemoKifu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoKifu->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    toolkit::setAlign(MemoKifu, TAlign::Left);

    PanelMain = new toolkit::TPanel(this);
    PanelMain->setObjectName("PanelMain");
    PanelMain->resize(134, height());
    PanelMain->setColor(kRecordAndPanelColour);
    PanelMain->setFont(FontMap::makeFont(FontMap::fixedGothic, -16, TFontWeight::Bold));
    setTextColour(PanelMain, toolkit::clBlack);
    toolkit::setAlign(PanelMain, TAlign::Right);

    PanelImage = new toolkit::TPanel(this);
    PanelImage->setObjectName("PanelImage");
    toolkit::setAlign(PanelImage, TAlign::Client);

    // The zoom holder: never seen, takes no room.
    TrackBarUnit = new toolkit::TTrackBar(PanelImage);
    TrackBarUnit->setObjectName("TrackBarUnit");
    // Positions are the surface's unit size, passed on by TrackBarUnitChange; the start of 20
    // matches the UnitSize createSurface sets.
    TrackBarUnit->setRange(3, 40);
    TrackBarUnit->setPosition(20);
    // FitUnit only sets the position, so a new zoom reaches the surface through this handler.
    TrackBarUnit->setOnChange([this] { TrackBarUnitChange(); });

    PanelGuide = new toolkit::TPanel(PanelImage);
    PanelGuide->setObjectName("PanelGuide");
    PanelGuide->resize(PanelImage->width(), 41);
    PanelGuide->setColor(toolkit::clOlive);
    PanelGuide->setFont(FontMap::makeFont(FontMap::fixedGothic, -19));
    PanelGuide->setFontColor(toolkit::clBlack);
    PanelGuide->setCaption(QString::fromUtf8(game::kGuideRemoveFirst));
    // What the next click on the board means: a status line to a screen
    // reader, which announces each new text.
    PanelGuide->setRole(toolkit::TPanelRole::StatusLine);
    // The announcer sits on the guide strip; playAndTell sends news through it whenever the board
    // does not have the focus.
    announcer_ = new toolkit::TAnnouncer(PanelGuide);
    toolkit::setAlign(PanelGuide, TAlign::Bottom);

    RadioGroupGoal = new toolkit::TRadioGroup(PanelMain);
    RadioGroupGoal->setObjectName("RadioGroupGoal");
    RadioGroupGoal->resize(PanelMain->width(), 152);
    RadioGroupGoal->setTitle(QStringLiteral("どこから"));
    RadioGroupGoal->setFont(FontMap::makeFont(FontMap::fixedGothic, -13));
    for (const char* label : game::kStartPositionLabels)
        RadioGroupGoal->addItem(QString::fromUtf8(label));
    RadioGroupGoal->setItemIndex(0);
    // A click on a choice starts a new game at once, leaving the label out of the news.
    RadioGroupGoal->setOnClick([this] { RadioGroupGoalClick(); });
    toolkit::setAlign(RadioGroupGoal, TAlign::Top);

    PanelIro = new toolkit::TPanel(PanelMain);
    PanelIro->setObjectName("PanelIro");
    PanelIro->resize(PanelMain->width(), 80);
    PanelIro->setColor(kRecordAndPanelColour);
    toolkit::setAlign(PanelIro, TAlign::Top);

    LabelIro = new QLabel(QStringLiteral(" 色分け"), PanelIro);
    LabelIro->setObjectName("LabelIro");
    LabelIro->resize(PanelIro->width(), 24);
    LabelIro->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelIro->setFont(FontMap::makeFont(FontMap::fixedGothic, -13));
    toolkit::setAlign(LabelIro, TAlign::Top);

    CheckListBoxIro = new toolkit::TCheckListBox(PanelIro);
    CheckListBoxIro->setObjectName("CheckListBoxIro");
    CheckListBoxIro->resize(PanelIro->width(), 48);
    CheckListBoxIro->setColor(kRecordAndPanelColour);
    CheckListBoxIro->setFont(FontMap::makeFont(FontMap::fixedGothic, -15));
    CheckListBoxIro->setItemHeight(15);
    for (const char* label : {"ペグ", "マス左下がり", "マス右下がり"})
        CheckListBoxIro->addItem(QString::fromUtf8(label));
    CheckListBoxIro->setOnClick([this] { CheckListBoxIroClick(); });
    // Item indices reach Colouring.setMark in the order added above: 0 for pegs, then the two
    // shadings of the squares.
    CheckListBoxIro->setOnCheckChange([this](int item, bool checked) { Colouring.setMark(item, checked); });
    toolkit::setAlign(CheckListBoxIro, TAlign::Top);
    // Names the list for a screen reader; the label's text has no mnemonic,
    // so no key goes to the list through it.
    LabelIro->setBuddy(CheckListBoxIro);

    ButtonStart = makeButton(PanelMain, "開始", QRect(16, 272, 100, 28), [this] { newGameAndTell(); });
    ButtonStart->setObjectName("ButtonStart");

    ButtonUndo = makeButton(PanelMain, "一手戻る", QRect(16, 315, 100, 28), [this] { undoAndTell(); });
    ButtonUndo->setObjectName("ButtonUndo");
    ButtonUndo->setEnabled(false);

    PanelClose = new toolkit::TPanel(PanelMain);
    PanelClose->setObjectName("PanelClose");
    PanelClose->resize(PanelMain->width(), 74);
    PanelClose->setBevel(toolkit::TBevel::None);
    PanelClose->setColor(kRecordAndPanelColour);
    PanelClose->setFont(FontMap::makeFont(FontMap::fixedGothic, -13, TFontWeight::Bold));
    toolkit::setAlign(PanelClose, TAlign::Bottom);

    // Anchored top and right; the panel's width never changes, so a fixed
    // place keeps both distances.
    ButtonClose = makeButton(PanelClose, "終了", QRect(20, 41, 96, 30), [this] { ButtonCloseClick(); });
    ButtonClose->setObjectName("ButtonClose");
    ButtonClose->setFont(FontMap::makeFont(FontMap::fixedGothic, -16, TFontWeight::Bold));

    // The form's own font last: every control that shows text has a font of
    // its own, and the record box lays out its empty text in the font it
    // inherits when made; set first, this font would be loaded (a font
    // engine and a layout) for nothing the window shows.
    setFont(FontMap::makeFont(FontMap::proportionalGothic, -12));
}

void TFormMain::FormCreate()
{
    // Only asks for a maximised window; createSurface, on the first resize, asks for the normal
    // state again.
    setWindowStateRequest(toolkit::TWindowState::Maximized);
}

void TFormMain::FormResize()
{
    // The first resize has no surface yet. It makes one, and FitUnit resets the centre, so there
    // is nothing to keep.
    if (!Image) {
        createSurface();
        return;
    }
    int32_t px = 0, py = 0;
    // Keeps the world centre in the middle: on an 800 by 600 surface with the old centre now at
    // pixel (350, 280), MoveOrigin gets (50, 20).
    Image->WorldToPixel(CenterX, CenterY, px, py);
    Image->MoveOrigin(base::checkedSub(Image->width() / 2, px), base::checkedSub(Image->height() / 2, py));
    ComputeViewCenter();
    RedrawBoard();
}

void TFormMain::createSurface()
{
    // The board view draws from Game and Colouring and passes the board's key actions to
    // boardOwner_.
    boardView_ = new render::TBoardView(PanelImage, Game, Colouring, boardOwner_);
    // From here on a non-null Image marks that the surface exists; FormResize, DrawCell and
    // RedrawBoard test it.
    Image = &boardView_->image(); // owned by the panel
    Image->setObjectName("Image");
    Image->setAccessibleName(QStringLiteral("盤"));
    Image->Clear(toolkit::clMaroon);
    Image->UnitSize = 20;
    Image->ScaleAxes(1, -1);
    Image->setOnMouseUp([this](Qt::MouseButton, int x, int y) { ImageMouseUp(x, y); });
    // The first game starts directly rather than through newGameAndTell, so nothing is announced
    // for it.
    Game.ButtonStartClick();
    FitUnit();
    CheckListBoxIro->setCurrentItem(0);
    setWindowStateRequest(toolkit::TWindowState::Normal);
}

void TFormMain::ImageMouseUp(int X, int Y)
{
    // The mouse button is ignored, so any button's release acts as a click. The pixel becomes a
    // world point, then a cell if it lies on the grid.
    double wx = 0, wy = 0;
    Image->PixelToWorld(X, Y, wx, wy);
    if (const auto cell = game::cellAtWorld(wx, wy))
        Game.CellClick(*cell);
    else
        Game.OutsideClick();
}

void TFormMain::TrackBarUnitChange()
{
    // The position becomes the unit size, and the font follows it, so text on the surface scales
    // with the zoom.
    Image->SetUnitSize(TrackBarUnit->position());
    Image->SetFontSize(Image->UnitSize);
    // The surface's middle goes to SetOrigin, and ComputeViewCenter then reads back the world
    // point now centred.
    Image->SetOrigin(Image->width() / 2, Image->height() / 2);
    ComputeViewCenter();
    RedrawBoard();
}

void TFormMain::FitUnit()
{
    Image->Clear(toolkit::clMaroon);
    CenterX = 0;
    CenterY = 0;
    // A 600 by 500 surface asks for min(600 / 21, 500 / 21) = min(28, 23) = 23; the track bar's
    // handler applies it.
    TrackBarUnit->setPosition(app::fitUnitPosition(Image->width(), Image->height()));
}

void TFormMain::ComputeViewCenter()
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The centre is the midpoint of the world points under pixel (0, 0) and pixel (width, height):
    // corners mapping to x = -20 and x = 20 give CenterX = 0.
    Image->PixelToWorld(0, 0, x0, y0);
    Image->PixelToWorld(Image->width(), Image->height(), x1, y1);
    CenterX = (x0 + x1) / 2;
    CenterY = (y0 + y1) / 2;
}

void TFormMain::RadioGroupGoalClick()
{
    newGameAndTell(StartNamed::ByTheChoice);
}

void TFormMain::CheckListBoxIroClick()
{
    const int item = CheckListBoxIro->currentItem();
    // A click flips the current item's mark by hand, then the board is redrawn with Colouring as
    // it stands.
    CheckListBoxIro->setChecked(item, !CheckListBoxIro->isChecked(item));
    RedrawBoard();
}

void TFormMain::ButtonCloseClick()
{
    close();
}

void TFormMain::DrawCell(game::TCellIndex I, game::TCellLook Look)
{
    // Drawing asked for before the first resize, when no surface exists, is dropped.
    if (!Image)
        return;
    boardView_->DrawCell(I, Look);
}

void TFormMain::RedrawBoard()
{
    if (!Image)
        return;
    boardView_->RedrawBoard();
}
