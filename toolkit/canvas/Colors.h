#pragma once
// Colours as $00BBGGRR integers (red in the low byte), with the named
// colours of the toolkit at their usual values.
#include <cstdint>

namespace toolkit {

using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clWhite = 0xFFFFFF;
// The system colours, at the light values the layout was made against:
// the controls take these whatever the desktop's theme is.
constexpr TColor clBtnFace = 0xF0F0F0;
constexpr TColor clBtnText = clBlack;
constexpr TColor clBtnHighlight = clWhite;
constexpr TColor cl3DLight = 0xE3E3E3;
constexpr TColor clBtnShadow = 0xA0A0A0;
constexpr TColor cl3DDkShadow = 0x696969;
constexpr TColor clWindow = clWhite;
constexpr TColor clWindowText = clBlack;
constexpr TColor clHighlight = 0x6A240A;
constexpr TColor clHighlightText = clWhite;
constexpr TColor clGrayText = 0x808080;
constexpr TColor clInfoBk = 0xE1FFFF;
constexpr TColor clInfoText = clBlack;
// What a pixel read answers outside the picture.
constexpr TColor clInvalid = 0xFFFFFFFF;

constexpr uint8_t redOf(TColor c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t greenOf(TColor c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t blueOf(TColor c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }

} // namespace toolkit
