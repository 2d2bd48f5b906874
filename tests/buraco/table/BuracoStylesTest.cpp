/*
 * Checks how a Buraco table picks its deck style, felt and divider frames, matchmaking tags and
 * portrait layout. Preferences live in the shared Register under a prefix, the game's name and the
 * player's alias, so a test signs in first, writes or deletes the keys it depends on, and only
 * then opens a table. What the table settled on is read back through its getters, its display
 * clips and the same Register keys. The last test deals a hand and lays melds to see a deck change
 * reach cards already on the table.
 */
#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "game/DIVUUser.h"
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
    // The Register outlives a single table, so the key is removed to make the style truly missing.
    store().deleteKey(key);
    auto t = openBuraco("BURACO", "GALERA");
    EXPECT_EQ(store().getString(key), "VEXA");
    EXPECT_TRUE(t->isAdjustableCard());
    // The stock's "back" child is itself a Card, which shows that the chosen style reached the
    // drawn card and not just the stored setting.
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
    // With the last argument false the table is built but never added to the root, so the checks
    // cover what building it does.
    auto t = openBuraco("TRANCA", "GALERA", false, false);
    // The table opened with no card views: the stored Tarvo style gives way and the store follows.
    EXPECT_EQ(store().getString(key), "VEXA");
    EXPECT_EQ(t->getCardType(), "VEXA");
    user->setPassportUser(true);
    // The first table overwrote the key with VEXA. Without writing it again, the second table
    // would have no Tarvo style to keep.
    store().setValue(key, pf::Value("TARVO_139"));
    auto vip = openBuraco("TRANCA", "GALERA", false, false);
    EXPECT_EQ(vip->getCardType(), "TARVO_139");
    EXPECT_FALSE(vip->isAdjustableCard());
    EXPECT_EQ(store().getString(key), "TARVO_139");
}

TEST_F(BuracoStylesTest, ABoughtTarvoDeckGivesWayTooWithoutThePass) {
    auto user = zt::test::signIn();
    const std::string key = "cardType_BURACO" + user->alias;
    // The deck bought with coins: its id is its place among the decks sold, TARVO_139 first.
    if (!zt::DIVUUser::hooks().forSaleCards)
        zt::DIVUUser::hooks().forSaleCards = [] { return std::vector<std::string>{"TARVO_139"}; };
    // Id 0 is the first entry of the decks sold, here TARVO_139, so the player owns the deck and
    // still loses it for want of the pass.
    zt::DIVUUser::itemsBought = pf::Map::make({{"cardMobile", pf::Value(pf::List::make({pf::Value(0)}))}});
    store().setValue(key, pf::Value("TARVO_139"));
    auto t = openBuraco("BURACO", "GALERA", false, false);
    EXPECT_EQ(t->getCardType(), "VEXA");
    EXPECT_EQ(store().getString(key), "VEXA");
    // itemsBought is static and would carry the bought deck into later tests. The checks above are
    // EXPECTs, so this reset runs even when one fails.
    zt::DIVUUser::itemsBought = pf::Map::make();
}

TEST_F(BuracoStylesTest, TheFeltAndDividerFollowTypeColourAndLook) {
    auto user = zt::test::signIn();
    // A lower-case colour in the type beats the stored one: table_black over a stored green gives
    // black_landscape. A type without such a colour leaves the stored one in force. The look may
    // change the felt alone: christmas2 has its own landscape felt but keeps a vexa_horiz divider,
    // while halloween in portrait changes both.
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
        // The colour in the type counts only as written in lower case.
        {true, "BURACO", "TABLE_BLACK", "green", "", "green_landscape", "vexa_horiz_green"},
        {false, "BURACO", "", "", "halloween", "halloween_portrait", "faixa_portrait_halloween"},
        {true, "VEXABURACO", "", "red", "cassino", "red_new", "vexa_vert_red"},
        {true, "TRANCA", "", "", "fun", "green_pattern", "vexa_horiz_green"},
        {true, "BURACO", "", "", "christmas2", "christmas2_landscape", "vexa_horiz_red"},
    };
    for (const auto& c : cases) {
        useSize(c.landscape ? 1137 : 640, c.landscape ? 640 : 1137, c.landscape);
        const std::string suffix = std::string(c.game) + user->alias;
        // Both keys are either written or deleted for each row, otherwise the green of one row
        // would still be stored when the next table opens.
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
        // getFeltFrame only names a frame; this checks that the felt clip really stands on it.
        auto felt = t->getObjAs<pf::MovieClip>("table");
        ASSERT_TRUE(felt);
        EXPECT_EQ(felt->currentFrameLabel(), c.felt) << c.type;
    }
}

TEST_F(BuracoStylesTest, TheEnlargedPlayersWaitForTheGameAndShowOnce) {
    auto t = openBuraco("BURACO", "GALERA");
    // No player has entered and nothing is dealt, so the request leaves the flag false, and hiding
    // without a prior show does too.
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
        // The tag passed in is absent from every expected list: the table builds its own from the
        // game type. Vectors are compared, so order counts too.
        t->initMatchmakingTags({"whatever"});
        EXPECT_EQ(t->getMatchmakingTags(), c.tags) << c.type;
    }
}

TEST_F(BuracoStylesTest, PortraitMeldRoomFollowsTheAdvertStrip) {
    useSize(640, 1137, false);
    auto t = openBuraco("BURACO", "GALERA", false, false);
    // Nobody holds the pass, so adverts show: the small anchors come at four lines.
    EXPECT_TRUE(t->isReducedCards(4));
    // Four is not a lower bound: the answer is false again at five lines.
    EXPECT_FALSE(t->isReducedCards(5));
    useSize(1137, 640, true);
    auto land = openBuraco("BURACO", "GALERA", false, false);
    EXPECT_FALSE(land->isReducedCards(4));
    EXPECT_FALSE(land->canReach6Lines());
}

TEST_F(BuracoStylesTest, ASixthMeldLineNeedsATallScreenWithoutAdverts) {
    zt::test::signIn(true);
    // The limit lies above 1369 and no higher than 1400.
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
    // The base's y is taken as its middle, so half its height is added to reach the bottom edge.
    EXPECT_LE(base->y() + base->height() / 2, zt::Screen::getMaxH());
}

}  // namespace

namespace {

// Value in two digits, repeated after the deck letter: ('c', 3, 'b') gives "c03b03".
std::string meldCode(char suit, int v, char deck) {
    const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
    return std::string(1, suit) + d + deck + d;
}

// A new deck style redraws every face: the corner marks of the hand and of every meld in rows are
// fitted again to the places the cards lie in.
TEST_F(BuracoStylesTest, ANewDeckStyleFitsTheCornerMarksOfTheHandAndTheMeldsAgain) {
    for (bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        orientation(landscape);
        auto t = openBuraco("BURACO", "GALERA");
        std::map<std::string, std::vector<std::string>> hands;
        // Hand cards use deck 'a' and the melds deck 'b', so c03a03 in the hand and c03b03 in a
        // meld stay separate cards.
        for (int i = 0; i < 11; ++i) hands["SOUTH"].push_back(meldCode("opce"[i % 4], i % 13 + 1, 'a'));
        deal(*t, hands);
        std::vector<std::string> own, other;
        for (int v = 3; v <= 7; ++v) {
            own.push_back(meldCode('c', v, 'b'));
            other.push_back(meldCode('e', v, 'b'));
        }
        tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(own), pf::Value::null()});
        tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(other), pf::Value::null()});
        // The cards must have landed before their marks are spoiled, or the landing itself could
        // fit them again.
        advance(5000);
        // A copy of the hand's list, so adding the meld cards does not alter the table's own hand.
        std::vector<zt::CardPtr> views = t->handView().handOf("SOUTH");
        for (const char* seat : {"SOUTH", "EAST"})
            for (const auto& c : *t->melds().getMeld(seat, 0)) views.push_back(c);
        // Marks left at a size no place gives them.
        for (const auto& c : views) {
            ASSERT_TRUE(c && c->valorBuraco() && c->naipeBuraco());
            // Without this the marks would already have a fitting size, and the checks would pass
            // even if the style change fitted nothing.
            c->valorBuraco()->setScaleX(0.1);
            c->naipeBuraco()->setScaleX(0.1);
        }
        t->changeCardType("TRADICIONAL");
        advance(200);
        for (const auto& c : views) {
            EXPECT_GT(c->valorBuraco()->scaleX(), 0.1) << c->value();
            EXPECT_GT(c->naipeBuraco()->scaleX(), 0.1) << c->value();
        }
        t->close(false);
    }
}

}  // namespace
