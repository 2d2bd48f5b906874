// The table framework's whole road: a match from the first seat to the
// table's tear-down, online against the fake server and offline against a
// small local system, through the table's real object graph and on the
// manual clock.
#include "TableEndFixture.h"
#include "avatar/Avatar.h"
#include "game/AvatarBotChooser.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameMenu.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "support/TrainingSetup.h"
#include "utils/Register.h"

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
    // The lambda runs on the first call, and its result then serves every table of this class.
    // ProbeTable does not override it, so calls by name on a probe are looked up here as well.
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
    // Like the other overrides here, it writes its name down first and then hands on to RoadTable
    // with the same arguments, so a probed table behaves just as an unprobed one does.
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

    // Off while the table lives, because these steps are normal then. The test turns it on once
    // the table has been closed, and from there any entry in heard is a step that ran too late.
    bool watching = false;
    std::vector<std::string> heard;

  private:
    void note(const char* what) {
        if (watching) heard.emplace_back(what);
    }
};

/// The stand-in game's local system for training tables: it seats the user, asks for the bot level,
/// seats bots on the empty seats, deals and passes the turns (each bot plays after a second of
/// thought), and saves at the end of every round. Saved games keep the seats, the turn, the
/// plays and the match time; the table it plays at is given again after a restore.
class RoadSystem : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.test.RoadSystem";
    // The index in this list is the seat number used by seats and turn: 0 is the user's seat, 1 to
    // 3 are the bots', in the order of play.
    static constexpr const char* ORDER[] = {"SOUTH", "WEST", "NORTH", "EAST"};

    int32_t level = 0;
    std::vector<std::string> seats = {"", "", "", ""};
    // -1 means that no turn has been given yet, and resume() then gives none.
    int32_t turn = -1;
    int32_t plays = 0;
    // Nothing in this class writes it. The table's side fills it in with the match time, and the
    // tests read it back from the save.
    double elapsedTime = 0;
    /// What the system heard, not saved.
    std::vector<std::string> heard;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type() {
        // These five fields make up the save. A member left out, such as heard, comes back with
        // its default value after a restore.
        static const pf::RecordType t = pf::RecordType::of<RoadSystem>(ALIAS)
                                            .field("level", &RoadSystem::level)
                                            .field("seats", &RoadSystem::seats)
                                            .field("turn", &RoadSystem::turn)
                                            .field("plays", &RoadSystem::plays)
                                            .field("elapsedTime", &RoadSystem::elapsedTime);
        return t;
    }
    const pf::MethodTable& methodTable() const override {
        static const pf::MethodTable m = [] {
            auto t = pf::MethodTable::of<RoadSystem>();
            t.add("onBeginConfirmation", &RoadSystem::onBeginConfirmation)
                .add("onFillWithBots", &RoadSystem::onFillWithBots)
                .add("standInPlay", &RoadSystem::standInPlay);
            // These three calls need no answer, so they are just written down: the name, then a
            // space and the arguments joined by commas if there are any. A quit with a null second
            // argument reads "onPropagableAction quit,".
            for (const char* name : {"onPropagableAction", "onEndGame", "disableAwayMode"})
                t.addRaw<RoadSystem>(name, [name](RoadSystem& s, const pf::List& args) {
                    s.heard.push_back(std::string(name) + (args.empty() ? "" : " " + args.join(",")));
                    return pf::Value();
                });
            return t;
        }();
        return m;
    }

    /// The table it plays at; none detaches it (its timers end with it).
    void attach(std::weak_ptr<SystemTable> t) {
        // Pending bot plays are cancelled before the table changes, so a play planned for the old
        // table cannot run against the new one or after the tear-down.
        owner_.cancelAll();
        table_ = std::move(t);
    }
    /// A restored match comes back on the table as it was: the players, then the turn.
    void resume() {
        // Players must enter before the turn is given, since the turn names a seat. If the saved
        // turn is a bot's, giveTurn() starts its second of thought afresh: a save with turn 2 has
        // NORTH play a second after the restore, then EAST, then the user's turn comes.
        for (int i = 0; i < 4; ++i)
            if (!seats[i].empty()) tell("enterPlayer", {ORDER[i], seats[i], "av01"});
        if (turn >= 0) giveTurn(turn);
    }
    void onBeginConfirmation() {
        heard.emplace_back("onBeginConfirmation");
        // A second confirmation finds the user seated and changes nothing, so neither the seat nor
        // the bots button is asked for twice.
        if (!seats[0].empty()) return;
        auto user = DIVUUser::getInstance();
        seats[0] = user ? user->alias : "guest";
        tell("enterPlayer", {"SOUTH", seats[0], "av01"});
        tell("drawBotsButton");
    }
    void onFillWithBots(int chosen) {
        heard.push_back("onFillWithBots " + std::to_string(chosen));
        level = chosen;
        tell("hideBotsButton");
        // The map gives the index of the bot for a position, and both nick and avatar are taken
        // from that one index so that they belong together.
        auto bots = TableSeats::getMapByPositionOfOfflineBotsIndex("SUECA");
        for (int i = 1; i < 4; ++i) {
            // A seat that is already taken keeps its player, and the user's seat 0 is not visited
            // at all.
            if (!seats[i].empty()) continue;
            const int index = bots->get(ORDER[i]).toInt();
            seats[i] = AvatarBotChooser::getBotNick(index);
            tell("enterPlayer", {ORDER[i], seats[i], AvatarBotChooser::getBotAvatar(index)});
        }
        tell("beginDistribution");
        // The first turn comes a second after the deal. It goes through owner_, so detaching the
        // system also drops a first turn that is still waiting.
        owner_.delayedCall(1, [this] { giveTurn(0); });
    }
    void standInPlay(const std::string& card) {
        heard.push_back("standInPlay " + card);
        // A card played out of turn is still noted in heard but neither counts nor moves the turn.
        // Without this a second play by the user would start another chain of bot plays beside the
        // running one.
        if (turn != 0) return;
        ++plays;
        giveTurn(1);
    }

  private:
    void tell(const std::string& method, const pf::List& args = {}) {
        // Once the table is gone or detached the lock fails and the call is dropped without a
        // word.
        if (auto t = table_.lock()) t->call(method, args);
    }
    // Passes the turn round the table. The user's seat ends the chain, which standInPlay() starts
    // again with seat 1. A bot's seat plans its play a second ahead and then passes on, so after
    // the user's card WEST, NORTH and EAST play at about 1, 2 and 3 seconds.
    void giveTurn(int seat) {
        turn = seat;
        tell("setCurrentPlayer", {ORDER[seat]});
        if (seat == 0) return;
        owner_.delayedCall(1, [this, seat] {
            ++plays;
            if (seat < 3) {
                giveTurn(seat + 1);
                return;
            }
            // The turn goes back to the user before the save is asked for, so the save of a
            // finished round holds turn 0. The other way round, a restored match would have EAST
            // play a second time.
            giveTurn(0);
            // The end of a round is a safe point.
            tell("trySave");
        });
    }

    // A weak link, because the table already owns its system; a strong one would keep both alive
    // in a circle.
    std::weak_ptr<SystemTable> table_;
    pf::Owner owner_;
};

/// The stand-in game's training table: it makes its system, or continues the saved one when opened
/// to load, and detaches it first at the tear-down.
class RoadTrainingTable : public test::StandInGameTable {
  public:
    RoadTrainingTable(const std::string& gameType, bool loadOffline)
        : StandInGameTable(gameType, "TREINO", "p1", pf::Value::null(), true), loadOffline_(loadOffline) {}
    std::string typeName() const override { return "RoadTrainingTable"; }
    std::shared_ptr<RoadSystem> system;
    // Tells a test whether the match came from a save or was begun anew.
    bool resumed = false;

    void deInit() override {
        // Detaching comes before the base class takes the table apart, so no bot timer can call
        // into a half-dismantled table. The system is not there before buildTable() has run, hence
        // the check.
        if (system) system->attach({});
        StandInGameTable::deInit();
    }

  protected:
    void buildTable() override {
        StandInGameTable::buildTable();
        // The class has to be known to the save store before resumeSavedSystem() tries to read a
        // RoadSystem back from its bytes.
        SaveGame::addClass(RoadSystem::type());
        std::weak_ptr<SystemTable> link = std::dynamic_pointer_cast<SystemTable>(self());
        // If the table is opened to load but there is nothing to resume, it goes on below and
        // begins a new match.
        if (loadOffline_ && resumeSavedSystem()) {
            resumed = true;
            system = std::dynamic_pointer_cast<RoadSystem>(localSystem);
            // The link must be in place before resume(), which speaks to the table at once;
            // without it the players and the turn would be lost.
            system->attach(link);
            system->resume();
            return;
        }
        system = std::make_shared<RoadSystem>();
        // The system is linked before the table announces the begin, because its answer seats the
        // user and calls for the bots button through that link.
        system->attach(link);
        setTableSystem(system);
        propagateMethod("onBeginConfirmation");
    }

  private:
    bool loadOffline_;
};

// The fixture for whole matches. It opens online tables whose calls run over the fake server and
// training tables with a local system, reads back what was sent or saved, and can end and restart
// the app within one test.
class RoadTest : public TableEndTest {
  protected:
    RoadTest() {
        // The manual clock starts at 0, which a board reads as no match clock.
        advance(1000);
    }
    /// A table as the game catalogue makes it for the server: its instance id, and the table on screen.
    std::shared_ptr<RoadTable> openOnline(const std::string& gameType, const std::string& roomType,
                                          int32_t instanceId) {
        // The instance id must be the one in the test's TableAddress, as with 7 in the online
        // match, for the session's calls to find this table. It is set before the table goes on
        // screen.
        auto t = GameScreen::make<RoadTable>(gameType, roomType, "P1", pf::Value::null(), false);
        t->setServerInstanceId(instanceId);
        GameFactory::currentGame = t;
        own.push_back(t);
        root->addScreen(t);
        return t;
    }
    /// Whether a log line the app sent to the server holds the part.
    bool serverLogHas(const std::string& part) const {
        for (const auto& c : server.callsOf("MobileLoginHandler.log"))
            for (const auto& a : c.args)
                if (a.isText() && a.toText().find(part) != std::string::npos) return true;
        return false;
    }
    /// The calls of the table's controller the server got from index from on, but those of the
    /// method passed over.
    size_t controllerCallsFrom(size_t from, const std::string& controller,
                               const std::string& except = "") const {
        size_t n = 0;
        const auto& all = server.calls();
        // The dot after the controller's name keeps a longer name with the same beginning out of
        // the count. With except left empty the comparison is with "SuecaController." and nothing
        // is passed over.
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].method.rfind(controller + ".", 0) == 0 && all[i].method != controller + "." + except)
                ++n;
        return n;
    }
    static std::string textOf(const pf::DisplayObjectContainer* holder, const std::string& name) {
        auto f = holder ? holder->getChild<pf::TextField>(name) : nullptr;
        return f ? f->text() : "<none>";
    }
    static pf::MovieClipPtr votePanel() {
        return GameMenu::anulScreen ? GameMenu::anulScreen->getChild<pf::MovieClip>("anula") : nullptr;
    }

    /// A training table of the stand-in game, new or opened to load, as the factory makes it.
    std::shared_ptr<RoadTrainingTable> openTraining(bool loadOffline) {
        auto t = GameScreen::make<RoadTrainingTable>("SUECA", loadOffline);
        GameFactory::currentGame = t;
        own.push_back(t);
        root->addScreen(t);
        return t;
    }
    /// The save of the game type as it stands in the user's file on the device, left there.
    /// The save of the game type as the store writes it out (the app does at its close).
    static std::shared_ptr<RoadSystem> savedOnDevice(const std::string& gameType) {
        SaveGame::saveFiles();
        // A new Register is opened on the file, so what comes back is what was really written and
        // not the running store's memory.
        Register file(SaveGame::currentFileName());
        auto systems = file.getValue(SaveGame::SYSTEM_ARRAY).list();
        auto types = file.getValue(SaveGame::GAME_TYPE_ARRAY).list();
        if (!systems || !types) return nullptr;
        // The two lists run side by side: the type at an index belongs to the system at the same
        // index. The loop stops at the shorter one, and an entry that holds no bytes is passed
        // over.
        for (size_t i = 0; i < types->size() && i < systems->size(); ++i) {
            if ((*types)[i].toText() != gameType || !(*systems)[i].isBytes()) continue;
            const auto& b = (*systems)[i].bytes()->bytes();
            // Decoding makes a new object each time, so a save fetched earlier does not change
            // when the match goes on.
            return SaveGame::decodeSystem(std::string(b.begin(), b.end())).recordAs<RoadSystem>();
        }
        return nullptr;
    }
    /// The app ends (its store written) and starts again: nothing of the screens, the store, the
    /// saved games, the user or the connection is kept but what is on the device.
    void restartApp() {
        for (auto& t : own)
            if (t->parentScreen()) t->close(false);
        own.clear();
        // Gives the closing tables time to finish what they still have to do while the old user,
        // store and connection exist.
        advance(200);
        // Both stores are written before anything is reset. After SaveGame::reset() and
        // Register::resetInstance() the next use starts from the files, so whatever was not
        // written by then is gone.
        SaveGame::saveFiles();
        Register::getInstance().save();
        GameFactory::currentGame.reset();
        GameMenu::resetVotes();
        SaveGame::reset();
        Register::resetInstance();
        DIVUUser::setInstance(nullptr);
        Screen::resetSharedState();
        ScreenHooks::reset();
        // The old root has to leave the stage, or its screens would remain under the new one and
        // be found by searches of the display list.
        if (root->parent()) root->parent()->removeChild(root.get());
        Screen::setStage(host.stagePtr());
        root = std::make_shared<test::TestRoot>();
        Screen::setRootScreen(root);
        host.stage().addChild(root);
        // The connection belongs to the controller, so the new controller is made first and
        // connected last. No user is signed in afterwards; the test does that itself.
        DIVUSharedController::destroyInstance();
        DIVUSharedController::initInstance();
        controller = DIVUSharedController::getInstance();
        connect();
    }
    /// The user and three players seated as the server seats them.
    static void seatFour(GameScreen& t) {
        for (const auto& [seat, nick] : std::vector<std::pair<const char*, const char*>>{
                 {"SOUTH", "ana"}, {"WEST", "bia"}, {"NORTH", "caio"}, {"EAST", "duda"}})
            t.methodTable().invoke(t, "enterPlayer", {seat, nick, "av02"});
    }
    void noInterstitials() {
        auto hooks = ScreenHooks::hooks();
        // Answering false means no advert was shown, so nothing delays the closing of a table.
        hooks.showAdInterestitial = [](bool) { return false; };
        ScreenHooks::set(hooks);
    }

    // Keeps the tables alive after they have left the screen, so a test can still look at a closed
    // table and see what it does.
    std::vector<std::shared_ptr<GameScreen>> own;

    ~RoadTest() override {
        // A test that stops at a failed assertion leaves its table open; it is closed here while
        // the server and the stage still exist.
        for (auto& t : own)
            if (t->parentScreen()) t->close(false);
    }
};

// ================================================================ online

TEST_F(RoadTest, AnOnlineMatchRunsFromTheFirstSeatToTheTablesTearDown) {
    test::signIn();  // "ana"
    connect();
    // The session runs its steps in order on the manual clock. After beginConfirmation the waits
    // bracket the countdown: nothing may be sent in the first 10.5 seconds, and
    // onBeginConfirmation must come within the next 0.2.
    TableSession s(server, ml, TableAddress::ofGame("Sueca", 7));
    auto t = openOnline("SUECA", "GALERA", 7);
    auto board = t->getScoreboard();
    ASSERT_TRUE(board);
    const auto seatOf = [&](const std::string& seat) { return t->getSeatAvatar(seat); };
    const auto at = [&](const std::string& seat, const std::string& marker) {
        auto a = seatOf(seat);
        auto m = t->getObj(marker + seat);
        // Half a pixel is allowed for rounding at the end of a move. A missing avatar or marker
        // counts as not being there.
        return a && m && std::abs(a->x() - m->x()) < 0.5 && std::abs(a->y() - m->y()) < 0.5;
    };
    // Holds the clock time of the deal at first. Just before endGame it is turned into the length
    // of the match in milliseconds, so the checks after that read it as a duration.
    int64_t dealtAt = 0;

    // ---------------------------------------------------------------- the seats fill
    ASSERT_TRUE(s.run({
        expect("setMaxAutomaticPlays", {3}),
        check("the waiting display",
              [&] { return t->start().gameLogo && t->start().gameLogo->parent() && t->start().waitingText; }),
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"WEST", "bia", "av02"}),
        send("enterPlayer", {"NORTH", "caio", "av03"}),
        send("enterPlayer", {"EAST", "duda", "av04"}),
        wait(2000),
        check("every seat's avatar came in",
              [&] {
                  // For each seat the name, the label and the place must be right, and the white
                  // backing must be visible with a width above zero, so an avatar still growing in
                  // does not pass.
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
        check("the user owns the table", [&] { return t->bots().isOwner(); }),
    }));

    // ---------------------------------------------------------------- the begin countdown
    ASSERT_TRUE(s.run({
        send("beginConfirmation"),
        check("no share dialog once the begin is asked", [&] { return !t->invites().shareDialog; }),
        wait(700),
        check("the begin button", [&] { return t->bots().botsButton && t->bots().botsButton->visible(); }),
        wait(9800),
        expectNo("onBeginConfirmation"),
        wait(200),
        expect("onBeginConfirmation", pf::List{}),
        check("the button went", [&] { return !t->bots().botsButton->visible(); }),
        act("the deal starts the clock", [&] { dealtAt = ml.now(); }),
        send("beginDistribution"),
        check("the match began",
              [&] {
                  // The start is compared exactly: the manual clock does not move between noting
                  // the deal and handling it, so any difference means that the board took another
                  // time.
                  return t->hasGameBegan() && !t->start().waitingText &&
                         !(t->start().gameLogo && t->start().gameLogo->parent()) && board->visible() &&
                         board->start == dealtAt;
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
    // Taken 200 ms into WEST's turn. Five seconds later the bar must lie further left, which shows
    // that it runs and is not merely visible.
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
                         t->getPlayerLight("SOUTH")->visible() && t->turns().playTimeTween &&
                         t->turns().playTimer;
              }),
        wait(12000),
        check("the bar warns as the time runs out", [&] { return myBar->currentFrame() >= 2; }),
        send("onTimeBonus", {5, 45, 20}),
        check("the bonus on the time bank",
              [&] {
                  // The three arguments are seen in two stages: the bank first shows its "bonus"
                  // label, and 4.5 seconds later the balance is the 45 that was sent and the bank
                  // is hidden.
                  auto bank = seatOf("SOUTH")->getChild<pf::MovieClip>("timeBank");
                  return bank && bank->visible() && bank->currentLabel() == "bonus";
              }),
        wait(4500),
        check("the new balance, then the bank goes",
              [&] {
                  auto bank = seatOf("SOUTH")->getChild<pf::MovieClip>("timeBank");
                  return t->turns().timeBankBalance == 45 && !bank->visible();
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
        check("the away notice", [&] { return t->turns().isAway(); }),
        act("the user closes it", [&] { test::click(t->turns().awayOverlay->element("ok")); }),
        expect("disableAwayMode", pf::List{}),
        check("the notice went", [&] { return !t->turns().isAway(); }),
        send("wannaDraw", {"bia"}),
        check("the draw question",
              [&] {
                  auto alert = t->votes().drawDialog
                                   ? t->votes().drawDialog->getChild<pf::DisplayObjectContainer>("alert")
                                   : nullptr;
                  return textOf(alert.get(), "msg") == ResourceBundle::get("drawOffered", "bia");
              }),
        act("the user declines", [&] { test::click(t->votes().drawDialog->getChildByName("option2")); }),
        expect("setDrawOffered", {false}),
        expect("drawAccepted", {false}),
        check("the question went", [&] { return !t->votes().drawDialog; }),
        send("onEndFriendlyPropose",
             {"P2", pf::Map::make({{"P1", "ana"}, {"P2", "bia"}, {"P3", "caio"}, {"P4", "duda"}}), "P1",
              "bia"}),
        check("the vote screen on top of the stage",
              [&] {
                  // The vote screen hangs directly on the stage and not under the table, so
                  // closing the table does not remove it by itself; the vote has to be taken down
                  // on its own.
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
                  // Both flags must fall, the table's own and the shared one in GameMenu, since a
                  // later vote could find either still raised.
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
                  // The two failures differ: forceGoBack is not in the method table and is refused
                  // by name, whereas setCurrentPlayer is found but cannot run without its
                  // argument. Neither may close the table or stop later calls.
                  return serverLogHas("Method not found: SuecaScreenUserInterface.forceGoBack") &&
                         serverLogHas("Error in SuecaScreenUserInterface.setCurrentPlayer");
              }),
        send("setCurrentPlayer", {"SOUTH"}),
        check("and the table goes on", [&] { return t->isMyTurn() && t->parentScreen(); }),
        act("", [&] { dealtAt = ml.now() - dealtAt; }),
        send("endGame", {pf::Value::null()}),
        check("the end stops the turn timers and takes the match time",
              [&] {
                  // The match time is fixed when endGame arrives, not when onEndGame goes out.
                  // That follows about three seconds later: not after 2.9, but by 3.1.
                  return !t->turns().playTimeTween && !t->turns().playTimer &&
                         !t->turns().otherPlayersLightTimer &&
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
    // The callback is kept and not run, which leaves the table closed but still on screen until
    // the test itself lets the advert end.
    hooks.interestialOnCloseCallBack = [&](std::function<void()> cb) { advertClosed = std::move(cb); };
    ScreenHooks::set(hooks);
    // Set after the quit has gone out, so the count that follows covers just what a closed table
    // might still send.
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
                  // The three children left are the table's own layers. The GUI layer among them
                  // must be empty, so no dialog or button outlives the table.
                  return t->isClosed() && !t->parentScreen() && !t->hasEndpoint() &&
                         !GameFactory::currentGame && !Screen::co && t->numChildren() == 3 &&
                         t->guiLayer->numChildren() == 0;
              }),
        act("", [&] { afterQuit = server.calls().size(); }),
        send("setTableNumber", {99}),
        wait(60000),
        check("nothing reached the closed table and it sent nothing more",
              [&] {
                  // The number is still the 12 sent earlier although 99 was sent after the
                  // closing, so the call did not get through to the table.
                  return t->getTableNumber() == 12 && controllerCallsFrom(afterQuit, "SuecaController") == 0;
              }),
    }));
}

TEST_F(RoadTest, ATableLeftWithEverythingUnderWayRunsNothingOfItsOwnAfterwards) {
    test::signIn();
    connect();
    // One session serves all the cases, while each case makes a table of its own. The table is
    // brought into some activity, forced shut, and then listened to for a minute of clock time, in
    // which nothing of its own may run.
    TableSession s(server, ml, TableAddress::ofGame("Sueca"));
    const auto call = [](GameScreen& t, const std::string& method, const pf::List& args = {}) {
        // Calls the method by name as a message would, but at once, so the state is reached
        // without waiting for the connection.
        t.methodTable().invoke(t, method, args);
    };
    struct Case {
        const char* what;
        std::function<void(GameScreen&)> underWay;
        /// What still reaches the table once it is closed.
        std::function<void(ProbeTable&)> afterwards = {};
        /// An interstitial holds the closed table until the advert closes.
        bool heldByAdvert = false;
    };
    // Declared before the cases because one of them reads it in its lambda; the loop clears and
    // refills it for each table.
    std::function<void()> advertClosed;
    const Case cases[] = {
        {"the begin countdown",
         [&](GameScreen& t) {
             seatFour(t);
             call(t, "beginConfirmation");
             // Two seconds into a countdown of more than ten, so its timer is still waiting when
             // the table closes.
             advance(2000);
         }},
        {"the end's own step",
         [&](GameScreen& t) {
             seatFour(t);
             call(t, "beginDistribution");
             call(t, "endGame", {pf::Value::null()});
             // One second into the roughly three between endGame and onEndGame, so the closing
             // must cancel a step that is already planned.
             advance(1000);
         }},
        {"a match in full swing",
         [&](GameScreen& t) {
             seatFour(t);
             call(t, "beginDistribution");
             call(t, "setCurrentPlayer", {"WEST"});
             // WEST's turn runs for three seconds before the user's begins, so timers of both
             // kinds, for the other players and for the user, have been started.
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
             // A mere 50 ms pass, which leaves the messages, icons and notices started above in
             // mid-animation when the table is closed.
             advance(50);
         }},
        {"a local system that goes on calling",
         [&](GameScreen& t) {
             // The system is set before the players sit down, so the table is closed with a local
             // system in place that can go on calling it.
             dynamic_cast<ProbeTable&>(t).setLocalSystem(std::make_shared<test::RecordingSystem>());
             seatFour(t);
             call(t, "beginDistribution");
         },
         [&](ProbeTable& t) {
             // The calls go through SystemTable, the interface by which a local system knows its
             // table, so it is this entry that must refuse them once the table is closed.
             SystemTable& asSeen = t;
             asSeen.call("setCurrentPlayer", {"WEST"});
             asSeen.call("userMessage", {"bia", "ainda aqui", "WEST"});
             asSeen.call("drawBotsButton");
             asSeen.call("endGame", {pf::Value::null()});
         }},
        {"the server while an advert holds the closed table",
         [&](GameScreen& t) {
             seatFour(t);
             call(t, "beginDistribution");
             // Keeps the table open for 31 seconds, so that closing it meets the advert on which
             // the second part of this case depends.
             ASSERT_TRUE(s.run({wait(31000)}));
         },
         [&](ProbeTable& t) {
             // Without a stored callback, or with the table already off the screen, the calls
             // below would prove nothing about a table that is held.
             ASSERT_TRUE(advertClosed);
             ASSERT_TRUE(t.parentScreen());
             ASSERT_TRUE(
                 s.run({send("setCurrentPlayer", {"WEST"}), send("userMessage", {"bia", "oi", "WEST"}),
                        send("drawBotsButton"), send("endGame", {pf::Value::null()}), wait(2000)}));
             // Comes after the server's calls, so they meet a table that is closed but still on
             // screen. It then leaves the screen, as the loop asserts for every case.
             advertClosed();
         },
         true},
    };
    for (const Case& c : cases) {
        // Counted before the table exists, so anything it puts directly on the stage, such as a
        // vote screen, shows up as a difference at the end.
        const int onStageBefore = host.stage().numChildren();
        auto t = GameScreen::make<ProbeTable>("SUECA", "GALERA", "P1", pf::Value::null(), false);
        GameFactory::currentGame = t;
        own.push_back(t);
        root->addScreen(t);
        auto hooks = ScreenHooks::hooks();
        // Cleared for each case, so a callback kept from the table before cannot be mistaken for
        // this one's.
        advertClosed = {};
        hooks.showAdInterestitial = [&c](bool) { return c.heldByAdvert; };
        hooks.interestialOnCloseCallBack = [&](std::function<void()> cb) { advertClosed = std::move(cb); };
        ScreenHooks::set(hooks);
        c.underWay(*t);
        // Lets the messages sent while the table was busy reach the server first; otherwise they
        // could arrive after the count is taken and look like calls from a closed table.
        ASSERT_TRUE(server.roundTrip(ml)) << c.what;
        t->forceClose();
        ASSERT_TRUE(s.run({wait(10)})) << c.what;
        // The mark is set after the 10 ms wait, so what the table sent while closing lies before
        // it.
        const size_t sent = server.calls().size();
        t->watching = true;
        if (c.afterwards) c.afterwards(*t);
        ASSERT_FALSE(t->parentScreen()) << c.what;
        // Nothing of the table is left on the stage or in the screens' dialog slot.
        EXPECT_EQ(host.stage().numChildren(), onStageBefore) << c.what;
        EXPECT_FALSE(GameMenu::anulScreen) << c.what;
        EXPECT_FALSE(Screen::co) << c.what;
        ASSERT_TRUE(s.run({wait(60000)})) << c.what;
        EXPECT_EQ(t->heard, std::vector<std::string>{}) << c.what;
        // The quit is the closed table's last word.
        EXPECT_EQ(controllerCallsFrom(sent, "SuecaController", "onPropagableAction"), 0u) << c.what;
    }
}

// ================================================================ offline

TEST_F(RoadTest, ATrainingMatchWithBotsIsSavedLeftMidwayAndGoesOnAfterTheAppStartsAgain) {
    test::signIn();  // "ana"
    connect();
    noInterstitials();
    test::showTrainingSetup("sueca");
    // Opened new, not to load, so buildTable() makes a fresh system and asks it to begin.
    auto t = openTraining(false);
    auto system = t->system;
    auto board = t->getScoreboard();
    ASSERT_TRUE(system && board);
    // A training table has no address on the server: its calls go to the local system.
    EXPECT_FALSE(t->hasEndpoint());

    // The system seats the user and asks for the bots' level.
    advance(20);
    EXPECT_EQ(system->heard, std::vector<std::string>{"onBeginConfirmation"});
    EXPECT_EQ(t->getNick("SOUTH"), "ana");
    auto levels = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
        t->guiLayer->getChildByName("BotDificultyDialog"));
    ASSERT_TRUE(levels);
    EXPECT_FALSE(t->hasGameBegan());
    const int64_t dealtAt = ml.now() + 10;  // the system hears the choice 10 ms later and deals
    test::playTrainingLevel(levels, "medium");
    advance(20);
    // The "medium" choice reaches the system as level 2, and the same call seats the bots and
    // deals, which is why the board is full already.
    EXPECT_EQ(system->heard.back(), "onFillWithBots 2");
    EXPECT_FALSE(levels->parent());
    // Bots fill the empty seats, all different, and the match begins.
    EXPECT_TRUE(t->isBoardFull());
    std::vector<std::string> bots;
    for (const char* seat : {"WEST", "NORTH", "EAST"}) {
        const std::string nick = t->getNick(seat);
        EXPECT_EQ(nick.rfind("bot-", 0), 0u) << seat << " " << nick;
        EXPECT_EQ(std::count(bots.begin(), bots.end(), nick), 0) << nick;
        bots.push_back(nick);
    }
    EXPECT_TRUE(t->hasGameBegan());
    EXPECT_TRUE(t->canSave);
    EXPECT_EQ(board->start, dealtAt);
    // The first turn is planned one second after the deal, which happened within the 20 ms above,
    // so this second is just enough.
    advance(1000);
    EXPECT_TRUE(t->isMyTurn());
    EXPECT_FALSE(SaveGame::hasGameSaved("SUECA"));

    // The user plays: the autosave follows 2 s after the call, with the state of that moment.
    t->propagateMethod("standInPlay", pf::List::make({"c01a13"}));
    advance(1900);
    EXPECT_FALSE(SaveGame::hasGameSaved("SUECA"));
    EXPECT_TRUE(SaveGame::autoSavePending());
    advance(200);
    ASSERT_TRUE(savedOnDevice("SUECA"));
    // The play is heard at 10 ms and WEST plays at about 1010. The autosave is taken at 2000, just
    // before NORTH's play at about 2010, so it holds 2 plays and turn 2 although the match has
    // moved on by the time it is read.
    EXPECT_EQ(savedOnDevice("SUECA")->plays, 2);  // the user and west
    EXPECT_EQ(savedOnDevice("SUECA")->turn, 2);
    // The round ends with the bots' plays, a safe point the system saves at.
    advance(1000);
    EXPECT_TRUE(t->isMyTurn());
    EXPECT_FALSE(SaveGame::autoSavePending());
    ASSERT_TRUE(savedOnDevice("SUECA"));
    // EAST's play at about 3010 is the fourth. The system then gives the turn back and saves, so
    // the turn saved is 0, and no autosave is left waiting.
    EXPECT_EQ(savedOnDevice("SUECA")->plays, 4);
    EXPECT_EQ(savedOnDevice("SUECA")->turn, 0);

    // Mid-match, while the bots think, the user leaves through the save-and-exit dialog.
    t->propagateMethod("standInPlay", pf::List::make({"o07a04"}));
    // The user's card is the fifth play and WEST's, a second later, the sixth. At 1.5 seconds
    // NORTH is still thinking, with its play due half a second from now.
    advance(1500);
    EXPECT_EQ(t->getCurrentPlayerPosition(), "NORTH");
    t->goBack();
    ASSERT_TRUE(Screen::co);
    EXPECT_EQ(Screen::co->currentLabel(), "savegame_landscape");
    EXPECT_EQ(Screen::co->textField("title")->text(), ResourceBundle::get("saveGameSair"));
    // The system keeps the match time of the last call the table sent it (1.5 s ago).
    const int64_t playedMs = ml.now() - dealtAt - 1500;
    test::click(Screen::co->element("sairButton"));
    EXPECT_TRUE(t->isClosed());
    EXPECT_FALSE(t->parentScreen());
    auto saved = savedOnDevice("SUECA");
    ASSERT_TRUE(saved);
    // The save made on leaving is of this very moment and not the one from the end of the round,
    // which held 4 plays.
    EXPECT_EQ(saved->plays, 6);
    EXPECT_EQ(saved->turn, 2);
    EXPECT_EQ(saved->seats, system->seats);
    EXPECT_NEAR(saved->elapsedTime, static_cast<double>(playedMs), 1);
    EXPECT_FALSE(SaveGame::autoSavePending());
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.unregisterUserPlayingOffline"));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.unregisterUserPlayingOffline")[0].args.join(","), "SUECA");
    // The system hears the user quit, and makes no move at the closed table.
    advance(5000);
    EXPECT_EQ(system->heard.back(), "onPropagableAction quit,");
    EXPECT_EQ(system->plays, 6);
    EXPECT_FALSE(t->localSystem);

    // The app starts again; the same game, opened to load, re-enters the match from its save.
    restartApp();
    test::signIn();
    ASSERT_TRUE(SaveGame::hasGameSaved("SUECA"));
    const int64_t reopenedAt = ml.now();
    auto again = openTraining(true);
    ASSERT_TRUE(again->resumed);
    auto resumed = again->system;
    ASSERT_TRUE(resumed);
    // The test still holds the old system, so the two can be told apart: the match must come from
    // the saved bytes and not from an object left in memory.
    EXPECT_NE(resumed.get(), system.get());
    EXPECT_FALSE(SaveGame::hasGameSaved("SUECA"));  // taken
    EXPECT_TRUE(again->hasGameBegan());
    EXPECT_TRUE(again->canSave);
    EXPECT_FALSE(again->guiLayer->getChildByName("BotDificultyDialog"));
    // The old system, untouched since the closing, serves as the model: the four names must be the
    // same in the same seats.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(again->getNick(RoadSystem::ORDER[i]), system->seats[i]);
    EXPECT_EQ(again->getCurrentPlayerPosition(), "NORTH");
    // The match clock goes on from the saved match time.
    EXPECT_EQ(again->getScoreboard()->start, reopenedAt - playedMs);
    // And the match goes on: the bots finish the round, the user plays, the autosave follows.
    advance(2100);
    for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"}) {
        auto avatar = again->getSeatAvatar(seat);
        auto place = again->getObj(std::string("avatar_mini_") + seat);
        ASSERT_TRUE(avatar && place) << seat;
        EXPECT_EQ(avatar->currentLabel(), "inGame") << seat;
        EXPECT_NEAR(avatar->x(), place->x(), 0.5) << seat;
        EXPECT_NEAR(avatar->y(), place->y(), 0.5) << seat;
    }
    again->getScoreboard()->openScoreBoard();
    // The board's timer text needs time to be drawn anew after the board opens. The expected value
    // is worked out from the clock after this wait, so the second is included.
    advance(1000);
    EXPECT_EQ(again->getScoreboard()->text("timer")->text(),
              BuracoScoreboard::formatElapsed(static_cast<double>(playedMs + ml.now() - reopenedAt)));
    EXPECT_TRUE(again->isMyTurn());
    EXPECT_EQ(resumed->plays, 8);
    again->propagateMethod("standInPlay", pf::List::make({"e05a02"}));
    advance(2100);
    ASSERT_TRUE(savedOnDevice("SUECA"));
    // The user's card is play 9 and WEST's is play 10, both before the autosave two seconds after
    // the card.
    EXPECT_EQ(savedOnDevice("SUECA")->plays, 10);
    // The list is not part of the save, so it started empty. It also shows that a resumed match is
    // not asked to begin or to choose bots again.
    EXPECT_EQ(resumed->heard, std::vector<std::string>{"standInPlay e05a02"});
}

// ================================================================ a long session

TEST_F(RoadTest, AnEveningAtOneTableKeepsEveryHistoryOfTheTableBounded) {
    test::signIn();  // "ana"
    connect();
    auto t = openOnline("SUECA", "GALERA", 0);
    const char* order[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    const auto call = [&](const std::string& method, const pf::List& args = {}) {
        t->methodTable().invoke(*t, method, args);
    };
    seatFour(*t);
    // A mix of plain text, shortcuts, a reaction and an unknown command, so that the lines take
    // different ways through the chat.
    const char* lines[] = {"boa sorte", "(Y)", "/zz", "/reactionangry", "(Y) (Y) :P", "que jogada!"};
    // One match: a hundred turns with their timers, chat lines of many senders, time-bank bonuses.
    int said = 0;
    const auto match = [&] {
        call("beginDistribution");
        for (int turn = 0; turn < 100; ++turn) {
            const std::string seat = order[turn % 4];
            call("setCurrentPlayer", {seat});
            if (seat == "SOUTH") call("showPlayTime", {20000});
            if (turn % 10 == 0) call("onTimeBonus", {1, 40 + turn % 7, 20});
            for (int k = 0; k < 3; ++k, ++said) {
                // Every fifth line is the user's. The rest come from 48 visitor names, the numbers
                // below 60 that are not multiples of 5, so far more senders write than there are
                // seats.
                const std::string sender = said % 5 == 0 ? "ana" : "visitante" + std::to_string(said % 60);
                call("userMessage", {sender, lines[said % 6], order[said % 4]});
            }
            if (turn % 25 == 0) call("errorMessage", {"canDrawOnYourTurnOnly"});
            // At 700 ms a turn the next one begins while the chat lines of earlier turns are still
            // fading, so leftovers would pile up over a match of 70 seconds.
            advance(700);
            call("hidePlayTime", {seat});
        }
        call("endGame", {pf::Value::null()});
        // The end's own step takes END_WITHOUT_FINAL_SCREEN_S seconds. The extra 100 ms make sure
        // that it has run before the next match deals.
        advance(TableEnd::END_WITHOUT_FINAL_SCREEN_S * 1000 + 100);
    };
    // Every display object under the table and on the stage.
    std::function<int(const pf::DisplayObjectContainer&)> count = [&](const pf::DisplayObjectContainer& c) {
        int n = 0;
        for (const auto& child : c.children()) {
            ++n;
            // A container counts as one and its content is added: a holder with two leaves gives
            // 3. The lambda calls itself, which is why it has a named std::function type.
            if (auto* holder = dynamic_cast<pf::DisplayObjectContainer*>(child.get())) n += count(*holder);
        }
        return n;
    };
    struct Sizes {
        int displayed, timeline, limiters, fades, reactions, players;
        // The defaulted comparison covers all six numbers, so a size added to the struct is
        // compared without further code.
        bool operator==(const Sizes&) const = default;
    };
    const auto sizes = [&] {
        // The values are given by position and must stay in the order in which the struct declares
        // its fields.
        return Sizes{count(host.stage()),
                     static_cast<int>(t->animTimeline->getChildren().size()),
                     static_cast<int>(t->chat().rateLimiterPerUser.size()),
                     static_cast<int>(t->chat().fadeAnimMap.size()),
                     static_cast<int>(t->chat().reactionAnimationPos.size()),
                     static_cast<int>(t->getPlayers()->getKeys().size())};
    };
    match();
    advance(10000);  // the last lines fade
    // The measure is taken after one match and not on the fresh table, so things made once and
    // then kept do not count as growth.
    const Sizes afterOne = sizes();
    for (int i = 0; i < 9; ++i) match();
    // The same pause as after the first match, so both measurements are taken in the same state of
    // rest.
    advance(10000);
    const Sizes afterTen = sizes();
    EXPECT_EQ(afterTen.displayed, afterOne.displayed);
    EXPECT_EQ(afterTen.timeline, 0);
    // The limiters have an upper bound and need not be zero, because some are kept between lines.
    // Without the bound, one would stay behind for each new sender.
    EXPECT_LE(afterTen.limiters, static_cast<int>(TableChat::RATE_LIMITERS_KEPT));
    EXPECT_EQ(afterTen.fades, 0);
    EXPECT_EQ(afterTen.reactions, 0);
    EXPECT_EQ(afterTen.players, 4);
    auto kept = Register::getInstance().getValue("lastReactionUsed").list();
    ASSERT_TRUE(kept);
    EXPECT_LE(kept->size(), TableChat::LAST_REACTIONS_KEPT);
    // Beyond the single bounds, nine further matches must leave each of the sizes just as one
    // match did.
    EXPECT_EQ(afterTen, afterOne) << "displayed " << afterOne.displayed << " -> " << afterTen.displayed;
    EXPECT_TRUE(t->parentScreen());
}

}  // namespace
