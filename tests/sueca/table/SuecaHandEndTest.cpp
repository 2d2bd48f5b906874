// The end of a Sueca hand at the training table: the panel fades in over a second, stands until the
// sixth and is gone at the seventh; between training hands an advert may then hold the next deal, which
// goes on once (when the advert closes or ten seconds after it was asked for); a pass holder, the first
// thirty seconds of a table, the last hand and a hand taken whole never see one. The engine's part is
// played by a recorder in its place, which receives "onEndMatch".
#include <gtest/gtest.h>

#include <algorithm>

#include "SuecaTableFixture.h"
#include "avatar/Avatar.h"
#include "game/AvatarBotChooser.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "sueca/SuecaGameMatchScreen.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

// Stands in for the two parties around the table: the advert hooks write into `asked` and
// `closeAdvert`, and the recorder's call list tells whether the next deal was let through.
class SuecaHandEndTest : public zt::test::SuecaTableTest {
  protected:
    // The hooks are global and hold `this`, so they must go before the members they write to are
    // destroyed.
    ~SuecaHandEndTest() override { ScreenHooks::reset(); }
    // Starts from the hooks already set and replaces two of them, so the rest keep working.
    // `shows` is the answer the table gets when it asks for an advert.
    void adverts(bool shows) {
        auto h = ScreenHooks::hooks();
        h.showAdInterestitial = [this, shows](bool inGame) {
            asked.push_back(inGame);
            return shows;
        };
        // The callback is kept, not run: the test decides when the advert closes, or that it never
        // does.
        h.interestialOnCloseCallBack = [this](std::function<void()> f) { closeAdvert = std::move(f); };
        ScreenHooks::set(h);
    }
    /// A training table whose engine is a recorder, thirty-one seconds old.
    std::shared_ptr<SuecaGameScreen> trainingTable() {
        auto t = open("TREINO");
        t->setTableSystem(engine);
        // One second past the first thirty, in which no advert is asked for.
        advance(31000);
        return t;
    }
    /// The table's advert chance set where its next draw below 11 is (or is not) under 7.
    static void nextChance(SuecaGameScreen& t, bool advert) {
        // Tries seeds 1, 2, 3 and on until the first draw falls on the wanted side: a 6 brings an
        // advert, a 7 does not. The bounds 11 and 7 must match the table's own draw, or the tests
        // steer nothing.
        for (uint32_t seed = 1;; ++seed)
            if ((Random(seed).nextIndex(11) < 7) == advert) {
                // A new generator from the found seed, since the trial one has already spent its
                // first draw. It holds for the table's next draw only, so call this right before
                // the hand ends.
                t.advertChance = Random(seed);
                return;
            }
    }
    // Ends a hand by the calls an engine would make. The card points stay 70 to 50 in every case;
    // the match totals and the flag for a hand taken whole are what the tests vary. The flag is
    // sent first, so the table has it when "endMatch" arrives.
    void endHand(SuecaGameScreen& t, int total1, int total2, bool bandeirada = false) {
        if (bandeirada) t.methodTable().invoke(t, "setBandeirada", {});
        t.methodTable().invoke(t, "endMatch",
                               {pf::Value(pf::Map::make(
                                   {{"TEAM1", 70}, {"TEAM2", 50}, {"TOTAL1", total1}, {"TOTAL2", total2}}))});
    }
    int endMatchCalls() const {
        return static_cast<int>(std::count(engine->calls.begin(), engine->calls.end(), "onEndMatch"));
    }
    std::shared_ptr<zt::test::RecordingSystem> engine = std::make_shared<zt::test::RecordingSystem>();
    // One entry for each advert asked for, holding the in-game flag it was asked with.
    std::vector<bool> asked;
    std::function<void()> closeAdvert;
};

TEST_F(SuecaHandEndTest, ThePanelStandsSixSecondsAndAnAdvertClosedAfterThreeSecondsLetsTheNextHandComeOnce) {
    adverts(true);
    auto t = trainingTable();
    nextChance(*t, true);
    endHand(*t, 1, 0);
    // Inside the one-second fade, so the panel's alpha must lie strictly between 0 and 1.
    advance(300);
    auto panel = t->matchScreen.matchScreen;
    ASSERT_TRUE(panel->parent());
    EXPECT_GT(panel->alpha(), 0);
    EXPECT_LT(panel->alpha(), 1) << "still fading in";
    // Now 5.8 seconds after the end of the hand, just before the panel starts to fade out at the
    // sixth.
    advance(5500);
    EXPECT_EQ(panel->alpha(), 1);
    // Now 7.2 seconds: the panel is gone and the advert has been asked for.
    advance(1400);
    EXPECT_FALSE(panel->parent()) << "taken off the table after a hand that does not end the match";
    EXPECT_EQ(asked, std::vector<bool>{true}) << "one advert, asked for as an in-game one";
    EXPECT_EQ(endMatchCalls(), 0) << "the advert holds the next hand";
    advance(3000);
    ASSERT_TRUE(closeAdvert);
    closeAdvert();
    advance(100);
    EXPECT_EQ(endMatchCalls(), 1);
    // Runs well past ten seconds after the advert was asked for, so a time limit still armed after
    // the close would show up as a second call.
    advance(12000);
    EXPECT_EQ(endMatchCalls(), 1) << "not again when the ten seconds are up";
}

TEST_F(SuecaHandEndTest, AnAdvertThatNeverClosesHoldsTheTableTenSecondsAtMost) {
    adverts(true);
    auto t = trainingTable();
    nextChance(*t, true);
    endHand(*t, 1, 0);
    advance(7300);
    ASSERT_EQ(asked.size(), 1u);
    // The advert was asked for at about the seventh second, so its limit falls near the
    // seventeenth. This step stops at 16.3 seconds, still held; the next one reaches 17.8.
    advance(9000);
    EXPECT_EQ(endMatchCalls(), 0);
    advance(1500);
    EXPECT_EQ(endMatchCalls(), 1);
    // A close that comes after the limit must not let the hand go on a second time.
    if (closeAdvert) closeAdvert();
    advance(100);
    EXPECT_EQ(endMatchCalls(), 1);
}

TEST_F(SuecaHandEndTest,
       NoAdvertForAPassHolderTheFirstThirtySecondsTheLastHandAHandTakenWholeOrAMissedChance) {
    struct Case {
        const char* what;
        bool pass, young, chance, bandeirada;
        int total1;
    };
    // Each case spoils one condition and leaves the others in favour of an advert, so each shows
    // that its condition is enough by itself to keep the advert away.
    for (const Case& c : {Case{"a pass holder", true, false, true, false, 1},
                          Case{"the first thirty seconds", false, true, true, false, 1},
                          Case{"the last hand", false, false, true, false, 4},
                          Case{"a hand taken whole", false, false, true, true, 1},
                          Case{"a missed chance", false, false, false, false, 1}}) {
        SCOPED_TRACE(c.what);
        adverts(true);
        // The records belong to the fixture and outlive each case's table, so the counts must
        // start from nothing here.
        asked.clear();
        engine->calls.clear();
        if (c.pass) zt::test::signIn(true);
        auto t = open("TREINO");
        t->setTableSystem(engine);
        // Without this wait the hand is over some seven seconds into the table's life, well within
        // the first thirty.
        if (!c.young) advance(31000);
        nextChance(*t, c.chance);
        endHand(*t, c.total1, 0, c.bandeirada);
        // Just past the seventh second. With no advert to wait for, the engine must have been told
        // already.
        advance(7300);
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(endMatchCalls(), 1);
        // After the match's last hand the faded panel waits on the table for the end-of-match screen.
        const bool last = c.total1 >= 4 || c.bandeirada;
        // A hand taken whole ends the match even with a total of 1, so its panel stays as it does
        // at 4 points.
        EXPECT_EQ(t->matchScreen.matchScreen->parent() != nullptr, last);
        t->close(false);
        table.reset();
        // Leaving a table may ask for an advert of its own; that one is not the hand's.
        advance(3000);
        // Drops the signed-in user, so that the first case's pass does not keep adverts away in
        // the cases after it.
        DIVUUser::setInstance(nullptr);
    }
}

TEST_F(SuecaHandEndTest, TheLastHandsPanelWaitsForTheEndOfMatchScreenAndThePicturesGoBackOutsideTraining) {
    using namespace zt::test::steps;
    // Catches the end-of-match screen's data in place of opening the screen. `finalInfo` refers
    // into the shared holder, so it stays null until the table asks for the screen, and the checks
    // below see the change.
    const auto caught = zt::test::catchFinalScreen();
    pf::MapPtr& finalInfo = *caught;
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(
        s.run({send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"WEST", "bia", "av02"}),
               send("enterPlayer", {"NORTH", "caio", "av03"}),
               send("enterPlayer", {"EAST", "people_bot-JamesLee", "av04"}), wait(2000)}));
    // Reads a seat's name from the panel, which already carries the names while it is off the
    // table.
    auto panelName = [&](const char* seat) {
        return t->matchScreen.matchScreen->getChild<pf::MovieClip>(std::string(seat) + "Player")
            ->getChild<pf::TextField>("playerName")
            ->text();
    };
    EXPECT_EQ(panelName("west"), "bia");
    EXPECT_EQ(panelName("east"), ResourceBundle::get("JamesLee")) << "a people bot goes by its name";
    // "endGame" follows "endMatch" at once, yet the screen must wait for the panel: at 7.05
    // seconds the panel has faded and nothing is open, and 300 ms later the screen has its data.
    ASSERT_TRUE(s.run(
        {send("updateScoreboard", {4, 1}),
         send("endMatch", {pf::Map::make({{"TEAM1", 91}, {"TEAM2", 29}, {"TOTAL1", 4}, {"TOTAL2", 1}})}),
         send("endGame", {pf::Map::make()}), wait(7050),
         check("the faded panel still waits on the table, the screen not yet open",
               [&] { return t->matchScreen.matchScreen->parent() && !finalInfo; }),
         expect("onEndMatch"), wait(300)}));
    ASSERT_TRUE(finalInfo);
    EXPECT_FALSE(t->matchScreen.matchScreen->parent()) << "the end-of-match screen takes the panel away";
    // The end of the game sends the seats' pictures back; after 1.5 seconds West's must stand
    // exactly on its marker.
    t->onGameEnded();
    advance(1500);
    auto avatar = t->getSeatAvatar("WEST");
    auto spot = t->getObj("avatar_show_west");
    ASSERT_TRUE(avatar && spot);
    EXPECT_EQ(avatar->x(), spot->x());
    EXPECT_EQ(avatar->y(), spot->y());
    ScreenHooks::set({});
}

// The bots' nicks of an English session, the longest first, and a person's nick longer than any
// panel name: each stands whole, or cut at its end, inside its own place, lying or upright.
TEST_F(SuecaHandEndTest, LongNicksStayWithinTheirPlacesOnThePanelLyingAndUpright) {
    // The locale and the list of upright games are static and would leak into later tests. A
    // destructor puts them back even when an ASSERT leaves the test early.
    struct Restore {
        ~Restore() {
            ResourceBundle::setUserPreferredLocale("português");
            ResourceBundle::portraitGames.clear();
        }
    } restore;
    ResourceBundle::setUserPreferredLocale("english");
    // The order matters: entries 0 and 1 are neighbours on the panel, as are 2 and 3, and the
    // overlap check at the end compares them in those pairs.
    const std::vector<std::pair<const char*, std::string>> nicks = {
        {"SOUTH", "ana_beatriz_de_souza_lima"},
        {"NORTH", AvatarBotChooser::getBotNick(4)},
        {"WEST", AvatarBotChooser::getBotNick(5)},
        {"EAST", AvatarBotChooser::getBotNick(6)}};
    // Pins the bot number to the long nick. If the bots were renumbered, a shorter nick could pass
    // without testing the width.
    ASSERT_EQ(nicks[2].second, "bot-Headphones");
    // Lying comes first because the upright size and game list, once set, stay on until the test
    // ends.
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "lying");
        if (upright) {
            useSize(640, 1137, false);
            ResourceBundle::portraitGames = "sueca";
        }
        auto t = trainingTable();
        for (const auto& [seat, nick] : nicks)
            t->methodTable().invoke(*t, "enterPlayer", {seat, nick, "av01"});
        advance(2000);
        endHand(*t, 1, 0);
        // The fade-in is over and the panel still stands, so the names are measured on a shown
        // panel.
        advance(1500);
        const auto& panel = *t->matchScreen.matchScreen;
        ASSERT_TRUE(panel.stage());
        EXPECT_EQ(panel.currentLabel(), upright ? "portrait" : "landscape");
        // Where each name's letters lie on the stage.
        std::vector<std::pair<double, double>> spans;
        for (const auto& [seat, nick] : nicks) {
            auto name = panel.getChild<pf::MovieClip>(TableText::lowerKey(seat) + "Player")
                            ->getChild<pf::TextField>("playerName");
            ASSERT_TRUE(name);
            const std::string shown = name->text();
            const bool whole = shown == nick;
            // The ellipsis takes three bytes in UTF-8. "ana_bea…" without them is "ana_bea", which
            // must be the start of the nick; the size test asks for at least one letter before the
            // ellipsis.
            const bool cut = shown.size() > 3 && shown.substr(shown.size() - 3) == "…" &&
                             nick.rfind(shown.substr(0, shown.size() - 3), 0) == 0;
            EXPECT_TRUE(whole || cut) << seat << " shows " << shown;
            EXPECT_LE(name->textWidth(), name->width()) << seat;
            // The text's width is in the field's own units and the box in the stage's, so the
            // width is scaled by their ratio. Text 80 wide in a field of 100 drawn 150 wide gives
            // a half of 60 on either side of the middle, which takes the name to be centred.
            const pf::Rectangle box = name->getBounds(panel.stage());
            const double middle = box.x + box.width / 2,
                         half = name->textWidth() * box.width / name->width() / 2;
            spans.emplace_back(middle - half, middle + half);
        }
        EXPECT_TRUE(
            nicks[2].second ==
            panel.getChild<pf::MovieClip>("westPlayer")->getChild<pf::TextField>("playerName")->text())
            << "a bot's nick fits whole";
        // South and North stand side by side, as West and East do.
        for (size_t i : {size_t{0}, size_t{2}})
            EXPECT_LT(spans[i].second, spans[i + 1].first) << nicks[i].first;
        t->close(false);
        table.reset();
        advance(3000);
    }
}

// The panel's rows, case by case: what each side scores with the hand and which rows stand (the rows
// that do not count take no room, so the total row moves up).
TEST(SuecaPanelTest, EachRowShowsOnlyWhenItCountsAndTheTotalMovesUpIntoTheRoomLeft) {
    struct Case {
        const char* what;
        int cards1, cards2, carried;
        bool bandeirada;
        const char* victoryLabel;
        std::vector<std::string> team1, team2;  // victory, more than 90, carried, subtotal
        bool more90Row, carriedRow, subtotalRow;
    };
    // `base` is where the total row stands with no optional row above it; each row shown pushes it
    // down by one `step`.
    const double base = SuecaClips::PANEL_ROWS_Y, step = SuecaClips::PANEL_ROW_STEP;
    // With 91 to 29 and two carried, the winner gets 1 for the hand, 1 for passing 90 and 2
    // carried, 4 in all. Exactly 90 earns no extra point, and a tie gives nobody the carried ones.
    // Hidden rows are still filled in: 90 to 30 has a subtotal of 1 that does not show.
    for (const Case& c : {Case{"a tie with points carried",
                               60,
                               60,
                               3,
                               false,
                               "drawed",
                               {"0", "0", "0", "0"},
                               {"0", "0", "0", "0"},
                               false,
                               false,
                               false},
                          Case{"91 against 29 with two carried",
                               91,
                               29,
                               2,
                               false,
                               "victory",
                               {"1", "1", "2", "4"},
                               {"0", "0", "0", "0"},
                               true,
                               true,
                               true},
                          Case{"90 against 30",
                               90,
                               30,
                               0,
                               false,
                               "victory",
                               {"1", "0", "0", "1"},
                               {"0", "0", "0", "0"},
                               false,
                               false,
                               false},
                          Case{"30 against 90 with one carried",
                               30,
                               90,
                               1,
                               false,
                               "victory",
                               {"0", "0", "0", "0"},
                               {"1", "0", "1", "2"},
                               false,
                               true,
                               true},
                          Case{"every trick to the user's side",
                               120,
                               0,
                               0,
                               true,
                               "bandeirada",
                               {"*", "1", "0", "2"},
                               {"", "0", "0", "0"},
                               false,
                               false,
                               false}}) {
        SCOPED_TRACE(c.what);
        SuecaGameMatchScreen panel;
        // The match totals are 2 and 1 in every case. The panel shows them as given and does not
        // add the hand: Team 2 scores 2 in the fourth case and its total still reads 1.
        panel.updateScore(c.cards1, c.cards2, 2, 1, c.carried, c.bandeirada, true);
        auto& mc = *panel.matchScreen;
        auto text = [&](const std::string& name) { return mc.getChild<pf::TextField>(name)->text(); };
        EXPECT_EQ(text("victoryText"), GameScreen::getString(c.victoryLabel));
        // In the same order as the expected values in `team1` and `team2`, which the loop pairs
        // with these names by index.
        const char* cells[] = {"Victory", "p90", "Acumulados", "Rodada"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(text(std::string("t1") + cells[i]), c.team1[static_cast<size_t>(i)]) << cells[i];
            EXPECT_EQ(text(std::string("t2") + cells[i]), c.team2[static_cast<size_t>(i)]) << cells[i];
        }
        EXPECT_EQ(text("t1Current"), std::to_string(c.cards1));
        EXPECT_EQ(text("t2Total"), "1");
        EXPECT_EQ(mc.getChildByName("p90Text")->visible(), c.more90Row);
        EXPECT_EQ(mc.getChildByName("acumuladosText")->visible(), c.carriedRow);
        EXPECT_EQ(mc.getChildByName("rodadaText")->visible(), c.subtotalRow);
        EXPECT_EQ(mc.getChildByName("divider")->visible(), c.subtotalRow);
        // All three rows at 91 to 29 put the total at base + 3 steps, the two rows at 30 to 90 at
        // base + 2, and the other cases leave it at base.
        const int rowsAbove = (c.more90Row ? 1 : 0) + (c.carriedRow ? 1 : 0) + (c.subtotalRow ? 1 : 0);
        EXPECT_EQ(mc.getChildByName("totalText")->y(), base + rowsAbove * step);
        // Told from team 1's side and by this hand's card points alone, whatever the match totals
        // say.
        const std::string result = c.cards1 == c.cards2  ? "youTied"
                                   : c.cards1 > c.cards2 ? "youWon"
                                                         : "youLose";
        EXPECT_EQ(text("winText"), GameScreen::getString(result) + "\n" + GameScreen::getString("thisTurn"));
    }
}

}  // namespace
