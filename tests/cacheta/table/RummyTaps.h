#pragma once

#include <memory>
#include <vector>

#include "graphics/cards/Card.h"
#include "platform/host/HeadlessHost.h"

namespace zt::test {

/// What the rummy tables' tap players do alike: they look at what shows, tap the user's overlapping hand
/// cards where they show, and discard a card by selecting it alone and tapping the discard pile.
struct RummyTaps {
    using Cards = std::vector<CardPtr>;

    static bool shown(const pf::DisplayObject* o) {
        if (!o || !o->stage()) return false;
        for (const pf::DisplayObject* p = o; p; p = p->parent())
            if (!p->visible()) return false;
        return true;
    }
    static bool marked(const CardPtr& c) { return c->cardMeldMark() && c->cardMeldMark()->visible(); }
    /// Taps a card of the user's hand where it shows: the cards overlap to the right, so `strip` units
    /// into its left edge unless it is the last one.
    static bool tapHandCard(const Cards& hand, pf::HeadlessHost& host, const CardPtr& card, double strip) {
        if (!shown(card.get())) return false;
        if (card == hand.back()) return host.tapObject(*card);
        const pf::Rectangle r = card->getBounds(card->stage());
        host.tap(r.x + strip, r.y + r.height / 2);
        return true;
    }
    /// Selects `choice` alone by taps, then taps the discard pile's top card or, with none showing,
    /// the pile's area.
    static bool discard(const Cards& hand, const Cards& pile, const pf::DisplayObjectPtr& area,
                        pf::HeadlessHost& host, const CardPtr& choice, double strip) {
        for (const auto& c : hand)
            if (c != choice && c->selected()) tapHandCard(hand, host, c, strip);
        if (!choice->selected()) tapHandCard(hand, host, choice, strip);
        if (!pile.empty() && shown(pile.back().get())) return host.tapObject(*pile.back());
        return area && host.tapObject(*area);
    }
};

}  // namespace zt::test
