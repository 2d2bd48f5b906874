#pragma once

#include <algorithm>
#include <string>

#include "RummyTaps.h"
#include "cacheta/CachetaGameScreen.h"
#include "platform/host/HeadlessHost.h"

namespace zt::test {

/// The user at a rummy table, playing only by taps at what the table shows: the pass button of the Gin
/// Rummy opening, the stock's top card to draw, the knock button when the meld marks allow going out,
/// else a tap on the loosest card and one on the discard pile.
class CachetaTapPlayer : public RummyTaps {
  public:
    static constexpr double STRIP = 10;
    static bool tapHandCard(CachetaGameScreen& t, pf::HeadlessHost& host, const CardPtr& card) {
        return RummyTaps::tapHandCard(t.southHandList, host, card, STRIP);
    }

    /// One action when the table shows the user's turn; true when something was tapped.
    bool act(CachetaGameScreen& t, pf::HeadlessHost& host) {
        if (!t.isMyTurn() || t.currentPlayerPosition != "SOUTH" || !t.isCardsSelectable) return false;
        // The user waits for what the table is still showing.
        if (t.tools().isLoadingIconVisible() || (t.getAnimTimeline() && !t.getAnimTimeline()->empty()))
            return false;
        if (t.southHandList.size() != lastHandSize) {
            lastHandSize = t.southHandList.size();
            knockTaps = 0;
        }
        const size_t dealt = static_cast<size_t>(t.getDefaultHandSize());
        if (auto pass = t.getObj("ginrummy_pass"); shown(pass.get())) {
            ++passes;
            return host.tapObject(*pass);
        }
        if (t.buying && t.southHandList.size() <= dealt) {
            // Draw: the stock's top card.
            if (t.deckList.empty() || !t.deckList.back().card) return false;
            ++draws;
            return host.tapObject(*t.deckList.back().card);
        }
        const int melded =
            static_cast<int>(std::count_if(t.southHandList.begin(), t.southHandList.end(), marked));
        auto knock = t.getKnockButton();
        const bool mayKnock =
            t.isChinchonOrGinRummy() ? knock && knock->currentFrame() >= 2 : melded >= t.minCardsToKnock;
        if (mayKnock && knockTaps < 2 && shown(knock.get())) {
            ++knockTaps;
            ++knocks;
            return host.tapObject(*knock);
        }
        // Discard the loosest card: unmarked, highest value.
        CardPtr choice;
        for (const auto& c : t.southHandList) {
            if (marked(c) && choice) continue;
            if (!choice || (marked(choice) && !marked(c)) || c->getNumber() > choice->getNumber()) choice = c;
        }
        if (!choice || !shown(choice.get())) return false;
        ++discards;
        return discard(t.southHandList, t.discardList, t.getObj("trash_area"), host, choice, STRIP);
    }

    int draws = 0, discards = 0, knocks = 0, passes = 0;

  private:
    size_t lastHandSize = 0;
    int knockTaps = 0;
};

}  // namespace zt::test
