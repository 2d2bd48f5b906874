#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Palette.h"
#include "platform/display/Sprite.h"

namespace pf {

class TextField;

/// Clips of ours that screens can start from, drawn for the 1137 × 640
/// design space: a button, a panel and a dialog frame. registerAll() puts
/// them in the clip library as "SharedButton", "SharedPanel" and
/// "SharedDialogFrame".
class SharedClips {
  public:
    static void registerAll();

    /// A rounded button with frames "up", "over", "down" and "disabled", its
    /// text in the child `label` (shrunk to fit). It follows the pointer by itself.
    static MovieClipPtr button(const std::string& label, double width = 220, double height = 64,
                               uint32_t color = Palette::PRIMARY);
    /// Shows "disabled" and stops taking touches, or back.
    static void setButtonEnabled(MovieClip& button, bool enabled);
    /// Sets the button's text, shrinking it to fit.
    static void setButtonLabel(MovieClip& button, const std::string& text);
    /// A rounded panel with a soft shadow; its drawing is the child `bg`.
    static SpritePtr panel(double width, double height, uint32_t color = Palette::PANEL, double radius = 24);
    /// A dialog over a dark `overlay`, with frames "landscape" and
    /// "portrait": `bg` panel, `title`, `msg`, the button `ok` (text in its
    /// `label`) and the cross `close`.
    static MovieClipPtr dialogFrame(const std::string& title = "", const std::string& message = "",
                                    const std::string& okLabel = "OK");
    /// A text field for labels: not selectable, no pointer input, auto-sized.
    static std::shared_ptr<TextField> label(const std::string& text, double size,
                                            uint32_t color = Palette::TEXT, bool bold = false,
                                            const std::string& align = "left");

  private:
    static uint32_t shade(uint32_t rgb, double factor);
};

}  // namespace pf
