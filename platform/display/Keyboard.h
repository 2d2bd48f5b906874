/*
 * Names numeric key codes as compile-time constants, so no instance is needed.
 */
#pragma once

#include <cstdint>

namespace pf {

/// Key codes of the runtime.
struct Keyboard {
    static constexpr uint32_t BACKSPACE = 8;
    static constexpr uint32_t TAB = 9;
    static constexpr uint32_t ENTER = 13;
    static constexpr uint32_t SHIFT = 16;
    static constexpr uint32_t CONTROL = 17;
    static constexpr uint32_t ALTERNATE = 18;
    static constexpr uint32_t ESCAPE = 27;
    static constexpr uint32_t SPACE = 32;
    static constexpr uint32_t PAGE_UP = 33;
    static constexpr uint32_t PAGE_DOWN = 34;
    static constexpr uint32_t END = 35;
    static constexpr uint32_t HOME = 36;
    static constexpr uint32_t LEFT = 37;
    static constexpr uint32_t UP = 38;
    static constexpr uint32_t RIGHT = 39;
    static constexpr uint32_t DOWN = 40;
    static constexpr uint32_t INSERT = 45;
    static constexpr uint32_t DELETE = 46;
    // Digit and letter codes equal the ASCII codes of 0 and the capitals: B would be 65 + 1 = 66.
    static constexpr uint32_t NUMBER_0 = 48;
    static constexpr uint32_t A = 65;
    static constexpr uint32_t C = 67;
    static constexpr uint32_t V = 86;
    static constexpr uint32_t X = 88;
    static constexpr uint32_t Z = 90;
    // Function keys run on without gaps: F5 would be 112 + 4 = 116.
    static constexpr uint32_t F1 = 112;
    static constexpr uint32_t F12 = 123;
    // These codes do not fit in 16 bits, so keep key codes in a wider type.
    static constexpr uint32_t MENU = 16777234;
    static constexpr uint32_t BACK = 16777238;
    static constexpr uint32_t SEARCH = 16777247;
};

}  // namespace pf
