#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

/// Drawing helpers of the shell's clips (splash, sign-in screens, banners):
/// flat colours, rounded panels and Open Sans, in the 1137 × 640 design space.
class ShellClipKit {
  public:
    // The shell's colours.
    static constexpr uint32_t BRAND_DARK = 0x123A6B;
    static constexpr uint32_t BRAND = 0x1F5FA8;
    static constexpr uint32_t BRAND_LIGHT = 0x3C8CE0;
    static constexpr uint32_t GOLD = 0xF5B731;
    static constexpr uint32_t GREEN = 0x27AE60;
    static constexpr uint32_t RED = 0xE04848;
    static constexpr uint32_t INK = 0x2D3142;
    static constexpr uint32_t MUTED = 0x7A7F91;
    static constexpr uint32_t FIELD = 0xF3F5F9;
    static constexpr uint32_t LINE = 0xD5DAE3;
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t FACEBOOK = 0x1877F2;

    static constexpr double LAND_W = 1137, LAND_H = 640;

    static std::shared_ptr<pf::Shape> rect(double w, double h, uint32_t color, double alpha = 1);
    static std::shared_ptr<pf::Shape> roundRect(double w, double h, double radius, uint32_t color,
                                                double alpha = 1, double border = 0,
                                                uint32_t borderColor = 0);
    /// A full-size background: a vertical gradient of the brand's colours with soft circles.
    static pf::SpritePtr backdrop(double w, double h);
    /// A white rounded panel with a shadow.
    static pf::SpritePtr panel(double w, double h, double radius = 28);
    /// A label; width 0 sizes it to its text, else the text wraps in that width.
    static pf::TextFieldPtr text(const std::string& name, const std::string& value, double size,
                                 uint32_t color, bool bold = false, const std::string& align = "left",
                                 double width = 0);
    static pf::TextFieldPtr input(const std::string& name, double size, double width, double height);
    /// A button clip: frame 1 and the frame "vexa" (the product's look), a
    /// rounded face `bg` and its text in `txt`; it takes touches as a whole.
    static pf::MovieClipPtr button(const std::string& name, const std::string& label, double w, double h,
                                   uint32_t color, uint32_t textColor = WHITE, double textSize = 0);
    /// A text link: a button without a face.
    static pf::MovieClipPtr link(const std::string& name, const std::string& label, double size,
                                 uint32_t color, double width);
    /// A round button with a drawn sign: "back", "close", "google", "facebook", "apple", "eye".
    static pf::MovieClipPtr iconButton(const std::string& name, const std::string& icon, double diameter,
                                       uint32_t color);
    /// An input group: `text` (input), `text2` (placeholder), `textIos`
    /// (hidden spare input), `destaque` (focus outline), `notify` (a notice
    /// clip with `message`/`desc`) and, for passwords, `passVisibleButton`
    /// (frames 1 shown, 2 masked, 3 shown focused, 4 masked focused) with its
    /// hit box `passVisibleButtonBox`.
    static pf::MovieClipPtr field(const std::string& name, const std::string& placeholder, double w, double h,
                                  bool password);
    /// A clip of the brand's logo ("Zentaro" word mark with a card suit), one frame per locale.
    static pf::MovieClipPtr brandClip(const std::string& name, double size, uint32_t color);
    /// The brand's emblem: a gold card suit on a rounded badge.
    static pf::MovieClipPtr emblem(const std::string& name, double size);
    /// The face of the home menu's round button: three bars on a light disc of the diameter.
    static pf::SpritePtr menuIcon(double diameter);
    /// The coin of the bars' coin counters, in a square of the side.
    static std::shared_ptr<pf::Shape> barCoin(double side);
    /// A picture frame for avatars (an empty 72 × 72 box with a round outline).
    static pf::MovieClipPtr avatarBox(const std::string& name, double side);
    /// A clip with the given frame labels, one frame each in order.
    static pf::MovieClipPtr labelled(const std::vector<std::string>& labels);
    /// Places the child on the frames from..to at x, y.
    static void place(pf::MovieClip& clip, const pf::DisplayObjectPtr& child, double x, double y, int from,
                      int to = -1);
    /// Five brand-locale frame labels of the pictures: "_pt_BR", "_en_US", "_es_ES", "_de_DE", "_it_IT",
    /// "_fr_FR".
    static const std::vector<std::string>& localeFrames();
    static uint32_t shade(uint32_t rgb, double factor);
};

}  // namespace zt
