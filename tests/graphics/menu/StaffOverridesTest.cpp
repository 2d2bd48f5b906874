// The environment and server overrides of the staff menu: the app takes them at its next start only
// when the staff menu made them, for a known environment and one of the staff's own endpoints.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "graphics/shell/StaffOverrides.h"

namespace zt::test {

namespace {

using StaffOverridesTest = MenuTest;

// Writes the register in different ways and reads the overrides back: first straight through read,
// then through the app's own start.
TEST_F(StaffOverridesTest, TheNextStartTakesOnlyWhatTheStaffMenuStored) {
    const auto servers = StaffOverrides::servers();
    ASSERT_FALSE(servers.empty());
    auto& store = Register::getInstance();
    // write leaves the register in some state; env and address are what read should then return,
    // with nullopt for a value that isn't taken.
    struct Case {
        const char* what;
        std::function<void()> write;
        std::optional<std::string> env, address;
    };
    const std::vector<Case> cases = {
        {"a staff endpoint", [&] { StaffOverrides::store(store, "prod", servers.front().second); }, "prod",
         servers.front().second},
        {"an environment", [&] { StaffOverrides::store(store, "dev", std::nullopt); }, "dev", std::nullopt},
        {"written by hand",
         [&] {
             // Plain values under ENV and IP count for nothing without the seal, even though
             // "prod" is a known environment.
             store.deleteKey(StaffOverrides::SEAL_KEY);
             store.setValue("ENV", "prod");
             store.setValue("IP", "evil.example.org");
         },
         std::nullopt, std::nullopt},
        {"an address changed after the staff menu",
         [&] {
             // Changing one value after store loses both: "prod" is untouched, yet it isn't taken
             // either. The next case differs, as there store itself is given the unlisted address
             // and only the address is dropped.
             StaffOverrides::store(store, "prod", servers.front().second);
             store.setValue("IP", "evil.example.org");
         },
         std::nullopt, std::nullopt},
        {"an address that is no staff endpoint",
         [&] { StaffOverrides::store(store, "prod", std::string("evil.example.org")); }, "prod",
         std::nullopt},
        {"an unknown environment", [&] { StaffOverrides::store(store, "elsewhere", std::nullopt); },
         std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the address of the case before, so it can't stand in for one that stores only an
        // environment.
        store.deleteKey("IP");
        c.write();
        const auto forced = StaffOverrides::read(store);
        EXPECT_EQ(forced.env, c.env);
        EXPECT_EQ(forced.address, c.address);
    }
    // Through the app's start: a hand-written address never becomes the server.
    store.deleteKey(StaffOverrides::SEAL_KEY);
    store.setValue("ENV", "prod");
    store.setValue("IP", "evil.example.org");
    store.save();
    signInAs("ana", "segredo", "ana@mail.com");
    EXPECT_FALSE(Entry::FORCE_SERVER_IP);
    EXPECT_FALSE(Entry::FORCE_ENV);
}

TEST_F(StaffOverridesTest, AServerChosenInTheStaffMenuIsTakenAtTheNextStart) {
    signInAs("ana", "segredo", "ana@mail.com");
    int quits = 0;
    // Choosing a server quits the app, so the quit is replaced by a counter.
    Entry::quit = [&] { ++quits; };
    // The replacement refers to the local counter and must be gone before it. The destructor sees
    // to that even when an ASSERT leaves the test early.
    struct Forget {
        ~Forget() { Entry::quit = nullptr; }
    } forget;
    auto top = bar();
    ASSERT_TRUE(top);
    // The list's entries read as a number, a dash and the server's name; the name has to lead back
    // to the address checked below.
    top->onServerChoose("1 - " + StaffOverrides::servers().front().first);
    EXPECT_EQ(quits, 1);
    Entry::resetFacts();
    const auto forced = StaffOverrides::read(Register::getInstance());
    // The choice names only a server, but an environment is stored with it.
    EXPECT_EQ(forced.env, "prod");
    EXPECT_EQ(forced.address, StaffOverrides::servers().front().second);
}

TEST_F(StaffOverridesTest, SixQuickPressesOnTheLogoAskTheStaffPasswordAPauseStartsTheCountAgain) {
    orientation(false);
    signInAs("ana", "segredo", "ana@mail.com");
    auto* stage = Screen::getStage();
    auto dialogs = [stage] {
        int n = 0;
        for (int i = 0; stage && i < stage->numChildren(); ++i)
            if (textOf(stage->getChildAt(i), "title") == "Staff only") ++n;
        return n;
    };
    auto closeDialogs = [stage] {
        // Goes from the last child down, since a removal shifts the children after it.
        for (int i = stage->numChildren() - 1; i >= 0; --i)
            if (auto c = stage->getChildAt(i); textOf(c, "title") == "Staff only")
                stage->removeChild(c.get());
    };
    auto logo = [&] { return bar() ? bar()->top->getChildByName("logo") : nullptr; };
    // Each press comes the given time after the one before.
    auto presses = [&](const std::vector<int64_t>& gaps) {
        for (int64_t gap : gaps) {
            // The gap runs before the press and the tap itself adds no time, so the numbers are
            // the exact spacing.
            run(gap);
            ASSERT_TRUE(tapAt(logo(), 0));
        }
    };
    presses({0, 900, 900, 900, 900});
    EXPECT_EQ(dialogs(), 0) << "five presses";
    run(1100);
    // The run lasts 4500 ms from first to last press: the limit applies between neighbouring
    // presses, not to the whole run.
    presses({0, 900, 900, 900, 900, 900});
    EXPECT_EQ(dialogs(), 1) << "six presses under a second apart";
    // The dialog covers the bar; once it is gone, a seventh press of the same run asks again.
    closeDialogs();
    presses({500});
    EXPECT_EQ(dialogs(), 1) << "a seventh press of the same run asks again";
    closeDialogs();
    run(1100);
    // A gap of exactly 1000 already counts as a pause while 900 does not, so the sixth press here
    // is the first of a new count.
    presses({0, 300, 300, 300, 300, 1000});
    EXPECT_EQ(dialogs(), 0) << "a pause of a second before the sixth starts the count again";
    closeDialogs();
}

}  // namespace

}  // namespace zt::test
