/*
 * Tests which games are offered, in which order, and the per-game questions asked of the
 * configuration. A refresh starts from unlockedGames, removes what the play pass or the user's age
 * forbids, and splits the rest into solo and couples lists. A deep link can force an order, which
 * is kept in memory for the run and in Register under "FORCE_GAME_LIST", and which later refreshes
 * use in place of the computed one. All of this is static, so the fixture resets it around each
 * test.
 */
#include <gtest/gtest.h>

#include "../utils/CoreFixture.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"

namespace {

using zt::GameType;
using zt::Register;
using zt::ResourceBundle;
using List = std::vector<std::string>;

class GameListsTest : public zt::test::CoreTest {
  protected:
    // Deep links and kept orders count in this edition; one test switches to another to see them
    // ignored.
    std::string edition = "zentaro";
    std::string family;
    void SetUp() override {
        GameType::resetRunState();
        zt::AppShell::Facts f = zt::AppShell::facts();
        f.appGameType = [this] { return edition; };
        zt::AppShell::set(f);
        zt::CoreServices::hooks().deepLinkFamily = [this] { return family; };
        // Receives the key in upper case. Both nonzero answers, 2 for bingo and 1 for the two
        // poker games, mark games the play pass hides.
        zt::CoreServices::hooks().adGameTest = [](const std::string& g) {
            return g == "BINGO" ? 2 : (g == "POKER" || g == "POKERTEXAS") ? 1 : 0;
        };
        // "truco" stands in both lists on purpose, to show which one wins.
        ResourceBundle::getConfig()->mergeOverrides(pf::Map(
            {{"solo_games", "cacheta,truco,chess"}, {"couples_games", "truco,buraco,domino,tranca"}}));
    }
    void TearDown() override {
        GameType::resetRunState();
        ResourceBundle::unlockedGames = "truco";
    }
};

TEST_F(GameListsTest, SoloAndCouplesFollowTheOfferedOrder) {
    // The result keeps this order, not that of the category lists. "cacheta" and "tranca" have a
    // category but are not offered, so they drop out; "bingo" is offered but has no category, so
    // it appears only in the full list.
    ResourceBundle::unlockedGames = "domino,truco,chess,buraco,bingo";
    GameType::refreshAllGamesLists();
    EXPECT_EQ(GameType::allGamesList, (List{"domino", "truco", "chess", "buraco", "bingo"}));
    EXPECT_EQ(GameType::allSoloGamesList, (List{"truco", "chess"}));  // truco is solo only
    EXPECT_EQ(GameType::allCouplesGamesList, (List{"domino", "buraco"}));
    EXPECT_TRUE(GameType::getGameCategory("truco"));
}

TEST_F(GameListsTest, PlayPassDropsGamesShownOnlyAsLinks) {
    ResourceBundle::unlockedGames = "truco,bingo,poker,buraco";
    Register::getInstance().setValue("play_pass", true);
    GameType::refreshAllGamesLists();
    EXPECT_EQ(GameType::allGamesList, (List{"truco", "buraco"}));
}

TEST_F(GameListsTest, FamilyDeepLinkForcesTheOrderForTheRun) {
    ResourceBundle::unlockedGames = "truco,buraco,tranca,domino";
    // The games of the family move to the front and the others keep their relative order: buraco
    // and tranca lead, then truco and domino follow as they stood.
    family = "buraco";
    GameType::refreshAllGamesLists();
    EXPECT_EQ(GameType::allGamesList, (List{"buraco", "tranca", "truco", "domino"}));
    pf::Value stored = Register::getInstance().getValue("FORCE_GAME_LIST");
    ASSERT_TRUE(stored.isList());
    EXPECT_EQ(stored.list()->join(), "buraco,tranca,truco,domino");
    // With the link gone and the solo configuration emptied, a recomputed refresh would change
    // both lists. The forced order returns before the split, so the solo list keeps its old value.
    family.clear();
    ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"solo_games", ""}}));
    GameType::refreshAllGamesLists();
    EXPECT_EQ(GameType::allGamesList, (List{"buraco", "tranca", "truco", "domino"}));
    EXPECT_EQ(GameType::allSoloGamesList, (List{"truco"}));  // untouched by the forced refresh
}

TEST_F(GameListsTest, UnknownFamilyKeepsTheOrderButStillForces) {
    ResourceBundle::unlockedGames = "truco,buraco";
    // No offered game belongs to this family, so nothing moves, but the order is stored and binds
    // later refreshes all the same.
    family = "chess";
    GameType::refreshAllGamesLists();
    EXPECT_EQ(GameType::allGamesList, (List{"truco", "buraco"}));
    EXPECT_TRUE(Register::getInstance().getValue("FORCE_GAME_LIST").isList());
}

TEST_F(GameListsTest, AKeptOrderReplacesTheListAsItStands) {
    struct Case {
        const char* name;
        bool fromEarlierRun;
    };
    for (const Case& c : {Case{"the order forced in this run", false}, Case{"the stored order", true}}) {
        // Both cases share one SetUp, so each turn clears the order in memory, the stored one and
        // the play pass itself.
        GameType::resetRunState();
        Register::getInstance().deleteKey("FORCE_GAME_LIST");
        Register::getInstance().deleteKey("play_pass");
        if (c.fromEarlierRun) {
            // Written straight to Register after the run state was reset, so the refresh can only
            // find it there, as after a restart.
            Register::getInstance().setValue("FORCE_GAME_LIST",
                                             pf::Value::list({"bingo", "buraco", "poker", "truco"}));
        } else {
            ResourceBundle::unlockedGames = "truco,bingo,buraco,poker";
            // The link is needed for one refresh only. It is cleared afterwards so that what
            // follows tests the kept order and not a second forcing.
            family = "buraco";
            GameType::refreshAllGamesLists();
            family.clear();
            ASSERT_EQ(GameType::allGamesList, (List{"buraco", "truco", "bingo", "poker"})) << c.name;
        }
        // The play pass hides bingo and poker, and domino came in: the kept order stands all the same.
        Register::getInstance().setValue("play_pass", true);
        // A recomputed list would be truco, buraco, domino. The kept one still shows bingo and
        // poker and leaves domino out.
        ResourceBundle::unlockedGames = "truco,buraco,bingo,domino";
        GameType::refreshAllGamesLists();
        const List kept = c.fromEarlierRun ? List{"bingo", "buraco", "poker", "truco"}
                                            : List{"buraco", "truco", "bingo", "poker"};
        EXPECT_EQ(GameType::allGamesList, kept) << c.name;
        // An under-age user never gets the games for adults back from it.
        auto minor = std::make_shared<zt::DIVUUser>("7", "kid", "pw");
        // Age is the one filter applied to a kept order. Bingo and poker go and the rest keep
        // their places, so both cases end as buraco, truco.
        minor->isUnderage = true;
        zt::DIVUUser::setInstance(minor);
        GameType::refreshAllGamesLists();
        EXPECT_EQ(GameType::allGamesList, (List{"buraco", "truco"})) << c.name;
        // Without this the next turn would still be filtered by age and lose bingo and poker in
        // its first check.
        zt::DIVUUser::setInstance(nullptr);
    }
}

TEST_F(GameListsTest, DeepLinksCountOnlyInTheAllGamesEdition) {
    edition = "scopa";
    ResourceBundle::unlockedGames = "scopa,scopone";
    family = "buraco";
    // The stored order is the reverse of the unlocked one, so using it would show at once. Neither
    // it nor the family may have an effect here.
    Register::getInstance().setValue("FORCE_GAME_LIST", pf::Value::list({"scopone", "scopa"}));
    GameType::refreshAllGamesLists();
    EXPECT_EQ(GameType::allGamesList, (List{"scopa", "scopone"}));
}

TEST_F(GameListsTest, ItemTestsCompareWholeItems) {
    ResourceBundle::offlineGames = "truco,buraco";
    ResourceBundle::portraitGames = "domino";
    ResourceBundle::gamesWithAchievements = "chess";
    EXPECT_TRUE(GameType::hasOffline("TRUCO"));
    EXPECT_TRUE(GameType::hasOffline("truco"));
    // Case is ignored but part of an item is not enough: "truc" does not match "truco", nor does
    // "dominomano" match "domino".
    EXPECT_FALSE(GameType::hasOffline("truc"));
    EXPECT_TRUE(GameType::isOriantationChangeEnabled("DOMINO"));
    EXPECT_FALSE(GameType::isOriantationChangeEnabled("dominomano"));
    EXPECT_TRUE(GameType::hasAchievements("Chess"));
    ResourceBundle::unlockedGames = "truco,bingo";
    GameType::refreshAllGamesLists();
    EXPECT_TRUE(GameType::isGameAvailable("TRUCO"));
    EXPECT_FALSE(GameType::isGameAvailable("bingo"));  // shown only as a link
    EXPECT_FALSE(GameType::isGameAvailable("chess"));
    // The fixture's TearDown does not restore these three static lists, so the test empties them
    // itself.
    ResourceBundle::offlineGames.clear();
    ResourceBundle::portraitGames.clear();
    ResourceBundle::gamesWithAchievements.clear();
}

TEST_F(GameListsTest, ClientServerIsATextSearch) {
    // The key is put in upper case before the search and this text is not, so "domino" is never
    // found. The space before "BURACO" does no harm, because nothing is split into items.
    std::string enabled = "TRUCOMINEIRO, BURACO,domino";
    zt::CoreServices::hooks().remoteString = [&](const std::string& k, const std::string& d) {
        return k == "GAME_SERVER_ENABLED" ? enabled : d;
    };
    EXPECT_TRUE(GameType::hasClientServer("TRUCO"));  // found inside "TRUCOMINEIRO"
    EXPECT_TRUE(GameType::hasClientServer("trucomineiro"));
    EXPECT_TRUE(GameType::hasClientServer("BURACO"));
    EXPECT_FALSE(GameType::hasClientServer("DOMINO"));  // the keys are upper case
    EXPECT_FALSE(GameType::hasClientServer("CHESS"));
    enabled = "";
    EXPECT_FALSE(GameType::hasClientServer("TRUCO"));
}

TEST_F(GameListsTest, SpecialTournaments) {
    zt::CoreServices::hooks().remoteString = [](const std::string& k, const std::string& d) -> std::string {
        // The refresh puts the items in upper case, but the question compares its argument as
        // given: "TRUCO" matches and "truco" does not.
        if (k == "GAMES_WITH_SPECIAL_TOURNAMENT") return "truco,Buraco";
        if (k == "SPECIAL_TOURNAMENT_TYPE") return "vip";
        return d;
    };
    GameType::refreshGamesWithSpecialTournamentList();
    EXPECT_TRUE(GameType::isGameWithSpecialTournamentActive("TRUCO"));
    EXPECT_FALSE(GameType::isGameWithSpecialTournamentActive("truco"));
    EXPECT_EQ(GameType::getTypeOfSpecialTournament(), "VIP");
    // On a developer device the special tournament is off altogether, for the game and for its
    // type. The list is emptied again below, since it is static.
    zt::DeviceID::setDeveloperDevices({zt::DeviceID::getDeviceID()});
    EXPECT_FALSE(GameType::isGameWithSpecialTournamentActive("TRUCO"));
    EXPECT_EQ(GameType::getTypeOfSpecialTournament(), "");
    zt::DeviceID::setDeveloperDevices({});
}

TEST_F(GameListsTest, EditionGameListsOfTheConfiguration) {
    // The all-games edition offers every catalogue game in a test environment; a PRO edition its own list.
    auto all = ResourceBundle::getConfList("all_games");
    // The loop below only proves that each catalogue game is in the list; a surplus entry would
    // show up in this count alone.
    EXPECT_EQ(all.size(), 44u);
    for (const auto& k : GameType::ALL()) {
        std::string l = k;
        // The cast to unsigned char is required because tolower is undefined for negative char
        // values.
        for (auto& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_NE(std::find(all.begin(), all.end(), l), all.end()) << l;
    }
    for (const auto& pro : ResourceBundle::getConfList("pro_games")) {
        // Each name in "pro_games" needs a list under "unlocked_games_" plus that name, or its
        // edition would have nothing to offer.
        auto games = ResourceBundle::getConfList("unlocked_games_" + pro);
        EXPECT_FALSE(games.empty()) << pro;
    }
    for (const char* key :
         {"unlocked_games", "unlocked_games_buracopro", "unlocked_games_trucopro", "offline_games",
          "offline_games_dev", "portrait_games", "games_with_achievement", "solo_games", "couples_games"}) {
        // The reverse check: each configured name, put in upper case, must be in the catalogue,
        // which catches misspelt entries. An empty list passes, as the loop then has nothing to
        // compare.
        for (const auto& g : ResourceBundle::getConfList(key)) {
            std::string u = g;
            for (auto& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            EXPECT_NE(std::find(GameType::ALL().begin(), GameType::ALL().end(), u), GameType::ALL().end())
                << key << ": " << g;
        }
    }
}

}  // namespace
