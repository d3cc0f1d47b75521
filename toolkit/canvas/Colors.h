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
// What a pixel read answers outside the picture.
constexpr TColor clInvalid = 0xFFFFFFFF;

constexpr uint8_t redOf(TColor c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t greenOf(TColor c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t blueOf(TColor c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }

} // namespace toolkit
