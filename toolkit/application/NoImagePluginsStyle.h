#pragma once
// The style Qt chose for the application, drawing the same pixels, but
// reading Fusion's group box frame from Qt's resource with Qt's own PNG
// reader alone. Fusion loads that picture the plain way, and a reader left
// to detect the format first asks every image plugin (gif, ico, jpeg, svg,
// with QtSvg and libjpeg), which then stay loaded: the first frame would
// load them all for one small PNG.
#include <QProxyStyle>

namespace toolkit {

class NoImagePluginsStyle : public QProxyStyle {
public:
    // Takes `base` over, as QProxyStyle does.
    explicit NoImagePluginsStyle(QStyle* base);

    // Puts this style over the application's style. Call once the
    // application exists, before the first window and before its palette.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool overFusion_;
};

} // namespace toolkit
