#pragma once

#include <string>
#include <vector>

#include "CachetaTapPlayer.h"
#include "support/ManualLoop.h"
#include "support/PointerDrag.h"

namespace zt::test {

/// The user of a rummy table's lesson, acting only by taps and drags at what shows: the lesson's next
/// button while it shows one, a drag of the hand's last card onto its first at the reordering step, the
/// stock at a draw, the marked card and the discard pile at a discarding step, the button the step
/// points at; outside the lesson's asks, the plain tap player. It notes each step it saw shown.
class CachetaLessonPlayer {
  public:
    bool act(CachetaGameScreen& t, pf::HeadlessHost& host, ManualLoop& ml) {
        auto& lesson = t.tutorial();
        if (lesson.visible()) note(lesson.currentStep());
        if (t.tools().isLoadingIconVisible() || (t.getAnimTimeline() && !t.getAnimTimeline()->empty()))
            return false;
        const std::string step = lesson.visible() ? lesson.currentStep() : "";
        const bool myTurn = t.isMyTurn() && t.currentPlayerPosition == "SOUTH" && t.isCardsSelectable;
        if (step == "14" && t.isOnGood && !myTurn && !claimed) {
            // The claim of the discarded card: the on-good button outside the user's turn.
            if (auto knock = t.getKnockButton(); RummyTaps::shown(knock.get())) {
                claimed = true;
                return host.tapObject(*knock);
            }
        }
        if (lesson.visible())
            if (auto next = lesson.overlay().child("realButton"); RummyTaps::shown(next.get()))
                return host.tapObject(*next);
        if (!myTurn) return false;
        if (step == "7" && t.southHandList.size() >= 2) {
            ++reorders;
            dragTo(host, ml, *t.southHandList.back(), pf::HeadlessHost::centerOf(*t.southHandList.front()));
            return true;
        }
        if (step == "9" || (step == "10" && t.isGinRummy())) {
            if (auto knock = t.getKnockButton(); RummyTaps::shown(knock.get())) return host.tapObject(*knock);
        }
        if ((step == "8" || step == "13") && !t.buying && t.toDiscardTutorial) {
            ++discards;
            return RummyTaps::discard(t.southHandList, t.discardList, t.getObj("trash_area"), host,
                                      t.toDiscardTutorial, CachetaTapPlayer::STRIP);
        }
        if (step == "6_ginrummy")
            if (auto pass = t.getObj("ginrummy_pass"); RummyTaps::shown(pass.get()))
                return host.tapObject(*pass);
        if (lesson.exists() && !t.buying) return false;  // a hidden step waits for its turn
        return plain.act(t, host);
    }

    /// The steps seen, each once in a row.
    std::vector<std::string> steps;
    int reorders = 0, discards = 0;
    bool claimed = false;
    CachetaTapPlayer plain;

  private:
    void note(const std::string& step) {
        if (!step.empty() && (steps.empty() || steps.back() != step)) steps.push_back(step);
    }
};

}  // namespace zt::test
