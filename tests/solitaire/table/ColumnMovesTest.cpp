// Moves to the solitaire table's columns as a player drags them, on piles laid in the engine and
// taken up through a resumed deal: a run dropped on an empty column and its undo, refused drops
// on a column and on the foundations, and the cards an unlock pulls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../SolitaireLockedDeal.h"
#include "SolitaireTableFixture.h"
#include "graphics/screen/ScreenHooks.h"
#include "savegame/SaveGame.h"
#include "solitaire/system/SolitaireCards.h"

using namespace zt;
using zt::test::SolitaireTableTest;
using C = SolitaireCards;

namespace {

class SolitaireColumnMovesTest : public SolitaireTableTest {
  protected:
    ~SolitaireColumnMovesTest() override { SaveGame::deleteSaveGame("SOLITAIRE"); }

    /// The columns as given (bottom first, the first `down` of each face down), the stock as given
    /// (bottom first) with the other cards under it, and the table taken up again so that it shows them.
    void lay(const std::vector<std::vector<int>>& columns, const std::vector<int>& down,
             const std::vector<int>& stock = {}) {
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
        used.insert(stock.begin(), stock.end());
        for (int v = 1; v <= 13; ++v)
            for (int s = 0; s < 4; ++s)
                if (!used.count(C::make(s, v))) e.deck->addCardAsInt(C::make(s, v));
        for (int c : stock) e.deck->addCardAsInt(c);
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

/// Every red top of a column fits nowhere; only the stock's black 8, 6, 10 and 4 would fit, and
/// drawing three at a time never shows them, so the deal is locked and the unlock pulls from it.
void layStockLock(std::vector<std::vector<int>>& columns, std::vector<int>& down, std::vector<int>& stock) {
    const std::vector<int> tops = {C::make(C::HEARTS, 7),   C::make(C::DIAMONDS, 7), C::make(C::HEARTS, 5),
                                   C::make(C::DIAMONDS, 5), C::make(C::HEARTS, 9),   C::make(C::DIAMONDS, 9),
                                   C::make(C::HEARTS, 3)};
    // Bottom first; the drawn threes show the 10th, 7th, 4th and 1st card from the bottom.
    stock = {C::make(C::HEARTS, 13), C::make(C::CLUBS, 8),  C::make(C::SPADES, 8),  C::make(C::CLUBS, 11),
             C::make(C::CLUBS, 6),   C::make(C::SPADES, 6), C::make(C::SPADES, 13), C::make(C::CLUBS, 10),
             C::make(C::SPADES, 10), C::make(C::CLUBS, 13), C::make(C::CLUBS, 4),   C::make(C::SPADES, 4)};
    columns.assign(7, {});
    int k = 0;
    for (int v = 1; v <= 13; ++v)
        for (int s = 0; s < 4; ++s) {
            const int c = C::make(s, v);
            if (std::find(tops.begin(), tops.end(), c) == tops.end() &&
                std::find(stock.begin(), stock.end(), c) == stock.end())
                columns[size_t(k++ % 7)].push_back(c);
        }
    down.clear();
    for (size_t i = 0; i < 7; ++i) {
        down.push_back(int(columns[i].size()));
        columns[i].push_back(tops[i]);
    }
}

TEST_F(SolitaireColumnMovesTest, AnUnlockedCardTurnsUpAsItLeavesAndStaysMarkedUntilTheNextPress) {
    auto hooks = ScreenHooks::hooks();
    hooks.isRewardedVideoReady = [] { return false; };
    ScreenHooks::set(hooks);
    const struct {
        const char* name;
        int mode;
        bool fromStock;
    } cases[] = {{"a face-down card from the middle of a column", 1, false},
                 {"drawing three, a card from the stock", 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openAndDeal(c.mode);
        advance(4000);
        std::vector<std::vector<int>> columns;
        std::vector<int> down, stock;
        if (c.fromStock) {
            layStockLock(columns, down, stock);
            ASSERT_NO_FATAL_FAILURE(lay(columns, down, stock));
        } else {
            zt::test::layLockedDeal(*table->engine());
            ASSERT_NO_FATAL_FAILURE(leaveAndResume());
            advance(1000);
        }
        // A move has the resumed deal checked: a draw, or drawing the stock through and turning it
        // over, which lays the stock as it was.
        for (int draws = c.fromStock ? 5 : 1; draws > 0; --draws) {
            ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
            advance(600);
        }
        advance(1000);
        ASSERT_TRUE(SolitaireSystem::checkLocked(table->engine()->snapshot(), c.mode));
        ASSERT_TRUE(table->unlockEnabled);
        const auto before = table->cardsOnColumns;
        const size_t stockBefore = table->deckList.size();
        ASSERT_TRUE(host.tapObject(*table->part("unlock")));
        int waited = 0;
        while (table->highlightedUnlock.empty() && waited < 2000) {
            advance(10);
            waited += 10;
        }
        ASSERT_FALSE(table->highlightedUnlock.empty());
        auto pulled = table->highlightedUnlock.front();
        EXPECT_FALSE(pulled->fliped());
        EXPECT_TRUE(pulled->selected());
        EXPECT_TRUE(pulled->highlight());
        EXPECT_NE(table->getCardColumn(pulled), SolitaireGameScreen::NOWHERE);
        if (c.fromStock) {
            EXPECT_EQ(table->deckList.size(), stockBefore - 1);
            EXPECT_EQ(deckCount(), std::to_string(stockBefore - 1));
            EXPECT_TRUE(table->deckList.back()->visible());
            EXPECT_NE(std::find(stock.begin(), stock.end(), C::fromId(pulled->value())), stock.end());
        } else {
            // The column it left has closed up already, step by step from its mark.
            int from = 0;
            for (int i = 1; i <= 7; ++i)
                if (table->cardsOnColumns.at(i).size() < before.at(i).size()) from = i;
            ASSERT_NE(from, 0);
            const auto& list = table->cardsOnColumns.at(from);
            double y = anchor(from).y;
            for (size_t i = 0; i < list.size(); ++i) {
                if (i > 0) y += list[i - 1]->fliped() ? table->offsetYFlipped : table->offsetY;
                EXPECT_DOUBLE_EQ(list[i]->y(), y) << i;
            }
        }
        // The marks go at the next press on a card.
        advance(3000);
        auto other = table->getLastCardOnColumn(1);
        ASSERT_TRUE(other);
        host.pointerDown(strip(other).x, strip(other).y);
        advance(20);
        EXPECT_TRUE(table->highlightedUnlock.empty());
        EXPECT_FALSE(pulled->highlight());
        host.pointerUp(strip(other).x, strip(other).y);
        advance(1000);
        table->close(false);
        advance(200);
        SaveGame::deleteSaveGame("SOLITAIRE");
    }
}

}  // namespace
