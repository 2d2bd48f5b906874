/*
 * Runs the waiting room before a tournament: it joins the room on the server, shows header,
 * prizes, audience and participants, and counts down to the start. init and a change of
 * orientation go through build, which replaces the background, sends initRoom and lets fill wire
 * the new clips under buildOwner_. Server calls arrive through methodTable: some update the
 * panels, while those meant for the round open the round screen once and are replayed on it.
 * bonus_, thermometerStep_ and currentTotalPlayers_ keep the last figures, so redraws need no new
 * answer.
 */
#include "tournament/TournamentPreScreen.h"
#include "tournament/TournamentParts.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/component/DragableObject.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/ColorTransform.h"
#include "platform/loop/Event.h"
#include "tournament/TournamentCalls.h"
#include "tournament/TournamentChoiceScreen.h"
#include "tournament/TournamentLook.h"
#include "tournament/TournamentProUtils.h"
#include "tournament/TournamentRoundScreen.h"
#include "tournament/TournamentText.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"
#include "utils/WireNumber.h"

namespace zt {

using namespace tparts;

namespace {

Logger& preLog() {
    static Logger& log = Logger::getLogger("tournament::TournamentPreScreen");
    return log;
}

}  // namespace

TournamentPreScreen::TournamentPreScreen(int level, std::string hour, std::string trophyName)
    : level_(level), hour_(std::move(hour)), trophyName_(std::move(trophyName)) {
    setName("TournamentPreScreen");
    curClassName = LISTENER;
}

TournamentPreScreen::~TournamentPreScreen() {
    stopTimer();
}

std::shared_ptr<TournamentPreScreen> TournamentPreScreen::open(int level, const std::string& hour,
                                                               const std::string& trophyName) {
    // The room is returned even when no screen is active. It is then only logged and not shown,
    // and the caller's pointer alone keeps it alive.
    auto room = std::make_shared<TournamentPreScreen>(level, hour, trophyName);
    if (Screen* a = activeScreen())
        a->addScreen(room);
    else
        preLog().warn("No screen to open the waiting room of tournament {} on", level);
    return room;
}

const pf::MethodTable& TournamentPreScreen::methodTable() const {
    using S = TournamentPreScreen;
    // Wraps a method name in a handler that passes the raw arguments to handOver. Only the pointer
    // is captured, so the name has to be a string literal, which lives as long as the program.
    auto forward = [](const char* name) {
        return [name](S& s, const pf::List& args) {
            s.handOver(name, args);
            return pf::Value();
        };
    };
    // Built once, on the first call, and shared by all instances, so the handlers take the screen
    // as an argument and capture none. setPages is accepted and ignored. The braced lists are
    // defaults for the last parameters; null lists are fine for the participants, which test
    // isList and isMap before reading.
    static const pf::MethodTable t =
        pf::MethodTable::of<S>()
            .extend(Screen::baseMethodTable())
            .add("updateUsersCount", &S::updateUsersCount,
                 {pf::Value::null(), pf::Value::null(), pf::Value::null()})
            .add("onNextTournamentStarts", &S::onNextTournamentStarts)
            .add("onUserMessage", &S::onUserMessage)
            .add("onErrorMessage", &S::onErrorMessage)
            .addRaw<S>("setPages", [](S&, const pf::List&) { return pf::Value(); })
            .add("initTournamentRound", &S::initTournamentRound, {0})
            .addRaw<S>("showEnterQueueDialog", forward("showEnterQueueDialog"))
            .addRaw<S>("setCurrentRound", forward("setCurrentRound"))
            .addRaw<S>("updateResults", forward("updateResults"))
            .addRaw<S>("updateRoundGame", forward("updateRoundGame"))
            .addRaw<S>("showWarningNotInTournament", forward("showWarningNotInTournament"))
            .addRaw<S>("showWarningGameEnded", forward("showWarningGameEnded"))
            .addRaw<S>("showWarningTournamentBye", forward("showWarningTournamentBye"))
            .addRaw<S>("setTimeRemainingRound", forward("setTimeRemainingRound"))
            .addRaw<S>("setTimeNextRound", forward("setTimeNextRound"))
            .addRaw<S>("setTimeEndTournament", forward("setTimeEndTournament"));
    return t;
}

// ------------------------------------------------------------------ building

void TournamentPreScreen::init() {
    Screen::init();
    build();
}

void TournamentPreScreen::reinit() {
    // A rebuild sends initRoom again and replaces the clips, so it runs only when the orientation
    // differs from the one build stored in lastOri.
    if (lastOri != isLandscape()) build();
}

pf::MovieClipPtr TournamentPreScreen::header() const {
    // Lying, makeScrollPanel moves the header out of the background, where a lookup by name no
    // longer finds it; header_ holds it from then on. Other code should come through here rather
    // than search the background.
    return header_ ? header_ : part<pf::MovieClip>(background, "header");
}

void TournamentPreScreen::build() {
    // Goes first, so that taps and answers registered for the former clips do not act on the new
    // ones.
    buildOwner_.cancelAll();
    lastOri = isLandscape();
    // The holder hangs on the screen and not on the background, so replacing the background would
    // leave the old header on display. header_ is let go as well, or header() would keep returning
    // the old clip.
    if (headerHolder_ && headerHolder_->parent()) headerHolder_->parent()->removeChild(headerHolder_.get());
    headerHolder_.reset();
    header_.reset();
    const bool land = isLandscape();
    // Without a background there is nothing to fill, so the room is neither joined nor stored for
    // resuming.
    if (!TournamentLook::replaceBackground(*this, "TournamentPreScreenBg", land ? 2 : 1)) return;
    if (auto head = header()) {
        const bool anniversary = trophyName_ == DIVUTournamentData::ANNIVERSARY;
        const bool cup = trophyName_ == DIVUTournamentData::CUP;
        // Set before fill, which looks up the header's children by name.
        head->gotoAndStop(land ? (anniversary ? 6 : cup ? 10 : 2) : (anniversary ? 2 : cup ? 3 : 1));
    }
    createShared();
    auto user = DIVUUser::getInstance();
    // With no user, no chosen game or no endpoint the room is still drawn, but the server is not
    // told of it. The game goes out in upper case, although game() holds it in lower case.
    if (user && !game().empty() && shared)
        shared->propagateMethod(
            std::string(REMOTE_CLASS) + ".initRoom",
            {pf::Value(user->alias), pf::Value(user->avatar), pf::Value(TournamentText::upper(game())),
             pf::Value("torneio"), pf::Value(level_)});
    fill();
    // makeThermometer, run within fill, has put up a loading sign; it is exchanged here for the
    // one with an argument. The bonus answer or updateUsersCount takes that down.
    removeSimpleLoading();
    showSimpleLoading(6);
    scaleObj(this);
    auto& store = Register::getInstance();
    // Leaves a note of the game, the level and the current time under RESUME_KEY. Each build
    // writes it anew, so a rotation also refreshes the time.
    store.setValue(RESUME_KEY,
                   pf::Value(pf::List::make({pf::Value(TournamentText::upper(game())), pf::Value("TORNEIO"),
                                             pf::Value(level_),
                                             pf::Value(static_cast<double>(TournamentText::wallNow()))})));
    store.save();
}

void TournamentPreScreen::writeTitle() {
    // The two special trophies win over the record's own title. With neither a special trophy nor
    // a record the title is emptied.
    std::string title;
    if (trophyName_ == DIVUTournamentData::CUP)
        title = ResourceBundle::get("vexaDeCopas");
    else if (trophyName_ == DIVUTournamentData::ANNIVERSARY)
        title = ResourceBundle::get("torneio20");
    else if (tournament_)
        title = TournamentText::breakAtFirstBlank(ResourceBundle::get(tournament_->title));
    setText(header(), "title", title);
}

void TournamentPreScreen::fill() {
    const bool land = isLandscape();
    auto head = header();
    auto prizes = part<pf::MovieClip>(background, "prizePanel");
    auto box = part<pf::MovieClip>(background, "participantsBox");
    bonus_ = 0;
    setText(prizes, "bonusText", "");
    setText(box, "players", ResourceBundle::get("tournamentPlayers"));
    // Loaded before writeTitle and updatePrizes, which both read tournament_, and before
    // privateTournament_ is handed to the participants.
    tournament_ = TournamentChoiceScreen::getTournamentData(level_);
    isProTournament_ =
        TournamentChoiceScreen::getTournamentTitle().find("proTournament") != std::string::npos;
    privateTournament_ = tournament_ && tournament_->isPrivate();
    writeTitle();
    TournamentLook::dressHeader(
        head, land ? 100 : 150, land ? 200 : 150, land ? -45 : 7,
        trophyName_ != DIVUTournamentData::ANNIVERSARY && trophyName_ != DIVUTournamentData::CUP);
    // Must match the collapsed frame on which wirePrizeButtons leaves the panel, as openMoreAward
    // and closeMoreAward go by this flag.
    prizesExpanded_ = false;
    wirePrizeButtons();
    TopMenu::placeOn(*this, topBar_);
    // Children are drawn in order, so the last index puts the header above its siblings;
    // numChildren() - 1 is the highest index there is.
    if (head && head->parent()) head->parent()->setChildIndex(head.get(), head->parent()->numChildren() - 1);
    auto remember = part(background, "rememberButton");
    if (remember) {
        remember->setVisible(true);
        setText(remember, "label", ResourceBundle::get("remember5Minutes"));
        ShellLayout::onTap(remember, buildOwner_, [this] { onRememberTournament(); });
    }
    Screen::translateTexts(background.get());
    // The button stays visible until the server confirms a subscription. The request is tied to
    // buildOwner_, and the answer works on the button of this build, which it keeps alive by
    // capturing it.
    TournamentCalls::ask(std::string(REMOTE_CLASS) + ".checkIfSubscribed",
                         {pf::Value(game()), pf::Value(level_), pf::Value(hour_)}, buildOwner_.ref(),
                         [remember](const pf::Value& v) {
                             if (v.toBoolean() && remember) remember->setVisible(false);
                         });
    setText(head, "time", "00:00:00");
    if (auto t = part<pf::TextField>(head, "time")) {
        pf::TextFormat bold;
        bold.bold = true;
        t->setTextFormat(bold);
    }
    // A first table for one player; makeThermometer replaces it below with the lobby's count.
    updatePrizes(1);
    const int trophy = TournamentChoiceScreen::getTournamentTrophy();
    if (auto t = part<pf::MovieClip>(prizes, "trophy")) t->gotoAndStop(std::max(1, trophy));
    // Puts the box on its collapsed frame, so it has to run before the box's position is recorded
    // below.
    participants_.attach(box, land, privateTournament_, ResourceBundle::get("tournamentSearchPlayer"));
    participants_.onChange = [this](TournamentParticipants::Change c) { layRulesAroundPlayers(c); };
    ShellLayout::onTap(part(prizes, "bonusHitbox"), buildOwner_, [this] { openHelpOverlay(); });
    makeThermometer();
    setText(background, "rulesLink", ResourceBundle::get("tournamentScoringRules"));
    ShellLayout::onTap(part(background, "rulesLink"), buildOwner_, [] {
        const std::string url =
            ResourceBundle::getSite() + "torneios/regras?hl=" + TournamentText::localeCode() + "&app=true";
        ScreenServices::run(ScreenServices::hooks().openWebViewer, url);
    });
    setText(
        box, "minPlayers",
        ResourceBundle::get("tournamentMinimumPlayers", TournamentProUtils::minimumPlayersToBegin(game())));
    const bool showPrizes = isProTournament_ && game() != "poker" && game() != "pokertexas";
    if (prizes) prizes->setVisible(showPrizes);
    // Without a prize panel the participants move up into its place. boxY_ is read after that
    // move, so layBelowPrizes later returns the box to where it really stood.
    if (box && prizes && !showPrizes) box->setY(prizes->y());
    if (box) boxY_ = box->y();
    if (auto rules = part(background, "rulesLink")) rulesY_ = rules->y();
    addButtonFeedback(background.get());
    // Comes after the header is dressed and the positions are recorded, because lying it takes the
    // header out of the background.
    makeScrollPanel();
    TournamentLook::placeChat(*this, chat_);
    // makeScrollPanel has just added the scroll host and perhaps the fixed header on top of the
    // screen, so the top bar is raised above them again.
    if (topBar_ && topBar_->parent())
        topBar_->parent()->setChildIndex(topBar_.get(), topBar_->parent()->numChildren() - 1);
}

void TournamentPreScreen::makeScrollPanel() {
    // The whole look scrolls under the top bar, so the full prize table and the participants' pages
    // can be read; a flick to the end draws the next page of participants.
    if (scrollHost_ && scrollHost_->parent()) scrollHost_->parent()->removeChild(scrollHost_.get());
    scroll_.reset();
    scrollHost_ = std::make_shared<pf::Sprite>();
    scrollHost_->setName("scrollPanel");
    addChild(scrollHost_);
    const double width = isLandscape() ? 1137 : 640;
    scroll_ = std::make_unique<DragableObject>(scrollHost_, nullptr, nullptr, nullptr, nullptr, false, true,
                                               pf::Rectangle(0, 0, width, 250), -1, false);
    scroll_->scrolledAllCallback = [this] { participants_.drawMorePlayers(); };
    // The background now hangs in the scroll container and no longer on the screen.
    // replaceBackground copes with that, since it removes the clip through its actual parent.
    scroll_->_container->addChild(background);
    // Lying, the header stays where it is while the content scrolls under it.
    auto head = isLandscape() ? part<pf::MovieClip>(background, "header") : nullptr;
    if (!head) return;
    header_ = head;
    headerHolder_ = std::make_shared<pf::Sprite>();
    headerHolder_->setName("fixedHeader");
    // The holder copies the background's place and scale so that the header does not jump. With
    // the background at x 10 and scale 2, a header at x 5 lies at 10 + 5 * 2 = 20 before and after
    // the move.
    headerHolder_->setX(background->x());
    headerHolder_->setY(background->y());
    headerHolder_->setScaleX(background->scaleX());
    headerHolder_->setScaleY(background->scaleY());
    background->removeChild(head.get());
    headerHolder_->addChild(head);
    addChild(headerHolder_);
}

bool TournamentPreScreen::prizePanelShown() const {
    auto prizes = part(background, "prizePanel");
    return prizes && prizes->visible();
}

// ------------------------------------------------------------------ audience and prizes

void TournamentPreScreen::makeThermometer() {
    // Gives the room a count before the first updateUsersCount, taken from the lobby's map of
    // online users. Count, thermometer and prizes are drawn at once; the bonus follows with the
    // server's answer.
    const auto& map = RoomChoiceScreen::onlineUsers;
    int levelKey = -1;
    // Picks the level number used in the lobby's keys. A single tournament takes 1, and otherwise
    // level 1 gives 30, so for poker the key is "torneio_poker_Level30". A level outside 0 to 3
    // leaves -1, which skips the lookup and counts 0 users.
    if (TournamentChoiceScreen::tournamentData.size() == 1)
        levelKey = 1;
    else if (level_ >= 0 && level_ <= 3)
        levelKey = std::array<int, 4>{50, 30, 1, 0}[static_cast<size_t>(level_)];
    const std::string key = "torneio_" + game() + "_Level" + std::to_string(levelKey);
    const int n = map && levelKey >= 0 ? WireNumber::count(map->get(key), "the users online " + key) : 0;
    showSimpleLoading();
    TournamentCalls::ask(std::string(REMOTE_CLASS) + ".getTournamentBonus", {pf::Value(game()), pf::Value(n)},
                         buildOwner_.ref(), [this](const pf::Value& v) {
                             bonus_ = WireNumber::toIntOr(v, 0, "getTournamentBonus");
                             setText(part(background, "prizePanel"), "bonusText",
                                     std::to_string(bonus_) + "%");
                             removeSimpleLoading();
                         });
    setText(part(background, "participantsBox"), "players",
            ResourceBundle::get("tournamentPlayers") + " " + std::to_string(n));
    setThermometer(n);
    updatePrizes(n);
}

void TournamentPreScreen::setThermometer(int people) {
    // One step for each 50 people, from 1 to 7: 0 to 49 give step 1, 120 gives 120 / 50 + 1 = 3,
    // and 300 or more stay at 7. A negative count is taken as 0. The step is kept for
    // openHelpOverlay.
    thermometerStep_ = std::min(7, std::max(0, people) / 50 + 1);
    if (auto bar = part<pf::MovieClip>(part(background, "prizePanel"), "termometer"))
        bar->gotoAndStop(thermometerStep_);
}

void TournamentPreScreen::updatePrizes(int count) {
    // Stored even when there is no panel, because languageChanged and the prize buttons redraw
    // from it.
    currentTotalPlayers_ = count;
    auto prizes = part(background, "prizePanel");
    if (!prizes) return;
    TournamentLook::fillPrizes(prizes, tournament_, game(), count);
    // The portrait full table tells the prize; the other looks the points for completing.
    const bool prizeText = prizesExpanded_ && !isLandscape();
    setText(prizes, "conclusion",
            ResourceBundle::get(prizeText ? "prizeTournamentText" : "tournamentConclusion",
                                TournamentText::formatInt(tournament_ ? tournament_->finishPoints : 0)));
}

void TournamentPreScreen::wirePrizeButtons() {
    auto prizes = part<pf::MovieClip>(background, "prizePanel");
    if (!prizes) return;
    // Each look has its own buttons; each is wired once per build.
    for (int look = 1; look <= 4; ++look) {
        prizes->gotoAndStop(look);
        for (const char* name : {"bigPrizeBtn", "mediumPrizeBtn"})
            ShellLayout::onTap(part(prizes, name), buildOwner_, [this] { openMoreAward(); });
        ShellLayout::onTap(part(prizes, "closeBtn"), buildOwner_, [this] { closeMoreAward(); });
    }
    // The loop ends on frame 4, an open look, so the panel is put back on its collapsed one.
    prizes->gotoAndStop(isLandscape() ? 3 : 1);
}

void TournamentPreScreen::openMoreAward() {
    auto prizes = part<pf::MovieClip>(background, "prizePanel");
    if (!prizes || prizesExpanded_) return;
    prizesExpanded_ = true;
    // The order matters: the new frame gives the panel its height, layBelowPrizes measures that
    // height, and updatePrizes then writes the texts of the new look, choosing the conclusion by
    // prizesExpanded_.
    prizes->gotoAndStop(isLandscape() ? 4 : 2);
    if (auto close = part<pf::MovieClip>(prizes, "closeBtn")) close->gotoAndStop(2);
    layBelowPrizes();
    updatePrizes(currentTotalPlayers_);
}

void TournamentPreScreen::closeMoreAward() {
    auto prizes = part<pf::MovieClip>(background, "prizePanel");
    // Taps on a table that is already closed change nothing, so the positions are restored only
    // after a real opening.
    if (!prizes || !prizesExpanded_) return;
    prizesExpanded_ = false;
    prizes->gotoAndStop(isLandscape() ? 3 : 1);
    layBelowPrizes();
    updatePrizes(currentTotalPlayers_);
}

void TournamentPreScreen::layBelowPrizes() {
    auto prizes = part(background, "prizePanel");
    auto box = part(background, "participantsBox");
    auto rules = part(background, "rulesLink");
    if (!prizes || !box) return;
    // Closing goes back to the recorded positions instead of computing them, so opening and
    // closing repeatedly cannot make the layout drift.
    if (!prizesExpanded_) {
        box->setY(boxY_);
        if (rules) rules->setY(rulesY_);
        return;
    }
    // The box only moves down, never above its own place. A panel at y 200 and 400 high gives 200
    // + 400 + 20 = 620: a box recorded at 500 goes to 620, one at 700 stays.
    const double below = prizes->y() + prizes->height() + 20;
    box->setY(std::max(boxY_, below));
    if (rules && !isLandscape()) {
        rules->setY(std::max(rulesY_, box->y() + box->height() + 20));
    }
}

void TournamentPreScreen::layRulesAroundPlayers(TournamentParticipants::Change change) {
    // Upright, the open list of players takes the rules link below it (pro tournaments), and the
    // link steps aside while further pages grow the list.
    auto rules = part(background, "rulesLink");
    auto box = part(background, "participantsBox");
    // Lying, the link keeps its place whatever the list does.
    if (!rules || !box || isLandscape()) return;
    switch (change) {
        case TournamentParticipants::Change::Opened:
            rules->setVisible(true);
            // The box's height already includes the first page here, because open reports the
            // change after drawing its rows.
            if (isProTournament_) rules->setY(box->y() + box->height() + 20);
            break;
        case TournamentParticipants::Change::MorePage:
            rules->setVisible(false);
            break;
        case TournamentParticipants::Change::Closed:
            // Back up, and shown again: a link hidden by the pages is not lost.
            rules->setVisible(true);
            if (isProTournament_) rules->setY(rulesY_);
            break;
    }
}

void TournamentPreScreen::openHelpOverlay() {
    // At most one help dialog is open. One the user has closed has no parent any more and is
    // simply replaced.
    if (helpDialog_ && helpDialog_->parent()) helpDialog_->parent()->removeChild(helpDialog_.get());
    helpDialog_ = TournamentLook::openAudienceDialog(*this, bonus_, thermometerStep_);
}

// ------------------------------------------------------------------ calls of the server

void TournamentPreScreen::updateUsersCount(int count, int bonus, const pf::Value& nicks,
                                           const pf::Value& friends, const pf::Value& blocked) {
    // Set before participants_.update, whose label of the others reads the count through
    // usersCountValue() and not from its argument.
    usersCountValue_ = count;
    participants_.update(count, nicks, friends, blocked);
    // Replaces whatever getTournamentBonus answered before, and openHelpOverlay shows this value
    // from now on.
    bonus_ = bonus;
    setText(part(background, "prizePanel"), "bonusText", std::to_string(bonus) + "%");
    removeSimpleLoading();
    setText(part(background, "participantsBox"), "players",
            ResourceBundle::get("tournamentPlayers") + " " + std::to_string(count));
    setThermometer(count);
    updatePrizes(count);
}

std::string TournamentPreScreen::countdownText() const {
    // The label itself holds the remaining time: onTimerTick reads it here, counts it down and
    // writes it back. Whatever sets the label therefore also sets the countdown.
    auto t = part<pf::TextField>(header(), "time");
    return t ? t->text() : std::string();
}

void TournamentPreScreen::onNextTournamentStarts(const std::string& time) {
    setText(header(), "time", time);
    // The timer and its listener are made once. A later call from the server only rewrites the
    // label and restarts a stopped timer, so there are not two ticks a second.
    if (!timer_) {
        timer_ = std::make_shared<pf::Timer>(1000, 0, owner());
        timer_->addEventListener(
            pf::TimerEvent::TIMER, [this](pf::Event&) { onTimerTick(); }, owner());
    }
    if (!timer_->running()) timer_->start();
}

void TournamentPreScreen::onTimerTick() {
    bool zero = false;
    const std::string next = TournamentText::countDown(countdownText(), &zero);
    setText(header(), "time", next);
    // The timer object is kept, so that onNextTournamentStarts can start it again with a new time.
    if (zero) stopTimer();
}

void TournamentPreScreen::stopTimer() {
    if (timer_) timer_->stop();
}

void TournamentPreScreen::onUserMessage(const std::string& nick, const std::string& message) {
    chat_.onUserMessage(nick, message);
}

void TournamentPreScreen::onErrorMessage(const std::string& message) {
    // A new message replaces the one on display, so errors do not pile up.
    if (errorOverlay_ && errorOverlay_->parent()) errorOverlay_->parent()->removeChild(errorOverlay_.get());
    errorOverlay_ = showOverlay(message, false, true);
}

void TournamentPreScreen::onRememberTournament() {
    // Sent without waiting for an answer, and the button hides at once. After a rebuild it is
    // checkIfSubscribed that decides whether the button stays visible.
    TournamentCalls::tell(std::string(REMOTE_CLASS) + ".subscribePlayerInTournament",
                          {pf::Value(game()), pf::Value(level_), pf::Value(hour_)});
    if (auto remember = part(background, "rememberButton")) remember->setVisible(false);
    Screen::translateTexts(background.get());
    ExtensionManager::getAds().showAdInterestitial(false);
}

// ------------------------------------------------------------------ hand-over and leaving

std::shared_ptr<TournamentRoundScreen> TournamentPreScreen::goToRoundScreen() {
    // Null means that there is no round screen to work with: the hand-over was already made, the
    // room is deleted, or it has no parent screen to switch within.
    if (handedOver_ || deleted || !parentScreen()) return nullptr;
    // Set before switchTo, so a server call that arrives during the switch cannot open a second
    // round screen.
    handedOver_ = true;
    stopTimer();
    auto round = std::make_shared<TournamentRoundScreen>(level_);
    switchTo(round);
    round->updateCoins();
    return round;
}

void TournamentPreScreen::initTournamentRound(int) {
    goToRoundScreen();
}

void TournamentPreScreen::handOver(const std::string& method, const pf::List& args) {
    auto round = goToRoundScreen();
    // Only the call that opens the round screen is replayed from here; later ones find handedOver_
    // set and are dropped.
    if (!round) return;
    // Works on a copy because one method needs another shape: showWarningGameEnded with ["text"]
    // becomes [null, "text"], and with no arguments its second value is an empty one.
    pf::List forwarded = args;
    // The waiting room's game-ended warning carries no game id.
    if (method == "showWarningGameEnded")
        forwarded = pf::List{pf::Value::null(), args.empty() ? pf::Value() : args.back()};
    // Goes through the round screen's own table, so the name must be registered there and the
    // arguments are read by its rules.
    round->methodTable().invoke(*round, method, forwarded);
}

void TournamentPreScreen::deInit() {
    stopTimer();
    // The overlay is removed through its own parent, wherever showOverlay has put it.
    if (errorOverlay_ && errorOverlay_->parent()) errorOverlay_->parent()->removeChild(errorOverlay_.get());
    errorOverlay_.reset();
}

void TournamentPreScreen::goBack() {
    // A home side menu the room still refers to while it is hidden is toggled and let go of, so that
    // it does not hold the press: the back step goes on to what is open, or leaves the room.
    if (sideMenuHome && !sideMenuHome->onDisplay()) {
        // This copy keeps the menu alive after sideMenuHome lets go of it, since forgetSideMenu
        // still needs a reference to it.
        auto menu = sideMenuHome;
        menu->openMenu();
        sideMenuHome.reset();
        if (topBar_) topBar_->forgetSideMenu(*menu);
    }
    Screen::goBack();
}

void TournamentPreScreen::onGoback() {
    stopTimer();
    // The server is told before the base class leaves the screen. goToRoundScreen sends no
    // exitRoom, so only going back gives up the place in the room.
    if (auto user = DIVUUser::getInstance(); user && shared)
        shared->propagateMethod(std::string(REMOTE_CLASS) + ".exitRoom", {pf::Value(user->alias)});
    Screen::onGoback();
}

void TournamentPreScreen::languageChanged() {
    Screen::languageChanged();
    // The texts are rewritten in place instead of calling build, so a change of language neither
    // joins the room again nor loses the countdown. With no background there is nothing to
    // rewrite.
    if (!background) return;
    TopMenu::placeOn(*this, topBar_);
    // The game's logo carries its name: a new one in the new language.
    TournamentLook::dressHeader(
        header(), isLandscape() ? 100 : 150, isLandscape() ? 200 : 150, isLandscape() ? -45 : 7,
        trophyName_ != DIVUTournamentData::ANNIVERSARY && trophyName_ != DIVUTournamentData::CUP);
    writeTitle();
    setText(background, "rulesLink", ResourceBundle::get("tournamentScoringRules"));
    if (auto remember = part(background, "rememberButton"))
        setText(remember, "label", ResourceBundle::get("remember5Minutes"));
    auto box = part(background, "participantsBox");
    // The count comes from currentTotalPlayers_, the last one drawn, so no request is needed.
    setText(box, "players",
            ResourceBundle::get("tournamentPlayers") + " " + std::to_string(currentTotalPlayers_));
    setText(
        box, "minPlayers",
        ResourceBundle::get("tournamentMinimumPlayers", TournamentProUtils::minimumPlayersToBegin(game())));
    participants_.languageChanged();
    // Rewrites the conclusion text in the new language; coins and points are filled in again along
    // with it.
    updatePrizes(currentTotalPlayers_);
}

}  // namespace zt
