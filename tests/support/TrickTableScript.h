#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "graphics/cards/Card.h"
#include "graphics/table/TableTools.h"
#include "platform/host/HeadlessHost.h"
#include "sueca/trick/TrickCardOrder.h"
#include "sueca/trick/TrickPlayRule.h"
#include "sueca/tricktable/TrickGameScreen.h"
#include "support/TableSession.h"

namespace zt::test {

/// A card code of the 52-card deck as the trick servers write it: "p02a02" is the two of clubs.
inline std::string trickCode(const char* suit, int value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%s%02da%02d", suit, value, value);
    return buf;
}

inline CardPtr cardIn(const std::vector<CardPtr>& hand, const std::string& code) {
    for (const auto& c : hand)
        if (c->value() == code) return c;
    return nullptr;
}

/// Every card of the table's hands, trick and piles is there once, and they are `total` cards.
inline bool eachCardOnce(const TrickGameScreen& t, size_t total) {
    std::map<std::string, int> seen;
    for (const char* s : {"SOUTH", "WEST", "NORTH", "EAST"}) {
        for (const auto& c : t.getHandList(s)) ++seen[c->value()];
        if (auto c = t.getCardOnDiscard(s)) ++seen[c->value()];
    }
    for (auto* pile : {&t.capturedSouth, &t.capturedWest, &t.capturedNorth, &t.capturedEast})
        for (const auto& c : *pile) ++seen[c->value()];
    return seen.size() == total &&
           std::all_of(seen.begin(), seen.end(), [](const auto& kv) { return kv.second == 1; });
}

/// The table's loading icon shows and turns at the stage point (to a unit).
inline bool loadingIconAt(TrickGameScreen& t, pf::Point at) {
    auto& tools = t.tools();
    if (!tools.isLoadingIconVisible()) return false;
    const pf::Point p = tools.loadingIcon->localToGlobal({0, 0});
    return std::abs(p.x - at.x) < 1 && std::abs(p.y - at.y) < 1;
}

/// A user's drag of a card at screen positions: a press on the card where it shows, a move in two steps
/// with frames between (the table lights the card over the play area), and the release at `to`.
inline void dragCardTo(pf::HeadlessHost& host, const std::function<void(int64_t)>& advance, const Card& card,
                       pf::Point to) {
    const pf::Point from = pf::HeadlessHost::centerOf(card);
    host.pointerDown(from.x, from.y);
    advance(20);
    host.pointerMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    advance(50);
    host.pointerMove(to.x, to.y);
    advance(50);
    host.pointerUp(to.x, to.y);
}

/// The same drag onto the middle of a table part (the play area).
inline void dragCardOnto(pf::HeadlessHost& host, const std::function<void(int64_t)>& advance,
                         const Card& card, const pf::DisplayObject& target) {
    dragCardTo(host, advance, card, pf::HeadlessHost::centerOf(target));
}

/// The server's side of a trick-game hand in a test: the hands, the trick on the table, and the rules
/// by which it plays the seats (the lowest card the game's rule allows).
struct TrickServer {
    static constexpr const char* TURNS[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    /// A card's strength in a trick under the led suit (the best takes it).
    using Strength = std::function<int(const std::string& card, const std::string& led)>;

    const TrickPlayRule& rule;
    Strength strength;
    /// The suit a first play of which breaks it ("c" Hearts, "e" Spades).
    std::string breaking;
    std::map<std::string, std::vector<std::string>> hands;
    std::vector<std::pair<std::string, std::string>> trick;
    std::map<std::string, std::vector<std::string>> won;
    bool broken = false;
    bool first = true;

    TrickView viewOf(const std::string& seat) const {
        TrickView v;
        v.myTurn = true;
        v.southHand = hands.at(seat);
        for (const char* s : TURNS) v.handSizes.push_back(static_cast<int>(hands.at(s).size()));
        v.firstSuit = trick.empty() ? "" : TrickCardOrder::suitOf(trick.front().second);
        v.firstCardPlay = first;
        v.suitBroken = broken;
        return v;
    }
    std::string pick(const std::string& seat) const {
        for (const auto& c : hands.at(seat))
            if (rule.isValidPlay(viewOf(seat), c)) return c;
        return hands.at(seat).front();
    }
    void play(const std::string& seat, const std::string& c) {
        auto& h = hands[seat];
        h.erase(std::find(h.begin(), h.end(), c));
        trick.emplace_back(seat, c);
        first = false;
        broken = broken || TrickCardOrder::suitOf(c) == breaking;
    }
    /// Ends the trick: its cards go to the best card's seat, which is returned.
    std::string winner() {
        const std::string led = TrickCardOrder::suitOf(trick.front().second);
        auto best = trick.front();
        for (const auto& t : trick)
            if (strength(t.second, led) > strength(best.second, led)) best = t;
        for (const auto& t : trick) won[best.first].push_back(t.second);
        trick.clear();
        return best.first;
    }
    /// The face with the ace high.
    static int rank(const std::string& c) {
        const int n = TrickCardOrder::numberOf(c);
        return n == 1 ? 14 : n;
    }
};

/// The script of one trick from the leader: the server plays its seats as `server` picks, the user's
/// card is played by `tapSouth` (a tap on the card and one on the table); the leader becomes the
/// trick's winner. `collectMs` lets the trick's collection show before the next one.
inline std::vector<SessionStep> trickScript(TrickServer& server, std::string& leader,
                                            const std::function<void(const std::string& card)>& tapSouth,
                                            int collectMs) {
    using namespace steps;
    std::vector<SessionStep> s;
    const auto at =
        static_cast<size_t>(std::find(std::begin(TrickServer::TURNS), std::end(TrickServer::TURNS), leader) -
                            std::begin(TrickServer::TURNS));
    for (size_t k = 0; k < 4; ++k) {
        const std::string seat = TrickServer::TURNS[(at + k) % 4];
        const std::string card = server.pick(seat);
        s.push_back(send("setCurrentPlayer", {seat}));
        if (seat == "SOUTH") {
            s.push_back(wait(800));
            s.push_back(act("South taps " + card + " and the table", [tapSouth, card] { tapSouth(card); }));
            s.push_back(expect("onPlay", {card}).thenSend("playPiece", {"SOUTH", card}));
        } else {
            s.push_back(send("playPiece", {seat, card}));
        }
        s.push_back(wait(600));
        server.play(seat, card);
    }
    leader = server.winner();
    s.push_back(send("endTurn", {leader}));
    s.push_back(wait(collectMs));
    return s;
}

}  // namespace zt::test
