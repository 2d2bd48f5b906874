/*
 * Runs a four-seat card table on top of GameScreen, driven by calls that arrive by name through
 * the method table. buildTable first resets the clip and card lists, then, for a training room
 * with an offline mode, restores or creates a local engine. Either way attachEngine wires that
 * engine to the screen's timers, animation timeline and app facts before play begins. Bot steps
 * pass through the same timeline as the table's animations, so they wait their turn behind them.
 * The avatar clip's frame label doubles as the record of whether a seat is taken.
 */
#include "roubamonte/RoubamonteGameScreen.h"

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "roubamonte/RoubamonteClips.h"
#include "roubamonte/system/RoubamonteSystem.h"
#include "scopa/CaptureTableParts.h"

namespace zt {

namespace {

/// The facts of every training engine, read from the app.
struct RoubamonteTableFacts : TrainingGameFacts {
    RoubamonteTableFacts() { readFromApp(); }
};

}  // namespace

// The load flag is only stored here; it takes effect in buildTable, once there is a table to
// restore onto.
RoubamonteGameScreen::RoubamonteGameScreen(const std::string& gameType, const std::string& roomType,
                                           const std::string& playerId, const pf::Value& extraArg,
                                           bool autoBot, bool load)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot), loadGame_(load) {
    setName("RoubamonteGameScreen");
    directions = {"NORTH", "SOUTH", "WEST", "EAST"};
    cardsType = CosmeticChoices::getCardType(gameType);
    // An empty answer for this game type falls back to the traditional deck with the suffix "a",
    // so later restyling has a type to apply.
    if (cardsType.empty()) cardsType = std::string(Card::TRADICIONAL) + "a";
}

RoubamonteGameScreen::~RoubamonteGameScreen() {
    // The engine is shared and may outlive the screen, so it is handed an empty link in place of
    // this one.
    if (engine) engine->setGui({});
}

const pf::MethodTable& RoubamonteGameScreen::roubamonteMethods() {
    // Built once, on the first call, and shared by all instances, so entries must not capture a
    // particular screen.
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<RoubamonteGameScreen>();
        t.extend(GameScreen::tableMethods());
        addRoubamonteMethods(t);
        return t;
    }();
    return table;
}

void RoubamonteGameScreen::addRoubamonteMethods(pf::MethodTable& t) {
    // What the server (or the training engine) calls beyond the table's own calls, which reach this
    // table's overrides through the base's entries and their seat checks.
    t.add("createDeck", &RoubamonteGameScreen::createDeck)
        .add("distributeCards", &RoubamonteGameScreen::distributeCards,
             {pf::Value::null(), pf::Value::null(), pf::Value(false)})
        .add("scheduleSetCurrentPlayerFromOfflineMode",
             &RoubamonteGameScreen::scheduleSetCurrentPlayerFromOfflineMode)
        .add("showNewPlayTimeRoubaMonte", &RoubamonteGameScreen::showNewPlayTimeRoubaMonte)
        .add("onCapture", &RoubamonteGameScreen::onCapture)
        .add("onDiscart", &RoubamonteGameScreen::onDiscart)
        .add("onCaptureFromPlayer", &RoubamonteGameScreen::onCaptureFromPlayer)
        .add("endMatch", &RoubamonteGameScreen::endMatch, {pf::Value::null()})
        // A seat named in lower case is the same seat: it is checked, and left, in upper case.
        .addRaw<RoubamonteGameScreen>("hideHand", [](RoubamonteGameScreen& s, const pf::List& args) {
            const std::string seat = TableText::upperKey(args.at(0).toText());
            // A refused seat leaves the table untouched, and the caller still gets an empty value
            // back.
            if (s.seats().acceptsSeat("hideHand", seat)) s.hideHand(seat);
            return pf::Value();
        });
}

pf::MovieClipPtr RoubamonteGameScreen::getGameScreen() {
    return RoubamonteClips::roubamonteScreen(landscape());
}

// Upright layout needs both a game enabled for portrait and an upright screen; a game without
// portrait support gets the lying layout even on an upright one. The clip and the time bar
// positions both depend on this answer.
bool RoubamonteGameScreen::landscape() const {
    return !Entry::isPortraitGameEnabled(gameType) || Screen::isLandscape();
}

void RoubamonteGameScreen::buildTable() {
    // The reset has to come first: it clears the card lists, and would wipe cards that an engine
    // had already put on the table.
    initScreen();
    // Only a game that plays offline has its engine; otherwise the server plays the training room.
    if (isTreino() && Entry::hasOfflineMode(gameType)) initAutobot(loadGame_);
}

// ---------------------------------------------------------------------- the table clip

void RoubamonteGameScreen::initScreen() {
    hideLoadingIcon();
    if (scoreboard) {
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
        scoreboard->setGameLogo(getGameLogo(), gameType);
    }
    if (auto strip = getObj("errorMessage")) {
        errorMsg = strip;
        strip->setVisible(false);
    }
    hideElements();
    if (auto zone = getObj("community_cards_position")) {
        // Clearing old click listeners first keeps one tap from acting twice when the same clip is
        // initialised again.
        zone->removeEventListeners(pf::MouseEvent::CLICK);
        zone->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event& e) { onComunityCardClicked(nullptr, &e); }, owner());
    }
    needAdjustCardBack = false;
    originalFace.reset();
    isMyTurnToPlay = false;
    clearLists();
    // Marks each seat as free. enterPlayer switches the clip to "inGame", and hideHand reads that
    // label to tell whether anyone sat there.
    for (const auto& seat : {"EAST", "NORTH", "WEST", "SOUTH"})
        if (auto a = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(seat)))
            a->gotoAndStop("placeHolder");
}

void RoubamonteGameScreen::hide(const std::string& name) {
    if (auto o = getObj(name)) o->setVisible(false);
}

// ---------------------------------------------------------------------- seats

void RoubamonteGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                       const std::string& avatar) {
    // The seat, nick and picture may come back changed, so everything below uses the returned
    // values and not the arguments.
    const auto shown = seats().handleBotAndAvatarNicks(position, nick, avatar);
    if (scoreboard) scoreboard->enterPlayerCacheta(shown[0], shown[1]);
    if (auto picture = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(shown[0])))
        picture->gotoAndStop("inGame");
    GameScreen::enterPlayer(shown[0], shown[1], shown[2]);
}

void RoubamonteGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    CaptureTableParts::showVipMark(*this, position, isVip);
}

void RoubamonteGameScreen::hideHand(const std::string& position) {
    const std::string seat = TableText::upperKey(position);
    auto avatar = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(seat));
    // Read before the base call, so that it describes the seat as it was even if hiding the hand
    // changes the clip.
    const bool inGame = avatar && avatar->currentLabel() == "inGame";
    GameScreen::hideHand(seat);
    if (!inGame) return;
    CaptureTableParts::showVipMark(*this, seat, false);
    // Every seat's time bar fills again; upright, the own seat's bar is the long one.
    for (const auto& s : directions) {
        auto light = getObjAs<pf::MovieClip>("current_player_" + TableText::lowerKey(s));
        auto bar = light ? light->getChildByName("bar") : nullptr;
        if (!bar) continue;
        const bool southPortrait = s == "SOUTH" && !landscape();
        // The bar jumps to its start at once and the slide is queued: -146.5 to -46.55 normally,
        // -836 to 0 for SOUTH when upright. These numbers must match the bar's place in the clip.
        bar->setX(southPortrait ? -836 : -146.5);
        animTimeline->append(pf::Tween::to(*bar, 0.1, {{"x", southPortrait ? 0 : -46.55}},
                                           {.ease = pf::Ease::linear, .owner = owner()}));
    }
}

void RoubamonteGameScreen::showAvatars() {
    CaptureTableParts::showSeatedAvatars(*this);
}

std::shared_ptr<Avatar> RoubamonteGameScreen::getOrCreateAvatar(const std::string& seat) {
    if (auto a = getSeatAvatar(seat)) return a;
    // This new avatar carries just the nick and seat, and is not attached to the seat here; the
    // caller holds it.
    auto a = std::make_shared<Avatar>();
    a->playerName = getNickByPosition(seat);
    a->position = seat;
    return a;
}

// The caller's tags are ignored: this table passes its own fixed three to the base.
void RoubamonteGameScreen::initMatchmakingTags(const std::vector<std::string>&) {
    GameScreen::initMatchmakingTags({"geral", "cartas", "roubamonte"});
}

// ---------------------------------------------------------------------- looks

void RoubamonteGameScreen::changeCardType(const std::string& cardType) {
    // Stored before the restyling, because the lambda reads the member and not the argument. Cards
    // outside the deck, hands, captures and table lists keep their old look.
    cardsType = cardType;
    auto restyle = [this](const std::vector<CardPtr>& list) {
        for (const auto& c : list)
            if (c) c->changeCardType(cardsType);
    };
    restyle(deckList);
    for (const auto& seat : directions) {
        restyle(getHandList(seat));
        restyle(getCaptureList(seat));
    }
    restyle(comunityCardsList);
}

// ---------------------------------------------------------------------- the training engine

void RoubamonteGameScreen::initAutobot(bool loadGame) {
    if (loadGame) {
        const auto restored = TableEngineLink::restore<RoubamonteSystem>(
            *this, [this](const std::shared_ptr<RoubamonteSystem>& saved) {
                engine = saved;
                attachEngine();
            });
        // A restore without a saved engine to play on, or one the engine refused, starts a new match.
        if (restored) return;
        // The callback may already have stored an engine before the restore failed, so it is
        // dropped before a new one is made.
        engine.reset();
    }
    // The engine receives a weak link, since the screen owns the engine and a strong link back
    // would keep both alive.
    TableEngineLink::create<RoubamonteSystem>(
        *this,
        [](std::weak_ptr<SystemTable> link) { return std::make_shared<RoubamonteSystem>(std::move(link)); },
        [this](const std::shared_ptr<RoubamonteSystem>& made) {
            engine = made;
            attachEngine();
        });
    // Relies on the callback above having set and attached the engine by now. A restored match
    // returned earlier, so it does not pass through this start again.
    engine->onBeginConfirmation();
}

void RoubamonteGameScreen::attachEngine() {
    engine->setTimers(TableEngineLink::timersOf(*this));
    // A bot chooses behind everything the table is showing, then after its own delay.
    pf::OwnerRef alive = owner();
    engine->setStepQueue([this, alive](int64_t delayMs, std::function<void()> step) {
        // The lambda holds a raw this, so the owner is checked before any member is touched; with
        // the screen gone, or no timeline, the step is dropped.
        if (!alive.alive() || !animTimeline) return;
        // The engine counts in milliseconds and the timeline in seconds: 1500 becomes 1.5, the
        // division by 1000.0 keeping the fraction.
        animTimeline->append(pf::Tween::delayedCall(static_cast<double>(delayMs) / 1000.0, std::move(step),
                                                    {.owner = owner()}));
    });
    // Copying into the base type loses nothing, as the derived struct adds only a constructor that
    // reads the app. The values are therefore read afresh at each attach.
    TrainingGameFacts facts = RoubamonteTableFacts();
    CaptureTableParts::addTrainingHooks(*this, facts);
    // Comes after the hooks are added, because the facts are moved away here and must not be used
    // afterwards.
    engine->setFacts(std::move(facts));
}

Logger& RoubamonteGameScreen::log() {
    static Logger& l = Logger::getLogger("RoubamonteGameScreen");
    return l;
}

}  // namespace zt
