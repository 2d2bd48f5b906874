#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "graphics/util/SymbolClip.h"
#include "platform/display/TextField.h"
#include "platform/value/Map.h"

namespace zt {

/// The shared dialog clip: one labelled frame per dialog kind and
/// orientation ("confirm_landscape", "choice_portrait_notitle_largebt" ...),
/// each a complete static layout with the kind's named buttons and texts.
/// Frame 1 is empty; a frame's layout is drawn the first time the clip
/// goes there. Texts lying over buttons take no touches.
///
/// Opening code may keep values of its own on a dialog: the coins-won
/// dialog keeps `coins` and `func`, others use `data`.
class Dialog : public SymbolClip {
  public:
    Dialog();

    /// Every frame label, in timeline order.
    static const std::vector<std::string>& labels();
    /// The seasonal event keys that have a greeting layout.
    static const std::vector<std::string>& seasonalEvents();

    /// A named element of the current frame, or null.
    template <class T = pf::DisplayObject>
    std::shared_ptr<T> element(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    std::shared_ptr<pf::TextField> textField(const std::string& name) const {
        return element<pf::TextField>(name);
    }
    /// Sets a text element's text when the frame has it (cut as shownText does).
    void setText(const std::string& name, const std::string& text) const;

    /// The most of a message that a dialog, a banner or a toast shows; a
    /// message from the server can be of any length.
    static constexpr size_t MAX_SHOWN_UNITS = 1000;
    /// The text as shown: cut with an ellipsis past MAX_SHOWN_UNITS, before any layout.
    static std::string shownText(const std::string& text);
    /// A text longer than its box ends its last visible line with an ellipsis,
    /// so a cut message reads as cut.
    static void endVisibleText(pf::TextField& field);

    double coins = 0;
    std::function<void()> func;
    pf::Map data;

  private:
    void enterLabel(int frame, const std::string& label);

    std::set<int> built_;
};

using DialogPtr = std::shared_ptr<Dialog>;

}  // namespace zt
