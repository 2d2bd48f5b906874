#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "buraco/BuracoMeldLayout.h"
#include "graphics/cards/Card.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace zt {

/// One team's melds on the Buraco table: each meld as card ids and as card
/// views in display order (meld i of both lists match card for card), where
/// the layout put them, and the decorations each meld carries: its label and
/// label extension, its pair of compact-mode arrows and its touch box. The
/// local team's side is the "south" side, the other team's the "north" side.
struct BuracoMeldSide {
    std::vector<std::vector<std::string>> meldsSystem;
    std::vector<std::vector<CardPtr>> melds;
    BuracoMeldPlaces places;
    std::vector<std::array<pf::MovieClipPtr, 2>> meldArrows;
    std::vector<std::shared_ptr<pf::Sprite>> meldEventBoxes;
    std::vector<pf::MovieClipPtr> labels;
    std::vector<pf::MovieClipPtr> labelExtensions;
    /// The state each extension last showed ("normal", "limpa", ...), for the score effects.
    std::vector<std::string> extensionStates;
    /// The card count each label last showed.
    std::vector<int> labelSizes;
    /// Where the meld display last placed each extension; the points raise it from there.
    std::vector<double> extensionYs;
    /// The layout drew this side's melds compact; stays set for the deal.
    bool compactMode = false;

    int count() const { return static_cast<int>(melds.size()); }
    /// The views of meld i; null for a missing meld.
    const std::vector<CardPtr>* meld(int i) const {
        return i >= 0 && i < count() ? &melds[static_cast<size_t>(i)] : nullptr;
    }
    /// A new deal: no melds, arrows or boxes, not compact. Labels stay for reuse.
    void clearForDeal() {
        meldsSystem.clear();
        melds.clear();
        places = {};
        meldArrows.clear();
        meldEventBoxes.clear();
        compactMode = false;
    }
};

}  // namespace zt
