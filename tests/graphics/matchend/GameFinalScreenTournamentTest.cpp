/*
 * Checks the match end screen as it looks and behaves at a tournament table, driving real screen
 * objects through a simulated clock and clicks. The fixture feeds fixed round and standing values
 * through static hooks, and each test opens a table, attaches a final screen to it and reads
 * labels, texts and flags back from the named clips. Most tests go through one helper that keeps
 * the set-up calls in order; the builder test and the last sharing test attach the screen
 * themselves. Time moves only where a test advances it, so the countdown and sharing steps can be
 * checked at exact moments. The hooks, lobby selection and share records are static state, which
 * is why set-up and clean-up surround the tests.
 */
#include <gtest/gtest.h>

#include "MatchEndFixture.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "graphics/matchend/TournamentInfo.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/ShareKit.h"
#include "support/TempDir.h"

namespace zt::test {
namespace {

using Names = GameFinalScreen::Names;

class GameFinalScreenTournamentTest : public MatchEndTest {
  protected:
    // The room type and the hooks are in place before a test body opens its table. The values are
    // fixed so that the expected texts can be written out: round 2 of 4, with 08:15 left.
    GameFinalScreenTournamentTest() {
        MatchEndSeams::install();
        LobbySelection::selectedRoomType = "TORNEIO";
        LobbySelection::selectedGameType = "truco";
        BuracoScoreboard::TournamentRound round;
        round.currentRound = [] { return 2; };
        round.totalRounds = [] { return 4; };
        round.remainingRoundTime = [] { return std::optional<std::string>("08:15"); };
        BuracoScoreboard::setTournamentRound(round);
        TournamentInfo::Hooks h;
        // Only ana and rui stand in the tournament so far.
        h.getTeamPV = [](const Names& nicks) {
            // The first nick found in the tournament decides for the whole side, and its partners
            // add nothing. {"ana", "bia"} gives 21 and {"rui", "eva"} gives 15, while {"eva",
            // "ivo"} falls through to 0.
            for (const auto& n : nicks)
                if (n == "ana" || n == "rui") return n == "ana" ? 21 : 15;
            return 0;
        };
        h.getTeamPosition = [](const Names& nicks) {
            // Uses the same lookup as the points, so both hooks answer for the same nick: ana is
            // in place 1 and rui in place 2.
            for (const auto& n : nicks)
                if (n == "ana" || n == "rui") return n == "ana" ? 1 : 2;
            return 0;
        };
        TournamentInfo::set(h);
    }
    // The hooks are static and would outlive the fixture, so they are cleared here to keep these
    // made-up standings out of later tests.
    ~GameFinalScreenTournamentTest() override {
        TournamentInfo::reset();
        BuracoScoreboard::setTournamentRound({});
    }
    /// The end screen of a tournament table, set up in the tables' calling order.
    std::shared_ptr<GameFinalScreen> shown(const std::shared_ptr<GameScreen>& t,
                                           std::shared_ptr<GameFinalScreen> s) {
        // The table gets its reference to the screen before init runs, and the screen joins the
        // table only after avatars and ranking data are set. Keep this order, since the tests read
        // the finished screen right after this returns.
        t->matchEnd().finalScreen = s;
        s->init();
        s->setAvatars(seatAvatar("ana", "SOUTH"), seatAvatar("bia", "NORTH"), seatAvatar("eva", "WEST"),
                      seatAvatar("ivo", "EAST"));
        s->setRankingData(nullptr, "");
        t->addScreen(s);
        return s;
    }
    // Looks the clip up afresh at each call. The result is a pointer that can be empty, so the
    // layout test asserts it before reading through it.
    static std::shared_ptr<pf::MovieClip> stats(GameFinalScreen& s) {
        return findAs<pf::MovieClip>(s, "stats");
    }
};

TEST_F(GameFinalScreenTournamentTest, TheLayoutFollowsTheArrangementAndTheResult) {
    struct Case {
        const char* game;
        Names mine, theirs;
        int p1, p2;
        const char* frame;
        const char* result;
    };
    // The number of names on a side picks the frame and the points pick the word: 12 to 7 is a
    // win, 6 to 12 a loss and 9 to 9 a draw. The middle row also covers the two-a-side frame.
    const Case cases[] = {
        {"TRUCO", {"ana"}, {"rui"}, 12, 7, "mano", "win"},
        {"TRUCO", {"ana", "bia"}, {"rui", "eva"}, 6, 12, "duplas", "lose"},
        {"TRUCO", {"ana"}, {"rui"}, 9, 9, "mano", "draw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame + std::string(" ") + c.result);
        auto t = open(c.game, "TORNEIO");
        auto s = shown(t, std::make_shared<GameFinalScreen>(c.mine, c.theirs, c.p1, c.p2, t));
        EXPECT_EQ(s->currentLabel(), "torneio");
        EXPECT_EQ(s->panel->currentLabel(), "landscape");
        ASSERT_TRUE(stats(*s));
        EXPECT_EQ(stats(*s)->currentLabel(), c.frame);
        auto word = findAs<pf::MovieClip>(*stats(*s), "winLose");
        ASSERT_TRUE(word);
        // The label is the result followed directly by the locale's frame name, so the expectation
        // holds whichever locale is active.
        EXPECT_EQ(word->currentLabel(), c.result + ResourceBundle::getLocaleFrame());
        // The tournament screen has no footer and is never marked as shown.
        EXPECT_FALSE(s->getChildByName("footer"));
        EXPECT_FALSE(s->onGameFinalScreen);
        // Each pass opens its own table, so this screen is closed before the next one is built.
        s->closeQuietly();
    }
    // Four on their own and three players take their own frames.
    auto hearts = open("HEARTS", "TORNEIO");
    auto names = pf::Map::make({{"SOUTH", pf::Value("ana")},
                                {"NORTH", pf::Value("rui")},
                                {"WEST", pf::Value("eva")},
                                {"EAST", pf::Value("bia")}});
    auto points = pf::Map::make({{"SOUTH", pf::Value(30)},
                                 {"NORTH", pf::Value(20)},
                                 {"WEST", pf::Value(50)},
                                 {"EAST", pf::Value(60)}});
    // Seats map to sides here, not to partnerships: WEST is the third side, so team3names holds
    // eva alone.
    auto four = shown(hearts, GameFinalScreen::singleGameFinal(names, points, hearts));
    EXPECT_EQ(stats(*four)->currentLabel(), "4players");
    // Fewer points win at Hearts: NORTH's 20 beat the user's 30.
    EXPECT_EQ(findAs<pf::MovieClip>(*stats(*four), "winLose")->currentLabel(),
              "lose" + ResourceBundle::getLocaleFrame());
    EXPECT_EQ(four->team3names, Names{"eva"});
    four->closeQuietly();
    auto conquian = open("CONQUIAN", "TORNEIO");
    // With no WEST seat, EAST moves up to be the third side, and gameScore3 therefore shows eva's
    // 4.
    auto three =
        shown(conquian,
              GameFinalScreen::threePlayerGameFinal(
                  pf::Map::make(
                      {{"SOUTH", pf::Value("ana")}, {"NORTH", pf::Value("rui")}, {"EAST", pf::Value("eva")}}),
                  pf::Map::make({{"SOUTH", pf::Value(10)}, {"NORTH", pf::Value(6)}, {"EAST", pf::Value(4)}}),
                  "ana", conquian));
    EXPECT_EQ(stats(*three)->currentLabel(), "single");
    EXPECT_EQ(textOf(*stats(*three), "gameScore3"), "4");
    three->closeQuietly();
}

TEST_F(GameFinalScreenTournamentTest, ThePanelShowsTheRoundAndEachSidesStanding) {
    auto t = open("TRUCO", "TORNEIO");
    auto s = shown(t, std::make_shared<GameFinalScreen>(Names{"ana", "bia"}, Names{"eva", "ivo"}, 12, 7, t));
    EXPECT_EQ(textOf(*s->panel, "round"), ResourceBundle::get("round") + " 2/4");
    auto balls = findAs<pf::MovieClip>(*s->panel, "rodadaBalls");
    ASSERT_TRUE(balls);
    // The frame follows the total of 4 rounds and the lit balls follow the current round, so balls
    // 1 and 2 are on while 3 and 4 stay off.
    EXPECT_EQ(balls->currentLabel(), "balls4");
    for (int i = 1; i <= 4; ++i) {
        auto ball =
            std::dynamic_pointer_cast<pf::MovieClip>(balls->getChildByName("ball" + std::to_string(i)));
        ASSERT_TRUE(ball);
        EXPECT_EQ(ball->currentLabel(), i <= 2 ? "on" : "off") << i;
    }
    auto rows = stats(*s);
    EXPECT_EQ(textOf(*rows, "gameScore1"), "12");
    // Bia has no standing, so the side's 21 points and first place come from ana alone.
    EXPECT_EQ(textOf(*rows, "tournamentPts1"), "21");
    EXPECT_EQ(textOf(*rows, "currentPlace1"), "1");
    // A side none of whose nicks stands yet shows 0 points and place 0.
    EXPECT_EQ(textOf(*rows, "gameScore2"), "7");
    EXPECT_EQ(textOf(*rows, "tournamentPts2"), "0");
    EXPECT_EQ(textOf(*rows, "currentPlace2"), "0");
    EXPECT_EQ(textOf(*s->panel, "tournamentTime"), "08:15");
    // Both of the user's pictures carry the pass badge of the user.
    s->closeQuietly();
    // Signing in comes before the second screen is built, so the badges are checked on a screen
    // set up for that user. The table is the same one, which is why the first screen was closed
    // beforehand.
    signIn(true);
    auto vip =
        shown(t, std::make_shared<GameFinalScreen>(Names{"ana", "bia"}, Names{"eva", "ivo"}, 12, 7, t));
    for (const char* widget : {"avatar0", "avatar1"}) {
        auto a = findAs<pf::DisplayObjectContainer>(*stats(*vip), widget);
        ASSERT_TRUE(a) << widget;
        EXPECT_TRUE(a->getChildByName("top_right")->visible()) << widget;
    }
    vip->closeQuietly();
}

TEST_F(GameFinalScreenTournamentTest, TheTablesOwnBuilderKeepsWhatItFilledInBeforeTheScreenShows) {
    signIn(true);
    auto t = open("TRUCO", "TORNEIO");
    // The table hands its match over whole: sides, points, pictures, no ranking data.
    auto info = pf::Map::make({{"T1_NAMES", pf::Value::list({"ana"})},
                               {"T1", pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(12)}}))},
                               {"T2_NAMES", pf::Value::list({"rui"})},
                               {"T2", pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(4)}}))},
                               {"AVATARS", pf::Value::list({pf::Value(seatAvatar("ana", "SOUTH")),
                                                            pf::Value(seatAvatar("rui", "NORTH")),
                                                            pf::Value::null(), pf::Value::null()})}});
    // The screen comes from the table's hook and the shared helper is bypassed, so this test makes
    // no init, avatar or ranking calls of its own. Whatever the checks below find was filled in by
    // the builder from the map, with rui's 15 points coming from the standings hook.
    auto s = std::dynamic_pointer_cast<GameFinalScreen>(ScreenHooks::hooks().newFinalScreen(*t, info));
    ASSERT_TRUE(s);
    t->matchEnd().finalScreen = s;
    t->addScreen(s);
    EXPECT_EQ(s->currentLabel(), "torneio");
    EXPECT_EQ(textOf(*stats(*s), "gameScore1"), "12");
    EXPECT_EQ(textOf(*stats(*s), "tournamentPts2"), "15");
    EXPECT_TRUE(
        findAs<pf::DisplayObjectContainer>(*stats(*s), "avatar0")->getChildByName("top_right")->visible());
    s->closeQuietly();
}

TEST_F(GameFinalScreenTournamentTest, TheCloseCountdownRestartsWithEachSetUpAndThenLeadsOn) {
    signIn();
    auto t = open("TRUCO", "TORNEIO");
    auto s = shown(t, std::make_shared<GameFinalScreen>(Names{"ana"}, Names{"rui"}, 12, 7, t));
    advance(1000);
    EXPECT_EQ(textOf(*s->panel, "closeTime"), "19");
    advance(5000);
    // The sides are set again: the countdown starts over.
    s->setDataSingle({"ana"}, {"rui"}, {}, {}, 12, 7, 0, 0, t);
    advance(1000);
    EXPECT_EQ(textOf(*s->panel, "closeTime"), "19");
    // This makes 19 seconds since the restart, so the display reads 1 and the table must still be
    // open. The next step goes 100 ms past the twentieth second.
    advance(18000);
    EXPECT_EQ(textOf(*s->panel, "closeTime"), "1");
    EXPECT_FALSE(t->deleted);
    advance(1100);
    // The twentieth second leads on: the table is told the match ended and, in a tournament, closes.
    EXPECT_TRUE(t->deleted);
    EXPECT_FALSE(s->parent());
}

TEST_F(GameFinalScreenTournamentTest, TheNextButtonLeadsOnAtOnceAndTheCountdownStops) {
    signIn();
    auto t = open("TRUCO", "TORNEIO");
    auto s = shown(t, std::make_shared<GameFinalScreen>(Names{"ana"}, Names{"rui"}, 12, 7, t));
    click(find(*s->panel, "nextBtn"));
    // 200 ms is far short of the 20 second countdown, so only the click can have closed the table.
    // The empty timer shows that no countdown is left to lead on a second time.
    advance(200);
    EXPECT_TRUE(t->deleted);
    EXPECT_FALSE(s->myTimer);
}

TEST_F(GameFinalScreenTournamentTest, SharingWritesAPictureOfTheScreenAndGivesTheButtonBack) {
    TempDir native;
    pf::NativeSettings::setFolder(native.path());
    // The share records live in one shared instance, so they are emptied first; otherwise the
    // count of exactly one below could include shares from another test.
    pf::ShareKit::reset();
    auto t = open("TRUCO", "TORNEIO");
    auto s = shown(t, std::make_shared<GameFinalScreen>(Names{"ana"}, Names{"rui"}, 12, 7, t));
    ASSERT_TRUE(s->facebook);
    click(s->facebook);
    EXPECT_TRUE(Screen::hasSimpleLoading());
    // At 150 ms the share has been recorded but the button is still hidden, which lets the test
    // look at the state in between. By 750 ms in total the loading sign is gone and the button is
    // back.
    advance(150);
    ASSERT_EQ(pf::ShareKit::instance().shares.size(), 1u);
    const std::string text = pf::ShareKit::instance().shares[0];
    // The picture has the same path as the recorded entry, with its last four characters replaced
    // by .png.
    const std::string picture = text.substr(0, text.size() - 4) + ".png";
    EXPECT_TRUE(std::filesystem::exists(picture));
    // The size limit rules out an empty or barely started file, which the existence check alone
    // would accept.
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
    EXPECT_FALSE(s->facebook->visible());  // not in its own picture
    advance(600);
    EXPECT_FALSE(Screen::hasSimpleLoading());
    EXPECT_TRUE(s->facebook->visible());
    s->closeQuietly();
    // Both shared settings are put back while the temporary folder object still exists, so nothing
    // points at that folder after the test.
    pf::ShareKit::reset();
    pf::NativeSettings::setFolder({});
}

TEST_F(GameFinalScreenTournamentTest, TheFooterSharesOutsideTournamentsToo) {
    TempDir native;
    pf::NativeSettings::setFolder(native.path());
    pf::ShareKit::reset();
    // Replaces the tournament room type chosen by the fixture, and must happen before the table
    // and screen are made.
    LobbySelection::selectedRoomType = "GALERA";
    auto t = open("TRUCO", "GALERA");
    auto s = std::make_shared<GameFinalScreen>(Names{"ana"}, Names{"rui"}, 12, 7, t);
    t->matchEnd().finalScreen = s;
    t->addScreen(s);
    click(find(*s, "button2"));
    // One step of 700 ms covers both the share and the end of the loading sign, so only the final
    // state is checked here.
    advance(700);
    EXPECT_EQ(pf::ShareKit::instance().shares.size(), 1u);
    EXPECT_FALSE(Screen::hasSimpleLoading());
    s->closeQuietly();
    pf::ShareKit::reset();
    pf::NativeSettings::setFolder({});
}

}  // namespace
}  // namespace zt::test
