#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace zt {

/// Draws the layouts of the shared dialog clip: one function per dialog
/// kind, laid out on a centred panel over a dim backdrop in the design
/// space of the frame's orientation.
class DialogArt {
  public:
    /// Places the layout of the label on the frame; false when the label is unknown. Portrait
    /// frames cover and centre on `portraitHeight` design units (a taller phone has more than 1137).
    static bool build(pf::MovieClip& clip, int frame, const std::string& label, double portraitHeight = 1137);
    /// The texts that lie over buttons on the frame: they take no touches.
    static const std::vector<std::string>& buttonTexts();

    /// One button of a row: the button, the text lying on it and its caption.
    struct ButtonDef {
        std::string name;
        std::string labelName;
        std::string caption;
        uint32_t color;
    };

    /// The frame being drawn: its design area and panel.
    struct Layout {
        pf::MovieClip& clip;
        int frame;
        bool land;
        double W, H;
        double px = 0, py = 0, pw = 0, ph = 0;

        void add(const pf::DisplayObjectPtr& o) const;
        void backdrop(bool named) const;
        void panel(double w, double h);
        void close() const;
        std::shared_ptr<pf::TextField> title(const std::string& name, const std::string& text,
                                             double y) const;
        std::shared_ptr<pf::TextField> body(const std::string& name, const std::string& text, double y,
                                            double h, double size = 24) const;
        void buttons(const std::vector<ButtonDef>& row, double y, double w = 0, double h = 64) const;
        pf::DisplayObjectPtr holder(const std::string& name, double x, double y, double w, double h,
                                    uint32_t color = 0xEEF1F5) const;
        /// Panel-relative x of the centre.
        double cx() const { return px + pw / 2; }
        double bottom(double fromBottom) const { return py + ph - fromBottom; }
    };
};

}  // namespace zt
