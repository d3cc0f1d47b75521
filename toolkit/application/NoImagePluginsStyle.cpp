#include "toolkit/application/NoImagePluginsStyle.h"

#include "toolkit/application/PngWithoutPlugins.h"

#include <QApplication>
#include <QGroupBox>
#include <QPixmap>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace toolkit {
namespace {

// Fusion's own frame picture and the placement it gives it: the picture's
// 6-pixel edges stretched around the box, below the title's line and a
// 3-pixel gap.
constexpr const char* kFusionGroupBoxFrame = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr int kFusionGroupBoxTopMargin = 3;
constexpr QMargins kFusionGroupBoxFrameEdges{6, 6, 6, 6};

const QPixmap& fusionGroupBoxFrame()
{
    static const QPixmap frame = QPixmap::fromImage(readPngWithoutPlugins(QString::fromLatin1(kFusionGroupBoxFrame)));
    return frame;
}

} // namespace

NoImagePluginsStyle::NoImagePluginsStyle(QStyle* base)
    : QProxyStyle(base), overFusion_(baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) == 0)
{
}

void NoImagePluginsStyle::install()
{
    // The proxy takes the style over from the application, which then does
    // not delete it when the proxy replaces it.
    QApplication::setStyle(new NoImagePluginsStyle(QApplication::style()));
}

void NoImagePluginsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                        const QWidget* widget) const
{
    // Fusion places the frame of a box without a title higher, in some Qt
    // versions; such boxes are left to it.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (element != PE_FrameGroupBox || !overFusion_ || !box || box->title().isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const int topMargin = std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height())
        + kFusionGroupBoxTopMargin;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), kFusionGroupBoxFrameEdges,
                      fusionGroupBoxFrame());
}

} // namespace toolkit
