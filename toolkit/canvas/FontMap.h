#pragma once
// The one place that turns the layout's font names into the faces this
// system has: the Japanese Gothic faces become the IPA Gothic fonts, the
// fixed-pitch name the monospaced face and the proportional name the
// proportional one.
#include <QFont>
#include <QString>

#include <cstdint>

namespace toolkit {

enum class TFontWeight : uint8_t { Normal, Bold };

class FontMap {
public:
    FontMap() = delete;

    static inline const QString fixedGothic = QStringLiteral("ＭＳ ゴシック");
    static inline const QString proportionalGothic = QStringLiteral("ＭＳ Ｐゴシック");
    // The toolkit's default font height, that of its default
    // user-interface font, the proportional Gothic.
    static constexpr int defaultHeight = -12;

    // The face that stands in for a layout name; other names pass through.
    static QString faceFor(const QString& layoutName);

    // A font from the layout's settings. A negative height is the character
    // height without internal leading, which is Qt's pixel size, so it is
    // used as -height pixels. A positive height (a cell height, leading
    // included) is taken as the pixel size too, a little large; zero keeps
    // the default size.
    static QFont makeFont(const QString& layoutName, int height, TFontWeight weight = TFontWeight::Normal);

    // The toolkit's default user-interface font, the proportional Gothic at
    // the default height: what texts no layout sets a font for are shown in.
    static QFont defaultFont() { return makeFont(proportionalGothic, defaultHeight); }
};

} // namespace toolkit
