/*
 * Names fixed colours as 0xRRGGBB values; FELT, for example, is red 0x1E, green 0x6B, blue 0x45.
 */
#pragma once

#include <cstdint>

namespace pf {

/// The flat colours of the shared clips.
struct Palette {
    static constexpr uint32_t FELT = 0x1E6B45;
    static constexpr uint32_t FELT_DARK = 0x14502F;
    static constexpr uint32_t PANEL = 0xFFFFFF;
    static constexpr uint32_t PANEL_EDGE = 0xDCD8CF;
    static constexpr uint32_t PRIMARY = 0x2F80ED;
    static constexpr uint32_t ACCENT = 0xF2994A;
    static constexpr uint32_t SUCCESS = 0x27AE60;
    static constexpr uint32_t DANGER = 0xEB5757;
    static constexpr uint32_t DISABLED = 0xB8BCC6;
    static constexpr uint32_t TEXT = 0x2D3142;
    static constexpr uint32_t TEXT_MUTED = 0x7A7F91;
    static constexpr uint32_t TEXT_ON_COLOR = 0xFFFFFF;
    // These values carry no alpha, so any translucency has to be given separately where the colour
    // is drawn.
    static constexpr uint32_t OVERLAY = 0x000000;
};

}  // namespace pf
