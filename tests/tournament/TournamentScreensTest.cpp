// The tournament screens in the whole app, each behaviour on its own: the entry dialog's looks, the round's
// lists in batches, the queue, and the final standings.
#include <tuple>

#include <gtest/gtest.h>

#include "TournamentFixture.h"
#include "extension/ExtensionManager.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/StageMetrics.h"
#include "tournament/TournamentProUtils.h"
#include "support/NamedInside.h"
#include "tournament/TournamentText.h"

namespace zt::test {
namespace {

using pf::Value;

class TournamentScreensTest : public TournamentTest {
  protected:
    /// Signed in, a tournament of the game listed, its waiting room handed over to the round screen.
    TournamentRoundScreen* openRound(const std::string& game = "truco") {
        Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
        if (!startSignedIn()) return nullptr;
        LobbySelection::selectedGameType = game;
        TournamentChoiceScreen::tournamentData = {
            tournament(0, "proLevel", "proTournament", 500, 4000).recordAs<DIVUTournamentData>()};
        TournamentChoiceScreen::selectedTournamentType = "0";
        TournamentPreScreen::open(0, "21:30", "");
        if (!runUntil([&] { return tournamentScreen(active(), ScreenKind::TournamentPre); }, 3000))
            return nullptr;
        server.call("DIVURoomSystemListener.setCurrentRound", {1, 3});
        TournamentRoundScreen* round = nullptr;
        runUntil([&] { return (round = dynamic_cast<TournamentRoundScreen*>(active())) != nullptr; }, 3000);
        return round;
    }
    void queueEntry(bool accepted) {
        auto* round = openRound();
        ASSERT_TRUE(round);
        server.answer("MobileLoginHandler.getOrderedTournamentTimes", Value::list({"22:00"}));
        server.answer("DIVURoomUserInterfaceDelegate.enterQueue", Value(accepted));
        server.call("DIVURoomSystemListener.showEnterQueueDialog", {5, 1});
        ASSERT_TRUE(runUntil([&] { return round->heldMessage() != nullptr; }, 3000));
        EXPECT_EQ(round->heldMessage()->dialog->textField("message")->text(),
                  ResourceBundle::get("tournamentQueueDesc", std::string("22:00")));
        ASSERT_TRUE(host.tapObject(*round->heldMessage()->dialog->element("button")));
        ASSERT_TRUE(
            runUntil([&] { return !server.callsOf("DIVURoomUserInterfaceDelegate.enterQueue").empty(); }));
        const std::string expected = ResourceBundle::get(accepted ? "enterQueueOk" : "enterQueueFailed");
        EXPECT_TRUE(runUntil([&] { return stageShows(expected); }, 3000));
        ASSERT_TRUE(round->heldMessage());
        EXPECT_FALSE(round->heldMessage()->dialog->parent()) << "the tap on the offer's button also closed it";
        run(300);
        EXPECT_EQ(server.callsOf("DIVURoomUserInterfaceDelegate.getQueueLine").empty(), !accepted);
        if (!accepted) return;
        server.call("DIVURoomSystemListener.getQueueLine", {Value::list({"bob", "ana"})});
        ASSERT_TRUE(runUntil([&] { return round->inQueue(); }, 3000));
        EXPECT_EQ(round->list()->listArea()->currentLabel(), "gamesTabWait");
        EXPECT_EQ(textOf(round->list()->listArea(), "queueText"),
                  ResourceBundle::get("tournamentInQueueLine", 2));
    }
    void keepsDrawnRows(const std::string& call, pf::List args) {
        auto* round = openRound();
        ASSERT_TRUE(round);
        server.call("DIVURoomSystemListener.onStartRound", {games(40), 1, 3});
        ASSERT_TRUE(runUntil([&] { return round->list()->rows().size() == 15; }, 3000));
        round->list()->nextBatch();
        ASSERT_EQ(round->list()->rows().size(), 29u);
        const auto kept = round->list()->rows()[20];
        server.call(call, std::move(args));
        EXPECT_TRUE(runUntil([&] { return round->list()->rows().size() == 40; }, 3000))
            << round->list()->rows().size();
        ASSERT_GT(round->list()->rows().size(), 20u);
        EXPECT_EQ(round->list()->rows()[20], kept);
        EXPECT_TRUE(kept->parent());
    }
    void finalStandings(const std::string& game) {
        auto* round = openRound(game);
        ASSERT_TRUE(round);
        auto teams = pf::List::make();
        const int n = game == "poker" ? 30 : 25;
        // The first item is the user's own line.
        teams->push_back(team(1, game == "poker" ? 20 : 4, {"ana"}, 9, 30));
        for (int i = 1; i < n; ++i)
            teams->push_back(team(1 + i, i, {"p" + std::to_string(i)}, 20 - i, 50 - i));
        server.call("DIVURoomSystemListener.showFinalStandings",
                    {Value(teams), Value(pf::List::make()), Value(pf::List::make())});
        TournamentFinalScreen* final = nullptr;
        ASSERT_TRUE(runUntil(
            [&] { return (final = dynamic_cast<TournamentFinalScreen*>(active())) != nullptr; }, 3000));
        // The header and the top bar stand over the list.
        auto header = final->background->getChildByName("header");
        auto area = final->background->getChildByName("linesArea");
        ASSERT_TRUE(header && area);
        EXPECT_GT(final->background->getChildIndex(header), final->background->getChildIndex(area));
        std::shared_ptr<TopMenu> bar;
        for (const auto& c : final->children())
            if (auto t = std::dynamic_pointer_cast<TopMenu>(c)) bar = t;
        ASSERT_TRUE(bar);
        EXPECT_GT(final->getChildIndex(bar), final->getChildIndex(final->background));
        // The round's tabs stand over the header.
        auto tabs = final->background->getChildByName("roundTabs");
        ASSERT_TRUE(tabs);
        EXPECT_GT(final->background->getChildIndex(tabs), final->background->getChildIndex(header));
        if (game == "truco") {
            // Places 1 to 3 show their players' pictures on the podium, and only those.
            auto podium = child(final->background, "podium");
            ASSERT_TRUE(podium);
            // A team game: both places of each step show, though these records hold one player each.
            for (int p = 1; p <= 3; ++p)
                for (int k = 1; k <= 2; ++k) {
                    auto spot = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                        child(podium, "avatar" + std::to_string(p) + "_" + std::to_string(k)));
                    ASSERT_TRUE(spot) << p << "_" << k;
                    EXPECT_TRUE(spot->visible()) << p << "_" << k;
                    for (const auto& c : spot->children())
                        EXPECT_FALSE(std::dynamic_pointer_cast<pf::TextField>(c)) << "no nick on place " << p;
                }
            // The lines and the own line take the team game's look, whoever the record holds.
            const int teamLook = Screen::isLandscape() ? 3 : 1;
            EXPECT_EQ(final->ownLine()->currentFrame(), teamLook);
            for (const auto& line : final->lines()) EXPECT_EQ(line->currentFrame(), teamLook);
            EXPECT_EQ(final->lines().size(), 10u);
            EXPECT_TRUE(final->ownLine()->visible());
            final->drawPlayersOnDemand();
            EXPECT_EQ(final->lines().size(), 21u);
            final->drawPlayersOnDemand();
            EXPECT_EQ(final->lines().size(), 24u);
        } else {
            EXPECT_FALSE(final->ownLine()->visible());
            EXPECT_EQ(final->lines().size(), 11u);
            // No points column: its heading goes, the other three stand over the poker lines' fields.
            EXPECT_FALSE(final->background->getChildByName("columnPoints")->visible());
            auto line = final->lines().front();
            for (const auto& [heading, field] : {std::pair{"columnGamePoints", "gamePoints"},
                                                 std::pair{"columnBonus", "bonus"}, std::pair{"columnLevels", "level1"}}) {
                auto h = final->background->getChildByName(heading);
                auto f = child(line, field);
                ASSERT_TRUE(h && f) << heading;
                EXPECT_NEAR(h->localToGlobal({0, 0}).x, f->localToGlobal({0, 0}).x, 0.5) << heading;
            }
            final->drawPlayersOnDemand();
            EXPECT_EQ(final->lines().size(), 15u);
        }
    }
    static Value games(int n, int firstId = 1) {
        auto l = pf::List::make();
        for (int i = 0; i < n; ++i) {
            const int id = firstId + i;
            l->push_back(roundGame(id,
                                   {{2 * id, {"a" + std::to_string(id), "b" + std::to_string(id)}},
                                    {2 * id + 1, {"c" + std::to_string(id), "d" + std::to_string(id)}}},
                                   {id % 5, 3}));
        }
        return Value(l);
    }
};

// The server's tournament message opens over the active screen; a tap on it, on its button or on its
// close button removes it.
TEST_F(TournamentScreensTest, ATournamentMessageClosesOnATapOnItItsButtonOrItsCross) {
    ASSERT_TRUE(startSignedIn());
    for (const char* where : {"", "button", "close"}) {
        SCOPED_TRACE(where);
        // As the server calls it on whichever screen listens.
        active()->showTournamentGlobalMessage(Value("ana"), "Seu torneio começou!", "TRUCO", Value(1));
        std::shared_ptr<Dialog> shown;
        ASSERT_TRUE(runUntil(
            [&] {
                for (const auto& c : active()->children())
                    if (auto d = std::dynamic_pointer_cast<Dialog>(c);
                        d && d->currentLabel().rfind("tournament_started", 0) == 0)
                        shown = d;
                return shown != nullptr;
            },
            3000));
        run(1000);  // past the entrance
        auto target = std::string(where).empty() ? std::static_pointer_cast<pf::DisplayObject>(shown)
                                                 : shown->element(where);
        ASSERT_TRUE(target);
        ASSERT_TRUE(zt::test::tapWhereHit(host, target));
        run(300);
        EXPECT_FALSE(shown->parent());
    }
}

TEST_F(TournamentScreensTest, TheEntryDialogFollowsTheFeeAndTheBalance) {
    ASSERT_TRUE(startSignedIn());
    const bool ads = ExtensionManager::getAds().isSupported();
    struct Case {
        double balance;
        std::string frame;
        bool play;
        std::string notEnough;
    };
    const std::string land = Screen::isLandscape() ? "landscape" : "portrait";
    const Case cases[] = {
        {500, "subscription_" + land, true, ""},
        {499, (ads ? "nocoins_subscription_" : "nocoins_subs_noads_") + land, false,
         ResourceBundle::get(ads ? "notEnoughCredit" : "bingoNotEnoughCredit")},
        {-1, "tournament_started_" + land, false, ""},
    };
    for (const auto& c : cases) {
        auto d = std::make_shared<SubscriptionDialog>();
        d->init(30, "21:30", 500, "truco", c.balance);
        EXPECT_EQ(d->dialog->currentLabel(), c.frame) << c.balance;
        EXPECT_EQ(d->hasPlayAction(), c.play) << c.balance;
        EXPECT_EQ(d->offersVideo(), c.balance >= 0 && c.balance < 500 && ads) << c.balance;
        // The button's words: those of the frame's art, or "close" without the coin service.
        EXPECT_EQ(d->dialog->textField("buttonLabel")->text(),
                  ResourceBundle::get(c.balance >= 500 ? "subscription" : "close"))
            << c.balance;
        if (!c.notEnough.empty()) {
            EXPECT_EQ(d->dialog->textField("notEnough")->text(), c.notEnough);
        }
        if (c.balance < 0) {
            EXPECT_EQ(d->dialog->textField("message")->text(), ResourceBundle::get("creditsServiceOut"));
        }
        // The game's logo takes the placeholder's place and width.
        auto holder = d->dialog->element("logo");
        pf::DisplayObjectPtr logo;
        for (const auto& ch : d->dialog->children())
            if (ch->name() == "logo" && ch != holder) logo = ch;
        ASSERT_TRUE(holder && logo) << c.balance;
        EXPECT_NEAR(logo->width(), holder->width(), 0.5) << c.balance;
        EXPECT_NEAR(logo->x(), holder->x(), 0.5) << c.balance;
        EXPECT_NEAR(logo->y(), holder->y(), 0.5) << c.balance;
    }
    // The fee and the balance are the plain numbers.
    auto d = std::make_shared<SubscriptionDialog>();
    d->init(30, "21:30", 5000, "truco", 4999);
    EXPECT_EQ(d->dialog->textField("price")->text(), "5000");
    EXPECT_EQ(d->dialog->textField("currentCoins")->text(), "4999");
}

TEST_F(TournamentScreensTest, TheEntryMarkLastsThreeHoursAndSpecialTournamentsShowTheirLook) {
    ASSERT_TRUE(startSignedIn());
    LobbySelection::selectedGameType = "truco";
    EXPECT_EQ(SubscriptionDialog::entryKey(30, "21:30"), "alertViewed;TRUCO;3021:30");
    auto& store = Register::getInstance();
    const double now = static_cast<double>(pf::EventLoop::current().wallNow());
    store.setValue(SubscriptionDialog::entryKey(30, "21:30"), now - (3 * 60 - 1) * 60 * 1000.0);
    EXPECT_TRUE(SubscriptionDialog::hasAlreadyShownSubscriptionDialog(30, "21:30")) << "2 h 59 min ago";
    store.setValue(SubscriptionDialog::entryKey(30, "21:30"), now - 3 * 60 * 60 * 1000.0);
    EXPECT_FALSE(SubscriptionDialog::hasAlreadyShownSubscriptionDialog(30, "21:30")) << "3 h ago";
    EXPECT_FALSE(SubscriptionDialog::hasAlreadyShownSubscriptionDialog(31, "21:30"));
    auto cup = std::make_shared<SubscriptionDialog>("worldcup_special");
    cup->init(1, "21:30", 500, "truco", 1000);
    EXPECT_EQ(cup->dialog->element<pf::MovieClip>("banner")->currentFrame(), 3);
    EXPECT_EQ(cup->dialog->textField("proTournamentTxt")->text(), ResourceBundle::get("vexaDeCopas"));
    auto box = std::make_shared<SubscriptionDialog>("worldcup_special");
    box->showMessage("Any title", "A message", "OK");
    EXPECT_EQ(box->dialog->textField("welcomeTxt")->text(), ResourceBundle::get("especialTournament"));
    EXPECT_EQ(box->dialog->textField("proTournamentTxt")->text(), ResourceBundle::get("vexaDeCopas"));
    auto plain = std::make_shared<SubscriptionDialog>();
    plain->showMessage("Any title", "A message", "OK");
    EXPECT_EQ(plain->dialog->textField("proTournamentTxt")->text(), "Any title");
}

TEST_F(TournamentScreensTest, TheRoundsGamesComeInBatchesOfFifteenAndStandingsOfFiftyOne) {
    auto* round = openRound();
    ASSERT_TRUE(round);
    server.call("DIVURoomSystemListener.onStartRound", {games(40), 1, 3});
    ASSERT_TRUE(runUntil([&] { return round->list()->rows().size() == 15; }, 3000));
    // The next batch draws the first game again, in its own row, and fourteen new ones.
    round->list()->nextBatch();
    EXPECT_EQ(round->list()->rows().size(), 29u);
    auto standings = pf::List::make();
    for (int i = 0; i < 120; ++i)
        standings->push_back(team(100 + i, i + 1, {"t" + std::to_string(i)}, 200 - i, i));
    server.call("DIVURoomSystemListener.updateResults", {Value(standings)});
    ASSERT_TRUE(runUntil([&] { return TournamentRoundScreen::progress().tournamentResults.size() == 120; }, 3000));
    auto classTab = child(round->background, "classTabBtn");
    ASSERT_TRUE(classTab && host.tapObject(*classTab));
    ASSERT_EQ(round->list()->rows().size(), 51u);
    round->list()->nextBatch();
    EXPECT_EQ(round->list()->rows().size(), 102u);
    round->list()->nextBatch();
    EXPECT_EQ(round->list()->rows().size(), 120u);
}

// A round's start and a turn's end show the games tab again without throwing away what is drawn: the rows
// stay where the user scrolled them and only the games not yet shown are added.
TEST_F(TournamentScreensTest, ARoundStartKeepsTheRowsAlreadyDrawn) {
    keepsDrawnRows("DIVURoomSystemListener.onStartRound", {games(40), 2, 3});
}

TEST_F(TournamentScreensTest, ATurnEndKeepsTheRowsAlreadyDrawn) {
    keepsDrawnRows("DIVURoomSystemListener.endTournamentTurn", {games(40)});
}

TEST_F(TournamentScreensTest, AByeGivesThePresentSideTheTrophyAndAnEvenGameNone) {
    auto* round = openRound();
    ASSERT_TRUE(round);
    server.call("DIVURoomSystemListener.onStartRound",
                {Value::list({roundGame(1, {{1, {"x1", "y1"}}, {2, {"x2", "y2"}}}, {4, 4}),
                              roundGame(2, {{3, {"x3", "y3"}}})}),
                 1, 3});
    ASSERT_TRUE(runUntil([&] { return round->list()->rows().size() == 2; }, 3000));
    auto even = round->list()->rows()[0], bye = round->list()->rows()[1];
    EXPECT_FALSE(child(even, "trophy1")->visible());
    EXPECT_FALSE(child(even, "trophy2")->visible());
    EXPECT_TRUE(child(bye, "trophy1")->visible());
    EXPECT_EQ(textOf(bye, "nick3"), "BYE");
    EXPECT_EQ(textOf(bye, "nick4"), "BYE");
}

TEST_F(TournamentScreensTest, ARefusedQueueEntryIsShownAsAFailure) {
    queueEntry(false);
}

TEST_F(TournamentScreensTest, AnAcceptedQueueEntryShowsThePlaceInTheLine) {
    queueEntry(true);
}

// Standing in the queue outlives a rebuild of the screen (a table closed, a turn of the device); only
// the next round takes it away.
TEST_F(TournamentScreensTest, TheQueueIsKeptThroughARebuildUntilTheNextRound) {
    queueEntry(true);
    ASSERT_FALSE(HasFatalFailure());
    auto* round = dynamic_cast<TournamentRoundScreen*>(active());
    ASSERT_TRUE(round);
    run(300);
    const size_t asked = server.callsOf("DIVURoomUserInterfaceDelegate.getQueueLine").size();
    const auto bars = [&] {
        std::vector<std::shared_ptr<TopMenu>> out;
        for (const auto& c : round->children())
            if (auto t = std::dynamic_pointer_cast<TopMenu>(c)) out.push_back(t);
        return out;
    };
    const auto barBefore = bars();
    round->reinit();
    run(300);
    ASSERT_EQ(barBefore.size(), 1u);
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_NE(bars()[0], barBefore[0]) << "the rebuild makes a new top bar in place of the old one";
    EXPECT_TRUE(round->inQueue());
    EXPECT_GT(server.callsOf("DIVURoomUserInterfaceDelegate.getQueueLine").size(), asked)
        << "the rebuilt games tab asks for the line again";
    round->goBack();
    run(300);
    EXPECT_TRUE(stageShows(ResourceBundle::get("tournamentInQueueLeave")));
    ASSERT_TRUE(round->optionDialogMc);
    ASSERT_TRUE(host.tapObject(*round->optionDialogMc->element("cancel")));
    run(300);
    server.call("DIVURoomSystemListener.initTournamentRound", {2});
    ASSERT_TRUE(runUntil([&] { return !round->inQueue(); }, 3000));
    round->goBack();
    run(300);
    EXPECT_TRUE(stageShows(ResourceBundle::get("areYouSureExit")));
}

// The round, the clock, the place and the standings belong to no one screen: the tables read them with
// no round screen up, and a new round screen starts from them.
TEST_F(TournamentScreensTest, TheRunningTournamentsValuesCarryOverToANewRoundScreen) {
    auto* round = openRound();
    ASSERT_TRUE(round);
    server.call("DIVURoomSystemListener.setTimeRemainingRound", {"00:10:00"});
    server.call("DIVURoomSystemListener.updateResults",
                {Value::list({team(1, 2, {"ana"}, 9, 30), team(2, 1, {"bob"}, 12, 40)})});
    ASSERT_TRUE(runUntil([&] { return TournamentRoundScreen::getTeamPosition({"bob"}) == 1; }, 3000));
    EXPECT_EQ(TournamentRoundScreen::getCurrentRound(), 1);
    EXPECT_EQ(TournamentRoundScreen::getTotalRounds(), 3);
    round->goBack();
    run(300);
    ASSERT_TRUE(round->optionDialogMc);
    ASSERT_TRUE(host.tapObject(*round->optionDialogMc->element("confirm")));
    ASSERT_TRUE(runUntil([&] { return !dynamic_cast<TournamentRoundScreen*>(active()); }, 3000));
    EXPECT_EQ(TournamentRoundScreen::getTotalRounds(), 3) << "no round screen up";
    EXPECT_EQ(TournamentRoundScreen::getTeamPV({"bob"}), 12);
    ASSERT_TRUE(TournamentRoundScreen::getRemainingRoundTime());
    auto next = std::make_shared<TournamentRoundScreen>(0);
    active()->addScreen(next);
    run(300);
    ASSERT_EQ(active(), next.get());
    EXPECT_EQ(textOf(child(next->background, "header"), "clock"), "");
    EXPECT_EQ(next->list()->rows().size(), 0u);
    next->reinit();
    EXPECT_EQ(textOf(child(next->background, "header"), "clock"), *TournamentRoundScreen::getRemainingRoundTime())
        << "the new screen's clock goes on from the time kept";
    EXPECT_EQ(TournamentRoundScreen::getTeamPosition({"ana"}), 2);
}

// The kept clock, which the tables show, is the round's time: a next-round or end-of-tournament time
// reaches it only with the tick that counts that clock down.
TEST_F(TournamentScreensTest, ANextRoundTimeReachesTheKeptClockOnlyWithItsTick) {
    auto* round = openRound();
    ASSERT_TRUE(round);
    server.call("DIVURoomSystemListener.setTimeRemainingRound", {"00:10:00"});
    ASSERT_TRUE(runUntil([&] { return round->clockText() == "00:10:00"; }, 3000));
    EXPECT_EQ(TournamentRoundScreen::getRemainingRoundTime(), "00:10:00");
    for (const auto& [method, caption, time] :
         {std::tuple{"setTimeNextRound", "tournamentNextRound", "00:05:00"},
          std::tuple{"setTimeEndTournament", "tournamentEndsIn", "00:03:00"}}) {
        SCOPED_TRACE(method);
        const auto before = TournamentRoundScreen::getRemainingRoundTime();
        server.call(std::string("DIVURoomSystemListener.") + method, {time});
        ASSERT_TRUE(runUntil([&] { return round->clockText() == time; }, 3000));
        EXPECT_EQ(round->captionText(), ResourceBundle::get(caption));
        EXPECT_NE(TournamentRoundScreen::getRemainingRoundTime(), time);
        run(1100);
        EXPECT_LT(round->clockText(), time) << "the new clock counts down";
        EXPECT_EQ(TournamentRoundScreen::getRemainingRoundTime(), round->clockText());
        EXPECT_NE(TournamentRoundScreen::getRemainingRoundTime(), before);
    }
}

// Once the final standings took over, the ended round's clock counts no more: the next round's screen
// alone sets the time the tables show.
TEST_F(TournamentScreensTest, AfterTheFinalStandingsOnlyTheNextRoundsClockSetsTheTablesTime) {
    auto* round = openRound();
    ASSERT_TRUE(round);
    server.call("DIVURoomSystemListener.setTimeRemainingRound", {"00:05:00"});
    ASSERT_TRUE(runUntil([&] { return round->clockText() == "00:05:00"; }, 3000));
    run(2100);
    server.call(
        "DIVURoomSystemListener.showFinalStandings",
        {Value::list({team(1, 1, {"ana"}, 9, 30)}), Value(pf::List::make()), Value(pf::List::make())});
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<TournamentFinalScreen*>(active()) != nullptr; }, 3000));
    run(1300);
    server.call("DIVURoomSystemListener.initTournamentRound", {2});
    TournamentRoundScreen* next = nullptr;
    ASSERT_TRUE(
        runUntil([&] { return (next = dynamic_cast<TournamentRoundScreen*>(active())) != nullptr; }, 3000));
    server.call("DIVURoomSystemListener.setTimeRemainingRound", {"00:10:00"});
    ASSERT_TRUE(runUntil([&] { return next->clockText() == "00:10:00"; }, 3000));
    for (int step = 0; step < 12; ++step) {
        run(250);
        const auto kept = TournamentRoundScreen::getRemainingRoundTime();
        ASSERT_TRUE(kept);
        EXPECT_TRUE(kept->rfind("00:09:", 0) == 0 || *kept == "00:10:00") << step << ": " << *kept;
    }
}

// A warning's box is headed by the title as the header shows it, broken at its first blank.
TEST_F(TournamentScreensTest, AWarningIsHeadedByTheShownTitle) {
    auto* round = openRound();
    ASSERT_TRUE(round);
    server.call("DIVURoomSystemListener.showWarningTournamentBye", {1});
    ASSERT_TRUE(runUntil([&] { return round->heldMessage() != nullptr; }, 3000));
    const std::string shown = textOf(child(round->background, "header"), "title");
    EXPECT_NE(shown.find('\n'), std::string::npos) << shown;
    EXPECT_EQ(round->heldMessage()->dialog->textField("proTournamentTxt")->text(), shown);
    EXPECT_EQ(round->heldMessage()->dialog->textField("message")->text(),
              ResourceBundle::get("warningTournamentBye"));
}

TEST_F(TournamentScreensTest, TheFinalStandingsDrawElevenLinesABatch) {
    finalStandings("truco");
}

TEST_F(TournamentScreensTest, PokerFinalStandingsShowOnlyTheFifteenPlacesAndNoOwnLine) {
    finalStandings("poker");
}

// Upright, the final standings' header loses the waiting room's parts and its title moves up into
// their room; a language change puts the champion title on the new language's frame.
TEST_F(TournamentScreensTest, TheFinalStandingsHeaderUprightAndTheChampionTitleInTheNewLanguage) {
    finalStandings("truco");
    auto* final = dynamic_cast<TournamentFinalScreen*>(active());
    ASSERT_TRUE(final);
    const auto header = [&] {
        return std::dynamic_pointer_cast<pf::DisplayObjectContainer>(final->background->getChildByName("header"));
    };
    ASSERT_TRUE(header());
    EXPECT_TRUE(header()->getChildByName("startsIn")->visible()) << "lying, the header keeps them";
    EXPECT_NEAR(header()->getChildByName("logo")->width(), 200, 0.5) << "lying, the logo is at most 200 wide";
    const double lyingTitleY = header()->getChildByName("title")->y();
    host.resize(640, 1137);
    StageMetrics::stageWidth = 640;
    StageMetrics::stageHeight = 1137;
    DesignSpace::setLandscape(false);
    entry()->changeOri();
    run(300);
    ASSERT_EQ(active(), final);
    ASSERT_TRUE(header());
    for (const char* name : {"startsIn", "time"}) EXPECT_FALSE(header()->getChildByName(name)->visible()) << name;
    EXPECT_DOUBLE_EQ(header()->getChildByName("title")->y(), lyingTitleY) << "60 up from where it is drawn";
    EXPECT_NEAR(header()->getChildByName("logo")->width(), 150, 0.5) << "upright, at most 150";
    auto champion = [&] {
        return std::dynamic_pointer_cast<pf::MovieClip>(final->background->getChildByName("championTitle"));
    };
    ASSERT_TRUE(champion());
    EXPECT_EQ(champion()->currentFrameLabel(), "pt_BR");
    struct Case {
        const char* language;
        const char* frame;
    };
    for (const Case& c : {Case{"español", "es_ES"}, Case{"deutsch", "en_US"}, Case{"português", "pt_BR"}}) {
        ResourceBundle::setUserPreferredLocale(c.language);
        // As the settings apply a chosen language: to the screen on top.
        Screen::activeScreen()->languageChanged();
        EXPECT_EQ(champion()->currentFrameLabel(), c.frame) << c.language;
    }
    host.resize(1137, 640);
    StageMetrics::stageWidth = 1137;
    StageMetrics::stageHeight = 640;
    DesignSpace::setLandscape(true);
}

}  // namespace
}  // namespace zt::test

namespace zt::test {

namespace {

// The round screen's prize button of a pro tournament opens the full prize table for the players
// entered (asked once a minute at most); back closes the view before it asks to leave.
// The game's colour: on the logo's backdrop of the lying header, on the whole upright header.
TEST_F(TournamentScreensTest, TheRoundsHeaderTakesTheGamesColourWhereItsLookHasIt) {
    auto* round = openRound();
    ASSERT_TRUE(round);
    const uint32_t colour = GameType::getIntGameColor("truco") & 0xFFFFFF;
    const auto tint = [&](const char* name) {
        auto o = child(child(round->background, "header"), name);
        return o ? o->colorTransform().color() & 0xFFFFFF : 0xFFFFFFFFu;
    };
    EXPECT_EQ(tint("logoBg"), colour);
    EXPECT_NE(tint("headerBg"), colour);
    const auto logoWidth = [&] {
        auto logo = child(child(round->background, "header"), "logo");
        return logo ? logo->width() : -1.0;
    };
    EXPECT_NEAR(logoWidth(), 200, 0.5) << "lying, the logo is at most 200 wide";
    host.resize(640, 1137);
    StageMetrics::stageWidth = 640;
    StageMetrics::stageHeight = 1137;
    DesignSpace::setLandscape(false);
    round->reinit();
    run(300);
    EXPECT_EQ(tint("headerBg"), colour);
    EXPECT_NE(tint("logoBg"), colour);
    EXPECT_NEAR(logoWidth(), 150, 0.5) << "upright, at most 150";
    host.resize(1137, 640);
    StageMetrics::stageWidth = 1137;
    StageMetrics::stageHeight = 640;
    DesignSpace::setLandscape(true);
}

// The waiting room lying: its header stays while the content scrolls, the countdown is in bold, and the logo is 100 high (at most 200 wide), 45 above its anchor's centre.
TEST_F(TournamentScreensTest, TheWaitingRoomsLogoStandsAboveItsAnchorWhenLying) {
    Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(Screen::isLandscape());
    LobbySelection::selectedGameType = "truco";
    TournamentChoiceScreen::tournamentData = {
        tournament(0, "proLevel", "proTournament", 500, 4000).recordAs<DIVUTournamentData>()};
    TournamentChoiceScreen::selectedTournamentType = "0";
    TournamentPreScreen::open(0, "21:30", "");
    ASSERT_TRUE(runUntil([&] { return tournamentScreen(active(), ScreenKind::TournamentPre); }, 3000));
    auto* pre = dynamic_cast<TournamentPreScreen*>(active());
    ASSERT_TRUE(pre);
    pf::DisplayObjectPtr header = pre->header();
    // Lying, the header stays out of the scroll panel, which moves only what is under it.
    for (auto* o = header ? header->parent() : nullptr; o; o = o->parent())
        EXPECT_NE(o->name(), "scrollPanel");
    auto time = std::dynamic_pointer_cast<pf::TextField>(child(header, "time"));
    ASSERT_TRUE(time);
    EXPECT_TRUE(time->getTextFormat().bold.value_or(false)) << "in bold";
    auto logo = child(header, "logo"), anchor = child(header, "logoAnchor");
    ASSERT_TRUE(logo && anchor);
    EXPECT_NEAR(logo->height(), 100, 0.5) << "a base height of 100, under the width of 200";
    EXPECT_NEAR((logo->y() + logo->height() / 2) - (anchor->y() + anchor->height() / 2), -45, 0.5);
}

TEST_F(TournamentScreensTest, ThePrizeViewShowsTheFullTableForThePlayersEnteredAndBackClosesIt) {
    server.answer("DIVURoomUserInterfaceDelegate.getEnterTournamentPlayers", Value(120));
    auto* round = openRound();
    ASSERT_TRUE(round);
    auto& held = TournamentChoiceScreen::tournamentData.at(0);
    held->winPoints = 1500;
    held->fourthAndOthersPoints = 1200;
    auto button = child(round->background, "prizeBtn");
    ASSERT_TRUE(button && button->visible());
    ASSERT_TRUE(host.tapObject(*button));
    ASSERT_TRUE(runUntil([&] { return round->awardScreen() != nullptr; }, 1000));
    auto panel = std::dynamic_pointer_cast<pf::MovieClip>(child(round->awardScreen(), "prizePanel"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->currentFrame(), Screen::isLandscape() ? 4 : 2);
    EXPECT_EQ(child<pf::MovieClip>(panel, "closeBtn")->currentFrame(), 3);
    ASSERT_TRUE(runUntil([&] { return !textOf(panel, "coins15").empty(); }, 3000));
    EXPECT_EQ(textOf(panel, "coins1"), TournamentText::formatInt(TournamentProUtils::getMinAward("truco", 1, 120)));
    for (int place : {4, 15})
        EXPECT_EQ(textOf(panel, "coins" + std::to_string(place)),
                  std::to_string(TournamentProUtils::getMinAward("truco", place, 120)))
            << place << ": after the podium, the plain number";
    EXPECT_EQ(textOf(panel, "pts1"), TournamentText::formatInt(1500) + " pts");
    EXPECT_EQ(textOf(panel, "pts4"), "1200 pts") << "after the podium, the plain number";
    EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(child(panel, "termometer"))->currentFrame(), 3);
    round->goBack();
    run(100);
    EXPECT_FALSE(round->awardScreen());
    EXPECT_EQ(active(), round) << "back only closed the prize view";
    // A second opening within the minute reuses the answer.
    ASSERT_TRUE(host.tapObject(*button));
    run(300);
    EXPECT_EQ(server.callsOf("DIVURoomUserInterfaceDelegate.getEnterTournamentPlayers").size(), 1u);
    // A tap on the backdrop beside the table closes it.
    const auto r = child(round->awardScreen(), "backdrop")->getBounds(&host.stage());
    host.tap(r.x + 8, r.y + r.height - 8);
    run(100);
    EXPECT_FALSE(round->awardScreen());
}

}  // namespace

}  // namespace zt::test

namespace zt::test {

namespace {

// The games tab's pictures view: every player's picture (a bye has none), each opening the player's
// card; the same button leads back to the results.
TEST_F(TournamentScreensTest, ThePicturesViewShowsEachPlayerAndATouchOpensTheirCard) {
    auto* round = openRound();
    ASSERT_TRUE(round);
    server.call("DIVURoomSystemListener.onStartRound",
                {Value::list({roundGame(1, {{1, {"x1", "y1"}}, {2, {"x2", "y2"}}}, {4, 2}),
                              roundGame(2, {{3, {"x3", "y3"}}})}),
                 1, 3});
    ASSERT_TRUE(runUntil([&] { return round->list()->rows().size() == 2; }, 3000));
    auto button = child(round->background, "seeAvatarBtn");
    ASSERT_TRUE(button && button->visible());
    EXPECT_EQ(textOf(button, "label"), ResourceBundle::get("tournamentSeeAvatar"));
    ASSERT_TRUE(host.tapObject(*button));
    run(100);
    ASSERT_TRUE(round->list()->isSeeingAvatar);
    EXPECT_EQ(textOf(button, "label"), ResourceBundle::get("tournamentSeeResults"));
    auto rows = round->list()->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->currentLabel(), "couplesAvatar");
    EXPECT_EQ(textOf(rows[0], "nick3"), "x2");
    EXPECT_FALSE(child(rows[0], "pts1")) << "no points in the pictures view";
    EXPECT_FALSE(child(rows[1], "avatar3")->visible()) << "a bye has no picture";
    ASSERT_TRUE(host.tapObject(*child(rows[0], "avatar3")));
    run(300);
    ASSERT_TRUE(active() && active()->is(ScreenKind::UserInteraction)) << "the player's card";
    active()->goBack();
    run(300);
    ASSERT_EQ(active(), round);
    // The button leads back to the results (the look may have been rebuilt meanwhile).
    button = child(round->background, "seeAvatarBtn");
    if (!round->list()->isSeeingAvatar) {
        ASSERT_TRUE(host.tapObject(*button));
        run(100);
    }
    ASSERT_TRUE(round->list()->isSeeingAvatar);
    ASSERT_TRUE(host.tapObject(*button));
    run(100);
    EXPECT_FALSE(round->list()->isSeeingAvatar);
    EXPECT_EQ(round->list()->rows()[0]->currentLabel(), "couples");
}

// Yes to leaving the round leaves, even while the top bar still holds the home side menu sliding away.
TEST_F(TournamentScreensTest, YesToLeavingTheRoundLeavesWhileTheTopBarStillHoldsASideMenu) {
    auto* round = openRound();
    ASSERT_TRUE(round);
    std::shared_ptr<TopMenu> top;
    for (const auto& c : round->children())
        if (auto t = std::dynamic_pointer_cast<TopMenu>(c)) top = t;
    ASSERT_TRUE(top && top->top);
    ASSERT_TRUE(host.tapObject(*top->top->getChildByName("menu")));
    run(500);
    auto home = top->homeMenu();
    ASSERT_TRUE(home && home->open);
    auto close = namedInside(*home, "close");
    ASSERT_TRUE(close && host.tapObject(*close));
    run(50);
    round->goBack();
    run(300);
    ASSERT_TRUE(top->homeMenu()) << "the menu is still on its way out";
    ASSERT_TRUE(round->optionDialogMc);
    EXPECT_TRUE(stageShows(ResourceBundle::get("areYouSureExit")));
    ASSERT_TRUE(host.tapObject(*round->optionDialogMc->element("confirm")));
    ASSERT_TRUE(runUntil([&] { return !dynamic_cast<TournamentRoundScreen*>(active()); }, 3000));
    EXPECT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.exitRoom").empty(); }, 3000));
    EXPECT_FALSE(home->open) << "the menu was not opened again on the way out";
}

// A game result before the round's games list changes no game, but the games tab is redrawn as after
// any result: in the queue, the line is asked again.
// A round sent without its games list leaves the screen holding none: a result then changes no standing.
TEST_F(TournamentScreensTest, AResultAfterARoundWithoutItsGamesListChangesNoStanding) {
    auto* round = openRound();
    ASSERT_TRUE(round);
    server.call("DIVURoomSystemListener.updateResults",
                {Value::list({team(1, 1, {"ana", "bia"}, 9, 30), team(2, 2, {"caio", "duda"}, 5, 20)})});
    ASSERT_TRUE(runUntil([&] { return TournamentRoundScreen::getTeamPV({"caio"}) == 5; }, 3000));
    for (const auto& [method, later] :
         {std::pair{"onStartRound", "00:01:00"}, std::pair{"endTournamentTurn", "00:02:00"}}) {
        SCOPED_TRACE(method);
        const std::string call = std::string("DIVURoomSystemListener.") + method;
        if (std::string(method) == "onStartRound")
            server.call(call, {Value::null(), 2, 3});
        else
            server.call(call, {Value::null()});
        server.call("DIVURoomSystemListener.updateRoundGame",
                    {roundGame(7, {{1, {"ana", "bia"}}, {2, {"caio", "duda"}}}, {12, 4}, {3, 20})});
        // A later call of the server: once it is here, the result was handled.
        server.call("DIVURoomSystemListener.setTimeRemainingRound", {later});
        ASSERT_TRUE(runUntil([&] { return round->clockText() == later; }, 3000));
        EXPECT_EQ(TournamentRoundScreen::getTeamPV({"caio"}), 5);
        EXPECT_EQ(TournamentRoundScreen::getTeamPosition({"caio"}), 2);
        EXPECT_EQ(TournamentRoundScreen::getTeamPV({"ana"}), 9);
    }
}

TEST_F(TournamentScreensTest, AGameResultBeforeTheGamesListStillRedrawsTheGamesTab) {
    queueEntry(true);
    ASSERT_FALSE(HasFatalFailure());
    auto* round = dynamic_cast<TournamentRoundScreen*>(active());
    ASSERT_TRUE(round);
    run(300);
    const size_t asked = server.callsOf("DIVURoomUserInterfaceDelegate.getQueueLine").size();
    server.call("DIVURoomSystemListener.updateRoundGame",
                {roundGame(7, {{1, {"ana", "bia"}}, {2, {"caio", "duda"}}}, {12, 4}, {9, 6})});
    EXPECT_TRUE(runUntil(
        [&] { return server.callsOf("DIVURoomUserInterfaceDelegate.getQueueLine").size() > asked; }, 3000));
    EXPECT_TRUE(round->inQueue());
}

}  // namespace

}  // namespace zt::test

namespace zt::test {

namespace {

// Back on a round screen with its chat open takes the round's own steps: the prize view closes, then
// leaving is asked about.
TEST_F(TournamentScreensTest, BackWithTheRoundsChatOpenClosesThePrizeViewThenAsksToLeave) {
    server.answer("DIVURoomUserInterfaceDelegate.getEnterTournamentPlayers", Value(120));
    auto* round = openRound();
    ASSERT_TRUE(round);
    ASSERT_TRUE(openChatFromMenu(*round, round->roomChat()));
    // The chat stands over the prize button: the view opens as that button opens it.
    round->onSeePrize();
    ASSERT_TRUE(runUntil([&] { return round->awardScreen() != nullptr; }, 1000));
    auto chat = std::dynamic_pointer_cast<Chat>(round->roomChat().panel());
    std::shared_ptr<TopMenu> top;
    for (const auto& c : round->children())
        if (auto t = std::dynamic_pointer_cast<TopMenu>(c)) top = t;
    ASSERT_TRUE(chat && top);
    EXPECT_EQ(chat->clip()->parent(), top.get()) << "the chat stands in the top bar";
    EXPECT_TRUE(chat->clip()->visible());
    ASSERT_TRUE(round->awardScreen());
    round->goBack();
    run(300);
    EXPECT_FALSE(round->awardScreen()) << "back closed the prize view";
    EXPECT_FALSE(stageShows(ResourceBundle::get("areYouSureExit")));
    round->goBack();
    run(300);
    EXPECT_TRUE(stageShows(ResourceBundle::get("areYouSureExit")));
}

// While the problem report is open, the menu's chat entry opens no chat.
TEST_F(TournamentScreensTest, TheRoundsChatStaysShutWhileTheProblemReportIsOpen) {
    server.answer("DIVURoomUserInterfaceDelegate.getEnterTournamentPlayers", Value(120));
    auto* round = openRound();
    ASSERT_TRUE(round);
    chatStaysShutUnderTheReport(*round, round->roomChat());
}

TEST_F(TournamentScreensTest, TheFinalStandingsChatStaysShutWhileTheProblemReportIsOpen) {
    finalStandings("truco");
    ASSERT_FALSE(HasFatalFailure());
    auto* final = dynamic_cast<TournamentFinalScreen*>(active());
    ASSERT_TRUE(final);
    chatStaysShutUnderTheReport(*final, final->roomChat());
}

// The final standings with their chat open: back leaves them.
TEST_F(TournamentScreensTest, BackWithTheFinalStandingsChatOpenLeavesThem) {
    finalStandings("truco");
    ASSERT_FALSE(HasFatalFailure());
    auto* final = dynamic_cast<TournamentFinalScreen*>(active());
    ASSERT_TRUE(final);
    ASSERT_TRUE(openChatFromMenu(*final, final->roomChat()));
    final->goBack();
    EXPECT_TRUE(runUntil([&] { return !tournamentScreen(active(), ScreenKind::TournamentFinal); }, 3000));
    EXPECT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.exitRoom").empty(); }, 3000));
}

// The player count answers after the screen was rebuilt (a turn of the device): the spinner goes with it.
TEST_F(TournamentScreensTest, ThePlayerCountAnsweredAfterARebuildTakesTheSpinnerAway) {
    std::optional<ReceivedCall> held;
    server.onCall("DIVURoomUserInterfaceDelegate.getEnterTournamentPlayers", [&](const ReceivedCall& call) {
        held = call;
        return std::optional<pf::Value>();
    });
    auto* round = openRound();
    ASSERT_TRUE(round);
    ASSERT_TRUE(host.tapObject(*child(round->background, "prizeBtn")));
    ASSERT_TRUE(runUntil([&] { return held.has_value(); }, 3000));
    EXPECT_TRUE(Screen::hasSimpleLoading());
    round->reinit();
    run(100);
    server.sendResult(held->method, Value(120), held->callbackId);
    EXPECT_TRUE(runUntil([&] { return !Screen::hasSimpleLoading(); }, 3000));
}

// A rebuild of either tournament screen runs the screens' own set-up again: the missions' settings are
// asked anew once their cached answer is gone.
TEST_F(TournamentScreensTest, ARebuiltRoundAsksForTheMissionsSettingsAgain) {
    auto* round = openRound();
    ASSERT_TRUE(round);
    run(300);
    const std::string missions = "MobileLoginHandler.getDailyMissionsData";
    DIVUSharedController::getInstance()->cleanCache();
    const size_t before = server.callsOf(missions).size();
    round->reinit();
    EXPECT_TRUE(runUntil([&] { return server.callsOf(missions).size() > before; }, 3000));
}

// Turning the device rebuilds the final standings: the missions' settings are asked again, and the coin
// refresh of the first build still comes 10 s after it.
TEST_F(TournamentScreensTest, TurningTheFinalStandingsKeepsTheirCoinRefreshAndAsksForTheMissions) {
    finalStandings("truco");
    ASSERT_FALSE(HasFatalFailure());
    auto* final = dynamic_cast<TournamentFinalScreen*>(active());
    ASSERT_TRUE(final);
    // A refresh asks for the balance past the cache.
    const auto refreshes = [&] {
        size_t n = 0;
        for (const auto& c : server.callsOf(CoinsManager::GET_COINS))
            if (!c.args.empty() && c.args[0].isBool() && c.args[0].toBoolean()) ++n;
        return n;
    };
    run(5000);
    const size_t refreshed = refreshes();
    const std::string missions = "MobileLoginHandler.getDailyMissionsData";
    DIVUSharedController::getInstance()->cleanCache();
    const size_t before = server.callsOf(missions).size();
    host.resize(640, 1137);
    StageMetrics::stageWidth = 640;
    StageMetrics::stageHeight = 1137;
    DesignSpace::setLandscape(false);
    final->reinit();
    EXPECT_TRUE(runUntil([&] { return server.callsOf(missions).size() > before; }, 3000));
    EXPECT_EQ(refreshes(), refreshed);
    run(5500);
    EXPECT_TRUE(runUntil([&] { return refreshes() > refreshed; }, 100))
        << "the refresh of the build before the turn";
    host.resize(1137, 640);
    StageMetrics::stageWidth = 1137;
    StageMetrics::stageHeight = 640;
    DesignSpace::setLandscape(true);
}

// The prize view's bonus opens the round's own audience dialog: the bonus, the thermometer's step and
// the texts; its OK removes it.
TEST_F(TournamentScreensTest, TheRoundsAudienceDialogShowsTheBonusAtTheThermometersStep) {
    server.answer("DIVURoomUserInterfaceDelegate.getEnterTournamentPlayers", Value(120));
    auto* round = openRound();
    ASSERT_TRUE(round);
    ASSERT_TRUE(host.tapObject(*child(round->background, "prizeBtn")));
    ASSERT_TRUE(runUntil([&] { return round->awardScreen() != nullptr; }, 1000));
    auto panel = child(round->awardScreen(), "prizePanel");
    ASSERT_TRUE(runUntil([&] { return !textOf(panel, "coins15").empty(); }, 3000));
    ASSERT_TRUE(host.tapObject(*child(panel, "bonusHitbox")));
    run(300);
    auto dialog = std::dynamic_pointer_cast<pf::MovieClip>(round->getChildByName("TournamentBonusDialog"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->currentFrame(), Screen::isLandscape() ? 2 : 1);
    EXPECT_EQ(textOf(dialog, "bonusText"),
              std::to_string(TournamentChoiceScreen::bonusValueOfSelectedTournament) + "%");
    EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(child(dialog, "bonusBar"))->currentFrame(), 3)
        << "120 players: the thermometer's third step";
    EXPECT_EQ(textOf(dialog, "audienceBonus"), TournamentText::lower(ResourceBundle::get("audienceBonus")));
    EXPECT_EQ(textOf(dialog, "info"), ResourceBundle::get("audienceBonusInfo"));
    ASSERT_TRUE(host.tapObject(*child(dialog, "okBtn")));
    run(100);
    EXPECT_FALSE(dialog->parent());
}

// An error without a text lets go of a held queue offer, so the next offer shows.
TEST_F(TournamentScreensTest, AnErrorWithoutTextReleasesTheHeldOffer) {
    auto* round = openRound();
    ASSERT_TRUE(round);
    server.answer("MobileLoginHandler.getOrderedTournamentTimes", Value::list({"22:00"}));
    server.call("DIVURoomSystemListener.showEnterQueueDialog", {5, 1});
    ASSERT_TRUE(runUntil([&] { return round->heldMessage() != nullptr; }, 3000));
    auto first = round->heldMessage();
    for (const Value& text : {Value::null(), Value("")}) {
        server.call("DIVURoomSystemListener.onErrorMessage", {text});
        ASSERT_TRUE(runUntil([&] { return round->heldMessage() == nullptr; }, 3000)) << text.toText();
        server.call("DIVURoomSystemListener.showEnterQueueDialog", {5, 1});
        ASSERT_TRUE(runUntil([&] { return round->heldMessage() != nullptr; }, 3000)) << "the next offer shows";
        EXPECT_NE(round->heldMessage(), first);
        first = round->heldMessage();
    }
}

}  // namespace

}  // namespace zt::test
