/*
 * Builds one QPalette from the named colours in PaletteColor, giving the Active, Inactive and
 * Disabled groups the same colours except in the disabled group. There, text and button text turn
 * to the grey-text colour, the base turns to the button face, and the highlight turns to the
 * button shadow. Placeholder text is grey in every group.
 */
#include "toolkit/application/LightSystemPalette.h"

#include "toolkit/application/PaletteColor.h"

namespace toolkit {

QPalette lightSystemPalette()
{
    QPalette p;
    // Every role of every group is set, so nothing of the platform's
    // palette shows through where a widget resolves against it.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        // Window text and text share this one colour within each group.
        const QColor text = toQColor(disabled ? clGrayText : clWindowText);
        p.setColor(group, QPalette::Window, toQColor(clBtnFace));
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, toQColor(disabled ? clBtnFace : clWindow));
        p.setColor(group, QPalette::AlternateBase, toQColor(clBtnFace));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::PlaceholderText, toQColor(clGrayText));
        p.setColor(group, QPalette::Button, toQColor(clBtnFace));
        p.setColor(group, QPalette::ButtonText, disabled ? toQColor(clGrayText) : toQColor(clBtnText));
        p.setColor(group, QPalette::BrightText, toQColor(clWhite));
        p.setColor(group, QPalette::Light, toQColor(clBtnHighlight));
        p.setColor(group, QPalette::Midlight, toQColor(cl3DLight));
        p.setColor(group, QPalette::Mid, toQColor(clBtnShadow));
        // Mid and Dark both take the button shadow colour.
        p.setColor(group, QPalette::Dark, toQColor(clBtnShadow));
        p.setColor(group, QPalette::Shadow, toQColor(cl3DDkShadow));
        p.setColor(group, QPalette::Highlight, toQColor(disabled ? clBtnShadow : clHighlight));
        p.setColor(group, QPalette::HighlightedText, toQColor(clHighlightText));
        p.setColor(group, QPalette::Link, toQColor(clBlue));
        p.setColor(group, QPalette::LinkVisited, toQColor(clPurple));
        p.setColor(group, QPalette::ToolTipBase, toQColor(clInfoBk));
        p.setColor(group, QPalette::ToolTipText, toQColor(clInfoText));
    }
    return p;
}

} // namespace toolkit
