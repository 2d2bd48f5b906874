#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../../cacheta/table/RummyTaps.h"
#include "platform/host/HeadlessHost.h"
#include "scala40/Scala40GameScreen.h"

namespace zt::test {

/// The user at a Scala 40 table, playing only by taps at what the table shows: the draw pile's top card
/// to draw, the open button when the marked melds reach the opening (or, once opened, when any meld is
/// marked), else a tap on the loosest card and one on the discard pile.
class Scala40TapPlayer : public RummyTaps {
  public:
    static constexpr double STRIP = 8;
    static bool tapHandCard(Scala40GameScreen& t, pf::HeadlessHost& host, const CardPtr& card) {
        return RummyTaps::tapHandCard(t.southHandList, host, card, STRIP);
    }
    /// The table waits for nothing and shows the user's turn.
    static bool ready(Scala40GameScreen& t) {
        return t.isMyTurn() && t.currentPlayerPosition == "SOUTH" && t.isCardsSelectable &&
               !t.tools().isLoadingIconVisible() && (!t.getAnimTimeline() || t.getAnimTimeline()->empty());
    }

    /// One action when the table shows the user's turn; true when something was tapped.
    bool act(Scala40GameScreen& t, pf::HeadlessHost& host) {
        if (!ready(t)) return false;
        if (auto dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(t.getObj("suitChoiceAnime"));
            dialog && shown(dialog.get())) {
            auto choice = dialog->getChildByName("suit1");
            ++suitChoices;
            return choice && host.tapObject(*choice);
        }
        // After a discard the user waits for the turn to pass; a refused one leaves the hand as it was.
        if (discardedFrom_ && !t.buying && t.southHandList.size() < discardedFrom_) return false;
        discardedFrom_ = 0;
        if (t.buying) {
            auto top = t.topDeckCard();
            if (!top || !shown(top.get())) return false;
            ++draws;
            opened_ = false;
            return host.tapObject(*top);
        }
        const int melded =
            static_cast<int>(std::count_if(t.southHandList.begin(), t.southHandList.end(), marked));
        auto open = t.getObj("scala40_open");
        const bool mayOpen = t.southHandList.size() >= static_cast<size_t>(Scala40GameScreen::HAND_SIZE)
                                 ? t.totalPoints >= 40
                                 : melded >= 3;
        if (opens && mayOpen && !opened_ && shown(open.get())) {
            opened_ = true;
            ++openTaps;
            return host.tapObject(*open);
        }
        // Discard the loosest card: unmarked, highest value; a refused discard tries the next one.
        if (t.southHandList.size() != lastHandSize_) {
            lastHandSize_ = t.southHandList.size();
            attempt_ = 0;
        }
        std::vector<CardPtr> candidates(t.southHandList.begin(), t.southHandList.end());
        std::stable_sort(candidates.begin(), candidates.end(), [](const CardPtr& a, const CardPtr& b) {
            if (marked(a) != marked(b)) return !marked(a);
            return a->getNumber() > b->getNumber();
        });
        if (candidates.empty()) return false;
        CardPtr choice = candidates[attempt_++ % candidates.size()];
        if (!choice || !shown(choice.get())) return false;
        ++discards;
        discardedFrom_ = t.southHandList.size();
        return discard(t.southHandList, t.discardList, t.getObj("discard_area"), host, choice, STRIP);
    }

    /// Whether the user opens when the hints allow it (a user who never opens loses the match soon).
    bool opens = true;
    int draws = 0, discards = 0, openTaps = 0, suitChoices = 0;

  private:
    bool opened_ = false;
    size_t lastHandSize_ = 0;
    size_t attempt_ = 0;
    size_t discardedFrom_ = 0;
};

}  // namespace zt::test
