#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "graphics/cards/Card.h"
#include "utils/Register.h"

namespace {

using BuracoStylesTest = zt::test::BuracoTableTest;

zt::Register& store() {
    return zt::Register::getInstance();
}

TEST_F(BuracoStylesTest, AMissingStyleIsVexaAndIsStored) {
    auto user = zt::test::signIn();
    const std::string key = "cardType_BURACO" + user->alias;
    store().deleteKey(key);
    auto t = openBuraco("BURACO", "GALERA");
    EXPECT_EQ(store().getString(key), "VEXA");
    EXPECT_TRUE(t->isAdjustableCard());
    auto deck = t->getObjAs<pf::MovieClip>("deck1");
    ASSERT_TRUE(deck);
    auto back = deck->getChild<zt::Card>("back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cardTypeRegister(), "VEXA");
}

TEST_F(BuracoStylesTest, TarvoStylesAreThePassHoldersOnly) {
    auto user = zt::test::signIn();
    const std::string key = "cardType_TRANCA" + user->alias;
    store().setValue(key, pf::Value("TARVO_139"));
    auto t = openBuraco("TRANCA", "GALERA", false, false);
    // The table opened with no card views: the stored Tarvo style gives way and the store follows.
    EXPECT_EQ(store().getString(key), "VEXA");
    EXPECT_EQ(t->getCardType(), "VEXA");
    user->setPassportUser(true);
    store().setValue(key, pf::Value("TARVO_139"));
    auto vip = openBuraco("TRANCA", "GALERA", false, false);
    EXPECT_EQ(vip->getCardType(), "TARVO_139");
    EXPECT_FALSE(vip->isAdjustableCard());
    EXPECT_EQ(store().getString(key), "TARVO_139");
}

TEST_F(BuracoStylesTest, TheFeltAndDividerFollowTypeColourAndLook) {
    auto user = zt::test::signIn();
    const struct {
        bool landscape;
        const char* game;
        const char* type;
        const char* storedColour;
        const char* storedLook;
        const char* felt;
        const char* divider;
    } cases[] = {
        {true, "BURACO", "RANKEADAPRO_5", "", "", "red_landscape", "vexa_horiz_red"},
        {true, "BURACO", "RANKEADAPRO_5", "blue", "", "blue_landscape", "vexa_horiz_blue"},
        {true, "BURACO", "table_black", "green", "", "black_landscape", "vexa_horiz_black"},
        {false, "BURACO", "", "", "halloween", "halloween_portrait", "faixa_portrait_halloween"},
        {true, "VEXABURACO", "", "red", "cassino", "red_new", "vexa_vert_red"},
        {true, "TRANCA", "", "", "fun", "green_pattern", "vexa_horiz_green"},
        {true, "BURACO", "", "", "christmas2", "christmas2_landscape", "vexa_horiz_red"},
    };
    for (const auto& c : cases) {
        useSize(c.landscape ? 1137 : 640, c.landscape ? 640 : 1137, c.landscape);
        const std::string suffix = std::string(c.game) + user->alias;
        if (*c.storedColour)
            store().setValue("tableColor_" + suffix, pf::Value(c.storedColour));
        else
            store().deleteKey("tableColor_" + suffix);
        if (*c.storedLook)
            store().setValue("tableType_" + suffix, pf::Value(c.storedLook));
        else
            store().deleteKey("tableType_" + suffix);
        auto t = openBuraco(c.game, "GALERA", false, false);
        t->setTableType(c.type);
        EXPECT_EQ(t->getFeltFrame(), c.felt) << c.type << " " << c.storedLook;
        EXPECT_EQ(t->getDividerFrame(), c.divider) << c.type << " " << c.storedLook;
        auto felt = t->getObjAs<pf::MovieClip>("table");
        ASSERT_TRUE(felt);
        EXPECT_EQ(felt->currentFrameLabel(), c.felt) << c.type;
    }
}

TEST_F(BuracoStylesTest, TheEnlargedPlayersWaitForTheGameAndShowOnce) {
    auto t = openBuraco("BURACO", "GALERA");
    t->showPlayers();
    EXPECT_FALSE(t->isShowingPlayersNow());
    t->hidePlayers();
    EXPECT_FALSE(t->isShowingPlayersNow());
}

TEST_F(BuracoStylesTest, TheMatchmakingTagsNameTheFamilyTheGameAndTheTeams) {
    const struct {
        const char* type;
        std::vector<std::string> tags;
    } cases[] = {
        {"TRANCAMANO", {"geral", "cartas", "buracos", "tranca"}},
        {"BURACO", {"geral", "cartas", "buracos", "buraco", "buracosduplas"}},
        {"BURACOFECHADO", {"geral", "cartas", "buracos", "buracosduplas"}},
    };
    for (const auto& c : cases) {
        auto t = openBuraco(c.type, "GALERA", false, false);
        t->initMatchmakingTags({"whatever"});
        EXPECT_EQ(t->getMatchmakingTags(), c.tags) << c.type;
    }
}

TEST_F(BuracoStylesTest, PortraitMeldRoomFollowsTheAdvertStrip) {
    useSize(640, 1137, false);
    auto t = openBuraco("BURACO", "GALERA", false, false);
    // Nobody holds the pass, so adverts show: the small anchors come at four lines.
    EXPECT_TRUE(t->isReducedCards(4));
    EXPECT_FALSE(t->isReducedCards(5));
    useSize(1137, 640, true);
    auto land = openBuraco("BURACO", "GALERA", false, false);
    EXPECT_FALSE(land->isReducedCards(4));
    EXPECT_FALSE(land->canReach6Lines());
}

TEST_F(BuracoStylesTest, ASixthMeldLineNeedsATallScreenWithoutAdverts) {
    zt::test::signIn(true);
    const struct {
        int height;
        bool six;
    } cases[] = {{1400, true}, {1369, false}, {1137, false}};
    for (const auto& c : cases) {
        useSize(640, c.height, false);
        auto t = openBuraco("BURACO", "GALERA", false, false);
        EXPECT_EQ(t->canReach6Lines(), c.six) << c.height;
    }
}

TEST_F(BuracoStylesTest, ATallScreenStretchesTheLayoutAndKeepsTheHandOnScreen) {
    zt::test::signIn(true);
    useSize(640, 1400, false);
    auto t = openBuraco("BURACO", "GALERA");
    auto base = t->getObj("card_south_base");
    ASSERT_TRUE(base);
    // Stretched by the usable height over 1386: the hand's row stands lower than on the design height.
    const double designY = zt::BuracoClips::buracoScreen(false)->getChildByName("card_south_base")->y();
    EXPECT_GT(base->y(), designY);
    EXPECT_LE(base->y() + base->height() / 2, zt::Screen::getMaxH());
}

}  // namespace
