#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The art of the rules views, registered by symbol name: "GameRulesScreen"
/// (frames "rulesIngameLand" and "rulesIngamePort"; `configScreen` holds the
/// bar `topo` with `icon` and `title`, `closeConfig`, `back`, `overlay` and
/// the panel `sc`; the screen lays the rule clips "regra0"… out itself).
///
/// "RulesOverlay": frames "landscape_7_gameTypes", "landscape_4_gameTypes",
/// "portrait_7_gameTypes" and "portrait_4_gameTypes", each with the side switch
/// `gameModeOption` (`solo`, `couples`, `singleTitle`, `doubleTitle`; the
/// buttons' frames "saindo" and "end" chosen, "clicou" not), the headings
/// `regra1`… (landscape) or the box `rulesBox` with `regra1` to `regra3` and the
/// arrows `next` and `previous` (portrait), the cards `gameRules1`… and `back`.
/// A card has frames 1 (three marks) and 2 (six), `gameLogo`, `check1` to
/// `check6` (frame 1 lacks the feature, 2 has it) and `goToGameButton`.
class RulesClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr gameRulesScreen();
    static pf::MovieClipPtr rulesOverlay();
    static pf::MovieClipPtr rulesCard(bool landscape);
    /// A card's height: in landscape frame 2 holds six marks, frame 1 three.
    static double cardHeight(bool landscape, bool sixMarks) {
        return landscape ? (sixMarks ? 520 : 320) : 120;
    }
    static constexpr const char* OVERLAY_FRAMES[] = {"landscape_7_gameTypes", "landscape_4_gameTypes",
                                                     "portrait_7_gameTypes", "portrait_4_gameTypes"};
    /// The panel's place and the first item's gap below the bar, per orientation (design units).
    static double panelWidth(bool landscape) { return landscape ? 820 : 600; }
    /// The rules panel has a frame per number of rules shown, "rules0" to this.
    static constexpr int MAX_RULE_FRAMES = 6;
    static double barHeight(bool landscape) { return landscape ? 84 : 100; }
};

}  // namespace zt
