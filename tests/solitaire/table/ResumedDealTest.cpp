// A deal left at the table and resumed from the saved-game store offers the unlock exactly when the
// same deal offered it before it was left.
#include <gtest/gtest.h>

#include <algorithm>

#include "SolitaireTableFixture.h"
#include "savegame/SaveGame.h"
#include "solitaire/system/SolitaireCards.h"

using namespace zt;
using zt::test::SolitaireTableTest;

namespace {

using C = SolitaireCards;

class SolitaireResumedDealTest : public SolitaireTableTest {
  protected:
    ~SolitaireResumedDealTest() override { SaveGame::deleteSaveGame("SOLITAIRE"); }

    /// Every card in the seven columns under a red top card that fits nowhere, and three black
    /// cards in the stock that fit nowhere either: no useful move, however the stock is turned.
    void layLockedDeal() {
        auto& engine = *table->engine();
        const std::vector<int> tops = {
            C::make(C::HEARTS, 7), C::make(C::DIAMONDS, 7), C::make(C::HEARTS, 5), C::make(C::DIAMONDS, 5),
            C::make(C::HEARTS, 9), C::make(C::DIAMONDS, 9), C::make(C::HEARTS, 3)};
        const std::vector<int> stock = {C::make(C::CLUBS, 13), C::make(C::SPADES, 13), C::make(C::CLUBS, 11)};
        std::vector<int> rest;
        // Aces first, so that they lie at the bottoms, far under the tops.
        for (int v = 1; v <= 13; ++v)
            for (int s = 0; s < 4; ++s) {
                const int c = C::make(s, v);
                if (std::find(tops.begin(), tops.end(), c) == tops.end() &&
                    std::find(stock.begin(), stock.end(), c) == stock.end())
                    rest.push_back(c);
            }
        for (int i = 1; i <= 7; ++i) engine.column(i).clear();
        for (size_t k = 0; k < rest.size(); ++k) engine.column(int(k % 7) + 1).addCardAsInt(rest[k]);
        for (int i = 1; i <= 7; ++i) {
            engine.column(i).addCardAsInt(tops[size_t(i - 1)]);
            engine.flippedQuantity[size_t(i - 1)] = engine.column(i).lenght() - 1;
        }
        engine.discard->clear();
        engine.deck->clear();
        for (int c : stock) engine.deck->addCardAsInt(c);
        for (int s = 0; s < 4; ++s) engine.getSuitFoundation(s).clear();
        ASSERT_TRUE(SolitaireSystem::checkLocked(engine.snapshot(), 1));
    }

    /// The table left (the deal saved), a new one opened on the lobby and the saved deal taken up
    /// by the play button and the prompt's load button.
    void leaveAndResume() {
        table->close(false);
        advance(200);
        ASSERT_TRUE(SaveGame::hasGameSaved("SOLITAIRE"));
        table = GameScreen::make<SolitaireGameScreen>("SOLITAIRE", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        advance(100);
        ASSERT_TRUE(table->lobby().shown());
        ASSERT_TRUE(host.tapObject(*table->lobby().clip()->getChildByName("playButton")));
        advance(100);
        ASSERT_TRUE(table->savePrompt());
        ASSERT_TRUE(host.tapObject(*table->savePrompt()->getChildByName("loadButton")));
        advance(100);
        ASSERT_FALSE(table->lobby().shown());
    }

    /// The unlock button stands out and calls for attention.
    bool unlockOffered() {
        auto unlock = table->part("unlock");
        return table->unlockEnabled && unlock && unlock->alpha() == 1 && table->unlockAnimating();
    }
};

TEST_F(SolitaireResumedDealTest, AResumedDealOffersTheUnlockWhenTheLeftDealDid) {
    const struct {
        const char* name;
        bool locked;
    } cases[] = {{"a locked deal", true}, {"a deal with moves left", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openAndDeal();
        advance(4000);
        if (c.locked) {
            ASSERT_NO_FATAL_FAILURE(layLockedDeal());
            // The laid cards reach the table through a first resume; a draw then asks the check.
            ASSERT_NO_FATAL_FAILURE(leaveAndResume());
            advance(1000);
        } else {
            ASSERT_FALSE(SolitaireSystem::checkLocked(table->engine()->snapshot(), 1));
        }
        ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
        advance(1000);
        ASSERT_EQ(unlockOffered(), c.locked);
        ASSERT_NO_FATAL_FAILURE(leaveAndResume());
        // The deal display turns the unlock off; the check gives it back half a second on.
        advance(1000);
        EXPECT_EQ(unlockOffered(), c.locked);
        table->close(false);
        advance(200);
        SaveGame::deleteSaveGame("SOLITAIRE");
    }
}

}  // namespace
