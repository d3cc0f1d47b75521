// The window keeps its light colours under a dark desktop theme: a dark
// application palette set before the window is built changes no pixel of
// it, and every enabled caption stays readable on what it is drawn on.
#include "app/MainWindowFixture.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <map>

namespace {

// The colours of the "darker" scheme Debian's qt6ct ships, a common dark
// theme outside KDE.
QPalette darkerScheme()
{
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, QRgb active, QRgb disabled) {
        p.setColor(QPalette::Active, role, active);
        p.setColor(QPalette::Inactive, role, active);
        p.setColor(QPalette::Disabled, role, disabled);
    };
    set(QPalette::WindowText, 0xffffff, 0x808080);
    set(QPalette::Button, 0x424245, 0x424245);
    set(QPalette::Light, 0x979797, 0x979797);
    set(QPalette::Midlight, 0x5e5c5b, 0x5e5c5b);
    set(QPalette::Dark, 0x302f2e, 0x302f2e);
    set(QPalette::Mid, 0x4a4947, 0x4a4947);
    set(QPalette::Text, 0xffffff, 0x808080);
    set(QPalette::BrightText, 0xffffff, 0xffffff);
    set(QPalette::ButtonText, 0xffffff, 0x808080);
    set(QPalette::Base, 0x3d3d3d, 0x3d3d3d);
    set(QPalette::Window, 0x222020, 0x222020);
    set(QPalette::Shadow, 0xe7e4e0, 0xe7e4e0);
    set(QPalette::Highlight, 0x12608a, 0x12608a);
    set(QPalette::HighlightedText, 0xf9f9f9, 0x808080);
    set(QPalette::AlternateBase, 0x5c5b5a, 0x5c5b5a);
    set(QPalette::ToolTipBase, 0x3f3f36, 0x3f3f36);
    set(QPalette::ToolTipText, 0xffffff, 0xffffff);
    return p;
}

double luminance(QRgb c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a caption drawn in `area` of the picture: the colour most
// pixels there have is what the text is drawn on; the pixel farthest from
// it is the text's own colour (smoothed edges lie in between).
double captionContrast(const QImage& picture, QRect area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y) & 0xffffff];
    QRgb ground = 0;
    int most = 0;
    for (const auto& [colour, n] : counts)
        if (n > most)
            most = n, ground = colour;
    double best = 1;
    for (const auto& [colour, n] : counts)
        best = std::max(best, contrast(colour, ground));
    return best;
}

class DarkDesktop : public MainWindow {
protected:
    void TearDown() override
    {
        QApplication::setPalette(saved_);
        MainWindow::TearDown();
    }

    // The window as shown, with the record box's caret steady so that two
    // windows can be compared.
    QImage picture()
    {
        QApplication::setCursorFlashTime(0);
        QApplication::processEvents();
        QImage image = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QApplication::setCursorFlashTime(flashTime_);
        return image;
    }

    const QPalette saved_ = QApplication::palette();
    const int flashTime_ = QApplication::cursorFlashTime();
};

TEST_F(DarkDesktop, WindowLooksAsUnderTheDefaultPalette)
{
    start();
    const QImage light = picture();
    form.reset();

    QApplication::setPalette(darkerScheme());
    start();
    const QImage dark = picture();

    ASSERT_EQ(dark.size(), light.size());
    int differing = 0;
    for (int y = 0; y < dark.height(); ++y)
        for (int x = 0; x < dark.width(); ++x)
            differing += dark.pixel(x, y) != light.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(DarkDesktop, EveryEnabledCaptionIsReadable)
{
    QApplication::setPalette(darkerScheme());
    start();
    const FormControls c = controls();
    const QImage shown = picture();
    // The place of a control's part in the window's picture.
    const auto inWindow = [this](const QWidget* w, QRect r) { return QRect(w->mapTo(form.get(), r.topLeft()), r.size()); };

    struct Caption {
        const char* what;
        const QWidget* widget;
        QRect area; // in the widget, around the text, clear of frames and marks
    };
    std::vector<Caption> captions = {
        {"開始", c.ButtonStart, c.ButtonStart->rect().adjusted(6, 5, -6, -5)},
        {"終了", c.ButtonClose, c.ButtonClose->rect().adjusted(6, 5, -6, -5)},
        {"色分け", c.LabelIro, c.LabelIro->rect()},
        {"the guide", c.PanelGuide, c.PanelGuide->rect().adjusted(2, 2, -2, -2)},
    };
    for (const QRadioButton* item : c.RadioGroupGoal->findChildren<QRadioButton*>()) {
        QStyleOptionButton option;
        option.initFrom(item);
        captions.push_back({"a start position", item, item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item)});
    }
    for (int row = 0; row < c.CheckListBoxIro->count(); ++row) {
        // Right of the tick box, which takes the item's height.
        const QRect item = c.CheckListBoxIro->visualItemRect(c.CheckListBoxIro->item(row));
        captions.push_back({"a colouring", c.CheckListBoxIro->viewport(), item.adjusted(item.height() + 4, 0, 0, 0)});
    }
    for (const Caption& caption : captions) {
        ASSERT_TRUE(caption.widget->isEnabled()) << caption.what;
        EXPECT_GE(captionContrast(shown, inWindow(caption.widget, caption.area)), 4.5) << caption.what;
    }
}

} // namespace
