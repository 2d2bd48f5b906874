#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "buraco/BuracoEndGameScreen.h"
#include "game/DIVUUser.h"
#include "graphics/cards/CardPartArt.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "platform/value/ByteArray.h"
#include "support/AvatarPictures.h"

namespace {

using zt::test::click;

using zt::BuracoEndGameScreen;
using zt::BuracoGameScreen;

pf::ListPtr nicks(std::initializer_list<const char*> names) {
    auto l = std::make_shared<pf::List>();
    for (const char* n : names) l->push_back(pf::Value(n));
    return l;
}

// The referee's end of a match won 2100 to 1400 by the first team.
pf::MapPtr matchEndMap(pf::ListPtr team1, pf::ListPtr team2) {
    auto end = pf::Map::make();
    end->put("T1", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(2100)}})));
    end->put("T2", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(1400)}})));
    end->put("team1", pf::Value(team1));
    end->put("team2", pf::Value(team2));
    return end;
}

pf::MapPtr sheetMap(int total1, int total2, bool canEnd, pf::ListPtr team1 = nicks({"ana", "bot-2"}),
                    pf::ListPtr team2 = nicks({"bot-1", "bot-3"})) {
    auto lines = [](int total) {
        return pf::Value(pf::Map::make({{"MELD", pf::Value(total)}, {"TOTAL", pf::Value(total)}}));
    };
    auto m = pf::Map::make();
    m->put("SOUTH", pf::Value(std::make_shared<pf::List>()));
    m->put("NORTH", pf::Value(nicks({"c05a00", "e13b00"})));
    m->put("WEST", pf::Value(nicks({"o01a00"})));
    m->put("EAST", pf::Value(std::make_shared<pf::List>()));
    m->put("team1", pf::Value(team1));
    m->put("team2", pf::Value(team2));
    m->put("scores1", lines(total1));
    m->put("scores2", lines(total2));
    m->put("T1", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(total1)}})));
    m->put("T2", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(total2)}})));
    m->put("canEndGame", pf::Value(canEnd));
    m->put("firstMortoTeam", pf::Value(""));
    return m;
}

class BuracoEndOfHandTest : public zt::test::BuracoTableTest {
  protected:
    ~BuracoEndOfHandTest() override { zt::ScreenHooks::reset(); }
    /// Interstitials show (or not) through the app's seam; the close callback is kept for the test.
    void adverts(bool shows) {
        auto h = zt::ScreenHooks::hooks();
        h.showAdInterestitial = [shows](bool) { return shows; };
        h.interestialOnCloseCallBack = [this](std::function<void()> f) { closeAdvert = std::move(f); };
        zt::ScreenHooks::set(h);
    }
    static std::string panel(BuracoGameScreen& t, const char* name) {
        auto placar = t.getObjAs<pf::MovieClip>("placar");
        return placar->getChild<pf::TextField>(name)->text();
    }
    std::function<void()> closeAdvert;
    /// The reveal's points badges and bars still on show.
    static int revealBadgesShown(BuracoGameScreen& t) {
        int shown = 0;
        for (const char* seat : {"south", "north", "west", "east"})
            for (const std::string prefix : {"pontuacao_final_", "pontuacao_final_bar_"})
                if (auto o = t.getObj(prefix + seat); o && o->visible()) ++shown;
        return shown;
    }
};

TEST_F(BuracoEndOfHandTest, TheHandsTotalsShowAndTheSheetFollowsFiveSecondsLater) {
    auto t = openBuraco("BURACO", "GALERA");
    const auto meldCards = t->melds().getCardsOnMeldsLayer();
    ASSERT_TRUE(meldCards->parent());
    tell(*t, "endMatch", {pf::Value(sheetMap(420, 130, false))});
    advance(300);
    EXPECT_EQ(panel(*t, "nos_pts"), "420");
    EXPECT_EQ(panel(*t, "eles_pts"), "130");
    // The other seats' cards lie face up.
    EXPECT_TRUE(t->getObj("revealed_c05a00"));
    EXPECT_TRUE(t->getObj("revealed_o01a00"));
    advance(4800);
    EXPECT_FALSE(t->getEndGameScreen());
    advance(200);
    auto sheet = t->getEndGameScreen();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->parent());
    advance(600);
    EXPECT_EQ(sheet->parent(), t->getScoreboardLayer().get());
    EXPECT_DOUBLE_EQ(sheet->alpha(), 1);
    EXPECT_FALSE(t->getScoreboard()->visible());
    EXPECT_FALSE(t->getObj("revealed_c05a00"));
    // The cleared table: a new empty layer for cards on melds.
    const auto fresh = t->melds().getCardsOnMeldsLayer();
    EXPECT_NE(fresh, meldCards);
    EXPECT_FALSE(meldCards->parent());
    EXPECT_EQ(fresh->parent(), t->gameScreen.get());
    EXPECT_EQ(fresh->numChildren(), 0);
}

TEST_F(BuracoEndOfHandTest, LeavingTheSheetTellsTheServerOnceAndShowsTheScoreboard) {
    connect();
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "endMatch", {pf::Value(sheetMap(420, 130, false))});
    advance(6000);
    auto sheet = t->getEndGameScreen();
    ASSERT_TRUE(sheet && sheet->parent());
    click(sheet->getChild<pf::MovieClip>("footer")->getChildByName("button1"));
    ASSERT_TRUE(waitForCalls("BurracoController2.onEndMatch"));
    EXPECT_TRUE(t->getScoreboard()->visible());
    EXPECT_FALSE(sheet->parent());
    advance(12000);
    EXPECT_EQ(server.callsOf("BurracoController2.onEndMatch").size(), 1u);
}

TEST_F(BuracoEndOfHandTest, TheUserInTheSecondTeamStillSeesTheirSideFirstOutsideTraining) {
    zt::test::signIn();
    for (const char* room : {"GALERA", "TREINO"}) {
        auto t = openBuraco("BURACO", room);
        const bool training = std::string(room) == "TREINO";
        tell(*t, "endMatch",
             {pf::Value(sheetMap(420, 130, false, nicks({"bot-1", "bot-3"}), nicks({"ana", "bot-2"})))});
        advance(300);
        EXPECT_EQ(panel(*t, "nos_pts"), training ? "420" : "130") << room;
        advance(5500);
        auto sheet = t->getEndGameScreen();
        ASSERT_TRUE(sheet) << room;
        EXPECT_EQ(sheet->getChild<pf::TextField>("total1")->text(), training ? "420" : "130") << room;
    }
}

// A user whose nick is empty is in neither team's list: outside training the sides swap all the same.
TEST_F(BuracoEndOfHandTest, AUserWithAnEmptyNickSeesTheSidesSwappedOutsideTraining) {
    zt::test::signIn();
    auto user = zt::DIVUUser::getInstance();
    ASSERT_TRUE(user);
    const std::string alias = user->alias;
    user->alias.clear();
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "endMatch", {pf::Value(sheetMap(420, 130, false))});
    advance(300);
    EXPECT_EQ(panel(*t, "nos_pts"), "130");
    EXPECT_EQ(panel(*t, "eles_pts"), "420");
    user->alias = alias;
}

TEST_F(BuracoEndOfHandTest, OnTheLastHandTheAdvertsCloseOrTheFallbackShowsTheSheetOnce) {
    adverts(true);
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "enterPlayer", {pf::Value("NORTH"), pf::Value("maria"), pf::Value("")});
    tell(*t, "endMatch", {pf::Value(sheetMap(420, 130, true))});
    advance(5300);
    EXPECT_FALSE(t->getEndGameScreen());
    ASSERT_TRUE(closeAdvert);
    const auto lateClose = closeAdvert;
    advance(15000);
    auto sheet = t->getEndGameScreen();
    ASSERT_TRUE(sheet);
    // The advert closing late builds no second sheet.
    lateClose();
    advance(100);
    EXPECT_EQ(t->getEndGameScreen(), sheet);
}

TEST_F(BuracoEndOfHandTest, TheFallbackNeverShowsAnEarlierHandsSheetOverTheNextHand) {
    adverts(true);
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "enterPlayer", {pf::Value("NORTH"), pf::Value("maria"), pf::Value("")});
    tell(*t, "endMatch", {pf::Value(sheetMap(420, 130, true))});
    advance(5300);
    // The server moves on to the next hand before the fallback is due.
    const auto lateClose = closeAdvert;
    tell(*t, "beginDistribution");
    advance(16000);
    EXPECT_FALSE(t->getEndGameScreen());
    ASSERT_TRUE(lateClose);
    lateClose();
    advance(100);
    EXPECT_FALSE(t->getEndGameScreen());
}

TEST_F(BuracoEndOfHandTest, WithoutAnAdvertOrInTrainingTheSheetComesStraightAfterFiveSeconds) {
    const struct {
        const char* room;
        bool advertShows;
        bool sheetAfterFive;
    } cases[] = {{"GALERA", false, true}, {"TORNEIO", true, true}, {"TREINO", true, false}};
    for (const auto& c : cases) {
        adverts(c.advertShows);
        closeAdvert = nullptr;
        auto t = openBuraco("BURACO", c.room);
        // A training table's set-up starts its first match by itself after 2 s: let that happen
        // before the hand ends, as it does long before any real hand ends.
        advance(2500);
        tell(*t, "endMatch", {pf::Value(sheetMap(420, 130, true))});
        advance(5300);
        EXPECT_EQ(static_cast<bool>(t->getEndGameScreen()), c.sheetAfterFive) << c.room;
        if (c.sheetAfterFive) continue;
        // In training only the advert's close leads on: no fallback.
        advance(16000);
        EXPECT_FALSE(t->getEndGameScreen()) << c.room;
        ASSERT_TRUE(closeAdvert) << c.room;
        closeAdvert();
        EXPECT_TRUE(t->getEndGameScreen()) << c.room;
    }
}

TEST_F(BuracoEndOfHandTest, RevealedCardsCountByTheVariant) {
    const struct {
        const char* type;
        const char* card;
        int points;
        const char* appId;
    } cases[] = {{"TRANCA", "c01a00", 10, ""},         {"VEXABURACO", "x00a00", 50, ""},
                 {"VEXABURACO", "x00a00", 30, "ludara"}, {"VEXABURACOMANO", "p02a00", 20, ""},
                 {"BURACO", "x00a00", 10, "ludara"},   {"BURACO", "p02a00", 10, ""},
                 {"BURACO", "c01a00", 15, ""},         {"BURACO", "e07b00", 5, ""}};
    for (const auto& c : cases) {
        zt::Entry::Descriptor d;
        if (*c.appId) d.id = std::string("br.com.") + c.appId + ".mobile";
        zt::Entry::setDescriptor(d);
        auto t = openBuraco(c.type, "GALERA", false, false);
        EXPECT_EQ(t->reveal().revealedCardPoints(c.card), c.points) << c.type << " " << c.card;
    }
    zt::Entry::setDescriptor({});
}

// The staff view turns the other hands face up at once, each card at its place in the spread with
// the marks of a lone card.
TEST_F(BuracoEndOfHandTest, TheStaffFaceUpViewTurnsTheOtherHandsAndPlacesThemAtOnce) {
    auto t = openBuraco("BURACO", "GALERA");
    const std::vector<std::string> north = {"c05a04", "p07a06", "e09a08"};
    deal(*t, {{"SOUTH", {"o05a04"}}, {"NORTH", north}, {"WEST", {"o09a08", "o10a09"}}});
    t->handView().turnCardsFaceUp();
    const auto base = t->getObj("card_north_base");
    ASSERT_TRUE(base);
    const auto& row = t->handView().handOf("NORTH");
    ASSERT_EQ(row.size(), north.size());
    for (int i = 0; i < 3; ++i) {
        const auto& c = row[size_t(i)];
        SCOPED_TRACE(c->value());
        EXPECT_FALSE(c->fliped());
        EXPECT_DOUBLE_EQ(c->x(), t->reveal().getCardFaceUpX("NORTH", i, 3));
        EXPECT_DOUBLE_EQ(c->y(), base->y() + 8);
        auto& value = *c->valorBuraco();
        EXPECT_NEAR(value.x() + zt::CardPartArt::valueMarkBox(value).x * value.scaleX(), -40.77, 0.01);
    }
    const auto& west = t->handView().handOf("WEST");
    ASSERT_EQ(west.size(), 2u);
    EXPECT_DOUBLE_EQ(west[1]->y(), t->reveal().getCardFaceUpY("WEST", 1, 2));
}

TEST_F(BuracoEndOfHandTest, TheStaffFaceUpViewSpacesCardsAtMostThirtyApartAndCentred) {
    auto t = openBuraco("BURACO", "GALERA");
    // Two cards lie 30 apart either side of where one lies alone, 8 below north's base line.
    const auto one = t->reveal().getCardFaceUpPlace("NORTH", 0, 1);
    const auto a = t->reveal().getCardFaceUpPlace("NORTH", 0, 2),
               b = t->reveal().getCardFaceUpPlace("NORTH", 1, 2);
    EXPECT_DOUBLE_EQ(b.x - a.x, 30);
    EXPECT_DOUBLE_EQ(a.y, b.y);
    EXPECT_DOUBLE_EQ(a.y, t->getObj("card_north_base")->y() + 8);
    EXPECT_DOUBLE_EQ((a.x + b.x) / 2, one.x);
    EXPECT_EQ(t->reveal().getCardFaceUpX("NORTH", 0, 2), 595);
    EXPECT_DOUBLE_EQ(a.x, 595);
    EXPECT_EQ(t->reveal().getCardFaceUpY("SOUTH", 0, 2), 0);
    // A long side hand closes up evenly down its rows (west 90 to 470, east 110 to 490), beside the
    // base column: west 10 right of it, east 10 left.
    for (const char* seat : {"WEST", "EAST"}) {
        std::vector<pf::Point> places;
        for (int i = 0; i < 21; ++i) places.push_back(t->reveal().getCardFaceUpPlace(seat, i, 21));
        const double step = places[1].y - places[0].y;
        EXPECT_NEAR(step, 19, 1) << seat;
        EXPECT_EQ(t->reveal().getCardFaceUpY(seat, 0, 21), std::string(seat) == "WEST" ? 90 : 110) << seat;
        EXPECT_EQ(t->reveal().getCardFaceUpY(seat, 20, 21), std::string(seat) == "WEST" ? 470 : 490) << seat;
        const double baseX = t->getObj(std::string("card_") + (seat[0] == 'W' ? "west" : "east") + "_base")->x();
        for (size_t i = 1; i < places.size(); ++i) {
            EXPECT_DOUBLE_EQ(places[i].y, t->reveal().getCardFaceUpY(seat, int(i), 21)) << seat << " " << i;
            EXPECT_NEAR(places[i].y - places[i - 1].y, step, 1.01) << seat << " " << i;
            EXPECT_DOUBLE_EQ(places[i].x, baseX + (seat[0] == 'W' ? 10 : -10)) << seat << " " << i;
        }
    }
}

}  // namespace

#include "avatar/Avatar.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/MatchEndSeams.h"

namespace {

TEST_F(BuracoEndOfHandTest, TheEndOfTheMatchOpensTheFrameworksEndScreenWithTheUsersSideFirst) {
    zt::MatchEndSeams::install();
    zt::test::signIn();
    auto t = openBuraco("BURACO", "GALERA");
    for (const auto& [seat, nick] : std::vector<std::pair<const char*, const char*>>{
             {"SOUTH", "ana"}, {"WEST", "bot-1"}, {"NORTH", "bot-2"}, {"EAST", "bot-3"}})
        tell(*t, "enterPlayer", {pf::Value(seat), pf::Value(nick), pf::Value("")});
    tell(*t, "updatePreviousPoints", {pf::Value(300), pf::Value(900)});
    // The user plays in the engine's second team.
    auto end = matchEndMap(nicks({"bot-1", "bot-3"}), nicks({"ana", "bot-2"}));
    tell(*t, "endGame", {pf::Value(end)});
    advance(200);
    auto screen = std::dynamic_pointer_cast<zt::GameFinalScreen>(t->matchEnd().finalScreen);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->team1points, 1400);
    EXPECT_EQ(screen->team2points, 2100);
    ASSERT_EQ(screen->team1names.size(), 2u);
    EXPECT_EQ(screen->team1names[0], "ana");
    // The next match's points dialog shows no earlier hands.
    EXPECT_EQ(t->getPreviousPoints(), (std::vector<int>{0, 0}));
}

}  // namespace

namespace {

pf::DisplayObjectPtr findNamed(const pf::DisplayObjectContainer& c, const std::string& name) {
    for (int i = 0; i < c.numChildren(); ++i) {
        auto child = c.getChildAt(i);
        if (child->name() == name) return child;
        if (auto inner = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child))
            if (auto found = findNamed(*inner, name)) return found;
    }
    return nullptr;
}

TEST_F(BuracoEndOfHandTest, TheEndScreenShowsEachPlayersFaceAndTheMatchesTime) {
    zt::MatchEndSeams::install();
    zt::test::signIn();
    zt::test::KnownPictures pictures;
    for (const char* nick : {"ana", "bia", "caio", "duda"}) pictures.of(nick);
    auto t = openBuraco("BURACO", "GALERA");
    for (const auto& [seat, nick] : std::vector<std::pair<const char*, const char*>>{
             {"SOUTH", "ana"}, {"WEST", "caio"}, {"NORTH", "bia"}, {"EAST", "duda"}})
        tell(*t, "enterPlayer", {pf::Value(seat), pf::Value(nick), pf::Value("")});
    tell(*t, "allPlayersLoaded", {});
    // The clock reads 0 only before anything ran; a match starts later than that.
    advance(1000);
    tell(*t, "beginDistribution", {});
    // A match of a minute and five seconds.
    advance(65000);
    auto end = matchEndMap(nicks({"ana", "bia"}), nicks({"caio", "duda"}));
    tell(*t, "endGame", {pf::Value(end)});
    advance(200);
    auto screen = std::dynamic_pointer_cast<zt::GameFinalScreen>(t->matchEnd().finalScreen);
    ASSERT_TRUE(screen);
    auto timer = std::dynamic_pointer_cast<pf::TextField>(findNamed(*screen, "timer"));
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->text(), "01:05");
    const char* faces[] = {"ana", "bia", "caio", "duda"};
    for (int i = 0; i < 4; ++i) {
        auto panel = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            findNamed(*screen, "player_" + std::to_string(i)));
        ASSERT_TRUE(panel) << i;
        auto face = std::dynamic_pointer_cast<zt::Avatar>(findNamed(*panel, "avatar"));
        ASSERT_TRUE(face) << "player " << i << " shows an empty figure";
        EXPECT_EQ(zt::test::shownPicture(*face), pictures.of(faces[i])) << i;
        EXPECT_EQ(face->currentLabel(), "inGame") << i;
    }
}

}  // namespace

namespace {

// The last hand's reveal leaves nothing behind: once its sheet shows, the points badges and bars
// are gone and the chat and emoji icons are back, for the next hand and for a new match.
TEST_F(BuracoEndOfHandTest, TheSheetClearsTheRevealsBadgesAndBringsBackTheChatAndEmojiIcons) {
    adverts(false);
    for (const char* type : {"BURACO", "TRANCA"}) {
        SCOPED_TRACE(type);
        auto t = openBuraco(type, "GALERA");
        const auto badges = [&] { return revealBadgesShown(*t); };
        ASSERT_TRUE(t->chat().chatIcon && t->chat().emojiIcon);
        tell(*t, "endMatch", {pf::Value(sheetMap(420, 130, true))});
        advance(300);
        // The reveal: the other seats' cards counted, the icons out of the way.
        EXPECT_GT(badges(), 0);
        EXPECT_FALSE(t->chat().chatIcon->visible());
        advance(5600);
        auto sheet = t->getEndGameScreen();
        ASSERT_TRUE(sheet && sheet->parent());
        EXPECT_EQ(badges(), 0);
        EXPECT_TRUE(t->chat().chatIcon->visible());
        EXPECT_TRUE(t->chat().emojiIcon->visible());
        ASSERT_TRUE(host.tapObject(*sheet->getChild<pf::MovieClip>("footer")->getChildByName("button1")));
        advance(500);
        EXPECT_FALSE(sheet->parent());
        EXPECT_EQ(badges(), 0);
        EXPECT_TRUE(t->chat().chatIcon->visible());
        t->close(false);
    }
}

}  // namespace

namespace {

// A match's last sheet reads as every sheet before it: its next button leads on to the referee.
TEST_F(BuracoEndOfHandTest, TheLastHandsSheetReadsAsEverySheet) {
    adverts(false);
    for (bool last : {false, true}) {
        SCOPED_TRACE(last ? "last hand" : "a hand before");
        auto t = openBuraco("BURACO", "GALERA");
        tell(*t, "endMatch", {pf::Value(sheetMap(420, 130, last))});
        advance(6000);
        auto sheet = t->getEndGameScreen();
        ASSERT_TRUE(sheet && sheet->parent());
        auto footer = sheet->getChild<pf::MovieClip>("footer");
        EXPECT_EQ(footer->getChild<pf::TextField>("button1Label")->text(),
                  zt::ResourceBundle::get("buracoSheetNext"));
        EXPECT_EQ(sheet->getChild<pf::TextField>("lbl_buracoRowGameTotal")->text(),
                  zt::ResourceBundle::get("buracoRowGameTotal"));
        EXPECT_EQ(sheet->getChild<pf::MovieClip>("winners1")->getChild<pf::TextField>("winners")->text(),
                  zt::ResourceBundle::get("buracoLeaders"));
        t->close(false);
    }
}

}  // namespace

namespace {

// The next hand, or a new match, starts with the score panel at nought, not at the last hand's totals.
TEST_F(BuracoEndOfHandTest, ANewDealClearsTheLastHandsTotalsFromTheScorePanel) {
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "endMatch", {pf::Value(sheetMap(420, 130, true))});
    advance(300);
    ASSERT_EQ(panel(*t, "nos_pts"), "420");
    tell(*t, "beginDistribution");
    EXPECT_EQ(panel(*t, "nos_pts"), "0");
    EXPECT_EQ(panel(*t, "eles_pts"), "0");
}

}  // namespace

namespace {

// A match the server ends before the last hand's sheet showed, with no end screen to close: the
// table ends the game by itself and takes the reveal's badges and bars off with everything else.
TEST_F(BuracoEndOfHandTest, AGameEndedBeforeItsSheetLeavesNoRevealBadgesBehind) {
    auto hooks = zt::ScreenHooks::hooks();
    hooks.newFinalScreen = [](zt::Screen&, const pf::MapPtr&) -> zt::ScreenHooks::ScreenPtr {
        throw std::runtime_error("the end screen's art is missing");
    };
    zt::ScreenHooks::set(hooks);
    // The last hand's advert stands until the end: the sheet never comes.
    adverts(true);
    auto t = openBuraco("BURACO", "GALERA");
    const auto badges = [&] { return revealBadgesShown(*t); };
    tell(*t, "endMatch", {pf::Value(sheetMap(420, 130, true))});
    advance(300);
    ASSERT_GT(badges(), 0);
    auto end = pf::Map::make();
    end->put("T1", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(420)}})));
    end->put("T2", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(130)}})));
    tell(*t, "endGame", {pf::Value(end)});
    advance(6000);
    EXPECT_FALSE(t->getEndGameScreen());
    EXPECT_GT(badges(), 0);
    // 3 s after the framework found no end screen to open.
    advance(3000);
    EXPECT_FALSE(t->matchEnd().finalScreen);
    EXPECT_EQ(badges(), 0);
}

// An end of the match that fails on its way (here in the framework's end, at the achievement
// notice it raises) still ends the match, and the referee hears "onEndGame" once: 3 s later when
// no end screen can be made, or when the end-of-match screen that came all the same is left.
TEST_F(BuracoEndOfHandTest, AFailedEndOfTheMatchTellsTheRefereeOnce) {
    connect();
    for (const bool screenMade : {false, true}) {
        SCOPED_TRACE(screenMade ? "the end screen is made" : "no end screen can be made");
        zt::ScreenHooks::reset();
        zt::MatchEndSeams::install();
        auto hooks = zt::ScreenHooks::hooks();
        auto failures = std::make_shared<int>(1);
        hooks.raiseAchievementDialog = [failures] {
            if ((*failures)-- > 0) throw std::runtime_error("the notice's art is missing");
        };
        if (!screenMade)
            hooks.newFinalScreen = [](zt::Screen&, const pf::MapPtr&) -> zt::ScreenHooks::ScreenPtr {
                return nullptr;
            };
        zt::ScreenHooks::set(hooks);
        auto t = openBuraco("BURACO", "GALERA");
        server.clearCalls();
        auto end = matchEndMap(nicks({"ana", "bot-2"}), nicks({"bot-1", "bot-3"}));
        tell(*t, "endGame", {pf::Value(end)});
        advance(10000);
        auto screen = t->matchEnd().finalScreen;
        EXPECT_EQ(bool(screen), screenMade);
        if (screen) {
            // Nothing ends under the screen: the referee hears of the end when the user leaves it.
            ASSERT_TRUE(server.roundTrip(ml));
            EXPECT_TRUE(server.callsOf("BurracoController2.onEndGame").empty());
            auto next = findNamed(*screen, "button1");
            ASSERT_TRUE(next);
            const auto r = next->getBounds(next->stage());
            host.tap(r.x + r.width / 2, r.y + r.height / 2);
            advance(10000);
        }
        ASSERT_TRUE(server.roundTrip(ml));
        EXPECT_EQ(server.callsOf("BurracoController2.onEndGame").size(), 1u);
        t->close(false);
        advance(100);
    }
}

}  // namespace

namespace {

std::vector<std::string> run(char suit, int from, int count) {
    std::vector<std::string> out;
    for (int v = from; v < from + count; ++v) {
        const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
        out.push_back(std::string(1, suit) + d + "a" + d);
    }
    return out;
}

pf::Value idList(const std::vector<std::string>& ids) {
    auto l = std::make_shared<pf::List>();
    for (const auto& id : ids) l->push_back(pf::Value(id));
    return pf::Value(l);
}

// A hand whose melds filled the area leaves the next hand its full-size meld rows, and the names
// of the last hand's players leave the table with them.
TEST_F(BuracoEndOfHandTest, TheNextHandStartsWithFullSizeMeldRowsAndNoOldNames) {
    adverts(false);
    portrait();
    auto t = openBuraco("BURACO", "GALERA");
    handBegun(*t);
    const char suits[] = {'c', 'e', 'o', 'p'};
    for (int i = 0; i < 16 && !t->melds().getReachedMaxLines(); ++i)
        tell(*t, "meldPlayed",
             {pf::Value("SOUTH"), pf::Value(i), idList(run(suits[i % 4], 1 + (i / 4) * 3, 3)),
              idList({"e05a04"})});
    advance(2000);
    ASSERT_TRUE(t->melds().getReachedMaxLines());
    auto name = t->nameText("northNameTxt");
    ASSERT_TRUE(name);
    name->setText("old\n3 cards");
    tell(*t, "endMatch", {pf::Value(sheetMap(420, 130, true))});
    for (int i = 0; i < 40 && !t->getEndGameScreen(); ++i) advance(500);
    ASSERT_TRUE(t->getEndGameScreen());
    EXPECT_FALSE(t->melds().getReachedMaxLines());
    EXPECT_EQ(name->text(), "");
    t->close(false);
}

// The sheet's faces are the table's own pictures, with their seats, not fetched again by name.
TEST_F(BuracoEndOfHandTest, TheSheetShowsThePicturesTheTableShows) {
    adverts(false);
    auto t = openBuraco("BURACO", "GALERA");
    for (const auto& [seat, nick] : std::vector<std::pair<const char*, const char*>>{
             {"SOUTH", "ana"}, {"WEST", "caio"}, {"NORTH", "bia"}, {"EAST", "duda"}})
        tell(*t, "enterPlayer", {pf::Value(seat), pf::Value(nick), pf::Value("")});
    auto picture = pf::BitmapData::create(8, 8, false, 0xFF3366CC);
    tell(*t, "setAvatarImg",
         {pf::Value("bia"), pf::Value(std::make_shared<pf::ByteArray>(picture->encode(picture->rect(), "png")))});
    auto north = t->getSeatAvatar("NORTH");
    ASSERT_TRUE(north && north->avatarImg);
    tell(*t, "endMatch", {pf::Value(sheetMap(420, 130, false))});
    for (int i = 0; i < 40 && !t->getEndGameScreen(); ++i) advance(500);
    auto sheet = t->getEndGameScreen();
    ASSERT_TRUE(sheet);
    auto shown = sheet->getChild<zt::Avatar>("player_1");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->avatarImg, north->avatarImg);
    EXPECT_EQ(shown->position, "NORTH");
    EXPECT_TRUE(shown->hasPicture());
    t->close(false);
}

}  // namespace

namespace {

// Ranking lines the server sends once the end-of-match screen is up stay with the table; the
// screen keeps what it was built with.
TEST_F(BuracoEndOfHandTest, RankingLinesAfterTheEndScreenWasBuiltStayWithTheTable) {
    zt::MatchEndSeams::install();
    zt::test::signIn();
    zt::test::KnownPictures pictures;
    for (const char* nick : {"ana", "bia", "caio", "duda"}) pictures.of(nick);
    auto t = openBuraco("BURACO", "GALERA");
    for (const auto& [seat, nick] : std::vector<std::pair<const char*, const char*>>{
             {"SOUTH", "ana"}, {"WEST", "caio"}, {"NORTH", "bia"}, {"EAST", "duda"}})
        tell(*t, "enterPlayer", {pf::Value(seat), pf::Value(nick), pf::Value("")});
    auto end = matchEndMap(nicks({"ana", "bia"}), nicks({"caio", "duda"}));
    tell(*t, "endGame", {pf::Value(end)});
    advance(200);
    auto screen = std::dynamic_pointer_cast<zt::GameFinalScreen>(t->matchEnd().finalScreen);
    ASSERT_TRUE(screen);
    auto pos = std::dynamic_pointer_cast<pf::TextField>(findNamed(*screen, "player_pos"));
    const std::string before = pos ? pos->text() : "";
    const bool shownBefore = pos && pos->visible();
    auto lines = pf::Map::make({{"ana", pf::Value("0/1/0/0/30/0")},
                                {"bia", pf::Value("0/2/0/0/-10/0")},
                                {"caio", pf::Value("0/3/0/0/-20/0")},
                                {"duda", pf::Value("0/4/0/0/-30/0")}});
    tell(*t, "setFinalScreenRankingData", {pf::Value(lines), pf::Value("0/30")});
    advance(100);
    EXPECT_EQ(t->matchEnd().rankingData, lines);
    EXPECT_EQ(t->matchEnd().myPoints, "0/30");
    for (int i = 0; i < 4; ++i) {
        auto row = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            findNamed(*screen, "player_" + std::to_string(i)));
        ASSERT_TRUE(row) << i;
        auto line = std::dynamic_pointer_cast<pf::TextField>(findNamed(*row, "player_pos"));
        if (!line) continue;
        EXPECT_EQ(line->text().find("pts"), std::string::npos) << "row " << i << " shows " << line->text();
    }
    if (pos) {
        EXPECT_EQ(pos->text(), before);
        EXPECT_EQ(pos->visible(), shownBefore);
    }
}

}  // namespace

#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatSeams.h"

namespace {

// The chat panel stands above the table's scoreboard layer for good: after a hand's sheet, the open
// panel's list still takes its own taps (a bubble's writer is reported from there) where the
// melds laid meanwhile put their touch boxes on that layer.
TEST_F(BuracoEndOfHandTest, AfterTheSheetTheOpenChatTakesItsTapsOverTheMeldsBoxes) {
    zt::ChatSeams::install();
    auto t = openBuraco("BURACO", "GALERA");
    auto chat = std::dynamic_pointer_cast<zt::Chat>(t->chat().getChatPanel());
    ASSERT_TRUE(chat);
    tell(*t, "endMatch", {pf::Value(sheetMap(420, 130, false))});
    advance(6000);
    auto sheet = t->getEndGameScreen();
    ASSERT_TRUE(sheet && sheet->parent());
    click(sheet->getChild<pf::MovieClip>("footer")->getChildByName("button1"));
    advance(1000);
    deal(*t, {{"SOUTH", suitRun('c', 3, 11)},
              {"NORTH", suitRun('e', 3, 11)},
              {"WEST", suitRun('o', 3, 11)},
              {"EAST", suitRun('p', 3, 11)}});
    const auto icon = t->chat().chatIcon->getBounds(t->chat().chatIcon->stage());
    host.tap(icon.x + icon.width / 2, icon.y + icon.height / 2);
    advance(2000);
    ASSERT_TRUE(chat->isOpen());
    // Eight short melds of the user's side: two rows reaching under the panel.
    for (int m = 0; m < 8; ++m) {
        std::vector<std::string> meld;
        for (int v = 1; v <= 3; ++v)
            meld.push_back(std::string(1, "ceop"[m % 4]) + "0" + std::to_string(v) + (m < 4 ? "b" : "a") +
                           "0" + std::to_string(v));
        tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(m), ids(meld), pf::Value::null()});
    }
    advance(20000);
    const auto list = zt::Chat::childAt(chat->view(), "sc");
    ASSERT_TRUE(list);
    const auto r = list->getBounds(list->stage());
    bool underAMeld = false;
    for (const auto& box : t->melds().meldSide("SOUTH").meldEventBoxes)
        underAMeld = underAMeld || box->getBounds(box->stage()).intersects(r);
    ASSERT_TRUE(underAMeld) << "no meld reaches under the panel's list";
    for (double fy : {0.25, 0.5, 0.75}) {
        auto* hit = host.stage().input().hitTarget(r.x + r.width / 2, r.y + r.height * fy);
        bool onPanel = false;
        for (auto* h = hit; h; h = h->parent()) onPanel = onPanel || h == chat->view().get();
        EXPECT_TRUE(onPanel) << "at " << fy << " the tap goes to " << (hit ? hit->name() : "nothing");
    }
}

}  // namespace
