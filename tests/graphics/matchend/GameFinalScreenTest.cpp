/*
 * Checks what the end-of-match screen concludes and where it leads: the result frame, the players'
 * rows, the coins panel, the prize dialogs and the return to the table. Names and points choose
 * the frame when the screen is made, setRankingData fills rows and amounts from slash-separated
 * texts, and "button1" moves on to the coins panel, a dialog or the table. Leaving in the ordinary
 * way also empties the table's matchEnd().finalScreen, while closeQuietly leaves that to the
 * table. Room type, signed-in user, promised coins, coin cache and Register are process-wide, so
 * cases set them before opening their table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "avatar/Avatar.h"

#include "MatchEndFixture.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/lobby/LobbySeams.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/GameFinalScreenPlayerInfo.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/PromisedCoins.h"
#include "sound/GameSoundsFiles.h"
#include "support/FourSeatSamples.h"
#include "support/ScoreStrip.h"
#include "utils/ZTStringUtils.h"

namespace zt::test {
namespace {

/// A table that counts the end screen's hand-backs.
class EndCountingTable : public StandInTable {
  public:
    using StandInTable::StandInTable;
    // Whether the screen still has a parent is noted before the base method runs, so nothing the
    // base does can alter the answer.
    void onGameEnded() override {
        ++ended;
        if (auto s = matchEnd().finalScreen) toldWhileTheScreenStood = s->parentScreen() != nullptr;
        StandInTable::onGameEnded();
    }
    int ended = 0;
    // Stays false when the table was never told, and also when it was told without an end screen,
    // so a true value proves the order of the two events.
    bool toldWhileTheScreenStood = false;
};

class GameFinalScreenTest : public MatchEndTest {
  protected:
    // The promised coins are static. They are cleared before and after each test, so that a
    // promise made in one cannot be taken for a promise of the next.
    GameFinalScreenTest() { PromisedCoins::offlineCoinsToGet = 0; }
    ~GameFinalScreenTest() override { PromisedCoins::offlineCoinsToGet = 0; }
    // The user's side comes first: p1 belongs to t1 and p2 to t2. The table holds the screen
    // before it is added, as the tests that build one by hand also do.
    std::shared_ptr<GameFinalScreen> endScreen(const std::shared_ptr<GameScreen>& t,
                                               GameFinalScreen::Names t1, GameFinalScreen::Names t2, int p1,
                                               int p2) {
        auto s = std::make_shared<GameFinalScreen>(t1, t2, p1, p2, t);
        t->matchEnd().finalScreen = s;
        t->addScreen(s);
        return s;
    }
};

TEST_F(GameFinalScreenTest, TheResultFrameFollowsTheArrangementAndTheWinnerTest) {
    struct Case {
        const char* game;
        GameFinalScreen::Names t2;
        int mine, theirs;
        const char* label;
    };
    // A label joins the result and the arrangement. The user's side has two names in every case,
    // so the ending follows the other side: "ana" and "bia" against "rui" alone at 7 to 12 give
    // "loss_solo".
    const Case cases[] = {
        {"TRUCO", {"rui", "eva"}, 12, 8, "win_couples"},
        {"TRUCO", {"rui"}, 7, 12, "loss_solo"},
        {"TRUCO", {"rui"}, 5, 5, "draw_solo"},
        // Where fewer points win, fewer is a win; equal points show the draw frame.
        {"HEARTS", {"rui", "eva"}, 20, 40, "win_couples"},
        {"HEARTS", {"rui", "eva"}, 40, 40, "draw_couples"},
    };
    for (const Case& c : cases) {
        LobbySelection::selectedRoomType = "GALERA";
        auto t = open(c.game, "GALERA");
        auto s = endScreen(t, {"ana", "bia"}, c.t2, c.mine, c.theirs);
        EXPECT_EQ(s->currentLabel(), c.label) << c.game << " " << c.mine << "-" << c.theirs;
        s->closeQuietly();
    }
    auto hearts = open("HEARTS", "GALERA");
    // There a tie counts as a win for the prefix, the prize and the footer.
    GameFinalScreen tie({"ana"}, {"rui"}, 30, 30, hearts);
    // The test for winning and the frame can differ: 40 to 40 above shows the draw frame, while
    // here equal points count as won. With 31 against 30 a single point more already loses.
    EXPECT_TRUE(tie.isWinner(30, 30));
    EXPECT_TRUE(tie.isWinner(20, 30));
    EXPECT_FALSE(tie.isWinner(31, 30));
}

TEST_F(GameFinalScreenTest, ThreePlayersRankTheResultAndNorthAndEastTiedAboveTheUserDrawIt) {
    struct Case {
        int south, north, east;
        const char* label;
        const char* first;
    };
    // A tie with the user is a draw, but so is 4/9/9, where two others tie above the user; 4/9/2
    // has one clear leader and is a loss. The name on top varies among equals: "ana" at 5/5/5,
    // "rui" at 8/8/3, and "eva" ahead of "rui" at 4/9/9.
    for (const Case& c : {Case{10, 6, 4, "win_three", "ana"}, Case{5, 5, 5, "draw_three", "ana"},
                          Case{8, 8, 3, "draw_three", "rui"}, Case{4, 9, 9, "draw_three", "eva"},
                          Case{4, 9, 2, "loss_three", "rui"}}) {
        LobbySelection::selectedRoomType = "GALERA";
        auto t = open("CONQUIAN", "GALERA");
        // Both maps are keyed by seat, and SOUTH is the user's. The factory ranks the players
        // itself, so the order of entries does not matter.
        auto names = pf::Map::make(
            {{"SOUTH", pf::Value("ana")}, {"NORTH", pf::Value("rui")}, {"EAST", pf::Value("eva")}});
        auto points = pf::Map::make(
            {{"SOUTH", pf::Value(c.south)}, {"NORTH", pf::Value(c.north)}, {"EAST", pf::Value(c.east)}});
        auto s = GameFinalScreen::threePlayerGameFinal(names, points, "", t);
        t->matchEnd().finalScreen = s;
        t->addScreen(s);
        EXPECT_EQ(s->currentLabel(), c.label) << c.south << "/" << c.north << "/" << c.east;
        // This reads the first "nick" found on the screen, which must belong to the top row.
        EXPECT_EQ(textOf(*s, "nick"), c.first);
        s->closeQuietly();
    }
}

TEST_F(GameFinalScreenTest, ThreePlayerRowsShowTheirPlacesPointsArrowsAndCoins) {
    signIn();
    LobbySelection::selectedRoomType = "GALERA";
    auto t = open("CONQUIAN", "GALERA");
    auto names =
        pf::Map::make({{"SOUTH", pf::Value("ana")}, {"NORTH", pf::Value("rui")}, {"EAST", pf::Value("eva")}});
    auto points = pf::Map::make({{"SOUTH", pf::Value(10)}, {"NORTH", pf::Value(8)}, {"EAST", pf::Value(5)}});
    auto board = t->getScoreboard();
    ASSERT_TRUE(board);
    // The scoreboard's clock is set before the screen is made, because the screen takes over the
    // text it finds there. Setting it afterwards would not test that path.
    auto clock = findAs<pf::TextField>(*board, "timer");
    ASSERT_TRUE(clock);
    clock->setText("12:34");
    auto s = GameFinalScreen::threePlayerGameFinal(names, points, "", t);
    t->matchEnd().finalScreen = s;
    t->addScreen(s);
    // The match time as the scoreboard counted it.
    EXPECT_EQ(textOf(*s->panel, "timer"), "12:34");
    // Fields: rank, place, coins won, rake, ranking points, coins with the rake.
    s->setRankingData(pf::Map::make({{"ana", pf::Value("1/1/120/0/3/100")},
                                     {"rui", pf::Value("2/2/0/0/-3/50")},
                                     {"eva", pf::Value("3/3/0/0/0/50")}}),
                      "0/3");
    struct Row {
        const char* coins;
        int arrow;  // 0 hidden
    };
    // The first row shows the third field of its text, 120. The other two have 0 there and show
    // the sixth, 50, which carries a plus for "eva" with 0 points but none for "rui" with -3. The
    // arrow follows the points: frame 1 for 3, frame 2 for -3, hidden for 0.
    const Row rows[] = {{"+120", 1}, {"50", 2}, {"+50", 0}};
    auto holder = findAs<pf::DisplayObjectContainer>(*s, "players");
    ASSERT_TRUE(holder);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto p = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            holder->getChildByName("player_" + std::to_string(i)));
        ASSERT_TRUE(p);
        EXPECT_EQ(textOf(*p, "player_coins"), rows[i].coins);
        auto rank = std::dynamic_pointer_cast<pf::MovieClip>(p->getChildByName("player_rank"));
        ASSERT_TRUE(rank);
        EXPECT_EQ(rank->visible(), rows[i].arrow != 0);
        // The frame is read for visible arrows only, since a hidden one has no frame worth fixing.
        if (rows[i].arrow) {
            EXPECT_EQ(rank->currentFrame(), rows[i].arrow);
        }
    }
    // The own row gives the amounts of the coins panel.
    EXPECT_EQ(s->getRakeInfo(), (std::pair<int, int>{100, 120}));
    s->closeQuietly();
}

TEST_F(GameFinalScreenTest, TheEliminatedPlayerHearsAWinForAnyPointsAndScala40ShowsThemLater) {
    // The frame is the loss frame for both values, but the sound is not: 87 points play the
    // winning sound and 0 the losing one.
    for (int points : {87, 0}) {
        LobbySelection::selectedRoomType = "RANKEADAPRO";
        auto t = open("SCALA40", "RANKEADAPRO");
        auto s = GameFinalScreen::lostGameScreenPlayerKickedOut(
            pf::Map::make({{"SOUTH", pf::Value("ana")}}), pf::Map::make({{"SOUTH", pf::Value(points)}}), t);
        t->matchEnd().finalScreen = s;
        t->addScreen(s);
        s->initKickOutScreen();
        EXPECT_EQ(s->currentLabel(), "loss_kickedout");
        EXPECT_EQ(s->resultSound(),
                  points > 0 ? GameSoundsFiles::GAME_WON_SFX : GameSoundsFiles::GAME_LOST_SFX);
        auto shown = findAs<pf::TextField>(*s, "points");
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text(), std::to_string(points));
        // The text is already in place but unseen. Checking both states, before and after 500 ms,
        // separates a late appearance from a late value.
        EXPECT_FALSE(shown->visible());
        advance(500);
        EXPECT_TRUE(shown->visible());
        s->closeQuietly();
    }
}

TEST_F(GameFinalScreenTest, TheMatchInfoOfAUserPutOutGivesTheirLossWithTheirOwnAvatar) {
    LobbySelection::selectedRoomType = "GALERA";
    auto t = open("SCALA40", "GALERA");
    auto own = std::make_shared<Avatar>();
    own->playerName = "ana";
    own->position = "SOUTH";
    // KICKED_OUT selects the layout with a single player, so the names and points hold just the
    // user's seat. The avatar travels inside the same map as a value.
    auto s = GameFinalScreen::fromMatchInfo(
        *t, pf::Map::make({{"KICKED_OUT", pf::Value(true)},
                           {"PLAYERS_NAMES", pf::Value(pf::Map::make({{"SOUTH", pf::Value("ana")}}))},
                           {"PLAYERS_POINTS", pf::Value(pf::Map::make({{"SOUTH", pf::Value(102)}}))},
                           {"AVATAR", pf::Value(own)}}));
    t->matchEnd().finalScreen = s;
    t->addScreen(s);
    EXPECT_EQ(s->currentLabel(), "loss_kickedout");
    // Guards the look-up that follows. The 102 points must come through from the match information
    // unchanged.
    ASSERT_TRUE(s->playersPoints);
    EXPECT_EQ(s->playersPoints->get("SOUTH").toInt(), 102);
    s->closeQuietly();
}

TEST_F(GameFinalScreenTest, TwoSidesWithAWinnersNickFollowTheNickOverThePoints) {
    LobbySelection::selectedRoomType = "GALERA";
    auto t = open("TRILHA", "GALERA");
    // These two helpers give the shapes that fromMatchInfo reads: names as a list, and points as a
    // map with a GAME_POINTS entry.
    auto names = [](const char* nick) { return pf::Value(pf::List::make({pf::Value(nick)})); };
    auto points = [](int p) { return pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(p)}})); };
    // Points are level at 6 to 6 and would give no loser by themselves. WINNER names the other
    // side, so the result must be a loss.
    auto s = GameFinalScreen::fromMatchInfo(*t, pf::Map::make({{"T1_NAMES", names("ana")},
                                                               {"T1", points(6)},
                                                               {"T2_NAMES", names("caio")},
                                                               {"T2", points(6)},
                                                               {"WINNER", pf::Value("caio")}}));
    t->matchEnd().finalScreen = s;
    t->addScreen(s);
    // Only the start of the label is compared, so the check holds for any arrangement or stage
    // direction named after it.
    EXPECT_EQ(s->currentLabel().rfind("loss", 0), 0u) << s->currentLabel();
    s->closeQuietly();
}

TEST_F(GameFinalScreenTest, RankingTextFillsTheRows) {
    auto map = pf::Map::make(
        {{"ana", pf::Value("0/1/2000/0/1000/1800")}, {"rui", pf::Value("0/2/-2000/0/-1000/0")}});
    // Each object looks up one nick in the shared map. "zoe" has no entry, so her fields stay
    // empty and only the fixed parts of the formatted text remain.
    GameFinalScreenPlayerInfo ana(map, "ana"), none(map, "zoe");
    // The points come from the fifth field, with a plus added, and the place from the second:
    // "0/1/2000/0/1000/1800" gives +1000 and 1.
    EXPECT_EQ(ana.getMatchPositionFormated(), "+1000 pts  (1\u00BA)");
    EXPECT_EQ(none.getMatchPositionFormated(), " pts  (\u00BA)");
    // The user's points are the second part of the text. "100" has no second part and gives 0;
    // "0/1000/x" gives 1000, and what follows it is ignored.
    EXPECT_EQ(GameFinalScreenPlayerInfo::ownPoints("100"), 0);
    EXPECT_EQ(GameFinalScreenPlayerInfo::ownPoints("0/1000/x"), 1000);
    LobbySelection::selectedRoomType = "RANKEADAPRO";
    auto t = open("TRUCO", "RANKEADAPRO");
    auto s = endScreen(t, {"ana"}, {"rui"}, 12, 3);
    s->setRankingData(map, "0/1000");
    // The coins as the text has them: plain digits, with their sign.
    EXPECT_EQ(textOf(*s, "player_coins"), "+1800");
    // The winner's row shows the sixth field, 1800, but the loser's shows the third, -2000, where
    // the sixth is 0.
    EXPECT_EQ(textOf(*findAs<pf::DisplayObjectContainer>(*s, "player_1"), "player_coins"), "-2000");
    // The two amounts are kept apart: coinsPure is the user's third field and coinsWithRake the
    // sixth.
    EXPECT_EQ(s->coinsPure, 2000);
    EXPECT_EQ(s->coinsWithRake, 1800);
    ASSERT_TRUE(s->totalPoints);
    EXPECT_EQ(*s->totalPoints, 1000);
    // The arrow hides only for the points text "0": a nick the text lacks keeps the falling one.
    s->setRankingData(pf::Map::make({{"ana", pf::Value("0/1/200/0/0/180")}}), "0/0");
    auto holder = findAs<pf::DisplayObjectContainer>(*s, "players");
    ASSERT_TRUE(holder);
    // Answers null for a row that does not exist, so the assertion below reports it instead of the
    // test reading through a null pointer.
    auto arrow = [&](int row) {
        auto p = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            holder->getChildByName("player_" + std::to_string(row)));
        return p ? std::dynamic_pointer_cast<pf::MovieClip>(p->getChildByName("player_rank")) : nullptr;
    };
    ASSERT_TRUE(arrow(0) && arrow(1));
    EXPECT_FALSE(arrow(0)->visible());
    EXPECT_TRUE(arrow(1)->visible());
    EXPECT_EQ(arrow(1)->currentFrame(), 2);
}

TEST_F(GameFinalScreenTest, RankingLinesTheTableKeptBeforeTheScreenWasMadeShowOnItsRows) {
    MatchEndSeams::install();
    LobbySelection::selectedRoomType = "GALERA";
    const auto seats = pf::Map::make({{"SOUTH", pf::Value("ana")},
                                      {"NORTH", pf::Value("rui")},
                                      {"WEST", pf::Value("eva")},
                                      {"EAST", pf::Value("ivo")}});
    // The same lines must reach both kinds of screen. Two sides arrive as T1 and T2, players on
    // their own as maps by seat. The single players' rows follow the seats SOUTH, NORTH, WEST,
    // EAST and not the points: 10, 40, 25, 60 would otherwise put "eva" before "rui".
    const struct {
        const char* what;
        pf::MapPtr info;
        std::vector<const char*> rows;
    } cases[] = {
        {"two sides",
         pf::Map::make({{"T1_NAMES", pf::Value(pf::List::make({pf::Value("ana")}))},
                        {"T2_NAMES", pf::Value(pf::List::make({pf::Value("rui")}))},
                        {"T1", pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(12)}}))},
                        {"T2", pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(9)}}))}}),
         {"ana", "rui"}},
        {"four players on their own",
         pf::Map::make({{"SINGLE_NAMES", pf::Value(seats)},
                        {"SINGLE_POINTS", pf::Value(pf::Map::make({{"SOUTH", pf::Value(10)},
                                                                   {"NORTH", pf::Value(40)},
                                                                   {"WEST", pf::Value(25)},
                                                                   {"EAST", pf::Value(60)}}))}}),
         {"ana", "rui", "eva", "ivo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = open("SCALA40", "GALERA");
        // The server's ranking lines come before the end of the match.
        t->setFinalScreenRankingData(pf::Map::make({{"ana", pf::Value("0/1/0/0/30/0")},
                                                    {"rui", pf::Value("0/2/0/0/-10/0")},
                                                    {"eva", pf::Value("0/3/0/0/-20/0")},
                                                    {"ivo", pf::Value("0/4/0/0/-30/0")}}),
                                     "0/30");
        // The screen does not exist until this call, so the ranking data set above has to be held
        // by the table and handed over when the screen is made.
        ASSERT_TRUE(t->openFinalScreen(c.info));
        auto s = std::dynamic_pointer_cast<GameFinalScreen>(t->matchEnd().finalScreen);
        ASSERT_TRUE(s);
        // The text for each nick is worked out from its line: "0/2/0/0/-10/0" has place 2 and
        // points -10. With two sides, the lines of "eva" and "ivo" have no row and are left
        // unused.
        const std::map<std::string, std::string> lines = {{"ana", "+30 pts  (1\u00BA)"},
                                                          {"rui", "-10 pts  (2\u00BA)"},
                                                          {"eva", "-20 pts  (3\u00BA)"},
                                                          {"ivo", "-30 pts  (4\u00BA)"}};
        auto holder = findAs<pf::DisplayObjectContainer>(*s, "players");
        ASSERT_TRUE(holder);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            auto row = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                holder->getChildByName("player_" + std::to_string(i)));
            ASSERT_TRUE(row) << i;
            EXPECT_EQ(textOf(*row, "nick"), c.rows[i]) << i;
            EXPECT_EQ(textOf(*row, "player_pos"), lines.at(c.rows[i])) << i;
            EXPECT_TRUE(find(*row, "player_pos")->visible()) << i;
        }
        s->closeQuietly();
        // The quiet close does not clear the table's own hold on the screen, so it is dropped here
        // before the next round.
        t->matchEnd().finalScreen.reset();
    }
}

TEST_F(GameFinalScreenTest, FourPlayersLongNicksStandEachInItsOwnPlaceOfTheScore) {
    MatchEndSeams::install();
    LobbySelection::selectedRoomType = "TREINO";
    auto t = open("SCALA40", "TREINO");
    const auto names = FourSeatSamples::longNicks();
    const auto points = FourSeatSamples::longNicksPoints();
    ASSERT_TRUE(t->openFinalScreen(
        pf::Map::make({{"SINGLE_NAMES", pf::Value(names)}, {"SINGLE_POINTS", pf::Value(points)}})));
    auto s = std::dynamic_pointer_cast<GameFinalScreen>(t->matchEnd().finalScreen);
    ASSERT_TRUE(s && s->score);
    std::vector<pf::Rectangle> shown;
    for (int i = 1; i <= 4; ++i) {
        auto nick =
            std::dynamic_pointer_cast<pf::TextField>(s->score->getChildByName("nick" + std::to_string(i)));
        ASSERT_TRUE(nick) << i;
        EXPECT_FALSE(nick->text().empty()) << i;
        // A long nick must fit by size, not by wrapping: one line, and no wider than its field.
        EXPECT_EQ(nick->numLines(), 1) << nick->text();
        EXPECT_LE(nick->textWidth(), nick->width()) << nick->text();
        // The drawn text, centred in its field.
        const double w = nick->textWidth();
        // What matters is the drawn text, not the field. A text 60 wide, centred in a field at 100
        // that is 80 wide, starts at 110.
        shown.push_back({nick->x() + (nick->width() - w) / 2, nick->y(), w, nick->height()});
    }
    // The fields stand in the panels' order, not their own: side by side, whatever their order.
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    // Neighbours may touch but not overlap. Writing the bound as i + 1 < size avoids subtracting
    // from an unsigned size, which would wrap for an empty list.
    for (size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_LE(shown[i].x + shown[i].width, shown[i + 1].x) << i;
    s->closeQuietly();
}

TEST_F(GameFinalScreenTest, ALostTrainingMatchGoesStraightBackToTheTableAfterItsAdvert) {
    for (bool advert : {false, true}) {
        auto h = ScreenHooks::hooks();
        // The hook's answer says whether an advert is on show. The loop runs the same loss with
        // both answers, and only the delay before the return may differ.
        h.showAdInterestitial = [advert](bool) { return advert; };
        ScreenHooks::set(h);
        LobbySelection::selectedRoomType = "TREINO";
        signIn();
        auto t = open("TRUCO", "TREINO");
        auto s = endScreen(t, {"ana"}, {"bot-1"}, 3, 12);
        EXPECT_EQ(s->currentLabel(), "loss_solo");
        click(find(*s, "button1"));
        advance(200);
        // With an advert on show, the table comes back 3 s later.
        EXPECT_EQ(s->parentScreen() != nullptr, advert);
        // Together with the 200 ms above this makes 3200 ms, just past the wait of 3 s, so the
        // screen must be gone in both rounds.
        advance(3000);
        EXPECT_FALSE(s->parentScreen());
        // Leaving through the button clears the table's hold on the screen as well, which a quiet
        // close would not do.
        EXPECT_FALSE(t->matchEnd().finalScreen);
        EXPECT_FALSE(t->deleted);  // a training table stays for the next match
    }
}

TEST_F(GameFinalScreenTest, TheTableHearsTheMatchEndedBeforeTheScreenGoes) {
    auto h = ScreenHooks::hooks();
    h.showAdInterestitial = [](bool) { return false; };
    ScreenHooks::set(h);
    LobbySelection::selectedRoomType = "TREINO";
    signIn();
    // The table is made directly, because this test needs the counting subclass. It therefore has
    // to be added to the root by hand as well.
    auto t = GameScreen::make<EndCountingTable>("TRUCO", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(t);
    auto s = endScreen(t, {"ana"}, {"bot-1"}, 3, 12);
    click(find(*s, "button1"));
    advance(200);
    // Exactly one call is allowed. A second would hand the same match back twice.
    EXPECT_EQ(t->ended, 1);
    // The flag was recorded during the call, so it shows that the screen was still in place when
    // the table heard, though it is gone by now.
    EXPECT_TRUE(t->toldWhileTheScreenStood);
    EXPECT_FALSE(s->parentScreen());
    EXPECT_TRUE(t->visible());
}

// Claiming the prize online without an account: the table closes and the rooms' sign-in opens, the
// login screen after a full account was used here, the profile question otherwise.
TEST_F(GameFinalScreenTest, ClaimingThePrizeSignedOutClosesTheTableAndOpensTheRoomsSignIn) {
    // The remote value switches the offline prize on. Without it the button would not lead to the
    // prize dialogs used below.
    remote({{"GIVE_COINS_OFFLINE", "true"}});
    MatchEndSeams::install();
    LobbySeams::install();
    for (bool accountUsed : {false, true}) {
        SCOPED_TRACE(accountUsed ? "a full account used before" : "a first visit");
        PromisedCoins::offlineCoinsToGet = 0;
        auto h = ScreenHooks::hooks();
        h.showAdInterestitial = [](bool) { return false; };
        h.offlineMode = [] { return false; };
        ScreenHooks::set(h);
        DIVUUser::setInstance(nullptr);
        // The Register outlives a round, so the key is removed explicitly for the first visit and
        // not just left unset.
        if (accountUsed)
            Register::getInstance().setValue("nonGuestAlreadyUsed", true);
        else
            Register::getInstance().deleteKey("nonGuestAlreadyUsed");
        LobbySelection::selectedRoomType = "TREINO";
        auto t = GameScreen::make<EndCountingTable>("TRUCO", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(t);
        // Calls the table's method by its registered name, as the end of a won match would, before
        // the end screen is built.
        t->methodTable().invoke(*t, "iWon", {});
        auto s = endScreen(t, {"ana"}, {"bot-1"}, 12, 3);
        click(find(*s, "button1"));
        // The way to the sign-in has three steps, and each dialog exists only after the one before
        // is answered: the button opens coinDialog, its "ok" opens offlineDialog, and
        // "enterButton" there closes the table.
        ASSERT_TRUE(s->coinDialog);
        click(s->coinDialog->element("ok"));
        ASSERT_TRUE(s->offlineDialog);
        click(s->offlineDialog->element("enterButton"));
        advance(200);
        // The table closed first: the end screen's close sequence hands nothing back to it.
        EXPECT_TRUE(t->deleted);
        EXPECT_EQ(t->ended, 0);
        EXPECT_FALSE(s->parentScreen());
        Screen* a = Screen::activeScreen();
        ASSERT_TRUE(a);
        EXPECT_EQ(a->typeName(), accountUsed ? "LoginScreen" : "AskProfileScreen");
        // The sign-in screen is closed so that the next round does not find it active. The root is
        // spared, since later tables are added to it.
        if (a != root.get()) a->close();
        advance(100);
    }
}

TEST_F(GameFinalScreenTest, AWinnerWhoIsSignedOutOrOfflineIsPromisedTheLevelsPrizeWithThePass) {
    remote({{"GIVE_COINS_OFFLINE", "true"}});
    MatchEndSeams::install();
    // Two different reasons for not being able to pay: in one round there is no user at all, in
    // the other a signed-in user has no connection. Both must end in the same promise.
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "signed out");
        PromisedCoins::offlineCoinsToGet = 0;
        auto h = ScreenHooks::hooks();
        h.showAdInterestitial = [](bool) { return false; };
        h.offlineMode = [offline] { return offline; };
        ScreenHooks::set(h);
        if (offline)
            signIn();
        else
            DIVUUser::setInstance(nullptr);
        LobbySelection::selectedRoomType = "TREINO";
        auto t = open("TRUCO", "TREINO");
        // The table's own end call of a won match pays nothing it cannot send: the end screen
        // promises the level's prize with the pass.
        t->methodTable().invoke(*t, "iWon", {});
        EXPECT_EQ(PromisedCoins::offlineCoinsToGet, 0);
        // Taken from the first entry of the prizes with the pass, although neither user here is
        // given one. Reading the table keeps the test valid if the prizes change.
        const int promised = BotDificultyDialog::prizeValuesWithPassport[0];
        auto s = endScreen(t, {"ana"}, {"bot-1"}, 12, 3);
        // Signed out, this click opens the coin dialog at once. Signed in, it opens the coins
        // panel, and a second click is needed after the bar has had 4000 ms to run.
        click(find(*s, "button1"));
        if (offline) {
            // A signed-in winner sees the coins panel first.
            advance(4000);
            click(find(*s, "button1"));
        }
        ASSERT_TRUE(s->coinDialog);
        // The dialog tells what is promised, and the promise is made once.
        EXPECT_EQ(s->coinDialog->coins, promised);
        EXPECT_EQ(textOf(*s->coinDialog, "you_win_text"),
                  ResourceBundle::get("youWonCoins", ZTStringUtils::formatInt(promised)));
        // The amount was 0 after the table's own call, so the end screen made the promise. Being
        // equal to one prize, it was not added twice.
        EXPECT_EQ(PromisedCoins::offlineCoinsToGet, promised);
        // In memory only: the promise ends with the app.
        EXPECT_FALSE(Register::getInstance().hasKey("offlineCoinsToGet"));
        click(s->coinDialog->element("ok"));
        ASSERT_TRUE(s->offlineDialog);
        click(s->offlineDialog->element("cancel"));
        advance(200);
        EXPECT_FALSE(s->parentScreen());
        t->forceClose();
        advance(100);
    }
}

TEST_F(GameFinalScreenTest, TheCoinsPanelCountsWhatTheBarPaidAndTheCachedBalanceTakesThePrize) {
    struct Case {
        bool vip;
        int counted;
        const char* shown;
    };
    // Easy bots pay 30, or 60 with the pass; without it the bar stops at the middle mark and the
    // balance counts 30, while the cached balance takes the whole 60.
    for (const Case& c : {Case{false, 30, "+30"}, Case{true, 60, "+60"}}) {
        LobbySelection::selectedRoomType = "TREINO";
        auto user = signIn(c.vip);
        // The user record and the coin widget's cache are separate stores. Both start at 1000, so
        // the checks below can tell which of them a prize changes.
        user->coins = 1000;
        UserCredit::userCoinsCache = 1000;
        auto t = open("TRUCO", "TREINO");
        auto s = endScreen(t, {"ana"}, {"bot-1"}, 12, 3);
        click(find(*s, "button1"));
        EXPECT_EQ(s->currentLabel(), "rake_bar");
        EXPECT_EQ(textOf(*s, "player_got_coins"), c.shown);
        // The won look: the coins mark at its won frame, the own face as at the table, the box's coin.
        EXPECT_EQ(findAs<pf::MovieClip>(*s, "rake_coins")->currentFrame(), 2);
        EXPECT_EQ(findAs<pf::MovieClip>(*s->panel, "avatar")->currentFrameLabel(), "inGame");
        EXPECT_TRUE(find(*findAs<pf::DisplayObjectContainer>(*s, "coin_box"), "coin")->visible());
        // Time enough for the counting to finish. The checks before this line look at the panel as
        // it opens, those after it at the final amounts.
        advance(4000);
        // The record gains 60 with or without the pass, so 1060 is expected in both rounds.
        EXPECT_EQ(user->coins, 1060) << c.vip;
        // Only the user record takes the prize; the coin widget's own cache is left as it was.
        EXPECT_EQ(UserCredit::userCoinsCache, 1000);
        // The displayed balance follows the count and not the record: without the pass it reads
        // 1030 while the record holds 1060, and with the pass both are 1060.
        EXPECT_EQ(textOf(*s, "player_coins"), ZTStringUtils::formatInt(1000 + c.counted));
        EXPECT_EQ(textOf(*s, "coins_text"), std::to_string(c.counted));
        s->closeQuietly();
    }
}

// Upright, a pass holder's end stars: the clip goes to its frame and plays its star, then plays itself
// through.
TEST_F(GameFinalScreenTest, UprightTheEndStarsPlayThroughAfterTheirStar) {
    // The stage is turned before the table is opened, so the coins panel takes its portrait label,
    // asserted below. The user holds the pass.
    useSize(640, 1137, false);
    LobbySelection::selectedRoomType = "TREINO";
    signIn(true)->coins = 1000;
    auto t = open("TRUCO", "TREINO");
    auto s = endScreen(t, {"ana"}, {"bot-1"}, 12, 3);
    click(find(*s, "button1"));
    ASSERT_EQ(s->currentLabel(), "rake_bar_portrait");
    auto stars = findAs<pf::MovieClip>(*s, "stars_end");
    // More than three frames are required, so that standing on the last one proves that the clip
    // went on past its star.
    ASSERT_TRUE(stars && stars->totalFrames() > 3);
    // The two moments enclose the appearance: still hidden after 1300 ms, and after 2500 ms
    // visible and already played to the end.
    advance(1300);
    EXPECT_FALSE(stars->visible());
    advance(1200);
    EXPECT_TRUE(stars->visible());
    EXPECT_EQ(stars->currentFrame(), stars->totalFrames());
    s->closeQuietly();
}

// The end screen is a clip over its table, not a screen of its own: it counts no screen view.
TEST_F(GameFinalScreenTest, TheEndScreenCountsNoScreenView) {
    std::vector<std::string> views;
    auto h = ScreenHooks::hooks();
    h.trackScreenView = [&views](const std::string& name) { views.push_back(name); };
    ScreenHooks::set(h);
    LobbySelection::selectedRoomType = "GALERA";
    auto t = open("TRUCO", "GALERA");
    // Proves that the hook records at all. Without a first entry, an unchanged count below would
    // say nothing.
    ASSERT_FALSE(views.empty()) << "the table's own view";
    const auto before = views.size();
    auto s = endScreen(t, {"ana"}, {"rui"}, 12, 3);
    EXPECT_EQ(views.size(), before);
    s->closeQuietly();
}

TEST_F(GameFinalScreenTest, TheCoinsPanelShowsTheStakePrizeWithoutTheRakeWhereItIsNotOfferedBack) {
    struct Case {
        bool freeForAll, moreOptions;
        int pure, withRake;
        const char* shown;
        const char* bar;
    };
    // For two sides the gain shown is 180 - 100 = 80, or the whole 180 with more options, and the
    // bar reads 180 both times. In a free-for-all, 300/360 gives two thirds of 300, which is 200,
    // plus 60 for the difference, so 260. For 100/150 it is 66 + 50 = 116, the fraction being
    // dropped. More options changes the gain shown, not the bar.
    const Case cases[] = {
        {false, false, 100, 180, "+80", "180"},
        {false, true, 100, 180, "+180", "180"},
        // A four-player free-for-all keeps two thirds of the pure amount and the rake's part.
        {true, false, 300, 360, "+260", "260"},
        {true, true, 300, 360, "+360", "260"},
        {true, false, 100, 150, "+116", "116"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pure) + "/" + std::to_string(c.withRake) +
                     (c.freeForAll ? " ffa" : "") + (c.moreOptions ? " more options" : ""));
        // The earlier case's values (and what was read of them) end before this case's begin.
        config.reset();
        // The settings are cleared in this order before the new ones are given, because a value
        // already read would otherwise survive into this case.
        RemoteConfigFirebase::reset();
        remote({{"RANKEADA_PRO_DIALOG_MORE_OPTIONS", c.moreOptions ? "true" : "false"}});
        LobbySelection::selectedRoomType = "RANKEADAPRO";
        signIn()->coins = 1000;
        UserCredit::userCoinsCache = 1000;
        auto t = open("TRUCO", "RANKEADAPRO");
        const GameFinalScreen::Names mine = {"ana"}, theirs = {"rui", "eva", "bia"};
        // Built by hand because the helper has no parameter for the free-for-all flag. That flag,
        // and not the three opposing names, is what separates the two kinds of case.
        auto s = std::make_shared<GameFinalScreen>(mine, theirs, 12, 3, t, c.freeForAll);
        t->matchEnd().finalScreen = s;
        t->addScreen(s);
        // The pure amount goes in the third field and the amount with the rake in the sixth, where
        // setRankingData reads coinsPure and coinsWithRake.
        const std::string own = "0/1/" + std::to_string(c.pure) + "/0/1000/" + std::to_string(c.withRake);
        s->setRankingData(pf::Map::make({{"ana", pf::Value(own)}, {"rui", pf::Value("0/2/0/0/-1000/0")}}),
                          "0/1000");
        click(find(*s, "button1"));
        // (Closing an earlier case's table may have turned the stage to the lobby's portrait.)
        ASSERT_EQ(s->currentLabel().rfind("rake_bar", 0), 0u) << s->currentLabel();
        EXPECT_EQ(textOf(*s, "player_got_coins"), c.shown);
        advance(1600);
        // The bar stops at the middle mark with the raked amount: the pure amount is above it.
        EXPECT_EQ(textOf(*s, "coins_text"), c.bar);
        // The bonus is what the bar leaves of the pure amount: 300 - 260 = 40 in the free-for-all.
        // It can be negative, as 100 - 180 = -80 in the first case.
        EXPECT_EQ(s->bonus, c.pure - std::stoi(c.bar));
        s->closeQuietly();
        t->forceClose();
        advance(100);
    }
}

TEST_F(GameFinalScreenTest, ALostStakeMatchShowsNoGainAndTheBalanceTheServerHolds) {
    connect();
    // The server's 870 differs from the 1000 in both local stores, so the number shown tells where
    // it came from.
    server.answer("MobileLoginHandler.getUserCoins", pf::Value(870));
    LobbySelection::selectedRoomType = "RANKEADAPRO";
    signIn()->coins = 1000;
    UserCredit::userCoinsCache = 1000;
    auto t = open("TRUCO", "RANKEADAPRO");
    auto s = endScreen(t, {"ana"}, {"rui"}, 3, 12);
    // The user's line carries negative amounts: -100 coins and -1000 points. The panel's message
    // later names them without the sign.
    s->setRankingData(pf::Map::make({{"ana", pf::Value("0/2/-100/0/-1000/-100")},
                                     {"rui", pf::Value("0/1/100/0/1000/180")}}),
                      "0/-1000");
    click(find(*s, "button1"));
    ASSERT_EQ(s->currentLabel().rfind("rake_bar", 0), 0u) << s->currentLabel();
    auto got = findAs<pf::TextField>(*s, "player_got_coins");
    ASSERT_TRUE(got);
    // Nothing was won, so the field for the gain is hidden instead of showing zero or a negative
    // number.
    EXPECT_FALSE(got->visible());
    // The balance is asked of the server past the cache, and shown when it comes.
    auto balance = findAs<pf::TextField>(*s, "player_coins");
    ASSERT_TRUE(balance);
    // Until the answer arrives the balance stays hidden, so the outdated 1000 is not shown in the
    // meantime.
    EXPECT_FALSE(balance->visible());
    // The answer comes through the message loop and not from simulated time, so the loop is pumped
    // until the field appears.
    ASSERT_TRUE(ml.pumpUntil([&] { return balance->visible(); }));
    EXPECT_EQ(balance->text(), ZTStringUtils::formatInt(870));
    // The panel's message names the amounts in plain digits.
    EXPECT_EQ(textOf(*s, "congrats_text"), ResourceBundle::get("youLostCreditsAndPoints", "100", "1000"));
    // The answer replaces the balance in the user record too, not just the text on the panel.
    EXPECT_EQ(DIVUUser::getInstance()->coins, 870);
    EXPECT_FALSE(server.callsOf("MobileLoginHandler.getUserCoins").empty());
    s->closeQuietly();
}

TEST_F(GameFinalScreenTest, FourOnTheirOwnTheScoreStripGivesEachNameItsBoxInThePanelsOrder) {
    struct Case {
        bool lying;
        std::vector<std::string> names;  // SOUTH, NORTH, WEST, EAST
        bool whole;                      // every name fits at some size, uncut
    } cases[] = {
        {true, {"ana", "rui", "eva", "bia"}, true},
        {false, {"ana", "rui", "eva", "bia"}, true},
        {true, {"ana", "bot-Torradeira", "bot-Aspirador", "bot-Fone de ouvido"}, true},
        {false, {"ana", "bot-Torradeira", "bot-Aspirador", "bot-Fone de ouvido"}, true},
        {true,
         {"JoãoPedroDaSilvaXavierDeAlmeidaPrado", "bot-Reciclagem", "people_bot-Amélia", "Ødegård"},
         false},
        {false,
         {"JoãoPedroDaSilvaXavierDeAlmeidaPrado", "bot-Reciclagem", "people_bot-Amélia", "Ødegård"},
         false},
    };
    // The short and the middling names must appear whole in both stage directions. Only the last
    // pair of cases, with its very long first name, allows cutting.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lying ? "lying: " : "upright: ") + c.names[1]);
        if (c.lying)
            useSize(1137, 640, true);
        else
            useSize(640, 1137, false);
        LobbySelection::selectedRoomType = "GALERA";
        auto t = open("ROUBAMONTE", "GALERA");
        // The order matches the names of the cases and the panels. Each seat gets different
        // points, 10 to 13, so that no two players are tied.
        const char* seats[] = {"SOUTH", "NORTH", "WEST", "EAST"};
        auto names = pf::Map::make(), points = pf::Map::make();
        for (int i = 0; i < 4; ++i) {
            names->put(seats[i], pf::Value(c.names[static_cast<size_t>(i)]));
            points->put(seats[i], pf::Value(10 + i));
        }
        auto s = GameFinalScreen::singleGameFinal(names, points, t);
        t->matchEnd().finalScreen = s;
        t->addScreen(s);
        advance(600);
        // The first underscore must be the one that begins "_singles", so the arrangement comes
        // directly after the result and any direction of the stage after that.
        ASSERT_EQ(s->currentLabel().find("_singles"), s->currentLabel().find('_')) << s->currentLabel();
        // The panels keep the full names in seat order. This is settled first, because the strip
        // is then compared with the same list by index.
        ASSERT_EQ(ScoreStrip::panelNames(*s), c.names);
        EXPECT_EQ(ScoreStrip::faults(*s), "");
        const auto strip = ScoreStrip::names(*s);
        ASSERT_EQ(strip.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            // The panel's own name, or where no size fits it, its start cut with an ellipsis.
            const std::string& name = c.names[i];
            // Even where cutting is allowed, a name that does fit must match exactly. Just the
            // names that differ from the full one go on to the ellipsis check.
            if (c.whole || strip[i] == name) {
                EXPECT_EQ(strip[i], name);
            } else {
                // The ellipsis takes several bytes in the string, so its own byte length is
                // removed and not a single character. What is left has to be the beginning of the
                // full name.
                const std::string start = strip[i].substr(0, strip[i].size() - std::string("…").size());
                EXPECT_EQ(strip[i], start + "…");
                EXPECT_EQ(name.rfind(start, 0), 0u) << strip[i] << " is not the start of " << name;
            }
        }
        s->closeQuietly();
        t->forceClose();
        advance(100);
    }
}

TEST_F(GameFinalScreenTest, TheAppMakesTheEndScreenOfATableFromItsMatchInformation) {
    MatchEndSeams::install();
    LobbySelection::selectedRoomType = "GALERA";
    auto t = open("TRUCO", "GALERA");
    auto info = pf::Map::make({{"T1_NAMES", pf::Value(pf::List::make({pf::Value("ana")}))},
                               {"T2_NAMES", pf::Value(pf::List::make({pf::Value("rui")}))},
                               {"T1", pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(12)}}))},
                               {"T2", pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(9)}}))}});
    // Here the table makes the screen itself through the installed seams, instead of being given
    // one by the test. On success it is found in matchEnd().finalScreen.
    ASSERT_TRUE(t->openFinalScreen(info));
    auto s = std::dynamic_pointer_cast<GameFinalScreen>(t->matchEnd().finalScreen);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->currentLabel(), "win_solo");
    EXPECT_EQ(textOf(*s, "t1_points"), "12");
    // The countdown of a casual room leads on by itself.
    advance(10500);
    // No button was clicked: 10500 ms carries the screen past its countdown, and it must both
    // leave the stage and be forgotten by the table.
    EXPECT_FALSE(s->parentScreen());
    EXPECT_FALSE(t->matchEnd().finalScreen);
}

}  // namespace
}  // namespace zt::test

namespace zt::test {
namespace {

TEST_F(GameFinalScreenTest, EveryRoadOffTheScreenShowsTheTableAgain) {
    // One value for each way in which the screen can end. The switch below performs them, and the
    // checks after it are shared, so a new way needs an entry here, a case with its room and a
    // branch.
    enum class Road {
        PlayAgain,
        Exit,
        Countdown,
        Quietly,
        CoinDialogClosed,
        BackKeyWhileTheAdvertShows,
        BackKeyOnTheCoinsPanel,
        BackKeyOverThePrizePrompt
    };
    struct Case {
        Road road;
        const char* room;
        const char* name;
    };
    // The room decides which panel or dialog a road can pass through: "RANKEADA" leads to the
    // coins panel, "GALERA" runs the countdown, and "TREINO" without a user leads to the prize
    // dialogs.
    const Case cases[] = {
        {Road::PlayAgain, "RANKEADA", "play again on the coins panel"},
        {Road::Exit, "RANKEADA", "exit on the coins panel"},
        {Road::Countdown, "GALERA", "the countdown's end"},
        {Road::Quietly, "GALERA", "the table's quiet close"},
        {Road::CoinDialogClosed, "TREINO", "the offline prize's dialog closed"},
        {Road::BackKeyWhileTheAdvertShows, "GALERA", "the back key behind the advert before the screen"},
        {Road::BackKeyOnTheCoinsPanel, "RANKEADA", "the back key on the coins panel"},
        {Road::BackKeyOverThePrizePrompt, "TREINO", "the back key over the sign-in prompt of the prize"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::function<void()> advertClosed;
        // Both settings are on for every road. Whether an advert really holds the screen back is
        // decided by the hook below, which answers yes for one road only.
        remote({{"SHOW_INTERSTITIAL_BEFORE_FINAL_SCREEN", "true"}, {"GIVE_COINS_OFFLINE", "true"}});
        auto h = ScreenHooks::hooks();
        h.showAdInterestitial = [&c](bool) { return c.road == Road::BackKeyWhileTheAdvertShows; };
        // The callback is stored in a variable of this round, so the road with the advert can
        // close it after the screen has already been left.
        h.interestialOnCloseCallBack = [&advertClosed](std::function<void()> f) {
            advertClosed = std::move(f);
        };
        h.trainingPrize = [] { return 30; };
        ScreenHooks::set(h);
        LobbySelection::selectedRoomType = c.room;
        // The prize dialogs are reached on this path without an account, so these two roads start
        // with no user. The others need one signed in.
        if (c.road == Road::CoinDialogClosed || c.road == Road::BackKeyOverThePrizePrompt)
            DIVUUser::resetAll();
        else
            signIn();
        auto t = open("TRUCO", c.room);
        t->canShowAd = false;
        // A training table's won match: the table promises the prize it cannot pay.
        if (std::string(c.room) == "TREINO") t->methodTable().invoke(*t, "iWon", {});
        advance(31000);  // the advert before the screen waits for a table open longer than 30 s
        auto s = endScreen(t, {"ana"}, {"rui"}, 12, 3);
        // Normally the table hides as soon as the end screen is up. Behind an advert neither has
        // changed yet, so both expectations are reversed.
        if (c.road == Road::BackKeyWhileTheAdvertShows) {
            // The screen waits unseen behind the advert; the table has not stepped back yet.
            EXPECT_FALSE(s->visible());
            EXPECT_TRUE(t->visible());
        } else {
            EXPECT_TRUE(s->visible());
            EXPECT_FALSE(t->visible()) << "the table stands behind the screen";
        }
        s->setRankingData(
            pf::Map::make({{"ana", pf::Value("1/1/0/0/15/0")}, {"rui", pf::Value("2/2/0/0/-15/0")}}), "0/15");
        // The back key is the table's: its question whether to leave, answered yes.
        auto backAndLeave = [&] {
            // Going back does not leave at once but opens a question, held in Screen::co. A failed
            // assertion in here ends this lambda only; the checks after the switch still run.
            s->goBack();
            ASSERT_TRUE(Screen::co && Screen::co->stage());
            // The confirming button has one of two names depending on the dialog, so the second is
            // tried when the first is not found.
            auto leave = Screen::co->element("confirm");
            if (!leave) leave = Screen::co->element("sairButton");
            ASSERT_TRUE(leave);
            click(leave);
        };
        switch (c.road) {
            case Road::PlayAgain:
            case Road::Exit:
                // The first click only opens the coins panel. There the same name, "button1",
                // means playing again and "button2" means leaving.
                click(find(*s, "button1"));
                // (Closing an earlier case's table may have turned the stage to the lobby's portrait.)
                ASSERT_EQ(s->currentLabel().rfind("rake_bar", 0), 0u) << s->currentLabel();
                EXPECT_FALSE(t->visible());
                click(find(*s, c.road == Road::PlayAgain ? "button1" : "button2"));
                break;
            case Road::Countdown:
                advance(10500);
                break;
            case Road::Quietly:
                s->closeQuietly();
                break;
            case Road::CoinDialogClosed: {
                click(find(*s, "button1"));
                ASSERT_TRUE(s->coinDialog);
                // The click goes through a copy, so it does not depend on the screen's own member,
                // which the closing may change.
                auto dialog = s->coinDialog;
                click(dialog->element("close"));
                break;
            }
            case Road::BackKeyOnTheCoinsPanel:
                click(find(*s, "button1"));
                ASSERT_EQ(s->currentLabel().rfind("rake_bar", 0), 0u) << s->currentLabel();
                backAndLeave();
                break;
            case Road::BackKeyOverThePrizePrompt: {
                click(find(*s, "button1"));
                ASSERT_TRUE(s->coinDialog);
                auto dialog = s->coinDialog;
                click(dialog->element("ok"));
                // The prompt has to be open before going back, since this road tests leaving with
                // a dialog still on top of the screen.
                ASSERT_TRUE(s->offlineDialog);
                backAndLeave();
                break;
            }
            case Road::BackKeyWhileTheAdvertShows:
                ASSERT_TRUE(advertClosed);
                backAndLeave();
                // The advert closes after the screen was left: nothing comes back over the table.
                advertClosed();
                // Longer than the 15 s for which the screen waits behind an advert, so neither the
                // late callback nor that time limit may bring it back.
                advance(16000);
                break;
        }
        // Gives every road the same short time to finish closing before the common checks.
        advance(200);
        EXPECT_FALSE(s->parentScreen());
        EXPECT_FALSE(s->onGameFinalScreen);
        // The quiet close is the table's own: the table is not told and forgets the screen itself.
        if (c.road != Road::Quietly) {
            EXPECT_FALSE(t->matchEnd().finalScreen);
        }
        // The result shared by all roads: whichever way the screen went, the table that was hidden
        // for it must be seen again.
        EXPECT_TRUE(t->visible());
        t->close(false);
    }
}

}  // namespace
}  // namespace zt::test
