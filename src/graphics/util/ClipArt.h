#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphics/util/Backdrop.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Palette.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

/// The drawing primitives of the screens' clips: flat colours, rounded
/// panels, pill buttons and Open Sans text, in the design space.
class ClipArt {
  public:
    static constexpr uint32_t POSITIVE = pf::Palette::SUCCESS;
    static constexpr uint32_t NEGATIVE = 0x8C96A8;
    static constexpr uint32_t SPECIAL = pf::Palette::ACCENT;
    static constexpr uint32_t INFO = pf::Palette::PRIMARY;
    static constexpr uint32_t GOLD = 0xF2C94C;
    static constexpr uint32_t HEADER = 0x24344D;

    static std::shared_ptr<pf::Shape> roundRect(double w, double h, double radius, uint32_t fill,
                                                double alpha = 1, double border = 0,
                                                uint32_t borderColor = 0);
    /// A round-capped stroke through three points (chevrons, back arrows, ticks).
    static void chevron(pf::Graphics& g, double thickness, uint32_t color, double x1, double y1, double x2,
                        double y2, double x3, double y3);
    static std::shared_ptr<pf::Shape> chevron(double thickness, uint32_t color, double x1, double y1,
                                              double x2, double y2, double x3, double y3);
    /// The "play" mark of video buttons: a filled triangle pointing right, w wide and h high.
    /// An arc of a circle as a polyline (angles in radians, clockwise from the x axis); with move it
    /// starts a new line at the arc's first point, else it goes on from the pen.
    static void arc(pf::Graphics& g, double cx, double cy, double r, double from, double to,
                    bool move = true);
    static std::shared_ptr<pf::Shape> playTriangle(double w, double h, uint32_t color = 0xFFFFFF);
    /// A white rounded panel with a soft shadow.
    static std::shared_ptr<pf::Sprite> panel(double w, double h, uint32_t color = pf::Palette::PANEL,
                                             double radius = 26);
    /// A full-area dim backdrop.
    static std::shared_ptr<Backdrop> backdrop(double w, double h, double alpha = 0.6);
    /// A message as the art holds it: in the base language, which the screen's translation of its
    /// texts turns into the user's; empty before the messages are loaded.
    static std::string artText(const std::string& key);
    /// A text field: not selectable; with width 0 it sizes itself around its text.
    /// Sets the font of the field's text and of what it is given later.
    static void setFont(pf::TextField& field, const std::string& font);
    static std::shared_ptr<pf::TextField> text(const std::string& name, const std::string& content,
                                               double size, uint32_t color = pf::Palette::TEXT,
                                               bool bold = false, const std::string& align = "left",
                                               double width = 0, double height = 0, bool multiline = false);
    /// Lays a wrapping field out at maxWidth around its centre, then narrows it as far as it
    /// keeps its line count, so its lines come out even instead of leaving one word alone.
    static void balanceLines(pf::TextField& field, double maxWidth);
    /// Lowers a one-line field's text size until its text fits its box, keeping its middle.
    static void fitToWidth(pf::TextField& field);
    /// The same, and where even the smallest size is too wide, the text is cut with an ellipsis.
    static void fitOrCut(pf::TextField& field);
    /// Shows the text on the field's one line, cut with an ellipsis where it is wider than the field
    /// less the margin.
    static void cutToWidth(pf::TextField& field, std::string text, double margin = 6);
    /// An input field with a light box.
    static std::shared_ptr<pf::TextField> input(const std::string& name, double w, double h, double size = 24,
                                                bool multiline = false);
    /// A pill button clip (mouse children off, hand cursor) with an optional inner caption.
    static pf::MovieClipPtr button(const std::string& name, double w, double h, uint32_t color,
                                   const std::string& caption = "", double captionSize = 0);
    /// A round close cross centred on its origin.
    static pf::MovieClipPtr closeCross(const std::string& name = "close", double radius = 24);
    /// An invisible rectangle that takes touches.
    static std::shared_ptr<pf::Sprite> hitbox(double w, double h, const std::string& name = "hitbox");
    /// A two-frame tick box (frame 1 empty, frame 2 ticked).
    static pf::MovieClipPtr checkBox(const std::string& name, double side = 40);
    /// A two-frame radio clip (frame 1 off, frame 2 on).
    static pf::MovieClipPtr radio(const std::string& name, double radius = 16);
    /// A gold coin centred on its origin.
    static std::shared_ptr<pf::Sprite> coin(double radius);
    /// Spinner arcs centred on the origin.
    static std::shared_ptr<pf::Sprite> spinner(double radius, uint32_t color = pf::Palette::PRIMARY);
    static uint32_t shade(uint32_t rgb, double factor);
    /// The text colour that reads on a fill: dark ink on light fills (yellows, light greens),
    /// white on the others.
    static uint32_t textColourOn(uint32_t fill, uint32_t dark = 0x2D3142, uint32_t light = 0xFFFFFF);
    /// The pips of one half of a domino tile (0 to 6) in the square of side s at x, y.
    static void dominoPips(pf::Graphics& g, int n, double x, double y, double s, uint32_t color);
    /// Centres the field's box horizontally on cx.
    static void centerText(pf::TextField& tf, double cx, double y);
};

}  // namespace zt
