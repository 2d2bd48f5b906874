#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"

namespace zt {

/// Shared geometry, colours and drawing helpers of the card and piece clips.
/// Cards are drawn centred on their origin, 160 × 228 design units with
/// corners of radius 14.
class CardArt {
  public:
    static constexpr double W = 160;
    static constexpr double H = 228;
    static constexpr double RADIUS = 14;
    static constexpr double LEFT = -W / 2;
    static constexpr double TOP = -H / 2;
    /// The small suit sign under the value in a French face's top-left corner: its centre and size.
    static constexpr double CORNER_SUIT_X = -47, CORNER_SUIT_Y = -38, CORNER_SUIT_SIZE = 28;
    /// The large suit sign in the middle of a French face: its centre and size.
    static constexpr double CENTER_SUIT_X = 14, CENTER_SUIT_Y = 40, CENTER_SUIT_SIZE = 96;

    // Colours of the faces.
    static constexpr uint32_t TEXT_RED = 0xCC0E00;
    static constexpr uint32_t TEXT_BLACK = 0x000000;
    static constexpr uint32_t PIP_RED = 0xD0231A;
    static constexpr uint32_t PIP_BLACK = 0x18181E;
    static constexpr uint32_t FACE = 0xFFFFFF;
    static constexpr uint32_t EDGE = 0xC9C3B6;
    static constexpr uint32_t SELECT = 0x2F80ED;
    static constexpr uint32_t GLOW = 0xFFC83D;

    /// A red suit letter: "c" (hearts) and "o" (diamonds).
    static bool isRed(const std::string& suit) { return suit == "c" || suit == "o"; }

    /// The card's outline, inset (or grown, when negative) by the amount.
    static void cardPath(pf::Graphics& g, double inset = 0);
    /// A face: the card filled, with an edge line inside its outline.
    static void face(pf::Graphics& g, uint32_t fill, uint32_t edge = EDGE, double edgeWidth = 1.5);
    /// A ring of the given width along the card's outline (inset < 0 lies outside).
    static void outline(pf::Graphics& g, uint32_t color, double alpha, double width, double inset);
    /// A flat overlay over the card.
    static void overlay(pf::Graphics& g, uint32_t color, double alpha, double inset = 0);
    /// A rounded-rectangle frame between two rounded rectangles (one fill, even-odd hole).
    static void frame(pf::Graphics& g, uint32_t color, double alpha, double x, double y, double w, double h,
                      double r, double thickness);
    static void star(pf::Graphics& g, double cx, double cy, double outer, double inner, int points,
                     double rotationDeg = -90);
    static void polygon(pf::Graphics& g, const std::vector<std::pair<double, double>>& points);
    /// A line segment drawn with the current line style, clipped to the rectangle.
    static void clippedLine(pf::Graphics& g, double x1, double y1, double x2, double y2, double left,
                            double top, double right, double bottom);

    /// A text field for art: Open Sans, no input, fixed box, aligned in it.
    static pf::TextFieldPtr text(const std::string& name, double size, uint32_t color, bool bold,
                                 const std::string& align, double x, double y, double w, double h);
    /// Colour between a (t = 0) and b (t = 1).
    static uint32_t mix(uint32_t a, uint32_t b, double t);
};

}  // namespace zt
