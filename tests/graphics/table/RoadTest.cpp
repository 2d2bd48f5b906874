// The table framework's whole road: a match from the first seat to the
// table's tear-down, online against the fake server and offline against a
// small local system, through the table's real object graph and on the
// manual clock.
#include "TableEndFixture.h"
#include "avatar/Avatar.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameMenu.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

using namespace zt;
using namespace zt::test::steps;
using zt::test::TableAddress;
using zt::test::TableEndTest;
using zt::test::TableSession;

namespace {

/// The stand-in game's table with one call of the game's own: the teams' points.
class RoadTable : public test::StandInGameTable {
  public:
    using StandInGameTable::StandInGameTable;
    std::string typeName() const override { return "RoadTable"; }
    const pf::MethodTable& methodTable() const override {
        static const pf::MethodTable m = [] {
            auto t = pf::MethodTable::of<RoadTable>();
            t.extend(GameScreen::tableMethods());
            t.add("updateScore", &RoadTable::updateScore);
            return t;
        }();
        return m;
    }
    void updateScore(int team1, int team2) {
        if (scoreboard) scoreboard->updateScore(team1, team2);
    }
};

/// A road table that notes every step of its own that runs once the test watches.
class ProbeTable : public RoadTable {
  public:
    using RoadTable::RoadTable;
    std::string typeName() const override { return "ProbeTable"; }
    void begin(const pf::DisplayObjectPtr& button) override {
        note("begin");
        RoadTable::begin(button);
    }
    void onGameEnded() override {
        note("onGameEnded");
        RoadTable::onGameEnded();
    }
    void drawBotsButton(bool add) override {
        note("drawBotsButton");
        RoadTable::drawBotsButton(add);
    }
    void restartBotsButtonTimerToPlayAgain() override {
        note("restartBotsButtonTimerToPlayAgain");
        RoadTable::restartBotsButtonTimerToPlayAgain();
    }
    void playLightTime() override {
        note("playLightTime");
        RoadTable::playLightTime();
    }
    void createOtherPlayersTimer() override {
        note("createOtherPlayersTimer");
        RoadTable::createOtherPlayersTimer();
    }
    void currentPlayerStarted(const std::string& dir, const pf::MovieClipPtr& light) override {
        note("currentPlayerStarted");
        RoadTable::currentPlayerStarted(dir, light);
    }
    void onCurrentPlayerAnimEnd(const std::string& position, bool forceShowLight) override {
        note("onCurrentPlayerAnimEnd");
        RoadTable::onCurrentPlayerAnimEnd(position, forceShowLight);
    }
    void vibrateAndSound() override {
        note("vibrateAndSound");
        RoadTable::vibrateAndSound();
    }
    void showNewPlayTime(int playTime, const std::string& pos, const std::shared_ptr<Avatar>& avatar,
                         bool forceSouthPlayTime) override {
        note("showNewPlayTime");
        RoadTable::showNewPlayTime(playTime, pos, avatar, forceSouthPlayTime);
    }
    void errorMessage(const std::string& msg, pf::TimelinePtr timeline) override {
        note("errorMessage");
        RoadTable::errorMessage(msg, std::move(timeline));
    }

    bool watching = false;
    std::vector<std::string> heard;

  private:
    void note(const char* what) {
        if (watching) heard.emplace_back(what);
    }
};

class RoadTest : public TableEndTest {
  protected:
    RoadTest() {
        // The manual clock starts at 0, which a board reads as no match clock.
        advance(1000);
    }
    /// A table as the game catalogue makes it for the server: its instance id, and the table on screen.
    std::shared_ptr<RoadTable> openOnline(const std::string& gameType, const std::string& roomType,
                                          int32_t instanceId) {
        auto t = GameScreen::make<RoadTable>(gameType, roomType, "P1", pf::Value::null(), false);
        t->setServerInstanceId(instanceId);
        GameFactory::currentGame = t;
        own.push_back(t);
        root->addScreen(t);
        return t;
    }
    /// The text of a message-log line the app sent to the server, if one holds the part.
    bool serverLogHas(const std::string& part) const {
        for (const auto& c : server.callsOf("MobileLoginHandler.log"))
            for (const auto& a : c.args)
                if (a.isText() && a.toText().find(part) != std::string::npos) return true;
        return false;
    }
    /// The calls of the table's controller the server got from index from on.
    size_t controllerCallsFrom(size_t from, const std::string& controller) const {
        size_t n = 0;
        const auto& all = server.calls();
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].method.rfind(controller + ".", 0) == 0) ++n;
        return n;
    }
    static std::string textOf(const pf::DisplayObjectContainer* holder, const std::string& name) {
        auto f = holder ? holder->getChild<pf::TextField>(name) : nullptr;
        return f ? f->text() : "<none>";
    }
    static pf::MovieClipPtr votePanel() {
        return GameMenu::anulScreen ? GameMenu::anulScreen->getChild<pf::MovieClip>("anula") : nullptr;
    }

    std::vector<std::shared_ptr<GameScreen>> own;

    ~RoadTest() override {
        for (auto& t : own)
            if (t->parentScreen()) t->close(false);
    }
};

}  // namespace

// ================================================================ online

TEST_F(RoadTest, AnOnlineMatchRunsFromTheFirstSeatToTheTablesTearDown) {
    test::signIn();  // "ana"
    connect();
    TableSession s(server, ml, TableAddress::ofGame("Sueca", 7));
    auto t = openOnline("SUECA", "GALERA", 7);
    auto board = t->getScoreboard();
    ASSERT_TRUE(board);
    const auto seatOf = [&](const std::string& seat) { return t->getSeatAvatar(seat); };
    const auto at = [&](const std::string& seat, const std::string& marker) {
        auto a = seatOf(seat);
        auto m = t->getObj(marker + seat);
        return a && m && std::abs(a->x() - m->x()) < 0.5 && std::abs(a->y() - m->y()) < 0.5;
    };
    int64_t dealtAt = 0;

    // ---------------------------------------------------------------- the seats fill
    ASSERT_TRUE(s.run({
        expect("setMaxAutomaticPlays", {3}),
        check("the waiting display", [&] { return t->gameLogo && t->gameLogo->parent() && t->waitingText; }),
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"WEST", "bia", "av02"}),
        send("enterPlayer", {"NORTH", "caio", "av03"}),
        send("enterPlayer", {"EAST", "duda", "av04"}),
        wait(2000),
        check("every seat's avatar came in",
              [&] {
                  for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"}) {
                      auto a = seatOf(seat);
                      if (!a || a->playerName != t->getNick(seat) || a->currentLabel() != "inGame" ||
                          !at(seat, "avatar_show_"))
                          return false;
                      auto white = a->getChildByName("avatarWhite");
                      if (!white || !white->visible() || white->scaleX() <= 0) return false;
                  }
                  return t->isBoardFull();
              }),
        check("the teams on the board",
              [&] { return board->getTeamNames()[0].size() == 2 && board->getTeamNames()[1].size() == 2; }),
        send("onSetOwner", {"P1"}),
        check("the user owns the table", [&] { return t->isOwner(); }),
    }));

    // ---------------------------------------------------------------- the begin countdown
    ASSERT_TRUE(s.run({
        send("beginConfirmation"),
        check("no share dialog once the begin is asked", [&] { return !t->shareDialog; }),
        wait(700),
        check("the begin button", [&] { return t->botsButton && t->botsButton->visible(); }),
        wait(9800),
        expectNo("onBeginConfirmation"),
        wait(200),
        expect("onBeginConfirmation", pf::List{}),
        check("the button went", [&] { return !t->botsButton->visible(); }),
        act("the deal starts the clock", [&] { dealtAt = ml.now(); }),
        send("beginDistribution"),
        check("the match began",
              [&] {
                  return t->hasGameBegan() && !t->waitingText && !(t->gameLogo && t->gameLogo->parent()) &&
                         board->visible() && board->start == dealtAt;
              }),
        send("setTableNumber", {12}),
        check("the table number on the board",
              [&] { return textOf(board->bottom().get(), "tableNumber") == "12"; }),
        wait(2000),
        check("the avatars took their playing places",
              [&] {
                  for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"})
                      if (!at(seat, "avatar_mini_")) return false;
                  return true;
              }),
    }));

    // ---------------------------------------------------------------- turns, timers and the time bank
    auto westBar = t->getPlayerLight("WEST")->getChild<pf::MovieClip>("bar");
    auto myBar = t->getPlayerLight("SOUTH")->getChild<pf::MovieClip>("bar");
    double westStart = 0;
    ASSERT_TRUE(s.run({
        send("setCurrentPlayer", {"WEST"}),
        wait(200),
        act("", [&] { westStart = westBar->x(); }),
        wait(5000),
        check("west's light and its running bar",
              [&] {
                  return !t->isMyTurn() && t->getPlayerLight("WEST")->visible() && westBar->x() < westStart;
              }),
        send("setCurrentPlayer", {"SOUTH"}),
        send("showPlayTime", {20000}),
        wait(1000),
        check("the user's turn, light and bar",
              [&] {
                  return t->isMyTurn() && !t->getPlayerLight("WEST")->visible() &&
                         t->getPlayerLight("SOUTH")->visible() && t->playTimeTween && t->playTimer;
              }),
        wait(12000),
        check("the bar warns as the time runs out", [&] { return myBar->currentFrame() >= 2; }),
        send("onTimeBonus", {5, 45, 20}),
        check("the bonus on the time bank",
              [&] {
                  auto bank = seatOf("SOUTH")->getChild<pf::MovieClip>("timeBank");
                  return bank && bank->visible() && bank->currentLabel() == "bonus";
              }),
        wait(4500),
        check("the new balance, then the bank goes",
              [&] {
                  auto bank = seatOf("SOUTH")->getChild<pf::MovieClip>("timeBank");
                  return t->timeBankBalance == 45 && !bank->visible() && !t->timeBonusAnimeRunning;
              }),
        act("the user plays", [&] { t->propagateMethod("standInPlay", pf::List::make({"c01a13"})); }),
        expect("standInPlay", {"c01a13"}).thenSend("updateScore", {10, 4}),
        check("the points on the board",
              [&] { return board->getScores()[0] == 10 && board->getScores()[1] == 4; }),
        send("hidePlayTime", {"SOUTH"}),
        send("setCurrentPlayer", {"EAST"}),
        wait(500),
        check("east's turn", [&] { return t->getPlayerLight("EAST")->visible() && !t->isMyTurn(); }),
    }));

    // ---------------------------------------------------------------- away mode, a draw offer and a vote
    ASSERT_TRUE(s.run({
        send("onAwayMode"),
        check("the away notice", [&] { return t->isAway(); }),
        act("the user closes it", [&] { test::click(t->awayOverlay->element("ok")); }),
        expect("disableAwayMode", pf::List{}),
        check("the notice went", [&] { return !t->isAway(); }),
        send("wannaDraw", {"bia"}),
        check("the draw question",
              [&] {
                  auto alert =
                      t->drawDialog ? t->drawDialog->getChild<pf::DisplayObjectContainer>("alert") : nullptr;
                  return textOf(alert.get(), "msg") == ResourceBundle::get("drawOffered", "bia");
              }),
        act("the user declines", [&] { test::click(t->drawDialog->getChildByName("option2")); }),
        expect("setDrawOffered", {false}),
        expect("drawAccepted", {false}),
        check("the question went", [&] { return !t->drawDialog; }),
        send("onEndFriendlyPropose",
             {"P2", pf::Map::make({{"P1", "ana"}, {"P2", "bia"}, {"P3", "caio"}, {"P4", "duda"}}), "P1",
              "bia"}),
        check("the vote screen on top of the stage",
              [&] {
                  return votePanel() && votePanel()->currentFrame() == 3 &&
                         GameMenu::anulScreen->parent() == &host.stage() && t->isVotationRunning;
              }),
        act("the user votes yes", [&] { test::click(votePanel()->getChildByName("accept")); }),
        expect("endFriendlyDecision", {true}),
        send("onEndFriendlyDecision", {"P1", true}),
        send("onEndFriendlyDecision", {"P3", false}),
        send("onEndFriendlyFinished", {false}),
        check("the result",
              [&] {
                  return textOf(votePanel().get(), "response") ==
                             ResourceBundle::get("matchWillNotBeAnuled") &&
                         !t->isVotationRunning && !GameMenu::votationRunning;
              }),
        wait(5100),
        check("the result went", [&] { return !GameMenu::anulScreen; }),
        expectNo("endFriendlyDecision"),
    }));

    // ---------------------------------------------------------------- the clock, wrong calls, the end
    ASSERT_TRUE(s.run({
        act("the user opens the board", [&] { board->openScoreBoard(); }),
        wait(1100),
        check("the match clock",
              [&] {
                  return textOf(board.get(), "timer") == BuracoScoreboard::formatElapsed(ml.now() - dealtAt);
              }),
        send("forceGoBack"),
        send("setCurrentPlayer"),
        send("onTimeBonus", {"five", pf::Value::null()}),
        check("the wrong calls are logged",
              [&] {
                  return serverLogHas("Method not found: SuecaScreenUserInterface.forceGoBack") &&
                         serverLogHas("Error in SuecaScreenUserInterface.setCurrentPlayer");
              }),
        send("setCurrentPlayer", {"SOUTH"}),
        check("and the table goes on", [&] { return t->isMyTurn() && t->parentScreen(); }),
        act("", [&] { dealtAt = ml.now() - dealtAt; }),
        send("endGame", {pf::Value::null()}),
        check("the end stops the turn timers and takes the match time",
              [&] {
                  return !t->playTimeTween && !t->playTimer && !t->otherPlayersLightTimer &&
                         std::abs(t->getCurrentMatchTime() - static_cast<double>(dealtAt)) < 1;
              }),
        wait(2900),
        expectNo("onEndGame"),
        wait(200),
        expect("onEndGame", pf::List{}),
        check("the match is over", [&] { return !t->hasGameBegan() && !t->canSave; }),
    }));

    // ---------------------------------------------------------------- the user leaves
    // The table was open long enough for an interstitial: it closes when the advert does.
    std::function<void()> advertClosed;
    auto hooks = ScreenHooks::hooks();
    hooks.showAdInterestitial = [](bool) { return true; };
    hooks.interestialOnCloseCallBack = [&](std::function<void()> cb) { advertClosed = std::move(cb); };
    ScreenHooks::set(hooks);
    size_t afterQuit = 0;
    ASSERT_TRUE(s.run({
        act("back", [&] { t->goBack(); }),
        check("the leave dialog",
              [&] {
                  return Screen::co && Screen::co->parent() == t->guiLayer.get() &&
                         Screen::co->textField("desc")->text() == ResourceBundle::get("areYouSureExit");
              }),
        act("exit", [&] { test::click(Screen::co->element("confirm")); }),
        check("the advert holds the closed table",
              [&] { return t->isClosed() && t->parentScreen() && advertClosed; }),
        expectNo("onPropagableAction"),
        act("the advert closes", [&] { advertClosed(); }),
        expect("onPropagableAction", {"quit", pf::Value::null()}),
        check("the table is gone",
              [&] {
                  return t->isClosed() && !t->parentScreen() && !t->hasEndpoint() &&
                         !GameFactory::currentGame && !Screen::co && t->numChildren() == 3 &&
                         t->guiLayer->numChildren() == 0;
              }),
        act("", [&] { afterQuit = server.calls().size(); }),
        send("setTableNumber", {99}),
        wait(60000),
        check("nothing reached the closed table and it sent nothing more",
              [&] {
                  return t->getTableNumber() == 12 && controllerCallsFrom(afterQuit, "SuecaController") == 0;
              }),
    }));
}

TEST_F(RoadTest, ATableLeftWithEverythingUnderWayRunsNothingOfItsOwnAfterwards) {
    test::signIn();
    connect();
    TableSession s(server, ml, TableAddress::ofGame("Sueca"));
    auto hooks = ScreenHooks::hooks();
    hooks.showAdInterestitial = [](bool) { return false; };
    ScreenHooks::set(hooks);
    const auto seatFour = [](GameScreen& t) {
        for (const auto& [seat, nick] : std::vector<std::pair<const char*, const char*>>{
                 {"SOUTH", "ana"}, {"WEST", "bia"}, {"NORTH", "caio"}, {"EAST", "duda"}})
            t.methodTable().invoke(t, "enterPlayer", {seat, nick, "av02"});
    };
    const auto call = [](GameScreen& t, const std::string& method, const pf::List& args = {}) {
        t.methodTable().invoke(t, method, args);
    };
    struct Case {
        const char* what;
        std::function<void(GameScreen&)> underWay;
    };
    const Case cases[] = {
        {"the begin countdown",
         [&](GameScreen& t) {
             seatFour(t);
             call(t, "beginConfirmation");
             advance(2000);
         }},
        {"the end's own step",
         [&](GameScreen& t) {
             seatFour(t);
             call(t, "beginDistribution");
             call(t, "endGame", {pf::Value::null()});
             advance(1000);
         }},
        {"a match in full swing",
         [&](GameScreen& t) {
             seatFour(t);
             call(t, "beginDistribution");
             call(t, "setCurrentPlayer", {"WEST"});
             advance(3000);
             call(t, "setCurrentPlayer", {"SOUTH"});
             call(t, "showPlayTime", {20000});
             call(t, "onTimeBonus", {5, 45, 20});
             call(t, "confirmSchedulePlay");
             call(t, "userMessage", {"bia", "boa sorte", "WEST"});
             call(t, "userMessage", {"caio", "(Y)", "NORTH"});
             call(t, "userMessage", {"duda", "/reactionangry", "EAST"});
             call(t, "showFloodIcon", {"bia"});
             call(t, "onPlayerKicked", {"NORTH"});
             call(t, "wannaDraw", {"bia"});
             call(t, "onEndFriendlyPropose",
                  {"P2", pf::Map::make({{"P1", "ana"}, {"P2", "bia"}}), "P1", "bia"});
             call(t, "onAwayMode");
             advance(50);
         }},
    };
    for (const Case& c : cases) {
        const int onStageBefore = host.stage().numChildren();
        auto t = GameScreen::make<ProbeTable>("SUECA", "GALERA", "P1", pf::Value::null(), false);
        GameFactory::currentGame = t;
        own.push_back(t);
        root->addScreen(t);
        c.underWay(*t);
        ml.pumpFor(30);
        t->forceClose();
        ASSERT_FALSE(t->parentScreen()) << c.what;
        // Nothing of the table is left on the stage or in the screens' dialog slot.
        EXPECT_EQ(host.stage().numChildren(), onStageBefore) << c.what;
        EXPECT_FALSE(GameMenu::anulScreen) << c.what;
        EXPECT_FALSE(Screen::co) << c.what;
        ml.pumpFor(30);
        const size_t sent = server.calls().size();
        t->watching = true;
        ASSERT_TRUE(s.run({wait(60000)})) << c.what;
        EXPECT_EQ(t->heard, std::vector<std::string>{}) << c.what;
        EXPECT_EQ(controllerCallsFrom(sent, "SuecaController"), 0u) << c.what;
    }
}
