#pragma once

#include <array>
#include <string_view>

namespace abacus {

// The window's font: 12 pixels in a face that has every Chinese character
// of the window, as the layout is measured for. The faces in the order a
// toolkit tries them, the first it has winning.
inline constexpr int kWindowFontPixels = 12;
inline constexpr std::array<std::string_view, 4> kWindowFontFamilies = {
    "WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei", "SimSun"};

}  // namespace abacus
