/*
 * Builds the Conquián table, connects it to its local engine and follows the seats and the turn.
 * buildTable hides the place markers, binds the tap areas and, on an offline table with automatic
 * bots, restores an engine or makes a new one. From then on calls run both ways by name: the
 * user's plays leave through sendActionToServer, and the methods listed in addConquianMethods can
 * be called back. turnOwner, currentPlayerPlay and currentPlayerForzar are shared by the turn
 * methods; setCurrentPlayer reads them to choose between the draw and the buttons, so they have to
 * be set before it.
 */
#include "conquian/ConquianGameScreen.h"

#include "avatar/Avatar.h"
#include "conquian/ConquianClips.h"
#include "conquian/system/ConquianSystem.h"
#include "game/DIVUUser.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/OfflineBotsIndexCall.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableInvites.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableTutorialClips.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace zt {

namespace {

// The seat names are upper case here, while the clip's markers end in lower case, so code that
// looks up a marker passes the name through TableText::lowerKey first ("EAST" gives "hand_east").
const std::vector<std::string>& conquianSeats() {
    static const std::vector<std::string> seats = {"SOUTH", "EAST", "NORTH"};
    return seats;
}

/// A seat given as a value: null and the empty text are none.
std::string seatOf(const pf::Value& v) {
    // Mapping null to the empty text lets setCurrentPlayer test for "no seat" with empty() alone.
    return v.isNullish() ? std::string() : v.toText();
}

}  // namespace

ConquianGameScreen::ConquianGameScreen(const std::string& gameType, const std::string& roomType,
                                       const std::string& playerId, const pf::Value& extraArg, bool autoBot,
                                       bool load)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot), loadGame_(load) {
    setName("ConquianGameScreen");
    // The base works with this table's three seats; there is no "WEST".
    directions = conquianSeats();
}

ConquianGameScreen::~ConquianGameScreen() {
    // The engine is held by a shared pointer and may outlive the table, so its link to the table
    // is emptied first.
    if (engine) engine->setGui({});
}

const pf::MethodTable& ConquianGameScreen::conquianMethods() {
    // Built once, on the first call, and shared by every Conquián table; it holds the base table's
    // methods as well as this one's.
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<ConquianGameScreen>();
        t.extend(GameScreen::tableMethods());
        addConquianMethods(t);
        return t;
    }();
    return table;
}

// The text is the key a caller uses, so renaming a C++ method does not change its published name.
// A member pointer carries no default arguments, so the trailing lists repeat those of the header:
// moveCardFromHandToTrash called with a seat and a code gets showBalloon true and forcing false. A
// default changed in the header has to be changed here too.
void ConquianGameScreen::addConquianMethods(pf::MethodTable& t) {
    const pf::Value null = pf::Value::null();
    t.add("createDeck", &ConquianGameScreen::createDeck)
        .add("setCanSave", &ConquianGameScreen::setCanSave)
        .add("moveCardToHand", &ConquianGameScreen::moveCardToHand)
        .add("endDistribution", &ConquianGameScreen::endDistribution)
        .add("setTurnOwner", &ConquianGameScreen::setTurnOwner)
        .add("orderCards", &ConquianGameScreen::orderCards)
        .add("startTutorial", &ConquianGameScreen::startTutorial)
        .add("cambiarChangeCards", &ConquianGameScreen::cambiarChangeCards)
        .add("moveCambiarCardToHand", &ConquianGameScreen::moveCambiarCardToHand)
        .add("setCurrentTurnOwner", &ConquianGameScreen::setCurrentTurnOwner)
        .add("setCurrentPlayerPlay", &ConquianGameScreen::setCurrentPlayerPlay)
        .add("setCurrentPlayerForzar", &ConquianGameScreen::setCurrentPlayerForzar)
        .add("moveCardFromDeckToTrash", &ConquianGameScreen::moveCardFromDeckToTrash)
        .add("showActionButtons", &ConquianGameScreen::showActionButtons)
        .add("addActionButtons", &ConquianGameScreen::addActionButtons)
        .add("showDiscardHighlight", &ConquianGameScreen::showDiscardHighlight)
        .add("setCanGoOut", &ConquianGameScreen::setCanGoOut)
        .add("showActionBalloon", &ConquianGameScreen::showActionBalloon)
        .add("hideActionBalloon", &ConquianGameScreen::hideActionBalloon,
             {pf::Value(false), pf::Value(""), pf::Value("")})
        .add("moveCardFromHandToTrash", &ConquianGameScreen::moveCardFromHandToTrash,
             {pf::Value(true), pf::Value(false)})
        .add("moveCardFromTrashToHand", &ConquianGameScreen::moveCardFromTrashToHand)
        .add("setMeldInGame", &ConquianGameScreen::setMeldInGame)
        .add("moveMeldToBoard", &ConquianGameScreen::moveMeldToBoard,
             {pf::Value(false), null, pf::Value(false)})
        .add("invalidPlay", &ConquianGameScreen::invalidPlay)
        .add("showMessage", &ConquianGameScreen::showMessage)
        .add("setPlayerPoints", &ConquianGameScreen::setPlayerPoints)
        .add("cortarPlay", &ConquianGameScreen::cortarPlay, {pf::Value(false)})
        .add("clearLists", &ConquianGameScreen::clearLists)
        .add("refreshCardsInGame", &ConquianGameScreen::refreshCardsInGame)
        .add("refreshDeckList", &ConquianGameScreen::refreshDeckList)
        .add("refreshHand", &ConquianGameScreen::refreshHand)
        .add("refreshMelds", &ConquianGameScreen::refreshMelds)
        .add("setNeedCambiar", &ConquianGameScreen::setNeedCambiar)
        .add("refreshCurrentPlayer", &ConquianGameScreen::refreshCurrentPlayer)
        .add("refreshEnded", &ConquianGameScreen::refreshEnded)
        .add("restoreElapsedTime", &ConquianGameScreen::restoreElapsedTime)
        .add("beginRefreshFull", &ConquianGameScreen::beginRefreshFull)
        .add("showNewPlayTimeConquian", &ConquianGameScreen::showNewPlayTimeConquian)
        .add("showAllPlayerTimers", &ConquianGameScreen::showAllPlayerTimers);
    addOfflineBotsIndexCall(t);
}

void ConquianGameScreen::deInit() {
    // A pulse already scheduled for a waiting button set finds a newer serial and stays idle. This
    // comes before the base takes the table down.
    ++pulseSerial_;
    GameScreen::deInit();
}

pf::MovieClipPtr ConquianGameScreen::getGameScreen() {
    return ConquianClips::conquianScreen(isLandscape());
}

void ConquianGameScreen::buildTable() {
    // The table clip is made for its orientation, so the base does not stretch it itself.
    ultraWidePortraitAdjustChildY();
    hideLoadingIcon();
    if (scoreboard) {
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
        scoreboard->updateScore(0, 0);
        scoreboard->setGameLogo(getGameLogo(), gameType);
        // The scoreboard stays hidden while the players arrive; beginDistribution shows it.
        scoreboard->setVisible(false);
    }
    // The markers only give places: hidden, and those that could stand over a card take no taps.
    auto quiet = [this](const std::string& name, bool ignoreTaps) {
        // A marker may be absent, as "divisor2" is in landscape, and is then skipped.
        auto o = marker(name);
        if (!o) return;
        o->setVisible(false);
        // Only interactive objects can refuse taps, hence the cast; other markers are just hidden.
        if (auto i = std::dynamic_pointer_cast<pf::InteractiveObject>(o); i && ignoreTaps)
            i->setMouseEnabled(false);
    };
    for (const char* name : {"deck", "discard_area", "count_back", "buy_arrow_ref", "divisor1", "divisor2"})
        quiet(name, true);
    // These keep their mouse setting. The sort button must, since it gets a tap listener further
    // down and is only hidden for now.
    for (const char* name : {"trash_area", "deck_holder", "sort_button"}) quiet(name, false);
    for (const auto& seat : conquianSeats()) {
        const std::string s = TableText::lowerKey(seat);
        for (const std::string& name : {"avatar_game_" + s, "avatar_show_" + s, "hand_" + s, "play_area_" + s,
                                        "turn_owner_" + s, "action_ballon_" + s, "hand_show_" + s})
            quiet(name, true);
        quiet("nick_" + s, false);
        if (auto light = getPlayerLight(seat)) light->setVisible(false);
        if (auto avatar = getObjAs<pf::MovieClip>("avatar_hide_" + s)) avatar->gotoAndStop("placeHolder");
    }
    if (auto ref = marker("action_button_ref")) {
        // Only the height of this marker is needed later, through actionButtonRefY, so it is read
        // before the marker leaves the clip. After that a lookup by name in the clip no longer
        // finds it.
        actionButtonRefY_ = ref->y();
        if (ref->parent()) ref->parent()->removeChild(ref.get());
    }
    // The listener is tied to the table's owner handle because onTap captures the bare table
    // pointer. A name the clip lacks gets no listener.
    auto listen = [this](const std::string& name, std::function<void()> onTap) {
        if (auto o = marker(name))
            o->addEventListener(
                pf::MouseEvent::CLICK, [onTap = std::move(onTap)](pf::Event&) { onTap(); }, owner());
    };
    listen("table", [this] { onClickedBoard(); });
    listen("deck_area", [this] { onDeckClicked(); });
    listen("trash_hit", [this] { onTrashClicked(); });
    listen("sort_button", [this] { toggleSortMode(); });
    // The engine seats the players at once, before the first frame. Only a table with automatic bots
    // of a game that plays offline has one.
    if (autoBot && Entry::hasOfflineMode(gameType) && !(loadGame_ && restoreLocalSystem()))
        createLocalSystem();
}

// ---------------------------------------------------------------------- the local engine

void ConquianGameScreen::createLocalSystem() {
    // An engine from an earlier game must stop calling this table before a new one takes its
    // place.
    if (engine) engine->setGui({});
    TableEngineLink::create<ConquianSystem>(
        *this,
        // The engine decides on the lesson from the store when it is asked to begin.
        [](std::weak_ptr<SystemTable> link) {
            return std::make_shared<ConquianSystem>(std::move(link), nullptr, false);
        },
        [this](const std::shared_ptr<ConquianSystem>& made) { attachEngine(made); });
    // Relies on create having run attachEngine before it returns, since engine is only set there.
    // A restored engine does not get this call.
    engine->onBeginConfirmation();
}

bool ConquianGameScreen::restoreLocalSystem() {
    // False means no engine was restored, and buildTable then makes a new one.
    return TableEngineLink::restore<ConquianSystem>(
               *this, [this](const std::shared_ptr<ConquianSystem>& saved) { attachEngine(saved); }) !=
           nullptr;
}

void ConquianGameScreen::attachEngine(const std::shared_ptr<ConquianSystem>& made) {
    // Both ways of getting an engine, making and restoring, pass through here, so a restored
    // engine gets fresh timers and facts bound to this table.
    engine = made;
    engine->setTimers(TableEngineLink::timersOf(*this));
    ConquianFacts facts = ConquianFacts::fromApp();
    facts.cheatAllowed = [] { return Entry::isCheatAllowed(); };
    // The level dialog can be answered after the table has gone. Both callbacks below check this
    // handle before they touch the captured table pointer.
    pf::OwnerRef alive = owner();
    facts.chooseLevel = [this, alive](std::function<void(int)> done) {
        if (!alive.alive()) return;
        // A level dialog still standing from an earlier question is taken away, so two never lie
        // over each other.
        if (auto old = bots().botDificultyDialog; old && old->parent()) old->parent()->removeChild(old);
        auto dialog = std::make_shared<BotDificultyDialog>();
        dialog->init([this, alive, done = std::move(done)](int chosen) {
            if (!alive.alive()) return;
            // The table lets go of its reference before the answer is passed on, so a new question
            // asked from within done does not find the old dialog.
            bots().botDificultyDialog.reset();
            done(chosen);
        });
        bots().botDificultyDialog = dialog;
        guiLayer->addChild(dialog);
    };
    // The facts are moved into the engine, so both callbacks have to be filled in before this.
    engine->setFacts(std::move(facts));
}

void ConquianGameScreen::sendActionToServer(const std::string& method, pf::ListPtr args) {
    // A play the engine accepts with true takes the waiting icon away; the plays answer nothing.
    std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(self());
    // Null arguments go out as an empty list. The callback holds the table weakly, so a pending
    // answer does not keep it alive, and one that comes too late is dropped.
    propagateMethod(method, args ? std::move(args) : pf::List::make(), [weak](const pf::Value& answer) {
        if (auto table = weak.lock(); table && answer.isBool() && answer.toBoolean())
            table->hideLoadingIcon();
    });
}

void ConquianGameScreen::playMobile(const std::string& action, const pf::Value& card,
                                    const pf::Value& cards) {
    // The list has three entries whatever the action; an unused card or list of cards goes as
    // null, so the positions do not shift.
    sendActionToServer("onPlayMobile", pf::List::make({pf::Value(action), card, cards}));
}

// ---------------------------------------------------------------------- seats

void ConquianGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                     const std::string& avatar) {
    // The result holds seat, nick and avatar in that order, possibly changed from the arguments.
    // From here on only these are used; seat and who refer into shown and live as long as it does.
    const auto shown = seats().handleBotAndAvatarNicks(position, nick, avatar);
    const std::string& seat = shown[0];
    const std::string& who = shown[1];
    if (scoreboard) {
        // In the training room a bot shows by the name after its prefix.
        const size_t dash = who.find('-');
        // The cut is at the first dash: "bot-7" shows as "7" and "bot-a-b" as "a-b". A name
        // without a dash, or the user's own, stays whole.
        const std::string name =
            isTreino() && seat != "SOUTH" && dash != std::string::npos ? who.substr(dash + 1) : who;
        // The scoreboard keeps the "NORTH" player in its west field; setNicksOnTable reads it back
        // from there, so the two must agree.
        if (seat == "SOUTH")
            scoreboard->southPlayer = name;
        else if (seat == "NORTH")
            scoreboard->westPlayer = name;
        else if (seat == "EAST")
            scoreboard->eastPlayer = name;
        scoreboard->updateTeamNames();
    }
    // Leaves the "placeHolder" frame on which buildTable stopped the picture.
    if (auto picture = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(seat)))
        picture->gotoAndStop("inGame");
    GameScreen::enterPlayer(seat, who, shown[2]);
    // The badge of the pass: the user's when held; a bot never shows it.
    const auto user = DIVUUser::getInstance();
    // The tests use the nick with its prefix, not the shortened name. A person who is neither the
    // pass holder nor a bot matches no branch, so the badge is left as it stands.
    if (user && who == user->alias && user->passportUser())
        setUserVip(seat, true);
    else if (who.find("bot-") != std::string::npos)
        setUserVip(seat, false);
    // Once the deal has begun, the joint move of the pictures has already been asked for, so
    // someone seated now is put straight at the game marker, with its scale.
    if (gameBegan) {
        if (auto picture = getObj("avatar_hide_" + TableText::lowerKey(seat)))
            if (auto spot = marker("avatar_game_" + TableText::lowerKey(seat))) {
                picture->setX(spot->x());
                picture->setY(spot->y());
                picture->setScaleX(spot->scaleX());
                picture->setScaleY(spot->scaleY());
                picture->setVisible(true);
            }
        setNicksOnTable();
    }
    // At a table with people the user's arrival starts the wait for them again.
    if (user && who == user->alias && !isTreino() && !invites().alreadyShowedInviteDialog) {
        restartBotsButtonTimerToPlayAgain();
        // Only a "GALERA" room sets the flag, so there the wait restarts once; in other rooms it
        // restarts each time the user is seated, until something else sets the flag.
        if (roomType == "GALERA") invites().alreadyShowedInviteDialog = true;
    }
}

void ConquianGameScreen::setNicksOnTable() {
    if (!scoreboard) return;
    const std::map<std::string, std::string> names = {{"south", scoreboard->southPlayer},
                                                      {"east", scoreboard->eastPlayer},
                                                      {"north", scoreboard->westPlayer}};
    for (const auto& [seat, name] : names) {
        auto field = getObjAs<pf::TextField>("nick_" + seat);
        // An empty name leaves the field as it is, neither cleared nor shown.
        if (!field || name.empty()) continue;
        field->setText(name);
        field->setVisible(true);
    }
}

void ConquianGameScreen::beginDistribution() {
    if (scoreboard) scoreboard->setVisible(true);
    // The three pictures move to their game places together, first in the animation queue (their
    // markers are scaled alike on both axes).
    moveAvatarsToGamePlaces(conquianSeats(), AVATAR_MOVE_S);
    // From here on enterPlayer places a new arrival at the game marker itself.
    gameBegan = true;
    for (const char* name : {"divisor1", "divisor2"})
        if (auto line = marker(name)) line->setVisible(true);
    GameScreen::beginDistribution();
}

// ---------------------------------------------------------------------- the moving seat

void ConquianGameScreen::showGlow(const std::string& seat) {
    // At most one seat glows; a name that matches no seat puts all the glows out.
    for (const auto& s : conquianSeats())
        if (auto avatar = getSeatAvatar(s))
            if (auto glow = avatar->getChildByName("glow")) glow->setVisible(s == seat);
}

void ConquianGameScreen::setCurrentPlayer(const std::string& position) {
    if (position.empty()) return;
    // Cleared on every call with a seat, even when the same seat moves again, so a discard asked
    // for earlier does not carry over.
    needToDiscard = false;
    showGlow(position);
    currentPlayerPosition = position;
    // During the opening exchange and a restore only the glow, the seat and the base follow the
    // call; selection, arrow and buttons are left alone. needCambiar starts true, so the user gets
    // nothing to play with until setNeedCambiar(false).
    if (!needCambiar && !refreshing) {
        if (position == myPlayerPos) {
            desselectAllSouthHand();
            // Queued rather than run at once, so that the signal comes after the card moves
            // already waiting in the animation queue.
            animTimeline->append(
                pf::Tween::delayedCall(0.1, [this] { vibrateAndSound(); }, {.owner = owner()}));
            setCardsSelectable();
            // The user draws only on their own turn with no play or forzar pending. With turnOwner
            // "SOUTH" and both texts empty the arrow comes; with turnOwner "EAST", or
            // currentPlayerPlay set, the prepared button set comes instead.
            if (turnOwner == myPlayerPos && currentPlayerPlay.empty() && currentPlayerForzar.empty())
                enableDeckClick();
            else
                addActionButtons();
            relayout();
        } else {
            // Another seat moves: the user's buttons and the draw request both go, so neither can
            // be answered late.
            hideActionButtons();
            disableDeckClick();
        }
    }
    // Runs for every seat that is not empty, also during the exchange and a restore.
    GameScreen::setCurrentPlayer(position);
}

void ConquianGameScreen::setCurrentTurnOwner(const std::string& seat) {
    if (seat.empty()) return;
    for (const auto& s : conquianSeats())
        if (auto mark = marker("turn_owner_" + TableText::lowerKey(s))) mark->setVisible(s == seat);
    turnOwner = seat;
    // A new turn starts with no play and no forzar pending. Called after setCurrentPlayerPlay or
    // setCurrentPlayerForzar, this would wipe what they had just stored.
    currentPlayerForzar.clear();
    currentPlayerPlay.clear();
    hideActionBalloon();
}

void ConquianGameScreen::setCurrentPlayerPlay(const pf::Value& seat) {
    currentPlayerPlay = seatOf(seat);
}

void ConquianGameScreen::setCurrentPlayerForzar(const pf::Value& seat) {
    currentPlayerForzar = seatOf(seat);
}

void ConquianGameScreen::disableDeckClick() {
    // Works without an arrow too, so it may be called repeatedly and before the first draw.
    needBuying = false;
    if (deckArrow && deckArrow->parent()) deckArrow->parent()->removeChild(deckArrow.get());
    deckArrow.reset();
}

void ConquianGameScreen::enableDeckClick() {
    // A new arrow each time: one that was shown goes first.
    disableDeckClick();
    // Has to follow disableDeckClick, which clears the flag. It is set even when the arrow's
    // marker is missing: the arrow is only a hint, and the draw does not depend on it.
    needBuying = true;
    // A bobbing arrow over the deck: ten passes of its loop, then it rests.
    if (auto ref = marker("buy_arrow_ref"); ref && gameScreen) {
        deckArrow = TableTutorialClips::pointer("deckArrow");
        deckArrow->setX(ref->x());
        deckArrow->setY(ref->y());
        gameScreen->addChild(deckArrow);
        AnimationPlayer::play(deckArrow, 1, -1, 30, true, DECK_ARROW_LOOPS);
    }
    tutorial->onAskedToDraw();
}

void ConquianGameScreen::restoreElapsedTime(double elapsedMs) {
    // Written as a negated range so that NaN, which fails every comparison, is refused along with
    // negative and huge values; the start then stays as it was.
    if (!(elapsedMs >= 0 && elapsedMs < 1e12) || !scoreboard) return;
    // The start is set back from the present, so the time shown goes on from the saved amount:
    // with the clock at 1000000 and 90000 ms elapsed, it becomes 910000.
    scoreboard->start =
        static_cast<int64_t>(static_cast<double>(pf::EventLoop::current().wallNow()) - elapsedMs);
}

}  // namespace zt
