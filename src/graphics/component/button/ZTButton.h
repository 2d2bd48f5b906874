#pragma once

#include <memory>

#include "graphics/component/ZTTextField.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/TextFormat.h"
#include "platform/value/Value.h"

namespace zt {

/// A four-frame button whose label refits the button each time its text is
/// set: the background stretches between 160 and the label's width, the
/// button keeps its centre, and while the label is wider than 250 the font
/// shrinks in steps of 2, down to a smallest size. Frames 2 to 4 show the
/// background's other looks.
class ZTButton : public SymbolClip {
  public:
    static constexpr double MIN_WIDTH = 160;
    static constexpr double MAX_WIDTH = 250;
    /// The label stops shrinking here, so a caption too long for any size still ends.
    static constexpr unsigned MIN_FONT_SIZE = 12;
    static constexpr const char* FONT = "Open Sans Condensed Light";

    ZTButton();

    /// The label; setting its text fits the button.
    std::shared_ptr<ZTTextField> text;
    /// The background clip (frames 1 to 4).
    pf::MovieClipPtr bg;
    unsigned fontSize;
    /// A value that a screen keeps on the button.
    pf::Value data;

    /// Replaces the background clip (a layout's own look).
    void setBackground(const pf::MovieClipPtr& background);

  private:
    void adjustTextSize();
    void checkTextSize(double newWidth);
    pf::TextFormat labelFormat(unsigned size, const char* align) const;
};

using ZTButtonPtr = std::shared_ptr<ZTButton>;

}  // namespace zt
