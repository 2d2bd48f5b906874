/*
 * Runs the round view of a tournament: calls named in the method table change the round's data,
 * and the screen then redraws its list, clock or message box from it. The build step makes the
 * display afresh on init and reinit, while the run data, the timer and the static progress record
 * outlive it, so a rebuild can show the same round again. Touches made for one build hang on an
 * owner that the next build cancels. The list is missing when the background could not be put in
 * place, so methods that use it test it first. Answers to queue and start-time questions arrive
 * later and check through a weak pointer that the screen still exists.
 */
#include "tournament/TournamentRoundScreen.h"
#include "tournament/TournamentParts.h"

#include <algorithm>
#include <functional>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "game/GameType.h"
#include "graphics/lobby/RoomScreen.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/ColorTransform.h"
#include "platform/loop/Event.h"
#include "platform/loop/EventLoop.h"
#include "tournament/SubscriptionDialog.h"
#include "tournament/TournamentCalls.h"
#include "tournament/TournamentChoiceScreen.h"
#include "tournament/TournamentFinalScreen.h"
#include "tournament/TournamentLook.h"
#include "tournament/TournamentRoundList.h"
#include "tournament/TournamentText.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"

namespace zt {

using namespace tparts;

namespace {

Logger& roundLog() {
    static Logger& log = Logger::getLogger("tournament::TournamentRoundScreen");
    return log;
}

// Anything but a list gives an empty result, and entries that are not team records are dropped.
// Five entries with two bad ones give three teams, so a place in the result need not match the
// place in the sent list.
std::vector<DIVUTournamentTeamPtr> teamsOf(const pf::Value& v) {
    std::vector<DIVUTournamentTeamPtr> out;
    if (!v.isList()) return out;
    for (const auto& t : *v.list())
        if (auto team = t.recordAs<DIVUTournamentTeam>()) out.push_back(team);
    return out;
}

}  // namespace

// The run data is made here and not in build(), so games and results already received survive a
// turn of the display.
TournamentRoundScreen::TournamentRoundScreen(int selectedLevel)
    : selectedLevel_(selectedLevel),
      poker_(GameType::isPokerFamily(game())),
      run_(std::make_shared<TournamentRun>(selectedLevel, game(), progress())) {
    setName("TournamentRoundScreen");
    curClassName = LISTENER;
}

TournamentRoundScreen::~TournamentRoundScreen() {
    if (timer_) timer_->stop();
}

// One record shared by every instance of this screen. It keeps the round numbers and the remaining
// time after a screen is gone, which is what lets reinit() fill in the clock again.
TournamentProgress& TournamentRoundScreen::progress() {
    static TournamentProgress kept;
    return kept;
}

const pf::MethodTable& TournamentRoundScreen::methodTable() const {
    using S = TournamentRoundScreen;
    // Built once, on the first call. The strings are the names by which calls reach the methods,
    // so they must stay as they are when a C++ method is renamed. The values in braces stand for
    // the last parameters: the two zeros of onStartRound belong to the current and the total
    // round, while its games have none.
    static const pf::MethodTable t =
        pf::MethodTable::of<S>()
            .extend(Screen::baseMethodTable())
            .add("onStartRound", &S::onStartRound, {0, 0})
            .add("endTournamentTurn", &S::endTournamentTurn)
            .add("updateRoundGame", &S::updateRoundGame)
            .add("updateResults", &S::updateResults)
            .add("initTournamentRound", &S::initTournamentRound, {0})
            .add("setCurrentRound", &S::setCurrentRound)
            .add("setTimeRemainingRound", &S::setTimeRemainingRound)
            .add("setTimeNextRound", &S::setTimeNextRound)
            .add("setTimeEndTournament", &S::setTimeEndTournament)
            .add("showFinalStandings", &S::showFinalStandings,
                 {pf::Value::null(), pf::Value::null(), pf::Value::null()})
            .add("showWarningTournamentBye", &S::showWarningTournamentBye, {0})
            .add("showWarningGameEnded", &S::showWarningGameEnded, {pf::Value::null(), std::string()})
            .add("showWarningNotInTournament", &S::showWarningNotInTournament,
                 {pf::Value::null(), pf::Value::null()})
            .add("showEnterQueueDialog", &S::showEnterQueueDialog, {pf::Value::null(), pf::Value::null()})
            .add("getQueueLine", &S::getQueueLine)
            .add("onErrorMessage", &S::onErrorMessage, {pf::Value::null()})
            .add("onUserMessage", &S::onUserMessage)
            .addRaw<S>("reenterTable",
                       [](S&, const pf::List&) {
                           // Needs neither the screen nor the arguments, hence the raw entry with
                           // an empty value as its result.
                           RoomScreen::reenterTable(REMOTE_CLASS);
                           return pf::Value();
                       })
            .add("showGameUserInterface", &Screen::showGameUserInterface, {false, false, 0});
    return t;
}

// ------------------------------------------------------------------ building

void TournamentRoundScreen::init() {
    Screen::init();
    build();
}

// Differs from init() only in the clock: build() blanks it, so a kept time is put back afterwards,
// which also starts the timer if it had stopped. With no time kept the clock stays blank until the
// next time arrives.
void TournamentRoundScreen::reinit() {
    Screen::init();
    build();
    if (auto time = progress().remainingRoundTime) setTimeRemainingRound(*time);
}

void TournamentRoundScreen::build() {
    // Touches of the former build point at clips that are about to be replaced, so they are
    // cancelled before anything new is made.
    buildOwner_.cancelAll();
    lastOri = isLandscape();
    onDisplay_ = true;
    // The list holds clips of the old background, so it goes first. If the new background then
    // fails, the pointer stays null, and games or results that arrive are still kept in the run
    // data for a later build.
    list_.reset();
    const bool land = isLandscape();
    if (!TournamentLook::replaceBackground(*this, "TournamentRoundScreenBg", land ? 1 : 2)) return;
    createShared();
    isThreePlayers_ = GameType::isThreePlayersGame(game());
    // Every build makes a new top bar in place of the one before.
    if (topBar_ && topBar_->parent()) topBar_->parent()->removeChild(topBar_.get());
    topBar_ = TopMenu::create();
    addChild(topBar_);
    // May be null. Both flags below are then false, the panel shows its first frame and the title
    // comes from the title key.
    tournament_ = TournamentChoiceScreen::getTournamentData(selectedLevel_);
    auto header = part<pf::MovieClip>(background, "header");
    const bool anniversary = tournament_ && tournament_->isAnniversary20();
    const bool cup = tournament_ && tournament_->isCup2022();
    if (auto panel = part<pf::MovieClip>(header, "tournamentPanel"))
        panel->gotoAndStop(anniversary ? 2 : cup ? 3 : 1);
    // Upright, the whole header takes the game's colour; lying, the logo's backdrop does.
    TournamentLook::dressHeader(header, land ? 200 : 150, land ? 200 : 150, 7, !anniversary && !cup, !land);
    const std::string titleKey = TournamentChoiceScreen::getTournamentTitle();
    // The anniversary wins over the cup, and the cup over the ordinary title. The result is kept
    // because the message boxes use it as their heading too.
    shownTitle_ = TournamentText::breakAtFirstBlank(anniversary ? ResourceBundle::get("torneio20")
                                                    : cup       ? ResourceBundle::get("vexaDeCopas")
                                                                : ResourceBundle::get(titleKey));
    setText(header, "title", shownTitle_);
    setText(part(background, "header"), "clock", "");
    // The prize view was a child of the background just replaced, so dropping the reference is
    // enough. Without this, onSeePrize() would take the view as still open and do nothing.
    awardScreen_.reset();
    if (auto prize = part(background, "prizeBtn")) {
        prize->setVisible(titleKey == "proTournament");
        ShellLayout::onTap(prize, buildOwner_, [this] { onSeePrize(); });
    }
    // The list gets the queue flag by reference, so a change made here is seen there at once. It
    // also reads the run data that earlier builds filled, so the draw below can show a round
    // already under way.
    list_ = std::make_unique<TournamentRoundList>(background, *run_, alias(), isThreePlayers_, inQueue_);
    // Only sends the request. The line itself comes in as a separate call to getQueueLine().
    list_->askQueueLine = [] {
        TournamentCalls::tell(std::string(TournamentCalls::QUEUE_HANDLER) + ".getQueueLine");
    };
    list_->onChangeToGamesTab();
    TournamentLook::placeChat(*this, chat_);
    Screen::initBackground();
    scaleObj(this);
}

// ------------------------------------------------------------------ the clock

std::string TournamentRoundScreen::clockText() const {
    // The text field itself holds the clock's state: onTimerTick() counts down from what is read
    // here. A missing field gives an empty string.
    auto t = part<pf::TextField>(part(background, "header"), "clock");
    return t ? t->text() : std::string();
}

std::string TournamentRoundScreen::captionText() const {
    auto t = part<pf::TextField>(part(background, "header"), "caption");
    return t ? t->text() : std::string();
}

// Common end of the three time setters, which differ in caption. The timer is made on first use
// and then kept across builds, as it hangs on the screen's owner and not on the build's. While it
// runs, a new time only replaces the text and the beat goes on, so the first second after a change
// can be shorter than a full one.
void TournamentRoundScreen::setClock(const std::string& captionKey, const std::string& time) {
    setText(part(background, "header"), "caption", ResourceBundle::get(captionKey));
    setText(part(background, "header"), "clock", time);
    if (!timer_) {
        timer_ = std::make_shared<pf::Timer>(1000, 0, owner());
        timer_->addEventListener(
            pf::TimerEvent::TIMER, [this](pf::Event&) { onTimerTick(); }, owner());
    }
    if (!timer_->running()) timer_->start();
}

void TournamentRoundScreen::setTimeRemainingRound(const std::string& time) {
    // Only the round's own time is kept for the tables and a rebuild; a next-round or end-of-tournament
    // time reaches the kept value with the next tick.
    progress().remainingRoundTime = time;
    setClock("roundFinish", time);
}

void TournamentRoundScreen::setTimeNextRound(const std::string& time) {
    setClock("tournamentNextRound", time);
}

void TournamentRoundScreen::setTimeEndTournament(const std::string& time) {
    setClock("tournamentEndsIn", time);
}

// Takes one step from the shown text and writes the result to both the kept record and the field.
// The last text is written before the timer stops at zero; the next call to setClock() starts it
// again.
void TournamentRoundScreen::onTimerTick() {
    bool zero = false;
    const std::string next = TournamentText::countDown(clockText(), &zero);
    progress().remainingRoundTime = next;
    setText(part(background, "header"), "clock", next);
    if (zero && timer_) timer_->stop();
}

// ------------------------------------------------------------------ rounds, games and standings

void TournamentRoundScreen::keepGames(const pf::Value& games) {
    // The old games go in every case, even when no list follows. An empty list still counts as
    // having games, unlike a missing one. Entries are not filtered as in teamsOf(): one that is no
    // game adds an empty pointer, so code that walks the games must allow for that.
    run_->tournamentGameData.clear();
    // A round sent without its list leaves the screen holding none: results wait for the next list.
    run_->hasGames = games.isList();
    if (games.isList())
        for (const auto& g : *games.list())
            run_->tournamentGameData.push_back(g.recordAs<DIVUTournamentGame>());
}

void TournamentRoundScreen::onStartRound(const pf::Value& games, int currentRound, int totalRounds) {
    // The games are stored before the labels and the tab are touched, since both redraws should
    // find the new round's data.
    keepGames(games);
    setCurrentRound(currentRound, totalRounds);
    // Rows already drawn stay; the draw adds only the games not yet shown.
    if (list_) list_->onChangeToGamesTab();
}

void TournamentRoundScreen::endTournamentTurn(const pf::Value& games) {
    keepGames(games);
    // Rows already drawn stay; the draw adds only the games not yet shown.
    if (list_) list_->onChangeToGamesTab();
}

// Applies one result to the run data, then lets the list decide whether to redraw. The list is
// told whether the game is the user's own, whether a table is open, and the event loop's time.
void TournamentRoundScreen::updateRoundGame(const pf::Value& game) {
    auto g = game.recordAs<DIVUTournamentGame>();
    if (!g) {
        roundLog().warn("A round game that is no game: {}", game.toText());
        return;
    }
    // Stays false when no games are held, so the redraw rule then treats the result as someone
    // else's.
    bool mine = false;
    if (!run_->hasGames) {
        // Nothing to apply it to; the games tab's redraw rule still runs.
        DIVUSharedController::log("NULL tournamentGameData");
    } else {
        bool applied = false;
        mine = run_->applyGame(g, alias(), applied);
    }
    if (list_)
        list_->afterGameResult(g->id, mine, GameFactory::currentGame != nullptr,
                               pf::EventLoop::current().now());
}

void TournamentRoundScreen::updateResults(const pf::Value& standings) {
    run_->setResults(teamsOf(standings));
    if (list_) {
        // Rows already drawn would otherwise stay as they are, because the tab's draw adds just
        // the missing ones. Clearing first makes the new standings show in them.
        list_->clearShown();
        list_->onChangeToGamesTab();
    }
}

// Ends the queue state when a round begins; the list sees it through its reference. The argument
// is not used.
void TournamentRoundScreen::initTournamentRound(int) {
    inQueue_ = false;
}

// The numbers go to the shared record, so they are kept even while there is no list to label.
void TournamentRoundScreen::setCurrentRound(int currentRound, int totalRounds) {
    progress().currentRound = currentRound;
    progress().totalRounds = totalRounds;
    if (list_) list_->setTabLabels();
}

void TournamentRoundScreen::showFinalStandings(const pf::Value& teams, const pf::Value& bonus,
                                               const pf::Value& levels, const pf::Value& coins) {
    // An open game table is closed first, so that the standings do not come up with a table still
    // active.
    if (Screen* a = activeScreen(); a && a->isGameTable()) a->close(false);
    // The switch may let go of this screen. The extra reference keeps it alive until the method
    // returns.
    auto keep = self();
    auto final =
        std::make_shared<TournamentFinalScreen>(selectedLevel_, teamsOf(teams), bonus, levels, coins);
    // The ended round's clock stops here too: left running, it would go on writing the kept time under
    // the next round's own clock, and the tables would show both in turn
    // (TournamentScreensTest AfterTheFinalStandingsOnlyTheNextRoundsClockSetsTheTablesTime).
    if (timer_) timer_->stop();
    switchTo(final);
}

// ------------------------------------------------------------------ messages

bool TournamentRoundScreen::onDisplay() const {
    // True from a build until deInit() or deletion. The two queue prompts use it so that a covered
    // screen does not put up a message.
    return onDisplay_ && !deleted;
}

// Also reopens the way for showWarningNotInTournament() and showEnterQueueDialog(), which do
// nothing while a message or an overlay is held. The overlay has to be taken off its parent too,
// since dropping the reference alone would not remove it from the display.
void TournamentRoundScreen::releaseHeld() {
    message_.reset();
    if (overlay_ && overlay_->parent()) overlay_->parent()->removeChild(overlay_.get());
    overlay_.reset();
}

// Puts the box on the display but does not store it. Callers that want it to block further prompts
// go through holdMessage(); the queue's answers use the box directly and so block nothing.
std::shared_ptr<SubscriptionDialog> TournamentRoundScreen::messageBox(const std::string& text,
                                                                      const std::string& buttonLabel,
                                                                      std::function<void()> onClick) {
    auto box = std::make_shared<SubscriptionDialog>(tournament_ ? tournament_->trophyName : std::string());
    box->showMessage(shownTitle_, text, buttonLabel, std::move(onClick));
    scaleObj(box->dialog);
    addChild(box->dialog);
    return box;
}

void TournamentRoundScreen::holdMessage(const std::string& text, const std::string& buttonLabel,
                                        std::function<void()> onClick) {
    message_ = messageBox(text, buttonLabel, std::move(onClick));
}

void TournamentRoundScreen::onErrorMessage(const pf::Value& text) {
    // An error lets go of the held message even when it has nothing to say itself.
    releaseHeld();
    if (text.isNullish() || text.toText().empty()) return;
    overlay_ = showOverlay(ResourceBundle::getI18nMessage(text.toText()), false, true);
}

// Releases first, so this notice replaces whatever is held, unlike the two prompts below that give
// way to it.
void TournamentRoundScreen::showWarningTournamentBye(int) {
    releaseHeld();
    holdMessage(ResourceBundle::get("warningTournamentBye"), "OK");
}

void TournamentRoundScreen::showWarningGameEnded(const pf::Value&, const std::string& text) {
    releaseHeld();
    holdMessage(text, "OK");
}

void TournamentRoundScreen::showWarningNotInTournament(const pf::Value&, const pf::Value&) {
    // Tested before the question is sent, so repeated calls while a message stands cause no
    // further requests.
    if (message_ || overlay_ || !onDisplay()) return;
    std::weak_ptr<Screen> weak = self();
    TournamentCalls::ask(
        std::string(TournamentCalls::QUEUE_HANDLER) + ".getTournamentStartTime",
        {pf::Value(game()), pf::Value(ShellLayout::timezoneOffsetMinutes())}, pf::OwnerRef(),
        [weak](const pf::Value& when) {
            auto me = std::static_pointer_cast<TournamentRoundScreen>(weak.lock());
            if (!me || me->deleted) return;
            // The start time may come as a date or as a plain number; both are read as
            // milliseconds.
            const double ms = when.isDate() ? when.date().ms : when.toNumber();
            me->holdMessage(ResourceBundle::get("warningNotInTournament", TournamentText::shortDateTime(ms)),
                            "OK");
        });
}

void TournamentRoundScreen::showEnterQueueDialog(const pf::Value&, const pf::Value&) {
    if (message_ || overlay_ || !onDisplay()) return;
    std::weak_ptr<Screen> weak = self();
    TournamentCalls::ask(std::string(TournamentCalls::LOGIN_HANDLER) + ".getOrderedTournamentTimes",
                         {pf::Value(game()), pf::Value(ShellLayout::timezoneOffsetMinutes())}, pf::OwnerRef(),
                         [weak](const pf::Value& times) {
                             auto me = std::static_pointer_cast<TournamentRoundScreen>(weak.lock());
                             // The message is tested a second time because another one may have
                             // been put up while the answer was on its way.
                             if (!me || me->deleted || me->message_) return;
                             // The first entry is the one shown. An empty list, or an answer that
                             // is no list, leaves the time blank in the text.
                             const std::string first =
                                 times.isList() && !times.list()->empty() ? (*times.list())[0].toText() : "";
                             // The screen holds the box and the box holds this handler, so a
                             // strong pointer here would let the screen keep itself alive.
                             std::weak_ptr<Screen> w = me;
                             me->holdMessage(
                                 ResourceBundle::get("tournamentQueueDesc", first),
                                 ResourceBundle::get("enterQueue"), [w] {
                                     if (auto s = std::static_pointer_cast<TournamentRoundScreen>(w.lock()))
                                         s->onEnterQueue();
                                 });
                         });
}

// A refusal and a failed call end in the same message. Success does not set the queue flag here:
// it asks for the queue line, and getQueueLine() sets the flag when that arrives.
void TournamentRoundScreen::onEnterQueue() {
    std::weak_ptr<Screen> weak = self();
    auto failed = [weak](const std::string& why) {
        auto me = std::static_pointer_cast<TournamentRoundScreen>(weak.lock());
        if (!me || me->deleted) return;
        roundLog().warn("The queue refused the user: {}", why);
        me->messageBox(ResourceBundle::get("enterQueueFailed"), "OK");
    };
    TournamentCalls::ask(
        std::string(TournamentCalls::QUEUE_HANDLER) + ".enterQueue", {}, pf::OwnerRef(),
        [weak, failed](const pf::Value& ok) {
            auto me = std::static_pointer_cast<TournamentRoundScreen>(weak.lock());
            if (!me || me->deleted) return;
            // A refusal is a refusal: the user is not told he stands in the queue.
            if (!ok.toBoolean()) {
                failed(ok.toText());
                return;
            }
            me->messageBox(ResourceBundle::get("enterQueueOk"), "OK");
            TournamentCalls::tell(std::string(TournamentCalls::QUEUE_HANDLER) + ".getQueueLine");
        },
        [failed](const pf::Value& error) { failed(error.toText()); });
}

void TournamentRoundScreen::getQueueLine(const pf::Value& line) {
    std::vector<std::string> nicks;
    if (line.isList())
        for (const auto& n : *line.list()) nicks.push_back(n.toText());
    // Any line puts the user in the queue, even an empty one or a value that is no list. The flag
    // is set before the list draws, and also when there is no list, so goBack() asks the right
    // question.
    inQueue_ = true;
    if (list_) list_->getQueueLine(nicks);
}

void TournamentRoundScreen::onUserMessage(const std::string& nick, const std::string& text) {
    chat_.onUserMessage(nick, text);
}

// ------------------------------------------------------------------ the prize view

void TournamentRoundScreen::onSeePrize() {
    // A second tap while the view is open does nothing.
    if (awardScreen_ || !background) return;
    const bool land = isLandscape();
    auto view = pf::ClipLibrary::createAs<pf::MovieClip>("showAward");
    if (!view) return;
    view->gotoAndStop(land ? "landscape" : "portrait");
    auto panel = part<pf::MovieClip>(view, "prizePanel");
    if (!panel) return;
    panel->gotoAndStop(land ? 4 : 2);
    if (auto close = part<pf::MovieClip>(panel, "closeBtn")) close->gotoAndStop(3);
    // Frames count from 1, so a trophy number of 0 or less falls back to the first frame.
    if (auto t = part<pf::MovieClip>(panel, "trophy"))
        t->gotoAndStop(std::max(1, TournamentChoiceScreen::getTournamentTrophy()));
    show(panel, "mediumPrizeBtn", false);
    const int bonus = TournamentChoiceScreen::bonusValueOfSelectedTournament;
    setText(panel, "bonusText", std::to_string(bonus) + "%");
    // The step is read at the moment of the tap and not when the view is made, because the answer
    // below may have moved the bar since. With no bar to read it is 1. A dialog still on display
    // keeps a second one from opening.
    ShellLayout::onTap(part(panel, "bonusHitbox"), buildOwner_, [this, bonus] {
        if (audienceDialog_ && audienceDialog_->parent()) return;
        int step = 1;
        if (awardScreen_)
            if (auto bar = part<pf::MovieClip>(part(awardScreen_, "prizePanel"), "termometer"))
                step = bar->currentFrame();
        audienceDialog_ = TournamentLook::openBonusDialog(*this, bonus, step);
    });
    for (const auto& closer : {part(panel, "closeBtn"), part(view, "backdrop")})
        ShellLayout::onTap(closer, buildOwner_, [this] { closePrizeView(); });
    background->addChild(view);
    awardScreen_ = view;
    showSimpleLoading();
    // The view can be closed before the answer comes, and this pointer then finds nothing to fill.
    std::weak_ptr<pf::MovieClip> weakPanel = panel;
    TournamentCalls::cached(std::string(TournamentCalls::QUEUE_HANDLER) + ".getEnterTournamentPlayers",
                            // A rebuild meanwhile keeps the answer, so the spinner goes with it.
                            screenOwner_.ref(), [this, weakPanel](const pf::Value& v) {
                                // Comes before the panel test, so the spinner also goes when the
                                // view has been closed meanwhile.
                                removeSimpleLoading();
                                auto p = weakPanel.lock();
                                if (!p) return;
                                // One frame for every 50 players, up to frame 7. With 49 players
                                // the division gives 0 and the frame is 1; with 120 it gives 2 and
                                // the frame is 3; from 300 on it stays at 7.
                                const int players = WireNumber::count(v, "getEnterTournamentPlayers");
                                if (auto bar = part<pf::MovieClip>(p, "termometer"))
                                    bar->gotoAndStop(std::min(7, players / 50 + 1));
                                TournamentLook::fillPrizes(p, tournament_, game(), players);
                            });
}

// Clearing the reference is what allows onSeePrize() to open the view again.
void TournamentRoundScreen::closePrizeView() {
    if (!awardScreen_) return;
    if (awardScreen_->parent()) awardScreen_->parent()->removeChild(awardScreen_.get());
    awardScreen_.reset();
}

// Opens within the top bar when there is one, else on its own.
void TournamentRoundScreen::openChat() {
    if (!canOpenChat()) return;
    if (topBar_)
        chat_.openIn(*topBar_);
    else
        chat_.open(false);
}

// ------------------------------------------------------------------ covered, back and leaving

void TournamentRoundScreen::deInit() {
    // Prompts are held back from here until the next build sets the flag again.
    onDisplay_ = false;
    releaseHeld();
}

// The first step back closes an open prize view. In the queue that is skipped and the question
// about leaving comes straight away. The screen is left only when the dialog runs the handler.
void TournamentRoundScreen::goBack() {
    if (!inQueue() && awardScreen_) {
        closePrizeView();
        return;
    }
    std::weak_ptr<Screen> weak = self();
    auto leave = [weak](pf::Event&) {
        auto me = std::static_pointer_cast<TournamentRoundScreen>(weak.lock());
        if (!me) return;
        // Leaving: the side menus held by the screen or its top bar no longer take the back step.
        me->sideMenuHome.reset();
        me->sideMenuProfile.reset();
        me->sideMenuCredits.reset();
        if (me->topBar_) me->topBar_->forgetSideMenus();
        // The base class is named on purpose: a plain goBack() would come back to this method and
        // ask the question again.
        me->Screen::goBack();
    };
    showOptionDialog(ResourceBundle::get(inQueue() ? "tournamentInQueueLeave" : "areYouSureExit"), leave);
}

// Stops the clock so that it no longer writes the shared time, then tells the server that the user
// leaves, before the base class does its part. Without a user or a connection the message is
// skipped and the leaving goes on.
void TournamentRoundScreen::onGoback() {
    if (timer_) timer_->stop();
    if (auto user = DIVUUser::getInstance(); user && shared)
        shared->propagateMethod(std::string(REMOTE_CLASS) + ".exitRoom", {pf::Value(user->alias)});
    Screen::onGoback();
}

}  // namespace zt
