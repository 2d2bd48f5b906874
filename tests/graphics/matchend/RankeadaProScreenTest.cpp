/*
 * Follows the stake-level screen from its list of levels through the fee dialog to the entry call
 * the server receives, and back again from a table list or a finished match. Tests set the user
 * and, where it matters, the balance before lobby() builds the screen, then hand it rows through
 * onGotAvaibleRooms() instead of waiting for the server's. Tapping a level opens the fee dialog,
 * and accepting there sends the entry. Level data, lobby selection and balance are static, so the
 * fixtures clear them around a test.
 */
#include <gtest/gtest.h>

#include "MatchEndFixture.h"
#include "graphics/chat/ChatSeams.h"
#include "graphics/component/DragableObject.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "graphics/matchend/PayGameDialog.h"
#include "graphics/matchend/RankeadaProScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/table/TablePanels.h"
#include "platform/loop/EventLoop.h"
#include "support/TapWhereHit.h"

namespace zt::test {
namespace {

class RankeadaProScreenTest : public MatchEndTest {
  protected:
    // The base fixture does not touch these two statics: rows or a last level left by an earlier
    // test would otherwise be found here. The advert hook answers that no interstitial was shown.
    RankeadaProScreenTest() {
        RankeadaProScreen::tableTypes.clear();
        RankeadaProScreen::lastRankeadaProLevel.clear();
        auto h = ScreenHooks::hooks();
        h.showAdInterestitial = [](bool) { return false; };
        ScreenHooks::set(h);
    }
    ~RankeadaProScreenTest() override { RankeadaProScreen::tableTypes.clear(); }
    // Connects and fills in the selection before the screen is constructed. The user and the
    // balance are left to the caller and must be set beforehand when the test depends on them,
    // because the screen already decides things such as directRoomPlay while it is being created.
    std::shared_ptr<RankeadaProScreen> lobby(const std::string& game = "truco") {
        connect();
        LobbySelection::selectedGameType = game;
        LobbySelection::selectedRoomType = "RANKEADAPRO";
        auto s = std::make_shared<RankeadaProScreen>();
        root->addScreen(s);
        return s;
    }
    // Builds the server's level rows; n can be at most 7, the length of mins. The last field is
    // the level's first page, five apart: the third row is RANKEADAPRO_3 with 1000 in both amount
    // fields and page 11.
    static pf::Value rows(int n = 7) {
        auto list = pf::List::make();
        const double mins[] = {100, 500, 1000, 5000, 10000, 50000, 100000};
        for (int i = 0; i < n; ++i)
            list->push_back(pf::Value::list(
                {"RANKEADAPRO_" + std::to_string(i + 1), mins[i], -1, mins[i], "", i * 5 + 1}));
        return pf::Value(list);
    }
    // The round trip makes sure that entries already sent have reached the server before they are
    // read. The list runs from the start of the test, so later checks include the earlier entries.
    std::vector<std::string> entered() {
        EXPECT_TRUE(server.roundTrip(ml));
        std::vector<std::string> out;
        for (const auto& c : server.callsOf("MobileLoginHandler.enterRankeadaPro"))
            out.push_back(c.args[0].toText());
        return out;
    }
};

TEST_F(RankeadaProScreenTest, PlayNowPicksALevelByBalanceAndPlayers) {
    signIn();
    auto s = lobby();
    struct Case {
        double balance;
        std::vector<double> counts;
        unsigned level;
    };
    // No rows are handed over, so balance, counts and game type decide alone. A balance of 2000
    // stays at level 0 even with players everywhere, while 2001 reaches level 1 if somebody plays
    // there: {0, 2, 3} gives 1, but {0, 0, 3} gives 0, since the players two levels up are out of
    // reach.
    for (const Case& c : {Case{2000, {9, 9, 9}, 0}, Case{2001, {0, 0, 3}, 0}, Case{2001, {0, 2, 3}, 1},
                          Case{500000, {5, 1, 0, 0, 0, 0, 9}, 0}}) {
        UserCredit::userCoinsCache = c.balance;
        EXPECT_EQ(s->getPlayNowLevel(c.counts), c.level) << c.balance;
    }
    // Without counts the lowest level is taken, although the balance is still the 500000 of the
    // last case.
    EXPECT_EQ(s->getPlayNowLevel(std::nullopt), 0u);
    // With the same balance and counts that gave truco level 0, the single player at level 1 is
    // now enough to be sent there.
    LobbySelection::selectedGameType = "trucomano";  // a game of two
    UserCredit::userCoinsCache = 500000;
    EXPECT_EQ(s->getPlayNowLevel(std::vector<double>{5, 1, 0, 0, 0, 0, 9}), 1u);
}

TEST_F(RankeadaProScreenTest, PagesTakeTheColourOfTheirLevel) {
    auto list = pf::List::make();
    for (auto [name, page] : {std::pair{"ABONADOS_1", 1},
                              {"ABONADOS_1SL", 1},
                              {"ABONADOS_2", 5},
                              {"ABONADOS_2SL", 5},
                              {"ABONADOS_3", 9}})
        list->push_back(pf::Value::list({name, 50, -1, 50, "", page}));
    signIn();
    auto s = lobby("poker");
    s->onGotAvaibleRooms(pf::Value(list));
    // A page belongs to the last level that starts at or before it. With starts at 1, 5 and 9,
    // page 6 falls to the second level and page 12 to the third; page 0 lies before the first and
    // has no colour.
    EXPECT_EQ(RankeadaProScreen::getTableColor(1), "green");
    EXPECT_EQ(RankeadaProScreen::getTableColor(6), "blue");
    EXPECT_EQ(RankeadaProScreen::getTableColor(12), "red");
    EXPECT_EQ(RankeadaProScreen::getTableColor(0), "");
}

TEST_F(RankeadaProScreenTest, ALevelIsEnteredThroughItsFeeAndTheTopLevelAsksForHoursOnlyAtFive) {
    signIn();
    UserCredit::userCoinsCache = 200000;
    auto s = lobby();
    s->onGotAvaibleRooms(rows());
    // The first level leaves the high-table mark alone; another sets it.
    s->showPayGameDialog(0);
    ASSERT_TRUE(s->payGameDialog);
    click(s->payGameDialog->element("ok"));
    EXPECT_EQ(entered(), std::vector<std::string>{"RANKEADAPRO_1"});
    EXPECT_FALSE(Register::getInstance().hasKey("playedHighTable"));
    // The top level asks the server how high the user may go: only the answer 5 asks for hours.
    server.answer("MobileLoginHandler.getRankeadaRequiredHours", pf::Value(3));
    server.answer("MobileLoginHandler.getRankeadaProMaxLevel", pf::Value(5));
    s->showPayGameDialog(6);
    // The dialog of the top level is waited for while the server is pumped, whereas the first
    // level's dialog stood as soon as the call returned.
    ASSERT_TRUE(ml.pumpUntil([&] { return s->payGameDialog != nullptr; }));
    click(s->payGameDialog->element("ok"));
    ASSERT_TRUE(ml.pumpUntil([&] { return DialogKit::msgOverlay != nullptr; }));
    // The accepted fee led to the message about hours and no entry was sent: the list still holds
    // just the first level's.
    EXPECT_EQ(entered(), std::vector<std::string>{"RANKEADAPRO_1"});
    // The values on both sides of 5 show that the test is for equality, not for a minimum. The old
    // dialog is dropped first, otherwise the wait could end on it instead of on the new one.
    for (int answer : {4, 6}) {
        server.answer("MobileLoginHandler.getRankeadaProMaxLevel", pf::Value(answer));
        s->payGameDialog.reset();
        s->showPayGameDialog(6);
        ASSERT_TRUE(ml.pumpUntil([&] { return s->payGameDialog != nullptr; }));
        click(s->payGameDialog->element("ok"));
    }
    EXPECT_EQ(entered(), (std::vector<std::string>{"RANKEADAPRO_1", "RANKEADAPRO_7", "RANKEADAPRO_7"}));
    EXPECT_TRUE(Register::getInstance().getBoolean("playedHighTable"));
    EXPECT_EQ(RankeadaProScreen::lastRankeadaProLevel, "RANKEADAPRO_7");
}

TEST_F(RankeadaProScreenTest, AServerErrorWhileEnteringTakesTheSpinnerOffButTheEntryStillWaits) {
    signIn();
    UserCredit::userCoinsCache = 200000;
    server.answer("MobileLoginHandler.getUsersOnlineAtRankeadaPro",
                  pf::Value(pf::List::make({pf::Value(3), pf::Value(1)})));
    auto s = lobby();
    s->onGotAvaibleRooms(rows());
    advance(100);  // the first rows take the opening spinner off
    s->showPayGameDialog(0);
    ASSERT_TRUE(s->payGameDialog);
    advance(500);  // the dialog's entrance
    // This tap goes through the host at the place where the button stands, so the dialog must have
    // finished moving in.
    ASSERT_TRUE(tapWhereHit(host, s->payGameDialog->element("ok")));
    EXPECT_EQ(entered(), std::vector<std::string>{"RANKEADAPRO_1"});  // not answered
    EXPECT_TRUE(Screen::hasSimpleLoading());
    // The server has not answered the entry; it reports the error by a call of its own. That call
    // takes the spinner away but leaves enteringTable set, because the pending entry may still be
    // answered.
    server.call("DIVURoomSystemListener.onErrorMessage", {pf::Value("table full")});
    ASSERT_TRUE(ml.pumpUntil([&] { return DialogKit::msgOverlay != nullptr; }));
    EXPECT_FALSE(Screen::hasSimpleLoading());
    EXPECT_TRUE(s->enteringTable);
    // The next counts show the spinner again, until the entry is answered.
    advance(1000);
    s->updateRooms();
    ASSERT_TRUE(ml.pumpUntil([&] { return Screen::hasSimpleLoading(); }));
}

TEST_F(RankeadaProScreenTest, ANewBalanceRefreshesTheLevelsAndBackFromATableListTheyJoinTheRoomAgain) {
    MatchEndSeams::install();
    // The table list itself is not opened here (it would join its own room).
    struct NoTableList {
        decltype(RankeadaProScreen::openTableList) kept = RankeadaProScreen::openTableList;
        NoTableList() { RankeadaProScreen::openTableList = nullptr; }
        // Restores the static hook even when a failed ASSERT leaves the test early.
        ~NoTableList() { RankeadaProScreen::openTableList = kept; }
    } noTableList;
    signIn();
    UserCredit::userCoinsCache = 200000;
    LobbySelection::selectedGameType = "poker";
    LobbySelection::selectedRoomType = "ABONADOS";
    connect();
    auto list = pf::List::make();
    for (auto [name, page] : {std::pair{"ABONADOS_1", 1}, {"ABONADOS_2", 5}})
        list->push_back(pf::Value::list({name, 50, -1, 50, "", page}));
    const char* ROWS = "MobileLoginHandler.getAvaibleRankeadaProRooms";
    const char* COUNTS = "MobileLoginHandler.getUsersOnlineAtRankeadaPro";
    const char* JOIN = "MobileLoginHandler.initRoom";
    // The server answers both queries whenever they come.
    server.answer(ROWS, pf::Value(list));
    server.answer(COUNTS, pf::Value(pf::List::make({pf::Value(3), pf::Value(1)})));
    auto s = std::make_shared<RankeadaProScreen>();
    root->addScreen(s);
    s->onGotAvaibleRooms(pf::Value(list));
    // What the server has of a call once a round trip has passed; a call that must come is waited for.
    const auto sent = [&](const char* m) {
        EXPECT_TRUE(server.roundTrip(ml));
        return server.callsOf(m).size();
    };
    // Waits for at least n calls, then compares for exactly n after a further round trip, so one
    // call too many fails as surely as one too few. The wait's own result can be ignored for that
    // reason.
    const auto comes = [&](const char* m, size_t n) {
        ml.pumpUntil([&] { return server.callsOf(m).size() >= n; });
        return sent(m) == n;
    };
    // Both queries answered (the round trip behind their answers finds them read), and past their
    // short caches.
    ASSERT_TRUE(
        ml.pumpUntil([&] { return !server.callsOf(ROWS).empty() && !server.callsOf(COUNTS).empty(); }));
    EXPECT_TRUE(server.roundTrip(ml));
    advance(1000);
    // The number of queries made while opening is not fixed here; the checks below count from
    // these values.
    size_t rows0 = sent(ROWS), counts0 = sent(COUNTS);
    // The coin manager's new balance, while the levels are on top: rows and counts again.
    CoinsManager::onGotUserCoins(pf::Value(150000));
    EXPECT_TRUE(comes(ROWS, rows0 + 1));
    EXPECT_TRUE(comes(COUNTS, counts0 + 1));
    // An open level's table list takes the endpoint; back from it the screen joins the room again
    // and, the rows being known, asks for the counts only.
    advance(1000);
    // The counters are read again, since the new balance has just added a call to both. The pause
    // before it gets past the short caches once more.
    rows0 = sent(ROWS);
    counts0 = sent(COUNTS);
    const size_t joins = sent(JOIN);
    s->enterRoomImpl("1");
    // With the endpoint given up, the next updateRooms() has to join the room before it can ask
    // for anything.
    EXPECT_FALSE(s->shared);
    s->updateRooms();
    EXPECT_TRUE(comes(JOIN, joins + 1));
    EXPECT_EQ(sent(ROWS), rows0);
    EXPECT_EQ(sent(COUNTS), counts0 + 1);
}

TEST_F(RankeadaProScreenTest, ABlockedLevelThatTheFeeDialogOffersSaysNothingOfTheBalanceItNeeds) {
    signIn();
    // 50 is below the first level's 100, so that level is blocked by balance, while the fee dialog
    // can still offer another way in.
    UserCredit::userCoinsCache = 50;
    auto s = lobby();
    s->onGotAvaibleRooms(rows());
    ASSERT_TRUE(PayGameDialog::isRankeadaProDialogMoreOptionsEnabledForCost(100));
    auto clip = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(find(*s, "RANKEADAPRO_1"));
    ASSERT_TRUE(clip);
    auto saldo = std::dynamic_pointer_cast<pf::TextField>(clip->getChildByName("blocked_saldo"));
    // A clip without this field passes as well: what matters is that the balance notice is not
    // shown.
    if (saldo) {
        EXPECT_NE(saldo->text(), ResourceBundle::get("minBalance"));
    }
    // Its tap opens the fee dialog all the same.
    click(clip);
    EXPECT_TRUE(s->payGameDialog);
}

TEST_F(RankeadaProScreenTest, ANewAccountEntersThePlayNowLevelWithoutTheFee) {
    auto user = signIn();
    // Makes the account only just created by the loop's own wall clock. It must be set before
    // lobby(), which turns it into directRoomPlay.
    user->creationDate = static_cast<double>(pf::EventLoop::current().wallNow()) - 1000;
    UserCredit::userCoinsCache = 1000;
    auto s = lobby();
    EXPECT_TRUE(s->directRoomPlay);
    // The arrival of the rows sets off the entry without a tap. A balance of 1000 is not above
    // 2000, so the play-now level is the first one.
    s->onGotAvaibleRooms(rows());
    EXPECT_FALSE(s->payGameDialog);
    EXPECT_EQ(entered(), std::vector<std::string>{"RANKEADAPRO_1"});
    // The direct entry is used up, so later entries go through the fee dialog.
    EXPECT_FALSE(s->directRoomPlay);
}

TEST_F(RankeadaProScreenTest, ATallLevelListIsDraggedAndADragIsNoTap) {
    useSize(640, 1137, false);
    signIn();
    UserCredit::userCoinsCache = 200000;
    auto s = lobby();
    s->onGotAvaibleRooms(rows());
    advance(100);
    ASSERT_TRUE(s->dragPanel());
    auto* list = s->dragPanel()->_container.get();
    EXPECT_DOUBLE_EQ(list->y(), 0);
    // The finger goes up the list: the list follows, and the levels take no tap meanwhile.
    host.pointerDown(320, 700);
    // Eight steps of 25 units, 16 ms apart, carry the finger from 700 to 500, where it is lifted
    // below. Small timed moves make this a drag rather than a jump.
    for (int i = 1; i <= 8; ++i) {
        advance(16);
        host.pointerMove(320, 700 - 25 * i);
    }
    EXPECT_LT(list->y(), -10);
    EXPECT_FALSE(s->clickEnabled());
    // The call a level's tap would lead to is ignored while clicks are off, so no dialog may
    // appear.
    s->showPayGameDialog(0);
    EXPECT_FALSE(s->payGameDialog);
    host.pointerUp(320, 500);
    advance(60);
    // Lifting the finger does not give the taps back at once, or the end of a drag would count as
    // a tap on the level beneath it. They return once the list has come to rest.
    EXPECT_FALSE(s->clickEnabled());
    advance(1500);
    EXPECT_TRUE(s->clickEnabled());
    // The list rests inside its window of 1000 units.
    EXPECT_GE(list->y(), -(list->height() - 1000) - 0.5);
    // The same call that was refused during the drag now opens the dialog.
    s->showPayGameDialog(0);
    EXPECT_TRUE(s->payGameDialog);
}

TEST_F(RankeadaProScreenTest, TheOpenLobbyChatHoldsTheListStill) {
    ChatSeams::install();
    useSize(640, 1137, false);
    signIn();
    auto s = lobby();
    s->onGotAvaibleRooms(rows());
    ASSERT_TRUE(s->dragPanel());
    s->openChat();
    EXPECT_FALSE(s->dragPanel()->enabled);
    // The chat closed by its own button tells the screen, which lets the list move again.
    auto chat = find(*s, "chat");
    ASSERT_TRUE(chat);
    // Sends the event the chat's close button would send, without going through closeChat-like
    // calls on the screen, so the screen must be listening to the chat itself.
    pf::Event closed(pf::Event::CLOSE);
    chat->dispatchEvent(closed);
    EXPECT_TRUE(s->dragPanel()->enabled);
    TablePanels::reset();
}

TEST_F(RankeadaProScreenTest, ThePassHoldersListAndATallPortraitStandStill) {
    struct Case {
        bool pass;
        int height;
        bool panel;
    };
    // Size and pass are set before lobby(), because the drag panel is made, or left out, while the
    // screen is being built. At 1137 the list needs dragging; at 1400 it does not, and with a pass
    // it stands still even at 1137.
    for (const Case& c : {Case{true, 1137, false}, Case{false, 1137, true}, Case{false, 1400, false}}) {
        SCOPED_TRACE(std::to_string(c.pass) + " " + std::to_string(c.height));
        useSize(640, c.height, false);
        auto user = signIn();
        user->setPassportUser(c.pass);
        auto s = lobby();
        EXPECT_EQ(s->dragPanel() != nullptr, c.panel);
        // Closes this round's screen and takes the pass back, so that neither carries over into
        // the next round.
        s->close();
        user->setPassportUser(false);
    }
}

}  // namespace
}  // namespace zt::test

namespace zt::test {
namespace {

class StakeMatchTest : public RankeadaProScreenTest {
  protected:
    StakeMatchTest() { MatchEndSeams::install(); }
    /// The stake lobby with a table of its level over it, at the end of a match won with coins.
    std::pair<std::shared_ptr<GameScreen>, std::shared_ptr<GameFinalScreen>> wonStakeMatch(
        std::shared_ptr<RankeadaProScreen>& levels) {
        UserCredit::userCoinsCache = 5000;
        // Handed back through the parameter, since the tests check afterwards that this very
        // screen is active again.
        levels = lobby();
        levels->onGotAvaibleRooms(rows());
        auto t = makeTable<StandInTable>("TRUCO", "RANKEADAPRO");
        levels->addScreen(t);
        auto s = std::make_shared<GameFinalScreen>(GameFinalScreen::Names{"ana"},
                                                   GameFinalScreen::Names{"rui"}, 12, 5, t);
        // The table must know its end screen as well as show it: the match-end code finds the
        // screen through this pointer, and addScreen() alone does not set it.
        t->matchEnd().finalScreen = s;
        t->addScreen(s);
        s->setRankingData(pf::Map::make({{"ana", pf::Value("0/1/100/0/40/100")}}), "0/40");
        // The caller's shared pointers keep both objects alive after the table closes, so its
        // deleted flag can still be read.
        return {t, s};
    }
};

TEST_F(StakeMatchTest, PlayAgainAfterAStakeMatchClosesTheTableAndOffersTheNextFee) {
    signIn();
    std::shared_ptr<RankeadaProScreen> levels;
    auto [t, s] = wonStakeMatch(levels);
    // The first tap does not leave the screen: it turns to the coins panel, where the button of
    // the same name means play again.
    click(findChild(*s, "button1"));
    EXPECT_EQ(s->currentLabel(), "rake_bar");
    click(findChild(*s, "button1"));  // play again
    advance(200);
    EXPECT_TRUE(t->deleted);
    EXPECT_EQ(Screen::activeScreen(), levels.get());
    // The dialog opens without a tap on a level.
    ASSERT_TRUE(levels->payGameDialog);  // the next match at the play-now level, through its fee
}

TEST_F(StakeMatchTest, LeavingAfterAStakeMatchGoesBackToTheLevels) {
    signIn();
    std::shared_ptr<RankeadaProScreen> levels;
    auto [t, s] = wonStakeMatch(levels);
    // The coins panel has to be passed first here too; its second button then leaves without
    // asking for another match.
    click(findChild(*s, "button1"));
    click(findChild(*s, "button2"));  // exit
    advance(200);
    EXPECT_TRUE(t->deleted);
    EXPECT_EQ(Screen::activeScreen(), levels.get());
    EXPECT_FALSE(levels->payGameDialog);
}

}  // namespace
}  // namespace zt::test
