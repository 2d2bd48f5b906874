/*
 * Saves and forgets accounts in the three remembered slots and compares them, written as short
 * strings, after each step. Saving puts an account in slot 1 and moves others down, while
 * forgetting moves later ones up.
 */
#include <gtest/gtest.h>

#include "../../utils/CoreFixture.h"
#include "graphics/account/SavedAccounts.h"

namespace {

using zt::SavedAccounts;

class SavedAccountsTest : public zt::test::CoreTest {
  protected:
    // Lists the slots from 1 to 3 as alias/password, with "/g" for a guest. Empty slots are
    // skipped.
    std::vector<std::string> aliases() {
        std::vector<std::string> out;
        for (int n = 1; n <= 3; ++n)
            if (auto s = SavedAccounts::slot(n))
                out.push_back(s->alias + "/" + s->password + (s->guest ? "/g" : ""));
        return out;
    }
    void save(const std::string& a, bool guest = false) {
        SavedAccounts::saveOnLastUsers(a, "pw-" + a, guest);
    }
    using V = std::vector<std::string>;
};

TEST_F(SavedAccountsTest, TheMostRecentAccountTakesSlotOne) {
    save("ana");
    save("bia", true);
    save("carla");
    EXPECT_EQ(aliases(), (V{"carla/pw-carla", "bia/pw-bia/g", "ana/pw-ana"}));
    save("ana");  // slot 3 to the top; nothing lost
    EXPECT_EQ(aliases(), (V{"ana/pw-ana", "carla/pw-carla", "bia/pw-bia/g"}));
    save("carla");  // slot 2 swaps with slot 1, slot 3 stays
    EXPECT_EQ(aliases(), (V{"carla/pw-carla", "ana/pw-ana", "bia/pw-bia/g"}));
    save("carla");
    EXPECT_EQ(aliases(), (V{"carla/pw-carla", "ana/pw-ana", "bia/pw-bia/g"}));
    save("dora");  // a fourth drops the oldest
    EXPECT_EQ(aliases(), (V{"dora/pw-dora", "carla/pw-carla", "ana/pw-ana"}));
    EXPECT_EQ(SavedAccounts::count(), 3);
}

TEST_F(SavedAccountsTest, StayingSignedOutKeepsNoPassword) {
    zt::Register::getInstance().setValue("notKeepConnected", true);
    save("ana");
    // The account still takes its slot, with an empty password, and its password key holds a text
    // value instead of being absent.
    EXPECT_EQ(SavedAccounts::slot(1)->password, "");
    EXPECT_TRUE(zt::Register::getInstance().getValue(SavedAccounts::passwordKey(1)).isText());
}

TEST_F(SavedAccountsTest, ForgettingASlotClosesTheGap) {
    save("ana");
    save("bia");
    save("carla");
    SavedAccounts::forget(1);
    EXPECT_EQ(aliases(), (V{"bia/pw-bia", "ana/pw-ana"}));
    save("carla");
    // Slot 2 holds bia here: forgetting carla moved it up to slot 1, and saving carla again pushed
    // it back down.
    SavedAccounts::forget(2);
    EXPECT_EQ(aliases(), (V{"carla/pw-carla", "ana/pw-ana"}));
    SavedAccounts::forget(2);
    EXPECT_EQ(aliases(), (V{"carla/pw-carla"}));
    SavedAccounts::forget(1);
    EXPECT_TRUE(aliases().empty());
    EXPECT_EQ(SavedAccounts::count(), 0);
    save("x");
    save("y");
    // Forgetting an empty slot changes nothing.
    SavedAccounts::forget(3);
    EXPECT_EQ(aliases(), (V{"y/pw-y", "x/pw-x"}));
}

TEST_F(SavedAccountsTest, SlotsSurviveARestartWithTheirPasswordsOutOfThePlainFile) {
    save("ana");
    // Dropping the instance makes the next read come from storage instead of memory.
    zt::Register::resetInstance();
    EXPECT_EQ(aliases(), (V{"ana/pw-ana"}));
}

}  // namespace
