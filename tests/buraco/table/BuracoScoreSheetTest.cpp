/*
 * Checks the score sheet that a Buraco table shows at the end of a hand. A test opens a table of
 * some game type and room, gives the sheet both sides' player names, a map of hand points for each
 * side and the two match totals, then calls init; after that the named text fields and clips can
 * be read back. The earlier totals are not passed in, since the sheet works them out as match
 * total less hand total. The countdown tests also move the clock on and count the calls that reach
 * the test server.
 */
#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "buraco/BuracoEndGameScreen.h"
#include "platform/display/TextField.h"

namespace {

using zt::test::click;

using BuracoScoreSheetTest = zt::test::BuracoTableTest;
using zt::BuracoEndGameScreen;

// One side's points for a hand; the fixed entries come to 200 + 100 - 15 = 285. TOTAL is taken as
// given and not summed here, so a caller who wants a consistent hand must add up: 120 + 285 = 405
// and 60 + 285 = 345, the two defaults of sheet().
pf::MapPtr points(int meld, int total, int red = 0, int c500 = 0) {
    return pf::Map::make({{"MELD", pf::Value(meld)},
                          {"PURE_CANASTA", pf::Value(200)},
                          {"DIRTY_CANASTA", pf::Value(0)},
                          {"500_CANASTA", pf::Value(c500)},
                          {"1000_CANASTA", pf::Value(0)},
                          {"RED_THREE", pf::Value(red)},
                          {"WINNER_BONUS", pf::Value(100)},
                          {"FOOT", pf::Value(0)},
                          {"CARDS_IN_HAND", pf::Value(-15)},
                          {"TOTAL", pf::Value(total)}});
}

// Raises the first byte alone. The cast to unsigned char matters because toupper is undefined for
// a negative char, which a byte of an accented letter can be.
std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

std::string textOf(const pf::DisplayObjectContainer& c, const std::string& name) {
    auto t = c.getChild<pf::TextField>(name);
    return t ? t->text() : "<none>";
}

class SheetTest : public BuracoScoreSheetTest {
  protected:
    // With the default points, totals of 405 and 345 mean a first hand, as nothing is left over
    // once the hand is taken off. Larger totals make it a later hand.
    std::shared_ptr<BuracoEndGameScreen> sheet(const std::string& type, const std::string& room, int total1,
                                               int total2, pf::MapPtr p1 = points(120, 405),
                                               pf::MapPtr p2 = points(60, 345)) {
        // Each call replaces the table kept by the fixture, so after a second call the member
        // refers to the newer sheet's table.
        table = openBuraco(type, room);
        auto s = std::make_shared<BuracoEndGameScreen>(std::vector<std::string>{"ana", "bot-2"},
                                                       std::vector<std::string>{"bot-1", "bot-3"}, p1, p2,
                                                       table, total1, total2, type, true);
        // The sheet gets a parent here, which is what lets a test see it leave: parent() is null
        // afterwards.
        table->getScoreboardLayer()->addChild(s);
        s->init(nullptr);
        return s;
    }
    std::shared_ptr<zt::BuracoGameScreen> table;
};

TEST_F(SheetTest, FramesFollowTheGameTypeOrientationAndSeats) {
    // The orientation and seat count are passed in, not read from the type's name. Among the
    // four-seat rows VEXABURACO has a frame of its own, while VEXABURACOMANO and
    // BURACOJUSTIFICADOMANO share the buraco "_mano" frames.
    const struct {
        const char* type;
        bool land, two;
        const char* frame;
    } cases[] = {{"BURACO", true, false, "buraco_landscape"},
                 {"TRANCA", false, false, "tranca_portrait"},
                 {"TRANCAMANO", true, true, "tranca_landscape_mano"},
                 {"VEXABURACO", true, false, "vexaburaco_landscape"},
                 {"VEXABURACOMANO", false, true, "buraco_portrait_mano"},
                 {"BURACOJUSTIFICADOMANO", true, true, "buraco_landscape_mano"}};
    for (const auto& c : cases)
        EXPECT_EQ(BuracoEndGameScreen::frameFor(c.type, c.land, c.two), c.frame) << c.type;
    // Without init the sheet stays on its first frame, and the constructor accepts a null table,
    // null points and empty name lists.
    auto s = std::make_shared<BuracoEndGameScreen>(std::vector<std::string>{}, std::vector<std::string>{},
                                                   nullptr, nullptr, nullptr, 0, 0, "BURACO", true);
    EXPECT_EQ(s->currentFrame(), 1);
}

TEST_F(SheetTest, TheFirstHandShowsNoEarlierTotalsAndTheLeaderAlone) {
    auto s = sheet("BURACO", "GALERA", 405, 345);
    EXPECT_EQ(s->currentLabel(), "buraco_landscape");
    EXPECT_EQ(textOf(*s, "mesa1"), "120");
    EXPECT_EQ(textOf(*s, "maos2"), "-15");
    EXPECT_EQ(textOf(*s, "totalMatch1"), "405");
    EXPECT_EQ(textOf(*s, "total2"), "345");
    // 405 - 405 and 345 - 345 are both 0, so the earlier totals and their heading are blank, not
    // "0".
    EXPECT_EQ(textOf(*s, "lastMatchs1"), "");
    EXPECT_EQ(textOf(*s, "lastMatches"), "");
    // The table now holds the match totals including this hand, not the earlier totals that the
    // sheet displays.
    EXPECT_EQ(table->getPreviousPoints(), (std::vector<int>{405, 345}));
    auto m1 = s->getChild<pf::MovieClip>("winners1"), m2 = s->getChild<pf::MovieClip>("winners2");
    EXPECT_TRUE(m1->visible());
    // The mark's frame tells the case: 1 when the first side leads, 2 when the second does, 3 on
    // both marks for a tie.
    EXPECT_EQ(m1->currentFrame(), 1);
    EXPECT_FALSE(m2->visible());
    // The partnership's mark says who leads: it is never an empty bar.
    EXPECT_NE(textOf(*m1, "winners"), "");
    EXPECT_EQ(textOf(*m1, "winners"), zt::ResourceBundle::get("buracoLeaders"));
    EXPECT_TRUE(s->getChildByName("trofeu1")->visible());
    EXPECT_FALSE(s->getChildByName("trofeu2")->visible());
    EXPECT_EQ(textOf(*s, "player_name_0"), "ana");
    EXPECT_EQ(textOf(*s, "player_name_3"), "bot-3");
}

TEST_F(SheetTest, LaterHandsShowTheEarlierTotalsEvenWhenOneIsNought) {
    // Earlier totals are 405 - 405 = 0 and 900 - 345 = 555. One that isn't nought is enough to
    // show both, so the first side reads "0" here where a first hand leaves it blank.
    auto s = sheet("BURACO", "GALERA", 405, 900);
    EXPECT_EQ(textOf(*s, "lastMatchs1"), "0");
    EXPECT_EQ(textOf(*s, "lastMatchs2"), "555");
    EXPECT_NE(textOf(*s, "lastMatches"), "");
    EXPECT_EQ(s->getChild<pf::MovieClip>("winners2")->currentFrame(), 2);
    EXPECT_FALSE(s->getChildByName("winners1")->visible());
}

TEST_F(SheetTest, EqualTotalsShowTheTieOnBothSides) {
    // Only the match totals decide the tie; the hands themselves differ, 405 against 345.
    auto s = sheet("BURACO", "GALERA", 700, 700);
    for (const char* m : {"winners1", "winners2"}) {
        EXPECT_TRUE(s->getChildByName(m)->visible()) << m;
        EXPECT_EQ(s->getChild<pf::MovieClip>(m)->currentFrame(), 3) << m;
        EXPECT_NE(textOf(*s->getChild<pf::MovieClip>(m), "winners"), "") << m;
        EXPECT_EQ(textOf(*s->getChild<pf::MovieClip>(m), "winners"), zt::ResourceBundle::get("buracoTie"))
            << m;
    }
    EXPECT_TRUE(s->getChildByName("trofeu1")->visible());
    EXPECT_TRUE(s->getChildByName("trofeu2")->visible());
}

TEST_F(SheetTest, TrancaFillsTheRedThreesAndBuracoTheBigCanastas) {
    // The same map goes to both game types, with a red three value and a 500 canasta filled in, so
    // what is shown depends on the type and not on which entries are nought.
    auto tranca = sheet("TRANCA", "GALERA", 100, 0, points(50, 100, -200, 500), points(10, 0));
    EXPECT_EQ(textOf(*tranca, "redThree1"), "-200");
    EXPECT_EQ(textOf(*tranca, "c5001"), "");
    EXPECT_FALSE(tranca->getChildByName("c5001")->visible());
    auto buraco = sheet("BURACO", "GALERA", 100, 0, points(50, 100, -200, 500), points(10, 0));
    EXPECT_EQ(textOf(*buraco, "c5001"), "500");
    EXPECT_EQ(textOf(*buraco, "redThree1"), "");
    EXPECT_FALSE(buraco->getChildByName("redThree1")->visible());
}

TEST_F(SheetTest, TwoSeatTablesShowTheMiddleSlotsWithCapitalisedCaptions) {
    // Built by hand because sheet() always passes two names a side, and a two-seat table has one.
    table = openBuraco("BURACOMANO", "GALERA");
    auto s = std::make_shared<BuracoEndGameScreen>(std::vector<std::string>{"ana"},
                                                   std::vector<std::string>{"bot-1"}, points(1, 1),
                                                   points(0, 0), table, 1, 0, "BURACOMANO", true);
    s->init(nullptr);
    EXPECT_EQ(s->currentLabel(), "buraco_landscape_mano");
    // The four-seat sheet starts its names at slot 0; with two seats the players take slots 1 and
    // 2, and the outer slots are emptied and hidden.
    EXPECT_EQ(textOf(*s, "player_name_1"), "ana");
    EXPECT_EQ(textOf(*s, "player_name_2"), "bot-1");
    EXPECT_EQ(textOf(*s, "player_name_0"), "");
    EXPECT_FALSE(s->getChildByName("player_0")->visible());
    EXPECT_FALSE(s->getChildByName("player_3")->visible());
    EXPECT_EQ(textOf(*s, "us"), capitalised(zt::ResourceBundle::get("me")));
    EXPECT_EQ(textOf(*s, "them"), capitalised(zt::ResourceBundle::get("him")));
    auto mark = s->getChild<pf::MovieClip>("winners1");
    std::string winner = zt::ResourceBundle::get("winner");
    for (auto& ch : winner) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The expected caption is the "winner" text in lower case without its last character. pop_back
    // removes one byte, so the text must not be empty and must end in a single-byte character.
    winner.pop_back();
    EXPECT_EQ(textOf(*mark, "winners"), winner);
}

TEST_F(SheetTest, TheCountdownDependsOnTheRoomAndTheRemoteSetting) {
    // 0 means no countdown at all, which hasCountdown() confirms below for a TREINO sheet.
    EXPECT_EQ(BuracoEndGameScreen::countdownSeconds("TREINO"), 0);
    EXPECT_EQ(BuracoEndGameScreen::countdownSeconds("GALERA"), 10);
    EXPECT_EQ(BuracoEndGameScreen::countdownSeconds("CASUAL"), 30);
    {
        // The remote value replaces the 30 seconds of CASUAL and leaves the 10 of GALERA alone.
        auto remote = zt::test::FakeRemoteConfig::start({{"FINAL_SCREEN_TIMER", "0"}});
        EXPECT_EQ(BuracoEndGameScreen::countdownSeconds("CASUAL"), 0);
        EXPECT_EQ(BuracoEndGameScreen::countdownSeconds("GALERA"), 10);
        // Dropped before going on, so that the override doesn't reach sheets or tests that follow.
        zt::RemoteConfigFirebase::reset();
    }
    auto training = sheet("BURACO", "TREINO", 10, 0);
    EXPECT_FALSE(training->hasCountdown());
    EXPECT_TRUE(training->getChild<pf::MovieClip>("footer")->getChildByName("brand")->visible());
}

TEST_F(SheetTest, TheGaleraCountdownLeavesTheSheetOnceAndNextFirstWins) {
    // The test waits for calls to arrive at the server, so the connection has to be there before
    // the sheet can leave.
    connect();
    auto s = sheet("BURACO", "GALERA", 10, 0);
    EXPECT_TRUE(s->hasCountdown());
    // Just past the 10 seconds of a GALERA room.
    advance(10100);
    EXPECT_TRUE(s->isLeft());
    EXPECT_FALSE(s->parent());
    ASSERT_TRUE(waitForCalls("BurracoController2.onEndMatch"));

    auto pressed = sheet("BURACO", "GALERA", 10, 0);
    click(pressed->getChild<pf::MovieClip>("footer")->getChildByName("button1"));
    // Runs beyond the pressed sheet's own 10 seconds, so a countdown still alive after the click
    // would send a third call.
    advance(11000);
    ASSERT_TRUE(waitForCalls("BurracoController2.onEndMatch", 2));
    // Gives a surplus call time to arrive before the count. The 2 covers both sheets: one left by
    // the countdown, one by the button.
    advance(100);
    EXPECT_EQ(server.callsOf("BurracoController2.onEndMatch").size(), 2u);
}

TEST_F(SheetTest, VipBadgesGoToTheSeatsCorners) {
    auto s = sheet("BURACO", "GALERA", 10, 0);
    s->setUserVipAvatar(pf::Map::make({{"NORTH", pf::Value(true)}, {"EAST", pf::Value(true)}}), true);
    // Slots 0 and 1 carry the badge at the bottom left, 2 and 3 at the bottom right. With NORTH
    // and EAST marked, slots 1 and 3 light up, so partners sit side by side on the sheet.
    auto badge = [&](int i, const char* corner) {
        auto a = s->getChild<pf::MovieClip>("player_" + std::to_string(i));
        auto b = a ? a->getChildByName(corner) : nullptr;
        return b && b->visible();
    };
    EXPECT_FALSE(badge(0, "bottom_left"));
    EXPECT_TRUE(badge(1, "bottom_left"));
    EXPECT_FALSE(badge(2, "bottom_right"));
    EXPECT_TRUE(badge(3, "bottom_right"));
}

}  // namespace

namespace {

// The landscape sheet shows the game's logo between its buttons: the logo the table hands over takes
// its place holder's box, centred on it.
TEST_F(SheetTest, TheGameLogoTakesItsPlaceHoldersBox) {
    // Built by hand because sheet() calls init with no logo.
    table = openBuraco("BURACO", "GALERA");
    auto s = std::make_shared<BuracoEndGameScreen>(
        std::vector<std::string>{"ana", "bot-2"}, std::vector<std::string>{"bot-1", "bot-3"},
        points(120, 405), points(60, 345), table, 405, 345, "BURACO", true);
    table->getScoreboardLayer()->addChild(s);
    auto logo = table->getGameLogo();
    ASSERT_TRUE(logo);
    // init moves the logo out of the table and into the footer, as the parent check below shows.
    s->init(logo);
    auto footer = s->getChild<pf::MovieClip>("footer");
    ASSERT_TRUE(footer);
    auto place = footer->getChildByName("logo");
    ASSERT_TRUE(place);
    EXPECT_FALSE(place->visible());
    EXPECT_EQ(logo->parent(), footer.get());
    // Both boxes are measured in the footer's coordinates, so they compare directly whatever scale
    // the logo was given. The place holder is hidden but still supplies its bounds.
    const auto box = place->getBounds(footer.get()), drawn = logo->getBounds(footer.get());
    EXPECT_NEAR(drawn.height, box.height, 0.5);
    EXPECT_NEAR(drawn.width, box.width, 0.5);
    EXPECT_NEAR(drawn.x + drawn.width / 2, box.x + box.width / 2, 0.5);
    EXPECT_NEAR(drawn.y, box.y, 0.5);
}

}  // namespace
