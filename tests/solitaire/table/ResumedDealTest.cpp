// A deal left at the table and resumed from the saved-game store offers the unlock exactly when the
// same deal offered it before it was left.
#include <gtest/gtest.h>

#include "../SolitaireLockedDeal.h"
#include "SolitaireTableFixture.h"
#include "savegame/SaveGame.h"

using namespace zt;
using zt::test::SolitaireTableTest;

namespace {

class SolitaireResumedDealTest : public SolitaireTableTest {
  protected:
    ~SolitaireResumedDealTest() override { SaveGame::deleteSaveGame("SOLITAIRE"); }

    void layLockedDeal() {
        zt::test::layLockedDeal(*table->engine());
        ASSERT_TRUE(SolitaireSystem::checkLocked(table->engine()->snapshot(), 1));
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
