#pragma once
// The contrast ratio of two colours as WCAG 2.2 measures it: from their
// relative luminance in sRGB, 1 to 1 for the same colour up to 21 to 1.
#include <QColor>

#include <algorithm>
#include <cmath>

inline double relativeLuminance(QRgb c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

inline double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
