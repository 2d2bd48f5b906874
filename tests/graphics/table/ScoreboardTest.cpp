#include "TableFixture.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/LobbySelection.h"

using namespace zt;
using zt::test::click;
using zt::test::makeTable;
using zt::test::StandInTable;
using zt::test::TableTest;

namespace {

/// A stand-in table that records what its scoreboard asks of it.
class BoardTable : public StandInTable {
  public:
    using StandInTable::StandInTable;
    // Calls are kept in order, repeats included, so a test can compare the whole list and catch a
    // missing, doubled or swapped call.
    void onOfferAnulation(pf::Event*) override { asked.push_back("onOfferAnulation"); }
    void goBack() override { asked.push_back("goBack"); }
    std::vector<std::string> asked;
};

// Holds one current board at a time. A test may call table() several times, and from then on the
// helpers read the newest board.
class ScoreboardTest : public TableTest {
  protected:
    // Both settings are static and outlive the fixture; left in place, a tournament round or a
    // lobby room from one test would shape the boards of the next.
    ~ScoreboardTest() override {
        BuracoScoreboard::setTournamentRound({});
        LobbySelection::reset();
    }
    /// A table of the game and room, chosen so in the lobby, with its board set up and closed, as the
    /// game tables do.
    std::shared_ptr<BoardTable> table(const std::string& game, const std::string& room,
                                      const std::string& lobbyRoom = {}) {
        // Set before the board's init, because the board takes its layout from the lobby's room
        // and not from the table's. With no lobbyRoom given, the two rooms are the same.
        LobbySelection::selectedRoomType = lobbyRoom.empty() ? room : lobbyRoom;
        auto t = makeTable<BoardTable>(game, room);
        // Many tests drop the returned pointer, while the board was given only a raw pointer to
        // the table in init; the shared pointer stored here keeps that table alive.
        tables.push_back(t);
        root->addScreen(t);
        board = t->getScoreboard();
        EXPECT_TRUE(board);
        board->init(game, t.get());
        board->closeScoreboard();
        // Lets the closing move run out, so a test starts from a board at rest and can compare x
        // exactly.
        advance(1100);
        return t;
    }
    pf::DisplayObjectPtr part(const std::string& name) const { return board->getChildByName(name); }
    std::string bottomText(const std::string& name) const {
        auto t = board->bottomText(name);
        return t ? t->text() : "<none>";
    }
    void tapArrow() {
        click(part("closeButton"));
        advance(1100);
    }
    // Replaced on each call of table(), so anything fetched from an earlier board, such as a text
    // field, has to be fetched again.
    std::shared_ptr<BuracoScoreboard> board;
};

TEST_F(ScoreboardTest, TheStandardTableHoldsTheBoardOnItsGuiLayer) {
    auto t = table("SUECA", "GALERA");
    EXPECT_EQ(board->parent(), t->guiLayer.get());
    // Goes through the method table by name, while the call with 0 below is direct. A number of 0
    // means no number to show, and hides the label along with the field.
    t->methodTable().invoke(*t, "setTableNumber", {12});
    EXPECT_TRUE(board->bottomText("table")->visible());
    EXPECT_EQ(bottomText("tableNumber"), "12");
    t->setTableNumber(0);
    EXPECT_FALSE(board->bottomText("table")->visible());
    EXPECT_FALSE(board->bottomText("tableNumber")->visible());
}

TEST_F(ScoreboardTest, EachGameGetsItsLayout) {
    struct Case {
        const char* game;
        int frame;
    };
    for (const Case& c :
         {Case{"TRUCO", 2}, Case{"TRUCOMINEIRO", 2}, Case{"SUECA", 1}, Case{"BURACO", 1}, Case{"CONQUIAN", 1},
          Case{"DOMINO", 1}, Case{"CACHETA", 3}, Case{"CHESS", 3}, Case{"LUDO", 3}, Case{"HEARTS", 3}}) {
        table(c.game, "GALERA");
        EXPECT_EQ(board->currentFrame(), c.frame) << c.game;
        EXPECT_TRUE(board->bottom()) << c.game;
    }
}

TEST_F(ScoreboardTest, TheTrucoFormHasTheHandValueAndThreeLightsPerTeam) {
    table("TRUCO", "GALERA");
    EXPECT_EQ(bottomText("truco_points"), "0");
    ASSERT_TRUE(board->bottomText("nos"));
    ASSERT_TRUE(board->bottomText("eles"));
    // The clips' names count from 1, but updateTurnLigth counts teams and turns from 0: teams {0,
    // 1} with turn 1 light team1_turn2 and team2_turn2. The last argument is the frame to show.
    auto light = [&](int team, int turn) {
        return board->bottom()->getChild<pf::MovieClip>("team" + std::to_string(team) + "_turn" +
                                                        std::to_string(turn));
    };
    for (int team = 1; team <= 2; ++team)
        for (int turn = 1; turn <= 3; ++turn) EXPECT_EQ(light(team, turn)->currentFrame(), 1);
    board->updateTurnLigth({0, 1}, 1, 4);
    EXPECT_EQ(light(1, 2)->currentFrame(), 4);
    EXPECT_EQ(light(2, 2)->currentFrame(), 4);
    // Team index 1 and turn 0 reach team2_turn1 alone; team 1's light for the same turn has to
    // stay on frame 1.
    board->updateTurnLigth({1}, 0, 2);
    EXPECT_EQ(light(2, 1)->currentFrame(), 2);
    EXPECT_EQ(light(1, 1)->currentFrame(), 1);
    board->updateTurnLigth({0, 5}, 7, 3);  // out of range: nothing
    board->updateTrucoValue(6);
    EXPECT_EQ(bottomText("truco_points"), "6");
    // The flag decides the hand value after a reset: 2 with true, 1 without. Either way the value
    // 6 set before is gone, and the lights return to frame 1.
    board->resetScoreboard(true);
    EXPECT_EQ(bottomText("truco_points"), "2");
    for (int team = 1; team <= 2; ++team)
        for (int turn = 1; turn <= 3; ++turn) EXPECT_EQ(light(team, turn)->currentFrame(), 1);
    board->resetScoreboard();
    EXPECT_EQ(bottomText("truco_points"), "1");
    // Half open, the short labels stand for the names.
    board->openHalfScoreBoard();
    EXPECT_TRUE(board->bottomText("nos")->visible());
    EXPECT_FALSE(board->bottomText("team1")->visible());
    board->openScoreBoard();
    EXPECT_FALSE(board->bottomText("eles")->visible());
    EXPECT_TRUE(board->bottomText("team2")->visible());
}

TEST_F(ScoreboardTest, TheArrowStepsASuecaBoardThroughItsThreeStates) {
    table("SUECA", "GALERA");
    const double w = board->width();
    EXPECT_EQ(board->getState(), BuracoScoreboard::CLOSED);
    // The width cancels out: x + width comes to getInitX() + 695, so 695 units of the board stay
    // past its initial x when closed. Half open leaves 710, just 15 more, and fully open puts x at
    // getInitX() itself.
    EXPECT_DOUBLE_EQ(board->x(), board->getInitX() - w + 695);
    EXPECT_FALSE(board->bottom()->visible());
    tapArrow();
    EXPECT_EQ(board->getState(), BuracoScoreboard::HALF_OPEN);
    EXPECT_DOUBLE_EQ(board->x(), board->getInitX() - w + 710);
    EXPECT_TRUE(board->bottom()->visible());
    tapArrow();
    EXPECT_EQ(board->getState(), BuracoScoreboard::OPEN);
    EXPECT_DOUBLE_EQ(board->x(), board->getInitX());
    // The arrow's frame tells the state: 1 on an open board, 2 on a closed one.
    EXPECT_EQ(board->getChild<pf::MovieClip>("closeButton")->currentFrame(), 1);
    tapArrow();
    EXPECT_EQ(board->getState(), BuracoScoreboard::CLOSED);
    EXPECT_EQ(board->getChild<pf::MovieClip>("closeButton")->currentFrame(), 2);
    // Not clickable: taps are ignored.
    board->setClickable(false);
    tapArrow();
    EXPECT_EQ(board->getState(), BuracoScoreboard::CLOSED);
}

TEST_F(ScoreboardTest, SomeBoardsOpenFullyAtOnce) {
    // For these games the first tap skips HALF_OPEN. TRUCO below does stop there, with 840 units
    // showing where SUECA shows 710.
    for (const char* game : {"CHESS", "TRILHA", "CONQUIAN", "BURACO", "CACHETA", "HEARTS"}) {
        table(game, "GALERA");
        tapArrow();
        EXPECT_EQ(board->getState(), BuracoScoreboard::OPEN) << game;
    }
    table("TRUCO", "GALERA");
    tapArrow();
    EXPECT_EQ(board->getState(), BuracoScoreboard::HALF_OPEN);
    EXPECT_DOUBLE_EQ(board->x(), board->getInitX() - board->width() + 840);
}

TEST_F(ScoreboardTest, SwipesOpenAndCloseTheBoardUntilItIsDestroyed) {
    table("SUECA", "GALERA");
    // A swipe of 1 goes from closed straight to open, even for SUECA, whose arrow needs two taps.
    // The state changes within the call, so no time has to pass before it is read.
    board->onSwipe(1);
    EXPECT_EQ(board->getState(), BuracoScoreboard::OPEN);
    board->onSwipe(-1);
    EXPECT_EQ(board->getState(), BuracoScoreboard::CLOSED);
    // The board is closed at this point, so a swipe still heard after destroy() would show up as
    // OPEN.
    board->destroy();
    board->onSwipe(1);
    EXPECT_EQ(board->getState(), BuracoScoreboard::CLOSED);
}

TEST_F(ScoreboardTest, TheClockTextOfElapsedTimes) {
    struct Case {
        double ms;
        const char* text;
    };
    // Part seconds are cut, not rounded: 59 * 60000 + 59900 is 59 minutes 59.9 seconds and reads
    // 59:59. Hours appear from 3600000 on and may grow past two digits, and a negative time reads
    // as zero.
    for (const Case& c : {Case{7000, "00:07"}, Case{59 * 60000 + 59900, "59:59"}, Case{3600000, "01:00:00"},
                          Case{3723000, "01:02:03"}, Case{100 * 3600000.0, "100:00:00"}, Case{0, "00:00"},
                          Case{-500, "00:00"}})
        EXPECT_EQ(BuracoScoreboard::formatElapsed(c.ms), c.text) << c.ms;
}

TEST_F(ScoreboardTest, TheMatchClockTicksOnlyWhileTheBoardIsOpenDuringAMatch) {
    auto t = table("SUECA", "GALERA");
    auto timer = board->text("timer");
    EXPECT_EQ(timer->text(), "00:00");
    board->startMatchTimer();  // no match yet: the start is kept, the clock waits
    advance(3000);
    EXPECT_EQ(timer->text(), "00:00");
    // Clears the start stored by the call before the match. startMatchTimer() keeps a start it
    // already has, so without this line the 3 seconds above would count too and the clock would
    // read 00:10.
    board->start = 0;
    t->setGameBegan(true);
    board->startMatchTimer();
    board->openScoreBoard();
    advance(7000);
    EXPECT_EQ(timer->text(), "00:07");
    EXPECT_TRUE(timer->visible());
    board->closeScoreboard();
    EXPECT_FALSE(timer->visible());
    // Closing freezes the text but not the time, which is measured from the stored start: 7 + 5 +
    // 1 seconds give 00:13 once the board is open again.
    advance(5000);
    EXPECT_EQ(timer->text(), "00:07");
    board->openScoreBoard();
    advance(1000);
    EXPECT_EQ(timer->text(), "00:13");
    EXPECT_NEAR(board->getCurrentMatchTime(), 13000, 1);
    EXPECT_EQ(board->getGameTime(), 13000);
}

TEST_F(ScoreboardTest, AReenteredMatchShowsTheTimeAlreadyPlayed) {
    auto t = table("SUECA", "GALERA");
    t->setGameBegan(true);
    // Sets the clock as if the match had begun 90 seconds ago; the 3 seconds that pass while
    // closed make it 01:33. Opening brings the text up to date at once, with no tick needed.
    board->refreshMatchTimer(90000);
    // The clock ticks once the board opens.
    advance(3000);
    board->openScoreBoard();
    EXPECT_EQ(board->text("timer")->text(), "01:33");
    advance(1000);
    EXPECT_EQ(board->text("timer")->text(), "01:34");
    board->startMatchTimer();  // keeps that start
    advance(1000);
    EXPECT_EQ(board->text("timer")->text(), "01:35");
}

TEST_F(ScoreboardTest, TheEndScreenTakesTheClockOutsideTournaments) {
    auto t = table("SUECA", "GALERA");
    t->setGameBegan(true);
    board->startMatchTimer();
    // The board stays closed throughout, yet the end screen gets the full 65 seconds, since the
    // time comes from the start and not from the board's own text.
    advance(65000);
    auto end = std::make_shared<pf::Sprite>();
    auto stats = std::make_shared<pf::Sprite>();
    // The clock is nested one level down, so the board has to find it below the end screen's
    // direct children.
    end->addChild(stats);
    auto endTimer = ClipArt::text("timer", "00:00", 20);
    stats->addChild(endTimer);
    board->setMatchTimerEndScreen(end.get());
    EXPECT_EQ(endTimer->text(), "01:05");
    // A start of 0 stands for no running clock, so handing the time over also ends it.
    EXPECT_EQ(board->start, 0);
    // An empty clock on the end screen, or no start: nothing changes.
    board->start = 5;
    endTimer->setText("");
    board->setMatchTimerEndScreen(end.get());
    EXPECT_EQ(board->start, 5);

    table("SUECA", "TORNEIO");
    board->startMatchTimer();
    const int64_t started = board->start;
    // The step before left this text empty, which alone would stop the call; filling it makes sure
    // that the tournament room is what leaves the clock untouched.
    endTimer->setText("00:00");
    board->setMatchTimerEndScreen(end.get());
    EXPECT_EQ(endTimer->text(), "00:00");
    EXPECT_EQ(board->start, started);
}

TEST_F(ScoreboardTest, TeamNamesAndPoints) {
    table("SUECA", "GALERA");
    // Three seats are filled: south alone makes up team 1 and shows without a separator, while
    // east and west form team 2 and are joined with " | ".
    board->southPlayer = "A";
    board->eastPlayer = "B";
    board->westPlayer = "C";
    board->updateTeamNames();
    EXPECT_EQ(bottomText("team1"), "A");
    EXPECT_EQ(bottomText("team2"), "B | C");
    const auto names = board->getTeamNames();
    EXPECT_EQ(names[0], std::vector<std::string>{"A"});
    EXPECT_EQ(names[1], (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(board->getScores(), (std::array<int, 2>{0, 0}));
    board->updateScore(120, 45);
    EXPECT_EQ(board->getScores(), (std::array<int, 2>{120, 45}));

    table("CONQUIAN", "GALERA");
    // CONQUIAN keeps both points fields hidden, even after a score has been set.
    board->updateScore(3, 4);
    EXPECT_FALSE(board->bottomText("team1_points")->visible());
    EXPECT_FALSE(board->bottomText("team2_points")->visible());
}

TEST_F(ScoreboardTest, LongTotalsShowWholeInTheirColumnAndShortOnesAtTheBoardsSize) {
    table("BURACO", "GALERA");
    auto points = board->bottomText("team1_points");
    ASSERT_TRUE(points);
    // The smallest int is written as a subtraction because 2147483648 doesn't fit an int and the
    // list needs one element type. The short 35 comes last on purpose, to show that the text size
    // recovers after the long totals.
    for (const int total : {-1250, 999999, -2147483647 - 1, 2147483647, 35}) {
        SCOPED_TRACE(total);
        board->updateScore(total, 0);
        EXPECT_EQ(points->text(), std::to_string(total));
        // The text must stay 4 units narrower than its field and on one line, so a long total has
        // to shrink rather than wrap or be cut.
        EXPECT_LE(points->textWidth(), points->width() - 4) << "cut at the column's edge";
        EXPECT_EQ(points->numLines(), 1);
        EXPECT_EQ(board->getScores()[0], total);
    }
    EXPECT_EQ(points->getTextFormat().size.value_or(0), BuracoScoreboard::POINTS_SIZE)
        << "a short total after long ones is not left small";
}

TEST_F(ScoreboardTest, PerSeatLinesAndTheirTableNumber) {
    table("CACHETA", "GALERA");
    board->enterPlayerCacheta("WEST", "rui");
    board->updatePlayerPointsCacheta("WEST", 35);
    EXPECT_EQ(bottomText("west_player"), "rui");
    EXPECT_EQ(board->getPlayerPointsCacheta("WEST"), "35");
    board->exitPlayerCacheta("WEST");
    EXPECT_EQ(bottomText("west_player"), "");
    // This layout has its own table number field, but follows the same rule: 0 hides it.
    board->setTableNumber(4);
    EXPECT_EQ(bottomText("tableNumberCacheta"), "4");
    EXPECT_TRUE(board->bottomText("tableNumberCacheta")->visible());
    board->setTableNumber(0);
    EXPECT_FALSE(board->bottomText("tableNumberCacheta")->visible());
}

TEST_F(ScoreboardTest, TheButtonsByRoom) {
    struct Case {
        const char* room;
        bool anul;
        bool chip;
    };
    for (const Case& c : {Case{"GALERA", false, false}, Case{"TREINO", false, false},
                          Case{"RANKEADA", true, false}, Case{"RANKEADAPRO", true, true}}) {
        table("SUECA", c.room);
        EXPECT_EQ(part("anul")->visible(), c.anul) << c.room;
        EXPECT_EQ(part("pro_ficha")->visible(), c.chip) << c.room;
        // Without the stake chip the annulment button takes its place.
        if (!c.chip) {
            // Checked for GALERA and TREINO too, where the button is hidden: its place depends on
            // the chip alone.
            EXPECT_DOUBLE_EQ(part("anul")->x(), 600) << c.room;
        }
    }
    // The lobby's choice lays the board out, whatever room the table itself was opened in.
    table("SUECA", "RANKEADAPRO", "GALERA");
    EXPECT_FALSE(part("anul")->visible());
    EXPECT_FALSE(part("pro_ficha")->visible());
    table("SUECA", "GALERA", "RANKEADAPRO");
    EXPECT_TRUE(part("pro_ficha")->visible());
}

TEST_F(ScoreboardTest, TheButtonsCallTheTable) {
    auto t = table("SUECA", "RANKEADA");
    click(part("anul"));
    board->openScoreBoard();
    click(part("closeGame"));
    click(part("closeGameTxt"));
    // The leave button and its label are separate click targets that both ask the table to go
    // back, hence two goBack entries.
    EXPECT_EQ(t->asked, (std::vector<std::string>{"onOfferAnulation", "goBack", "goBack"}));
}

TEST_F(ScoreboardTest, ARankedProBoardSitsFurtherRightAndTheChipKeepsTheArrowToOneStep) {
    table("SUECA", "RANKEADAPRO");
    const double w = board->width();
    // Closed, this board shows 717 units against SUECA's usual 695, so it sits 22 further right.
    // Fully open, it rests 32 to the left of getInitX().
    EXPECT_DOUBLE_EQ(board->x(), board->getInitX() - w + 717);
    board->openScoreBoard();
    advance(1100);
    EXPECT_DOUBLE_EQ(board->x(), board->getInitX() - 32);
    // The chip closes a fully open board, and the arrow still moves it one state per tap.
    click(part("pro_ficha"));
    EXPECT_EQ(board->getState(), BuracoScoreboard::CLOSED);
    // Ends in HALF_OPEN, not OPEN, which shows that the chip's handler doesn't also react to the
    // arrow.
    tapArrow();
    EXPECT_EQ(board->getState(), BuracoScoreboard::HALF_OPEN);
    tapArrow();
    EXPECT_EQ(board->getState(), BuracoScoreboard::OPEN);
}

TEST_F(ScoreboardTest, TheStakeHintClosesTheBoardAndGoesOnAPress) {
    table("SUECA", "RANKEADAPRO");
    board->openScoreBoard();
    board->showProTutorial();
    auto hint = part("tutorial");
    EXPECT_TRUE(hint->visible());
    EXPECT_TRUE(board->showingTutorial);
    EXPECT_EQ(board->getState(), BuracoScoreboard::CLOSED);
    // While the hint is up the arrow shows frame 1 although the board is closed; frame 2, the
    // usual one for a closed board, returns when the hint goes.
    EXPECT_EQ(board->getChild<pf::MovieClip>("closeButton")->currentFrame(), 1);
    // The press alone is enough: no release or full click is sent.
    pf::MouseEvent press(pf::MouseEvent::MOUSE_DOWN);
    hint->dispatchEvent(press);
    EXPECT_FALSE(hint->visible());
    EXPECT_FALSE(board->showingTutorial);
    EXPECT_EQ(board->getChild<pf::MovieClip>("closeButton")->currentFrame(), 2);
}

TEST_F(ScoreboardTest, TheTournamentPanelReadsTheRoundFromItsSeam) {
    // Each value comes from a function the board calls, so the test needs no real tournament. The
    // functions are in place before the board is opened and read them.
    BuracoScoreboard::setTournamentRound(
        {.currentRound = [] { return 2; },
         .totalRounds = [] { return 5; },
         .remainingRoundTime = [] { return std::optional<std::string>("04:31"); },
         .myPosition = [] { return 3; }});
    table("SUECA", "TORNEIO");
    board->setRankingMatchValue(120);
    board->openScoreBoard();
    auto panel = board->getChild<pf::DisplayObjectContainer>("torneio");
    ASSERT_TRUE(panel->visible());
    auto textOf = [&](const char* name) { return panel->getChild<pf::TextField>(name)->text(); };
    // The expected text is built from the same string keys the board uses, so the check holds
    // whatever the wording or language.
    EXPECT_EQ(textOf("round"), GameScreen::getString("roundXofY", {"2", "5"}));
    EXPECT_EQ(textOf("time"), "04:31");
    EXPECT_EQ(textOf("tournamentPos"), "3º");
    EXPECT_EQ(textOf("matchValue"), "120 pts");
    EXPECT_EQ(textOf("matchValueLabel"), ResourceBundle::get("matchValue"));
    board->closeScoreboard();
    EXPECT_FALSE(panel->visible());
    // Before the first standings the position reads "-".
    BuracoScoreboard::setTournamentRound({});
    // The panel's texts are read anew on opening, so the changed source shows only after this
    // call.
    board->openScoreBoard();
    EXPECT_EQ(textOf("tournamentPos"), "-");
}

TEST_F(ScoreboardTest, TheLogoSitsInTheLeaveButtonsColumn) {
    table("SUECA", "GALERA");
    auto logo = std::make_shared<pf::Sprite>();
    logo->addChild(ClipArt::roundRect(200, 80, 10, 0xFF0000));
    board->setGameLogo(logo, "SUECA");
    EXPECT_EQ(logo->parent(), board.get());
    // The 200 by 80 logo is halved in both directions to 100 by 40, keeping its proportions.
    EXPECT_NEAR(logo->width(), 100, 1e-6);
    EXPECT_NEAR(logo->height(), 40, 1e-6);
    // Both bounds are taken in the board's coordinates, so the two horizontal centres can be
    // compared even though the logo is scaled.
    const auto l = logo->getBounds(board.get()), b = part("closeGame")->getBounds(board.get());
    EXPECT_NEAR(l.x + l.width / 2, b.x + b.width / 2, 1e-6);
    // With the mouse off, the logo can't take taps meant for the board.
    EXPECT_FALSE(logo->mouseEnabled());
}

}  // namespace
