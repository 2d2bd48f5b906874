#pragma once

namespace pf {

/// How an object's pixels combine with what lies under them.
struct BlendMode {
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* LAYER = "layer";
    static constexpr const char* ADD = "add";
    static constexpr const char* MULTIPLY = "multiply";
    static constexpr const char* SCREEN = "screen";
    static constexpr const char* ERASE = "erase";
    static constexpr const char* ALPHA = "alpha";
};

}  // namespace pf
