#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Rectangle.h"

namespace zt {

/// The clips of the play-now looks chooser, in the space of its reference
/// place (BOX_W x BOX_H): the closed box of two look tiles `item1` and
/// `item2` in their box frames `item_selection_1` and `item_selection_2`
/// (frames "open_start" to "open_end", children `left`, `right`, `top`,
/// `down`), the button layer `contents` (`close_btn`, `previous_page`,
/// `next_page`, the page dots `pages`, the side's `title`), the six places
/// "item_ref_0" to "item_ref_5" of the item cards, and the cards themselves. The frames
/// "landscape-game" and "portrait-game" show, in place of the closed box, the table's sheet with
/// its tab bar `customItem` (`item1Box`, `item1Icon`, `item1Text`, `item2Box`, `item2Icon`,
/// `item2Text`).
class CustomItemsSelectionArt {
  public:
    static constexpr double BOX_W = 420;
    static constexpr double BOX_H = 130;
    /// Frames of a box frame's opening.
    static constexpr int OPEN_FRAMES = 6;
    /// Page dots drawn for up to this many pages.
    static constexpr int MAX_PAGES = 10;

    /// The chooser's root, "CustomItemsSelectionContents", laid out for an orientation.
    static pf::MovieClipPtr contents(bool landscape);
    /// `ItemSelectionCard`: `box` ("selected", "not"), the look tile `item`, the status strip `desc`
    /// ("bought", "free", "vip", "price"; `descText`, `price`).
    static pf::MovieClipPtr itemCard(double w, double h);
    /// A look tile of the size: frames "cards" (`card`, `back`), "domino" (`peca` with its skin `pedra`)
    /// and "table" (`table`, a frame per felt name).
    static pf::MovieClipPtr lookTile(const std::string& name, double w, double h);
    /// The open panel's place in the root.
    static pf::Rectangle openPanel(bool landscape);
    /// Every felt name a felt clip shows.
    static const std::vector<std::string>& feltNames();
    /// A felt clip `table` of the size: a frame per felt name, labelled by it, stopped on the first.
    static pf::MovieClipPtr felts(double w, double h);
};

}  // namespace zt
