#include "toolkit/canvas/FontMap.h"

#include <QStringList>

namespace toolkit {
namespace {

const QString ipaGothic = QStringLiteral("IPAGothic");
const QString ipaPGothic = QStringLiteral("IPAPGothic");

// Once, so that a font naming a layout face anywhere (a style sheet, a
// font copied from a parent) resolves to the IPA face as well.
void installSubstitutions()
{
    static const bool done = [] {
        QFont::insertSubstitution(FontMap::fixedGothic, ipaGothic);
        QFont::insertSubstitution(FontMap::proportionalGothic, ipaPGothic);
        return true;
    }();
    (void)done;
}

} // namespace

QString FontMap::faceFor(const QString& layoutName)
{
    if (layoutName == fixedGothic)
        return ipaGothic;
    if (layoutName == proportionalGothic)
        return ipaPGothic;
    return layoutName;
}

QFont FontMap::makeFont(const QString& layoutName, int height, TFontWeight weight)
{
    installSubstitutions();
    QFont font;
    const QString face = faceFor(layoutName);
    // The face alone: a second family would make Qt ask fontconfig for the
    // whole fallback list of every font and script at its first use (a
    // sort of all the system's fonts each time), where otherwise it asks
    // only when a character is missing from the face. The layout name
    // still resolves through the substitution above.
    font.setFamilies(QStringList(face));
    if (layoutName == fixedGothic)
        font.setStyleHint(QFont::TypeWriter);
    if (height != 0)
        font.setPixelSize(height < 0 ? -height : height);
    font.setBold(weight == TFontWeight::Bold);
    // The faces' own hinting instructions, not FreeType's light
    // auto-hinter (fontconfig's default here): before its first glyph the
    // auto-hinter walks the whole character map of these large CJK faces
    // and loads sample glyphs from all over the file, megabytes of font
    // read in and milliseconds at start for each face.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace toolkit
