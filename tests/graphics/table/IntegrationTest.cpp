// The table's concerns as they call each other, each driven as the server
// or the local system drives the table.
#include "TableEndFixture.h"
#include "avatar/Avatar.h"
#include "extension/FacebookExtension.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/TableEndSeams.h"
#include "graphics/table/TablePanels.h"
#include "platform/loop/EventLoop.h"
#include "utils/Register.h"
#include "utils/ScreenServices.h"

using namespace zt;
using zt::test::click;
using zt::test::StandInGameTable;
using zt::test::TableEndTest;

namespace {

/// A chat panel that only knows whether it is open.
class OpenOrClosedChat : public TableChatPanel {
  public:
    bool isOpen() const override { return open; }
    void openChat(bool) override { open = true; }
    void closeChat() override {
        open = false;
        // Counted so that a test can tell one close from several; the open flag alone would look
        // the same.
        ++closes;
    }
    void popUp() override {}
    void appendMsg(const std::string&, const std::string&) override {}
    void appendEmojis(const std::string&, const std::vector<std::string>&) override {}
    void appendPremadeMsg(const std::string&, const std::string&) override {}
    void appendSystemMsg(const std::string&) override {}
    bool open = false;
    int closes = 0;
};

/// An end-of-match screen with the statistics panel's clock, as the end subsystem draws it.
class ClockedFinalScreen : public Screen {
  public:
    ClockedFinalScreen() {
        timer = std::make_shared<pf::TextField>();
        timer->setName("timer");
        // A text no clock would show, so a test sees whether the table wrote the time. The table
        // has to find the field by the names "stats" and "timer".
        timer->setText("--:--");
        auto stats = std::make_shared<pf::Sprite>();
        stats->setName("stats");
        stats->addChild(timer);
        addChild(stats);
    }
    std::string typeName() const override { return "ClockedFinalScreen"; }
    std::shared_ptr<pf::TextField> timer;
};

/// A table class that fits its clip its own way and never calls the base's fitting.
class OwnFittingTable : public StandInGameTable {
  public:
    using StandInGameTable::StandInGameTable;
    // Counts the calls and leaves the base out, so whatever the base sets up while fitting does
    // not happen here.
    void scaleGameScreen() override { ++fittings; }
    int fittings = 0;
};

// Holds what the panel hooks hand out or record, and the tables a test opens. The constructor
// installs the hooks and the destructor closes the tables still on screen, then puts the shared
// statics back, so that one test's hooks, invited friend or menu scale do not reach the next.
class IntegrationTest : public TableEndTest {
  protected:
    IntegrationTest() {
        // The manual clock starts at 0, which a board reads as no match clock.
        advance(1000);
        // The hooks capture this fixture, so they must be reset before it is destroyed.
        TablePanels::Hooks h;
        h.chatPanel = [this](GameScreen&) -> std::shared_ptr<TableChatPanel> { return chat; };
        h.playerSearch = [this](GameScreen&, bool invite, const std::string& seat,
                                const std::string& link) -> pf::DisplayObjectPtr {
            // One line per opened search, such as "invite [west] []", which lets a test compare
            // the mode, the seat and the link in a single check.
            searches.push_back(std::string(invite ? "invite" : "search") + " [" + seat + "] [" + link + "]");
            return std::make_shared<pf::Sprite>();
        };
        TablePanels::set(h);
    }
    ~IntegrationTest() override {
        // Tables are closed before the hooks are reset, so that closing still finds the panels it
        // was opened with. A table that a test has already closed has no parent screen and is
        // skipped.
        for (auto& t : own)
            if (t->parentScreen()) t->close(false);
        TablePanels::reset();
        GameMenuSeams::reset();
        TableInvites::forgetInvitedFriend();
        GameMenu::scaleX = GameMenu::scaleY = 1;
    }
    template <class T = StandInGameTable>
    std::shared_ptr<T> game(const std::string& gameType, const std::string& roomType,
                            const pf::Value& extra = pf::Value::null()) {
        // The last argument marks the game as offline, which is so for the training room "TREINO"
        // and no other.
        auto t = GameScreen::make<T>(gameType, roomType, "p1", extra, roomType == "TREINO");
        // Keeps the table alive after it has closed, so a test can still read its state.
        own.push_back(t);
        root->addScreen(t);
        return t;
    }
    static pf::Value call(GameScreen& t, const std::string& method, const pf::List& args = {}) {
        // Goes through the method table by name, the way a message from the server arrives, so the
        // registered names are tested too.
        return t.methodTable().invoke(t, method, args);
    }
    static void seat(GameScreen& t, const std::vector<std::pair<std::string, std::string>>& seats) {
        for (const auto& [position, nick] : seats) call(t, "enterPlayer", {position, nick, "av02"});
    }
    static void seatFour(GameScreen& t) {
        seat(t, {{"SOUTH", "ana"}, {"WEST", "bia"}, {"NORTH", "caio"}, {"EAST", "duda"}});
    }
    static std::string clockText(BuracoScoreboard& board) {
        auto timer = board.text("timer");
        // A board without the field gives an empty text, which fails the comparison instead of
        // crashing the test.
        return timer ? timer->text() : std::string();
    }
    static int betCoins(GameScreen& t) {
        int n = 0;
        // Looks at the direct children of guiLayer, which is where the coin clips are added.
        for (const auto& c : t.guiLayer->children())
            if (c->name() == "InitialBetAnimationLandscape") ++n;
        return n;
    }
    std::shared_ptr<Avatar> avatarOf(GameScreen& t, const std::string& seat) {
        // The object's name uses the seat in lower case: "west" here, although the messages say
        // "WEST".
        return t.getObjAs<Avatar>("avatar_hide_" + seat);
    }
    /// A sideways drag of the pointer, as a finger swipes.
    void swipe(double x1, double x2, double y) {
        // The height stays the same, so the direction is the sign of x2 - x1: 40 to 200 is a swipe
        // to the right, 300 to 100 one to the left.
        host.pointerDown(x1, y);
        advance(50);
        host.pointerMove(x2, y);
        host.pointerUp(x2, y);
        advance(20);
    }
    /// A player search standing where the share dialog's falatrix button puts it.
    static std::shared_ptr<pf::Sprite> openSearch(GameScreen& t) {
        auto search = std::make_shared<pf::Sprite>();
        // Both the reference and the place on guiLayer are set, because the tests check that
        // closing clears the one and removes the sprite from the other.
        t.invites().searchScreen = search;
        t.guiLayer->addChild(search);
        return search;
    }

    std::shared_ptr<OpenOrClosedChat> chat = std::make_shared<OpenOrClosedChat>();
    std::vector<std::string> searches;
    // Declared last and so destroyed first: the references to the tables go before the chat and
    // the search list that the hooks used.
    std::vector<std::shared_ptr<GameScreen>> own;
};

// ================================================================ the start of a match

TEST_F(IntegrationTest, TheDealShowsTheScoreboardAndStartsItsMatchClock) {
    auto t = game("SUECA", "GALERA");
    auto board = t->getScoreboard();
    ASSERT_TRUE(board);
    // Hidden on purpose, so that the check below proves the deal shows it.
    board->setVisible(false);
    seatFour(*t);
    call(*t, "beginDistribution");
    EXPECT_TRUE(board->visible());
    // The clock has not moved since the deal, so the start must equal the current time exactly.
    EXPECT_EQ(board->start, pf::EventLoop::current().now());
    // The closed board keeps the time; opened 65 s later it shows it.
    advance(65000);
    board->openScoreBoard();
    EXPECT_EQ(clockText(*board), "01:05");
}

TEST_F(IntegrationTest, TheStartOfAMatchAndTheLogosRemovalCloseTheShareDialogAndThePlayerSearch) {
    struct Case {
        const char* how;
        std::function<void(GameScreen&)> act;
    };
    // Three separate ways into a match, each on a fresh table with both the dialog and the search
    // open beforehand.
    for (const Case& c :
         {Case{"the deal", [](GameScreen& t) { call(t, "beginDistribution"); }},
          Case{"the first turn", [](GameScreen& t) { call(t, "setCurrentPlayer", {"EAST"}); }},
          Case{"the bots button", [](GameScreen& t) { t.onBeginWithBots(); }}}) {
        auto t = game("SUECA", "GALERA");
        seatFour(*t);
        call(*t, "drawBotsButton");
        ASSERT_TRUE(t->invites().shareDialog) << c.how;
        // A reference of the test's own keeps the dialog alive after the table lets go of it, so
        // its parent can still be checked.
        auto dialog = t->invites().shareDialog;
        auto search = openSearch(*t);
        c.act(*t);
        EXPECT_FALSE(t->invites().shareDialog) << c.how;
        EXPECT_FALSE(dialog->parent()) << c.how;
        EXPECT_FALSE(t->invites().searchScreen) << c.how;
        EXPECT_FALSE(search->parent()) << c.how;
        t->forceClose();
    }
}

TEST_F(IntegrationTest, TheFirstPaymentFliesEverySeatsCoinsOnce) {
    auto t = game("SUECA", "RANKEADAPRO");
    seatFour(*t);
    // The amount paid, 500, is what the flying coins must show.
    call(*t, "onPay", {"bia", 500, 0});
    ASSERT_EQ(betCoins(*t), 1);
    auto coins =
        std::dynamic_pointer_cast<pf::MovieClip>(t->guiLayer->getChildByName("InitialBetAnimationLandscape"));
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->currentFrame(), 1);  // four seats
    auto value = findAs<pf::TextField>(*coins, "yellowText");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->text(), "500");
    // Another first payment at the same table flies nothing; a raise waits for the bet dialog.
    call(*t, "onPay", {"caio", 500, 500});
    call(*t, "onPay", {"duda", 1000, 500});
    // The first clip is still there because no time has passed, so a second flight would make the
    // count 2. Of the later two calls, the one with 500 and 500 leaves no trace, while the one
    // with 1000 and 500 puts its seat on the waiting list.
    EXPECT_EQ(betCoins(*t), 1);
    EXPECT_EQ(t->start().betAnimationPosition, std::vector<std::string>{"duda"});
}

TEST_F(IntegrationTest, AskingToPayDropsTheInvitedFriendsAlertAndTheShareDialog) {
    // Set before the table is made. The four seated players do not include "joana", so the alert
    // comes up once everybody is loaded.
    FacebookExtension::gameRequestFriendNick = "joana";
    auto t = game("SUECA", "GALERA", pf::Value("FACEBOOK"));
    seatFour(*t);
    call(*t, "allPlayersLoaded");
    ASSERT_TRUE(t->invites().yourFriendIsNotHereAlert);
    auto alert = t->invites().yourFriendIsNotHereAlert;
    call(*t, "drawBotsButton");
    ASSERT_TRUE(t->invites().shareDialog);
    call(*t, "wannaPayForPlay");
    EXPECT_FALSE(t->invites().yourFriendIsNotHereAlert);
    EXPECT_FALSE(alert->parent());
    EXPECT_TRUE(FacebookExtension::gameRequestFriendNick.empty());
    EXPECT_FALSE(t->invites().shareDialog);
}

// ================================================================ seats

TEST_F(IntegrationTest, TheInvitedFriendTakingASeatEndsTheWait) {
    FacebookExtension::gameRequestFriendNick = "joana";
    auto t = game("SUECA", "GALERA", pf::Value("FACEBOOK"));
    // EAST stays free, so that a stranger and then the friend can take it.
    seat(*t, {{"SOUTH", "ana"}, {"WEST", "bia"}, {"NORTH", "caio"}});
    call(*t, "allPlayersLoaded");
    ASSERT_TRUE(t->invites().yourFriendIsNotHereAlert);
    // Somebody else arriving changes nothing; the friend ends the alert and is forgotten.
    seat(*t, {{"EAST", "duda"}});
    EXPECT_TRUE(t->invites().yourFriendIsNotHereAlert);
    // The stranger has to leave first, as the seat can hold one player at a time.
    call(*t, "hideHand", {"EAST"});
    seat(*t, {{"EAST", "joana"}});
    EXPECT_FALSE(t->invites().yourFriendIsNotHereAlert);
    EXPECT_TRUE(FacebookExtension::gameRequestFriendNick.empty());
}

TEST_F(IntegrationTest, ASeatEmptiedBeforeTheMatchInvitesAgainAndOneEmptiedDuringItDoesNot) {
    auto t = game("SUECA", "GALERA");
    auto west = avatarOf(*t, "west");
    ASSERT_TRUE(west);
    auto plus = west->getChildByName("plus_bottom_right");
    ASSERT_TRUE(plus);
    seat(*t, {{"WEST", "bia"}});
    // Gives the avatar's entry time to finish; until then its label need not be "inGame".
    advance(2000);
    EXPECT_EQ(west->currentLabel(), "inGame");
    call(*t, "hideHand", {"WEST"});
    advance(1200);  // the walk out, then the shrink
    EXPECT_EQ(west->currentLabel(), "placeHolder");
    EXPECT_TRUE(plus->visible());
    // Closes a dialog that may already be open, so the one found after the click was opened by
    // that click.
    t->closeShareDialog();
    click(plus);
    ASSERT_TRUE(t->invites().shareDialog);
    // With no seat recorded, value_or gives an empty text and the check fails cleanly instead of
    // reading an empty optional.
    EXPECT_EQ(t->invites().shareDialogSeat.value_or(""), "west");
    t->closeShareDialog();

    // During a match the emptied seat shows its placeholder and invites nobody.
    seat(*t, {{"SOUTH", "ana"}, {"WEST", "bia"}, {"NORTH", "caio"}, {"EAST", "duda"}});
    call(*t, "beginDistribution");
    // The new player's entry has to finish before the seat is emptied, so that the walk out starts
    // from a settled avatar.
    advance(2000);
    call(*t, "hideHand", {"WEST"});
    advance(1200);
    EXPECT_EQ(west->currentLabel(), "placeHolder");
    EXPECT_FALSE(plus->visible());
}

TEST_F(IntegrationTest, APlayerLeavingPausesTheTurnBar) {
    auto t = game("SUECA", "GALERA");
    seatFour(*t);
    call(*t, "beginDistribution");
    call(*t, "setCurrentPlayer", {"EAST"});
    // The turn runs for three seconds first, so the pause is tested on a bar that is part of the
    // way along.
    advance(3000);
    ASSERT_TRUE(t->turns().playTimeTween);
    ASSERT_FALSE(t->turns().playTimeTween->paused());
    auto bar = t->getPlayerLight("EAST")->getChildByName("bar");
    call(*t, "hideHand", {"EAST"});
    EXPECT_TRUE(t->turns().playTimeTween->paused());
    // Read after the pause. The bar must stand at this very place two seconds later, which shows
    // that nothing else moves it.
    const double x = bar->x();
    advance(2000);
    EXPECT_DOUBLE_EQ(bar->x(), x);
}

// ================================================================ bots

TEST_F(IntegrationTest, TheFillWithBotsButtonOpensTheShareDialogWhereInvitingIsOn) {
    struct Case {
        const char* room;
        bool dialog;
        bool botsInDialog;
    };
    // GALERA and RANKEADA offer the dialog, but RANKEADA hides the bots choice inside it. In
    // TORNEIO and RANKEADAPRO the button is drawn and no dialog opens.
    for (const Case& c : {Case{"GALERA", true, true}, Case{"RANKEADA", true, false},
                          Case{"TORNEIO", false, false}, Case{"RANKEADAPRO", false, false}}) {
        auto t = game("SUECA", c.room);
        call(*t, "drawBotsButton");
        ASSERT_EQ(t->invites().shareDialog != nullptr, c.dialog) << c.room;
        EXPECT_TRUE(t->bots().botsButton->visible()) << c.room;
        if (c.dialog) {
            // Opened from the bots button, the dialog belongs to no seat, unlike one opened from
            // the plus on an empty avatar.
            EXPECT_FALSE(t->invites().shareDialogSeat) << c.room;
            EXPECT_EQ(t->invites().shareDialog->getChildByName("btnBots")->visible(), c.botsInDialog)
                << c.room;
        }
        t->forceClose();
    }
    // Once the match is under way the button asks nobody.
    auto t = game("SUECA", "GALERA");
    call(*t, "setGameBegan", {true});
    call(*t, "drawBotsButton");
    EXPECT_FALSE(t->invites().shareDialog);
}

// ================================================================ the end of a match

TEST_F(IntegrationTest, TheEndOfAMatchStopsTheTimersAndHandsTheClockToTheEndScreen) {
    std::shared_ptr<ClockedFinalScreen> finalScreen;
    auto h = ScreenHooks::hooks();
    // The hook runs during "endGame" and stores the screen in the outer variable, which stays
    // empty if the table never asks for one.
    h.newFinalScreen = [&](Screen&, const pf::MapPtr&) -> ScreenPtr {
        finalScreen = std::make_shared<ClockedFinalScreen>();
        return finalScreen;
    };
    ScreenHooks::set(h);
    auto t = game("SUECA", "GALERA");
    auto board = t->getScoreboard();
    seatFour(*t);
    call(*t, "beginDistribution");
    // Opened so that its clock is on show while the match runs and can be seen to stop.
    board->openScoreBoard();
    call(*t, "setCurrentPlayer", {"SOUTH"});
    // Away mode is entered during SOUTH's own turn, so a turn timer and the away notice both exist
    // when the match ends.
    call(*t, "onAwayMode");
    chat->open = true;
    advance(65000);
    ASSERT_TRUE(t->turns().isAway());
    call(*t, "endGame", {pf::Value::null()});
    ASSERT_TRUE(finalScreen);
    EXPECT_NEAR(t->getCurrentMatchTime(), 65000, 1);
    EXPECT_EQ(finalScreen->timer->text(), "01:05");
    // Zero means no match clock. The table still reports about 65000 ms, so it keeps the time
    // played apart from the board's start.
    EXPECT_EQ(board->start, 0);
    // The board's clock stands still, the turn timers are gone, the away notice and the chat closed.
    const std::string shown = clockText(*board);
    advance(3000);
    EXPECT_EQ(clockText(*board), shown);
    EXPECT_FALSE(board->getChildByName("timer")->visible());
    EXPECT_FALSE(t->turns().playTimeTween);
    EXPECT_FALSE(t->turns().otherPlayersLightTimer);
    EXPECT_FALSE(t->turns().isAway());
    EXPECT_FALSE(chat->open);
    EXPECT_EQ(chat->closes, 1);
}

TEST_F(IntegrationTest, TheTrainingStatisticsCarryTheBoardsMatchTime) {
    connect();
    auto t = game("TRUCO", "TREINO");
    auto system = std::make_shared<zt::test::RecordingSystem>();
    // Given before the deal, so the match runs on the local system from its start; the server is
    // connected just for the statistics.
    t->setLocalSystem(system);
    call(*t, "beginDistribution");
    advance(42000);
    call(*t, "endGame", {pf::Value::null()});
    call(*t, "iLost", {});
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.sendTrainingMatchResultToStatsServer"));
    // The third value sent is the match time in milliseconds. The tolerance of 1 allows for
    // rounding.
    EXPECT_NEAR(
        server.callsOf("MobileLoginHandler.sendTrainingMatchResultToStatsServer")[0].args[2].toNumber(),
        42000, 1);
}

// ================================================================ leaving

TEST_F(IntegrationTest, BackFirstLetsTheSideMenuCloseWhatItOpened) {
    auto chooser = std::make_shared<pf::Sprite>();
    GameMenuSeams::Hooks m;
    // Returns a sprite the test holds, so the test can see when the menu adds it to the screen and
    // takes it off.
    m.newCustomGameOverlay = [&](GameScreen&, std::function<void()>) -> pf::DisplayObjectPtr {
        return chooser;
    };
    GameMenuSeams::set(m);
    auto t = game("SUECA", "GALERA");
    advance(150);
    auto& menu = *t->menuModern;
    t->showMenu();
    // Lets the menu finish sliding; the same wait follows each later opening and closing, so
    // goBack meets a settled menu.
    advance(900);
    ASSERT_TRUE(menu.open);
    t->goBack();
    EXPECT_FALSE(menu.open);
    // This back press is used up by the menu and does not reach the table's own question about
    // leaving.
    EXPECT_FALSE(Screen::co);
    advance(900);
    // The cosmetics chooser opened from the menu goes next.
    t->showMenu();
    advance(900);
    click(menu.itemClip(GameMenuModern::Item::GameConfig));
    ASSERT_TRUE(chooser->parent());
    // Choosing the item closes the menu itself, so the next back press has the chooser to deal
    // with and not the menu.
    ASSERT_FALSE(menu.open);
    advance(900);
    t->goBack();
    EXPECT_FALSE(chooser->parent());
    EXPECT_FALSE(menu.customGame);
    EXPECT_FALSE(Screen::co);
    // Then the table asks before leaving.
    t->goBack();
    EXPECT_TRUE(Screen::co);
}

TEST_F(IntegrationTest, TheTearDownEndsTheBoardTheTimersAndTheMenuScale) {
    // 2274 by 1280 is twice 1137 by 640, which gives a menu scale of 2 on both axes.
    useSize(2274, 1280, true);
    auto t = game("SUECA", "GALERA");
    auto board = t->getScoreboard();
    EXPECT_DOUBLE_EQ(GameMenu::scaleX, 2);
    EXPECT_DOUBLE_EQ(GameMenu::scaleY, 2);
    seatFour(*t);
    call(*t, "beginDistribution");
    call(*t, "setCurrentPlayer", {"EAST"});
    advance(200);
    ASSERT_TRUE(t->turns().playTimeTween);
    // Held by the test because the table drops its own reference, and the tween must be seen to be
    // killed and not just forgotten.
    auto tween = t->turns().playTimeTween;
    call(*t, "forceClose");
    // The removal from the parent screen is checked after a short step of the clock, since closing
    // may finish on a later tick.
    advance(100);
    ASSERT_FALSE(t->parentScreen());
    EXPECT_TRUE(tween->killed());
    EXPECT_FALSE(t->turns().playTimeTween);
    EXPECT_FALSE(t->turns().otherPlayersLightTimer);
    EXPECT_DOUBLE_EQ(GameMenu::scaleX, 1);
    EXPECT_DOUBLE_EQ(GameMenu::scaleY, 1);
    // The destroyed board no longer takes swipes.
    board->closeScoreboard();
    board->onSwipe(1);
    EXPECT_EQ(board->getState(), BuracoScoreboard::CLOSED);
}

TEST_F(IntegrationTest, AReEnteredMatchShowsTheTimeAlreadyPlayed) {
    auto t = game("SUECA", "GALERA");
    auto board = t->getScoreboard();
    seatFour(*t);
    // The last value is the time already played, in milliseconds. The start is set that far back,
    // so 90000 ms shows as 01:30 at once.
    call(*t, "registerGameStart", {"seed-1", "p1", 0, 12, "GALERA", "SUECA", 90000});
    EXPECT_EQ(board->start, pf::EventLoop::current().now() - 90000);
    call(*t, "setGameBegan", {true});
    board->openScoreBoard();
    EXPECT_EQ(clockText(*board), "01:30");
    // Without a time the board is left alone.
    auto other = game("SUECA", "GALERA");
    // The same message without its last value; the start stays 0, which the board reads as no
    // clock.
    call(*other, "registerGameStart", {"seed-2", "p1", 0, 13, "GALERA", "SUECA"});
    EXPECT_EQ(other->getScoreboard()->start, 0);
}

TEST_F(IntegrationTest, ClosingTheTableForgetsTheInvitedFriend) {
    // All three details of the friend are set, so a close that clears just the name is caught.
    FacebookExtension::gameRequestFriendNick = "joana";
    FacebookExtension::gameRequestFriendFacebookId = "fb-77";
    FacebookExtension::gameRequestFriendId = 77;
    auto t = game("SUECA", "GALERA", pf::Value("FACEBOOK"));
    call(*t, "forceClose", {false});
    EXPECT_TRUE(FacebookExtension::gameRequestFriendNick.empty());
    EXPECT_TRUE(FacebookExtension::gameRequestFriendFacebookId.empty());
    // -1 stands for no friend; the two texts are emptied instead.
    EXPECT_EQ(FacebookExtension::gameRequestFriendId, -1);
}

// ================================================================ looks

TEST_F(IntegrationTest, SwipesOnTheScoreboardEndWhereTheBoardsOwnReactionSays) {
    auto t = game("SUECA", "GALERA");
    auto board = t->getScoreboard();
    ASSERT_EQ(board->getState(), BuracoScoreboard::CLOSED);
    // The closed board's tab stands at the top left.
    swipe(40, 200, 58);
    // Waits for the board's slide to end, because the state is compared after the movement and not
    // during it.
    advance(1100);
    EXPECT_EQ(board->getState(), BuracoScoreboard::OPEN);
    swipe(300, 100, 58);
    advance(1100);
    EXPECT_EQ(board->getState(), BuracoScoreboard::CLOSED);
    // A swipe beside the board leaves it alone.
    swipe(500, 700, 320);
    advance(1100);
    EXPECT_EQ(board->getState(), BuracoScoreboard::CLOSED);
}

TEST_F(IntegrationTest, SwipesWorkAtATableThatFitsItsClipItsOwnWay) {
    auto t = game<OwnFittingTable>("SUECA", "GALERA");
    // The one fitting comes from adding the table to the screen.
    EXPECT_EQ(t->fittings, 1);
    swipe(40, 200, 58);
    advance(1100);
    EXPECT_EQ(t->getScoreboard()->getState(), BuracoScoreboard::OPEN);
    // A resized stage fits the table again: the shell asks it through the seam the app sets.
    const auto savedScreen = ScreenHooks::hooks();
    const auto savedServices = ScreenServices::hooks();
    TableEndSeams::install();
    ScreenHooks::hooks().scaleGameScreen(*t);
    EXPECT_EQ(t->fittings, 2);
    ScreenHooks::set(savedScreen);
    ScreenServices::set(savedServices);
}

// ================================================================ the player search

TEST_F(IntegrationTest, TheSideMenuAndTheShareDialogOpenTheSamePlayerSearch) {
    zt::test::signIn();
    struct Case {
        const char* room;
        const char* expected;
    };
    for (const Case& c :
         {Case{"GALERA", "invite [] []"}, Case{"RANKEADA", "invite [] []"}, Case{"TREINO", "search [] []"},
          Case{"RANKEADAPRO", "search [] []"}, Case{"TORNEIO", "search [] []"}}) {
        // The list lasts for the whole test. Without this, the second room would also find the
        // first room's entry and the comparison with a single line would fail.
        searches.clear();
        auto t = game("SUECA", c.room);
        advance(150);
        auto& menu = *t->menuModern;
        click(menu.itemClip(GameMenuModern::Item::Search));
        // Compares the whole list, so a search opened twice fails as well as one in the wrong
        // mode. Seat and link are empty because the side menu opens it for no particular place.
        ASSERT_EQ(searches, std::vector<std::string>{c.expected}) << c.room;
        ASSERT_TRUE(menu.searchScreen) << c.room;
        // The search is put beside the menu, under the same parent, and not inside it.
        EXPECT_EQ(menu.searchScreen->parent(), menu.parent()) << c.room;
        // The back key closes it first.
        EXPECT_TRUE(menu.goBack()) << c.room;
        t->forceClose();
    }
}

// ================================================================ seams set where the app is put together

TEST_F(IntegrationTest, ThePlatformServicesNameTheChosenBotLevel) {
    const auto saved = ScreenServices::hooks();
    TableEndSeams::install();
    // Before any set-up of the run the level reads easy, whatever is stored.
    Register::getInstance().setValue(BotDificultyDialog::STORE_KEY, pf::Value(3));
    EXPECT_EQ(ScreenServices::ask(ScreenServices::hooks().currentDificultyName, std::string()), "easy_bot");
    // Level 3 is now chosen through the dialog's own function, and the same hook answers
    // "hard_bot".
    BotDificultyDialog::setCurrentDificulty(3);
    EXPECT_EQ(ScreenServices::ask(ScreenServices::hooks().currentDificultyName, std::string()), "hard_bot");
    ScreenServices::set(saved);
}

// ================================================================ the standard table's layout

TEST_F(IntegrationTest, TheStandardTableKeepsItsSeatsClearOfTheBoardAndInsideTheFelt) {
    for (bool landscape : {true, false}) {
        // The same two lengths, swapped for portrait, so both layouts are measured without
        // scaling.
        const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
        useSize(static_cast<int>(w), static_cast<int>(h), landscape);
        auto t = game("SUECA", "GALERA");
        seatFour(*t);
        call(*t, "beginDistribution");
        auto board = t->getScoreboard();
        // The open board covers the most room, which makes it the hard case for keeping the seats
        // clear.
        board->openScoreBoard();
        advance(1100);
        auto& stage = host.stage();
        // What shows of the open board: its visible parts (the hidden panels under it do not count).
        pf::Rectangle open;
        // The first visible part replaces the empty rectangle, and later parts widen it. What
        // results is a bounding box, so a gap between two parts counts as covered.
        for (const auto& part : board->children())
            if (part->visible())
                open = open.isEmpty() ? part->getBounds(&stage) : open.unionWith(part->getBounds(&stage));
        const double feltBottom = TableClips::playArea(landscape).y;
        for (const char* seat : {"north", "south", "west", "east"}) {
            const std::string where = std::string(landscape ? "landscape " : "portrait ") + seat;
            auto light = t->getPlayerLight(seat);
            ASSERT_TRUE(light) << where;
            // Shown for every seat, whoever's turn it is, because each light must fit when its
            // turn comes.
            light->setVisible(true);
            // The light (its ring around the avatar and its bar) stays within the felt's rail.
            const pf::Rectangle l = light->getBounds(&stage);
            EXPECT_GE(l.x, 26) << where;
            // In landscape the right limit is 1137 - 26 = 1111, in portrait 640 - 26 = 614. The
            // top is held to the stage's edge, without the margin used on the other three sides.
            EXPECT_LE(l.x + l.width, w - 26) << where;
            EXPECT_GE(l.y, 0) << where;
            EXPECT_LE(l.y + l.height, feltBottom - 26) << where;
            // No seat lies under the open board.
            EXPECT_FALSE(open.intersects(l)) << where;
        }
        // The open board leaves the menu and chat buttons free.
        for (const auto& icon : {t->menuIcon, t->chat().chatIcon}) {
            ASSERT_TRUE(icon);
            EXPECT_FALSE(open.intersects(icon->getBounds(&stage)))
                << (landscape ? "landscape " : "portrait ") << icon->name();
        }
        // Closed before the stage changes its shape, so the next layout is measured on a new table
        // alone.
        t->forceClose();
    }
}

TEST_F(IntegrationTest, TheWaitingOverlayLeavingBringsBackTheBoardAndThePortraitStrip) {
    captureConsole();
    useSize(640, 1137, false);
    auto t = game("SUECA", "GALERA");
    auto overlay = std::make_shared<pf::Sprite>();
    // Put in place by hand, as both a reference and a child of guiLayer, because the deal has to
    // clear the one and remove the other.
    t->bots().matchmakingScreen = overlay;
    t->guiLayer->addChild(overlay);
    t->getScoreboard()->setVisible(false);
    // Drops what opening the table printed, so the two checks below see just the output of this
    // part.
    console.clear();
    // The overlay shows its own advert: the table asks for none while it is up.
    t->showBannerAd();
    EXPECT_FALSE(consoleHas("game banner"));
    seatFour(*t);
    // The deal is the step under test: it takes the overlay away, shows the board again and then
    // asks for the advert that was held back.
    call(*t, "beginDistribution");
    EXPECT_FALSE(overlay->parent());
    EXPECT_FALSE(t->bots().matchmakingScreen);
    EXPECT_TRUE(t->getScoreboard()->visible());
    EXPECT_TRUE(consoleHas("show small game banner"));
}

}  // namespace
