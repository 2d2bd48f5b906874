#pragma once

#include <algorithm>
#include <string>

#include "graphics/cards/Card.h"
#include "platform/host/HeadlessHost.h"
#include "roubamonte/RoubamonteGameScreen.h"

namespace zt::test {

/// The user of a Rouba-Monte table, by taps at screen positions: on the own turn as the table shows it,
/// a hand card that steals a pile (tapping the pile), else one that captures (tapping the table card
/// of its number), else the first card laid on the table (tapping the table area).
struct RoubamonteTapPlayer {
    int plays = 0, captures = 0, steals = 0, discards = 0;

    static bool shown(const pf::DisplayObjectPtr& o) {
        if (!o || !o->stage()) return false;
        for (const pf::DisplayObject* p = o.get(); p; p = p->parent())
            if (!p->visible()) return false;
        return true;
    }

    /// The own turn as the user sees it: the hand takes touches and nothing is moving.
    static bool myTurnShown(RoubamonteGameScreen& table) {
        const auto& hand = table.southHandList;
        return table.isMyTurnToPlay && !table.tools().isLoadingIconVisible() && !hand.empty() &&
               shown(hand.front()) && hand.front()->mouseEnabled() && table.animTimeline->empty();
    }

    /// Plays once when it is the user's turn; false when there was nothing to do.
    bool act(RoubamonteGameScreen& table, pf::HeadlessHost& host) {
        if (!myTurnShown(table)) return false;
        const auto& hand = table.southHandList;
        CardPtr card, target;
        for (const auto& c : hand) {
            for (const std::string seat : {"WEST", "NORTH", "EAST"}) {
                const auto& pile = table.getCaptureList(seat);
                if (!pile.empty() && pile.back()->number() == c->number()) {
                    card = c;
                    target = pile.back();
                    break;
                }
            }
            if (card) break;
        }
        const bool steal = card != nullptr;
        if (!card)
            for (const auto& c : hand) {
                for (const auto& t : table.comunityCardsList)
                    if (t->number() == c->number()) target = t;
                if (target) {
                    card = c;
                    break;
                }
            }
        const bool capture = !steal && card;
        if (!card) card = hand.front();
        if (!host.tapObject(*card)) return false;
        if (target) {
            if (!host.tapObject(*target)) return false;
        } else if (!host.tapObject(*table.getObj("community_cards_position"))) {
            return false;
        }
        ++plays;
        if (steal) ++steals;
        if (capture) ++captures;
        if (!steal && !capture) ++discards;
        return true;
    }
};

}  // namespace zt::test
