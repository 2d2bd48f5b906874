// A deal left at the table and resumed from the saved-game store offers the unlock, from its first
// move on, exactly when the same deal offered it before it was left.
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

    /// The unlock button stands out and calls for attention.
    bool unlockOffered() {
        auto unlock = table->part("unlock");
        return table->unlockEnabled && unlock && unlock->alpha() == 1 && table->unlockAnimating();
    }
};

TEST_F(SolitaireResumedDealTest, AResumedDealOffersTheUnlockAtItsFirstMoveWhenTheLeftDealDid) {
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
        // The deal display turns the unlock off; the first move's check gives it back.
        advance(1000);
        EXPECT_FALSE(unlockOffered());
        ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
        advance(1000);
        EXPECT_EQ(unlockOffered(), c.locked);
        table->close(false);
        advance(200);
        SaveGame::deleteSaveGame("SOLITAIRE");
    }
}

}  // namespace
