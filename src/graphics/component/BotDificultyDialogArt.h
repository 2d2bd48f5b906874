#pragma once

#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace zt {

/// The drawing of the training set-up: its nine layout frames, the level
/// cards with their "unselected", "selected" and "disabled" looks, the
/// length buttons, the play and back buttons and the rewarded-training
/// button, all in the design space.
class BotDificultyDialogArt {
  public:
    /// The frame labels of the dialog clip ("landscape_ads", ... "portrait_domino").
    static void addFrames(pf::MovieClip& dialog);
    /// Places the named children of the layout of the label: `lengths` length buttons (0 for none),
    /// room for the rewarded-training offer when `offer`.
    static void layOut(pf::MovieClip& dialog, const std::string& label, size_t lengths, bool offer);
    /// Text colours of a level card after its look ("unselected", "selected", "disabled").
    static void colourLevel(pf::MovieClip& button, const std::string& look);
    /// The rewarded-training button's message, on one line or wrapped onto two, centred in the button.
    static void setOfferText(pf::MovieClip& offer, const std::string& text);
    /// Sets the text of a named text field when the container has one (anywhere below it).
    static void setText(pf::DisplayObjectContainer& in, const std::string& name, const std::string& text);
};

}  // namespace zt
