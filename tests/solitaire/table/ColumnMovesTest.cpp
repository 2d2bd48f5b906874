// Moves to the solitaire table's columns as a player drags them, on piles laid in the engine and
// taken up through a resumed deal: a run dropped on an empty column and its undo, refused drops
// on a column and on the foundations, and the cards an unlock pulls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../SolitaireLockedDeal.h"
#include "SolitaireTableFixture.h"
#include "graphics/shell/UserCredit.h"
#include "savegame/SaveGame.h"
#include "solitaire/system/SolitaireCards.h"

using namespace zt;
using zt::test::SolitaireTableTest;
using C = SolitaireCards;

namespace {

class SolitaireColumnMovesTest : public SolitaireTableTest {
  protected:
    ~SolitaireColumnMovesTest() override { SaveGame::deleteSaveGame("SOLITAIRE"); }

    /// The columns as given (bottom first, the first `down` of each face down), the other cards
    /// in the stock, and the table taken up again so that it shows them.
    void lay(const std::vector<std::vector<int>>& columns, const std::vector<int>& down) {
        auto& e = *table->engine();
        std::set<int> used;
        for (size_t i = 0; i < 7; ++i) {
            e.column(int(i) + 1).clear();
            for (int c : columns[i]) {
                e.column(int(i) + 1).addCardAsInt(c);
                used.insert(c);
            }
            e.flippedQuantity[i] = down[i];
        }
        e.discard->clear();
        e.deck->clear();
        for (int s = 0; s < 4; ++s) e.getSuitFoundation(s).clear();
        for (int v = 1; v <= 13; ++v)
            for (int s = 0; s < 4; ++s)
                if (!used.count(C::make(s, v))) e.deck->addCardAsInt(C::make(s, v));
        ASSERT_NO_FATAL_FAILURE(leaveAndResume());
        advance(1000);
    }
    CardPtr onTable(int code) const {
        const std::string id = C::id(code);
        for (const auto& [c, list] : table->cardsOnColumns)
            for (const auto& card : list)
                if (card->value() == id) return card;
        return nullptr;
    }
    /// Presses the card's visible strip, drags it until the card lies at `to` (table units) and lets go.
    void dragCard(const CardPtr& card, pf::Point to) {
        const pf::Point from = strip(card);
        const pf::Point at = table->gameScreen->localToGlobal({card->x(), card->y()});
        const pf::Point dest = table->gameScreen->localToGlobal(to);
        host.pointerDown(from.x, from.y);
        advance(40);
        host.pointerMove(from.x + (dest.x - at.x) / 2, from.y + (dest.y - at.y) / 2);
        advance(40);
        host.pointerMove(from.x + dest.x - at.x, from.y + dest.y - at.y);
        advance(40);
        host.pointerUp(from.x + dest.x - at.x, from.y + dest.y - at.y);
    }
    pf::Point anchor(int column) const {
        auto mark = table->part("pos" + std::to_string(column));
        return {mark->x(), mark->y()};
    }
    static pf::Point strip(const CardPtr& c) {
        const pf::Rectangle r = c->getBounds(c->stage());
        return {r.x + r.width / 2, r.y + 12};
    }
    static bool carries(const CardPtr& card) {
        for (int i = 0; i < card->numChildren(); ++i)
            if (card->getChildAt(i)->name() == "draggedMc") return true;
        return false;
    }
};

TEST_F(SolitaireColumnMovesTest, ARunDroppedOnAnEmptyColumnLandsOnItsMarkAndItsUndoFliesItBackAsOne) {
    openAndDeal();
    advance(4000);
    const int ace = C::make(C::SPADES, 1), king = C::make(C::SPADES, 13), queen = C::make(C::HEARTS, 12),
              jack = C::make(C::SPADES, 11);
    ASSERT_NO_FATAL_FAILURE(lay({{ace, king, queen, jack}, {}, {}, {}, {}, {}, {}}, {1, 0, 0, 0, 0, 0, 0}));
    auto k = onTable(king), q = onTable(queen), j = onTable(jack), a = onTable(ace);
    ASSERT_TRUE(k && q && j && a);
    const double step = table->offsetY;

    dragCard(k, anchor(2));
    advance(600);
    ASSERT_EQ(table->cardsOnColumns.at(2), (std::vector<CardPtr>{k, q, j}));
    EXPECT_DOUBLE_EQ(k->x(), anchor(2).x);
    EXPECT_DOUBLE_EQ(k->y(), anchor(2).y);
    EXPECT_DOUBLE_EQ(q->y(), k->y() + step);
    EXPECT_DOUBLE_EQ(j->y(), k->y() + 2 * step);
    EXPECT_EQ(q->parent(), table->gameScreen.get());
    EXPECT_FALSE(carries(k));
    EXPECT_FALSE(a->fliped()) << "the card the run lay on turns face up";

    // The undo: the run leaves on a carrier made as it starts, and the ace goes face down again.
    ASSERT_TRUE(host.tapObject(*table->part("undo")));
    advance(100);
    EXPECT_TRUE(carries(k));
    EXPECT_EQ(q->parent()->parent(), k.get());
    advance(600);
    ASSERT_EQ(table->cardsOnColumns.at(1), (std::vector<CardPtr>{a, k, q, j}));
    EXPECT_TRUE(a->fliped());
    EXPECT_TRUE(table->cardsOnColumns.at(2).empty());
    EXPECT_DOUBLE_EQ(k->x(), anchor(1).x);
    EXPECT_DOUBLE_EQ(k->y(), anchor(1).y + table->offsetYFlipped);
    EXPECT_DOUBLE_EQ(q->y(), k->y() + step);
    EXPECT_DOUBLE_EQ(j->y(), k->y() + 2 * step);
    EXPECT_FALSE(carries(k));
    EXPECT_EQ(j->parent(), table->gameScreen.get());
    // Landed, the run takes touches again: it can be dragged once more.
    EXPECT_TRUE(k->mouseEnabled());
    EXPECT_TRUE(j->mouseEnabled());
}

TEST_F(SolitaireColumnMovesTest, ARefusedDropOnAColumnCostsOneMistakeOnceAndOnTheFoundationsNone) {
    openAndDeal();
    advance(4000);
    const int five = C::make(C::HEARTS, 5), nine = C::make(C::CLUBS, 9);
    ASSERT_NO_FATAL_FAILURE(lay({{}, {}, {five}, {nine}, {}, {}, {}}, {0, 0, 0, 0, 0, 0, 0}));
    auto card = onTable(five), other = onTable(nine);
    ASSERT_TRUE(card && other);
    const double x = card->x(), y = card->y();
    const pf::Rectangle home = table->part("hitbox8")->getBounds(table->gameScreen.get());
    const struct {
        const char* name;
        pf::Point to;
        int mistakes;
    } drops[] = {
        {"on the nine of clubs", {other->x(), other->y() + table->offsetY}, 1},
        {"there again, the same card", {other->x(), other->y() + table->offsetY}, 1},
        {"on the foundations", {home.x + home.width / 2, home.y + home.height / 2}, 1},
    };
    for (const auto& d : drops) {
        SCOPED_TRACE(d.name);
        dragCard(card, d.to);
        advance(400);
        // Back in 0.3 s and still: a refused drop does not shake.
        for (int t = 0; t < 12; ++t) {
            EXPECT_DOUBLE_EQ(card->x(), x);
            EXPECT_DOUBLE_EQ(card->y(), y);
            advance(25);
        }
        EXPECT_EQ(table->engine()->errors, d.mistakes);
        EXPECT_EQ(barValue("mistakes"), std::to_string(d.mistakes));
        EXPECT_EQ(table->cardsOnColumns.at(3), std::vector<CardPtr>{card});
        EXPECT_TRUE(card->mouseEnabled());
    }
}

TEST_F(SolitaireColumnMovesTest, ACardTappedAgainAsItLandsKeepsItsSize) {
    openAndDeal();
    advance(4000);
    const int five = C::make(C::HEARTS, 5), six = C::make(C::CLUBS, 6);
    ASSERT_NO_FATAL_FAILURE(lay({{}, {}, {five}, {six}, {}, {}, {}}, {0, 0, 0, 0, 0, 0, 0}));
    auto card = onTable(five);
    ASSERT_TRUE(card);
    const double scale = card->scaleX();
    host.tap(strip(card).x, strip(card).y);
    // It lands on the six and pops; tapped during the pop it has nowhere to go and comes back.
    int waited = 0;
    while (!(table->cardsOnColumns.at(4).back() == card && card->mouseEnabled()) && waited < 1000) {
        advance(10);
        waited += 10;
    }
    ASSERT_LT(waited, 1000);
    ASSERT_GT(card->scaleX(), scale);
    host.tap(strip(card).x, strip(card).y);
    advance(1000);
    EXPECT_EQ(table->engine()->errors, 1);
    EXPECT_DOUBLE_EQ(card->scaleX(), scale);
    EXPECT_DOUBLE_EQ(card->scaleY(), scale);
}

}  // namespace
