// A whole Klondike deal in the app, as a user plays it: the game choice, the solitaire tile, the mode
// lobby (the carousel turned to draw one, then play), then every move by taps and drags at screen
// positions, each chosen from what the table shows, to the result panel, the end-of-deal dialog and
// the next deal.
#include <gtest/gtest.h>

#include "SolitaireAppTest.h"
#include "graphics/cards/Card.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/system/SolitaireCards.h"
#include "solitaire/system/SolitaireSystem.h"

namespace {

using zt::CardPtr;
using zt::SolitaireGameScreen;

using SolitaireRoadTest = zt::test::SolitaireAppTest;

int valueOf(const CardPtr& c) {
    return std::stoi(c->value().substr(1, 2));
}
bool red(const CardPtr& c) {
    const char s = c->value()[0];
    return s == 'o' || s == 'c';
}

/// The player: the order of the game's own tip (waste or column to a foundation, a column's run
/// to another column, the waste to a column, else the stock), read from the table's piles.
struct TablePlayer {
    SolitaireGameScreen& t;

    bool toFoundation(const CardPtr& c) const {
        auto it = t.foundations.find(c->value().substr(0, 1));
        if (it == t.foundations.end()) return false;
        return it->second.empty() ? valueOf(c) == 1 : valueOf(it->second.back()) + 1 == valueOf(c);
    }
    bool fits(const CardPtr& c, int column) const {
        const auto& list = t.cardsOnColumns.at(column);
        if (list.empty()) return valueOf(c) == 13;
        const auto& top = list.back();
        return !top->fliped() && valueOf(top) == valueOf(c) + 1 && red(top) != red(c);
    }
    static int down(const std::vector<CardPtr>& list) {
        int n = 0;
        for (const auto& c : list) n += c->fliped() ? 1 : 0;
        return n;
    }

    struct Move {
        CardPtr card;
        int target = 0;  // 0: a tap (to its foundation); 1 to 7: a drag to that column
    };
    Move next() const {
        if (!t.discardList.empty() && toFoundation(t.discardList.back())) return {t.discardList.back(), 0};
        for (int i = 1; i <= 7; ++i)
            if (auto c = t.getLastCardOnColumn(i); c && toFoundation(c)) return {c, 0};
        for (int i = 7; i >= 1; --i) {
            const auto& col = t.cardsOnColumns.at(i);
            const int d = down(col);
            for (int p = d; p < static_cast<int>(col.size()); ++p) {
                const auto& c = col[static_cast<size_t>(p)];
                const bool king = valueOf(c) == 13;
                if (!(king || p == d || (p > 0 && toFoundation(col[static_cast<size_t>(p - 1)])))) continue;
                for (int k = 1; k <= 7; ++k) {
                    if (k == i || !fits(c, k)) continue;
                    if (king && t.cardsOnColumns.at(k).empty() && d == 0) continue;
                    return {c, k};
                }
            }
        }
        if (!t.discardList.empty())
            for (int k = 1; k <= 7; ++k)
                if (fits(t.discardList.back(), k)) return {t.discardList.back(), k};
        return {};
    }
};

TEST_F(SolitaireRoadTest, AWinnableDealIsPlayedByTapsAndDragsFromTheGameChoiceToTheNextDeal) {
    // Past the guided first deal: the table opens on the mode lobby.
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    auto* table = openFromGameChoice();
    ASSERT_TRUE(table && table->engine());

    // A first start centres the duel card; one move to the right brings draw one to the centre.
    ASSERT_TRUE(table->lobby().shown());
    EXPECT_EQ(table->lobby().getMode(), "duel");
    ASSERT_TRUE(host.tapObject(*table->lobby().clip()->getChildByName("rightarrow")));
    run(700);
    EXPECT_EQ(table->lobby().getMode(), "1");
    ASSERT_TRUE(host.tapObject(*table->lobby().clip()->getChildByName("playButton")));
    ASSERT_TRUE(runUntil([&] { return !table->lobby().shown() && table->deckList.size() == 24; }, 5000));
    run(3000);
    EXPECT_EQ(table->engine()->buyQuantity, 1);

    TablePlayer player{*table};
    int taps = 0, drags = 0, draws = 0, finishes = 0;
    bool mismatch = false;
    for (int step = 0; step < 2000 && !table->resultPanel(); ++step) {
        if (auto complete = table->part("complete");
            complete && complete->alpha() > 0.99 && !table->gameFinished) {
            ASSERT_TRUE(host.tapObject(*complete));
            ++finishes;
            run(800);
            continue;
        }
        // What the table shows is the engine's position, pile by pile.
        const zt::SolitaireDeal deal = table->engine()->snapshot();
        for (int c = 1; c <= 7 && !mismatch; ++c) {
            const auto& shown = table->cardsOnColumns.at(c);
            std::vector<std::string> codes;
            for (const auto& card : shown) codes.push_back(card->value());
            if (codes != zt::SolitaireCards::ids(deal.columns[static_cast<size_t>(c - 1)]) ||
                TablePlayer::down(shown) != deal.flipped[static_cast<size_t>(c - 1)]) {
                mismatch = true;
                ADD_FAILURE() << "column " << c << " shows " << shown.size() << " cards, "
                              << TablePlayer::down(shown) << " down, at step " << step;
            }
        }
        std::vector<std::string> waste;
        for (const auto& card : table->discardList) waste.push_back(card->value());
        if (!mismatch && waste != zt::SolitaireCards::ids(deal.waste)) {
            mismatch = true;
            ADD_FAILURE() << "the waste shows " << table->discardList.size() << " at step " << step;
        }
        if (step == 12) {
            // The app goes to the background mid-deal: the pause overlay; back in front it stays
            // until tapped.
            host.stage().dispatchEvent(pf::Event::DEACTIVATE);
            run(100);
            ASSERT_TRUE(table->pauseOverlay());
            EXPECT_TRUE(table->engine()->paused);
            host.stage().dispatchEvent(pf::Event::ACTIVATE);
            run(1000);
            ASSERT_TRUE(table->pauseOverlay());
            ASSERT_TRUE(host.tapObject(*table->pauseOverlay()));
            run(100);
            EXPECT_FALSE(table->pauseOverlay());
            EXPECT_FALSE(table->engine()->paused);
        }
        // A live server beats every few seconds; a deal by hand outlasts the silence the app allows.
        if (step % 10 == 0) server.sendHeartBeat();
        const auto move = player.next();
        if (!move.card) {
            ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
            ++draws;
        } else if (move.target == 0) {
            tapCard(move.card);
            ++taps;
        } else {
            dragToColumn(*table, move.card, move.target);
            ++drags;
        }
        run(500);
    }
    ASSERT_TRUE(table->resultPanel())
        << "seed " << table->looks().seedText << " taps " << taps << " drags " << drags << " draws " << draws
        << " foundations " << table->engine()->getTotalFoundationCards();
    EXPECT_EQ(table->engine()->getTotalFoundationCards(), 52);
    size_t shown = 0;
    for (const auto& [suit, list] : table->foundations) shown += list.size();
    EXPECT_EQ(shown, 52u);
    EXPECT_GT(taps, 0);
    EXPECT_GT(drags, 0);
    EXPECT_GT(draws, 0);
    EXPECT_EQ(finishes, 1);

    // The result panel, then the end-of-deal dialog of a signed-in player, then a new deal.
    auto ok = table->resultPanel()->getChildByName("ok");
    ASSERT_TRUE(ok);
    ASSERT_TRUE(host.tapObject(*ok));
    run(300);
    ASSERT_TRUE(table->endOfDealDialog());
    ASSERT_TRUE(host.tapObject(*table->endOfDealDialog()->getChildByName("newgame")));
    // The interstitial between deals shows first, for its few seconds.
    ASSERT_TRUE(runUntil([&] { return table->deckList.size() == 24 && table->engine()->moves == 0; }, 20000));
    EXPECT_EQ(active(), static_cast<zt::Screen*>(table));
}

}  // namespace

namespace {

TEST(SolitaireTableCalls, TheTablePublishesEveryCallItsEngineMakes) {
    const auto& published = zt::SolitaireGameScreen::solitaireMethods();
    for (const auto& name : zt::SolitaireSystem::tableCalls()) EXPECT_TRUE(published.has(name)) << name;
}

}  // namespace
