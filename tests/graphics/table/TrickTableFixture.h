#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "graphics/cards/Card.h"
#include "platform/display/TextField.h"
#include "support/TrickTableScript.h"

namespace zt::test {

/// A trick table of class T (Hearts, Spades …) made as the factory makes it and pushed on the root,
/// with taps and drags at screen positions and the one-card-each check.
template <class T>
class TrickTableFixture : public TableTest {
  protected:
    ~TrickTableFixture() override {
        if (table && table->parentScreen()) table->close(false);
    }
    std::shared_ptr<T> open(const std::string& gameType, const std::string& roomType) {
        table = GameScreen::make<T>(gameType, roomType, "p1", pf::Value::null(), false);
        root->addScreen(table);
        return table;
    }
    CardPtr southCard(const std::string& c) { return cardIn(table->southHandList, c); }
    void tap(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(host.tapObject(*o));
    }
    /// A tap on the felt in the middle of the table (the drop zone there takes no taps).
    void tapTable() { tap(table->getObj("playArea")); }
    /// South's card dragged at screen positions and let go over the play area.
    void dragToTable(const std::string& card) {
        auto c = southCard(card);
        ASSERT_TRUE(c);
        dragCardOnto(
            host, [this](int64_t ms) { advance(ms); }, *c, *table->getObj("playArea"));
    }
    bool eachCardOnce(size_t total) const { return zt::test::eachCardOnce(*table, total); }
    /// The cards whose corner is not laid out for a hand of n cards (empty when all are): the value text
    /// and the suit sign at their places for n, the big suit sign kept in the middle of the face.
    static std::string cornersNotFor(const std::vector<CardPtr>& cards, int n) {
        std::string out;
        for (const auto& c : cards) {
            const bool ten = c->getNumber() == "10";
            const auto& value = c->valueTxt();
            const auto& suit = c->suit();
            const auto pip = suit ? suit->getChildByName("pip") : nullptr;
            const bool laid = value && suit && pip && value->x() == T::cornerValueX(n, ten) &&
                              suit->x() == T::cornerSuitX(n) && pip->x() + suit->x() == 0;
            if (!laid) out += c->value() + " ";
        }
        return out;
    }
    /// The user's cards whose corner value is covered by the card laid on it or stands off the card's
    /// edge (empty when every corner is in sight); `tens` counts the tens seen.
    std::string coveredCorners(int& tens) const {
        std::string out;
        const auto& hand = table->southHandList;
        for (size_t i = 0; i + 1 < hand.size(); ++i) {
            const auto& value = hand[i]->valueTxt();
            if (!value || !value->visible()) {
                out += hand[i]->value() + "(no corner) ";
                continue;
            }
            const pf::Rectangle box = value->getBounds(value->root());
            // The glyphs are centred in their box; what must show is the glyphs, not the box.
            const double scale = box.width / value->width();
            const double glyphsRight = box.x + (box.width + value->textWidth() * scale) / 2;
            const double glyphsLeft = box.x + (box.width - value->textWidth() * scale) / 2;
            const pf::Rectangle card = hand[i]->getBounds(hand[i]->root());
            const pf::Rectangle next = hand[i + 1]->getBounds(hand[i + 1]->root());
            if (glyphsRight >= next.x || glyphsLeft < card.x) out += hand[i]->value() + " ";
            if (value->text() == "10") ++tens;
        }
        return out;
    }
    /// One trick of the server's from the leader, the user's card played by taps (or dragged onto the
    /// play area), `collectMs` for the trick's collection; the leader becomes the winner.
    std::vector<SessionStep> playTrick(TrickServer& server, std::string& leader, bool byDrag, int collectMs) {
        return trickScript(
            server, leader,
            [this, byDrag](const std::string& card) {
                if (byDrag) {
                    dragToTable(card);
                    return;
                }
                tap(southCard(card));
                tapTable();
            },
            collectMs);
    }

    std::shared_ptr<T> table;
};

}  // namespace zt::test
