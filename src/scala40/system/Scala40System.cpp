/*
 * Connects the engine to its table, its timers and the meld search, and moves cards between
 * containers. Incoming calls pass through methodTable and answerCall; outgoing ones go through
 * tell, either at once or spaced out by queueTell. Delayed work takes one of two paths: later,
 * whose timer ids are kept in steps_, or the queue animTimeline_, and both check that the engine
 * still lives before they run. setTimers has to come first, since later drops its step without
 * timers. A search answer counts only while turnSerial_ is what it was when the search was asked
 * for.
 */
#include "scala40/system/Scala40System.h"

#include <algorithm>

#include "platform/value/Convert.h"
#include "platform/value/Map.h"
#include "system/LocalEngineCalls.h"
#include "system/SysError.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& scala40Log() {
    static Logger& l = Logger::getLogger("scala40::Scala40System");
    return l;
}

}  // namespace

const std::vector<std::string>& Scala40System::allSeats() {
    static const std::vector<std::string> seats{"SOUTH", "WEST", "NORTH", "EAST"};
    return seats;
}

Scala40System::Scala40System(std::weak_ptr<SystemTable> table, std::string gameTypeKey)
    : gameType(std::move(gameTypeKey)), table_(std::move(table)) {}

Scala40System::~Scala40System() {
    cancelBotMoves();
    // The timers are shared and may outlive the engine, so its pending steps are withdrawn here.
    if (timers_)
        for (auto id : steps_) timers_->cancel(id);
}

void Scala40System::setTimers(std::shared_ptr<SystemTimers> timers) {
    timers_ = std::move(timers);
    // Handing over the timers also empties the queue, so this belongs before anything is queued.
    animTimeline_.setTimers(timers_);
}

// ---------------------------------------------------------------------- the calls both ways

pf::Value Scala40System::tell(const std::string& method, pf::List args) {
    return LocalEngineCalls::tell(table_, method, args, scala40Log());
}

const pf::MethodTable& Scala40System::callsTable() {
    static const pf::MethodTable table =
        pf::MethodTable::of<Scala40System>()
            .add("onBeginConfirmation", &Scala40System::onBeginConfirmation)
            .add("onFillWithBots", &Scala40System::onFillWithBots, {pf::Value(EASY)})
            .add("selectBotLevel", &Scala40System::selectBotLevel, {pf::Value(EASY)})
            .add("enterPlayer", &Scala40System::enterPlayer, {pf::Value(""), pf::Value::null()})
            .add("onReadyToPlay", &Scala40System::onReadyToPlay)
            .add("startLockedMatch", &Scala40System::startLockedMatch)
            .add("onPropagableAction", &Scala40System::onPropagableAction, {pf::Value::null()})
            .add("onUserMessage", &Scala40System::onUserMessage, {pf::Value(true)})
            .add("onPlayMobile", &Scala40System::onPlayMobile, {pf::Value::list({}), pf::Value(-1)})
            .add("saveHand", &Scala40System::saveHand)
            .add("onEndMatch", &Scala40System::onEndMatch)
            .add("onEndGame", &Scala40System::onEndGame);
    return table;
}

const pf::MethodTable& Scala40System::methodTable() const {
    // Every published call goes through answerCall, so that nothing the table
    // sends ends in an error that escapes the engine.
    static const pf::MethodTable table = LocalEngineCalls::published<Scala40System>(
        callsTable(), [](Scala40System& s, const std::string& name, const pf::List& args) {
            return s.answerCall(name, args);
        });
    return table;
}

pf::Value Scala40System::answerCall(const std::string& name, const pf::List& args) {
    return LocalEngineCalls::answer(*this, callsTable(), name, args, scala40Log(), "Scala40System",
                                    pf::Value(false));
}

// Runs fn once after the delay and returns the timer's id, or 0 when there are no timers and fn
// will never run. The engine must be owned by a shared_ptr: otherwise weak_from_this is empty and
// the step does nothing when it fires.
SystemTimers::Id Scala40System::later(int64_t ms, std::function<void()> fn, bool afterAnimations) {
    if (!timers_) {
        scala40Log().warn("No timers: a delayed step of {} ms is dropped", ms);
        return 0;
    }
    std::weak_ptr<pf::Record> self = weak_from_this();
    // The step is built before its timer id is known, so the id sits in a shared cell that is
    // filled in after scheduling and read when the step fires.
    auto id = std::make_shared<SystemTimers::Id>(0);
    std::function<void()> step = [this, self, id, fn = std::move(fn)] {
        // Locked before any member is touched, as this may be gone by now; keep also holds the
        // engine alive until fn returns.
        auto keep = self.lock();
        if (!keep) return;
        // Forgotten before fn runs, so a quit from inside fn no longer finds this step among those
        // to cancel.
        std::erase(steps_, *id);
        fn();
    };
    *id = afterAnimations ? timers_->scheduleAfterAnimations(ms, std::move(step))
                          : timers_->schedule(ms, std::move(step));
    steps_.push_back(*id);
    return *id;
}

// The liveness check here also covers queueTell, whose own lambda uses this without one.
void Scala40System::queue(std::function<void()> fn) {
    std::weak_ptr<pf::Record> self = weak_from_this();
    animTimeline_.append(TABLE_STEP_MS, [self, fn = std::move(fn)] {
        if (self.lock()) fn();
    });
}

void Scala40System::queueTell(const std::string& method, pf::List args) {
    queue([this, method, args = std::move(args)] { tell(method, args); });
}

void Scala40System::scheduleNextPlayer() {
    // A new request replaces the pending one, so two calls in a row still move the turn on once,
    // counted from the later call.
    if (timers_ && nextPlayerStep_) timers_->cancel(nextPlayerStep_);
    nextPlayerCallScheduled = true;
    nextPlayerStep_ = later(NEXT_PLAYER_MS, [this] {
        // Cleared before nextPlayer, which may schedule again; clearing it afterwards would lose
        // the new id.
        nextPlayerStep_ = 0;
        nextPlayer();
    });
}

// Asks for the best melds and answers through done, or through stale when the turn has changed or
// the match has ended. Without a worker the answer can come before this returns, so the caller's
// state must be ready first. If the engine is gone, neither is called.
void Scala40System::searchMelds(const std::vector<std::string>& cards,
                                const std::optional<std::string>& required, bool botPlay,
                                std::function<void(const std::vector<Meld>&)> done,
                                std::function<void()> stale) {
    const uint64_t serial = turnSerial_;
    std::weak_ptr<pf::Record> self = weak_from_this();
    // The answer may come later, from the worker: it counts only for the turn that asked.
    auto deliver = [this, self, serial, done, stale](const std::vector<Meld>& melds) {
        auto keep = self.lock();
        if (!keep) return;
        if (turnSerial_ != serial || matchEnded) {
            if (stale) stale();
            return;
        }
        done(melds);
    };
    // The order of the arguments is the worker function's own: cards, the required card or null,
    // and the bot flag.
    pf::List args{pf::toValue(cards), required ? pf::Value(*required) : pf::Value::null(), botPlay};
    facts_.runSearch(
        "getBestMelds", args,
        [deliver](const pf::Value& result) { deliver(pf::fromValue<std::vector<Meld>>(result)); },
        [deliver](const std::string& error) {
            // A failed search answers as one that found nothing, so no seat waits for ever.
            scala40Log().warn("A meld search failed ({}); it counts as finding no meld", error);
            deliver({});
        });
}

// One value for the whole process, shared by all engines; callers read and set it through the
// reference.
std::optional<std::string>& Scala40System::forceReplay() {
    static std::optional<std::string> text;
    return text;
}

std::vector<std::string>& Scala40System::positionsToRemoveByCheat() {
    static std::vector<std::string> seats;
    return seats;
}

void Scala40System::showMsgOnScreen(const std::string& key) {
    if (hasGui()) tell("errorMessage", {key});
}

// ---------------------------------------------------------------------- small calls of the table

void Scala40System::enterPlayer(const std::string& seat, const std::string& nick, const pf::Value&) {
    // Without this check a misspelt seat would become a new key in nickPerPosition.
    if (std::find(allSeats().begin(), allSeats().end(), seat) == allSeats().end()) {
        scala40Log().warn("enterPlayer for an unknown seat \"{}\" is ignored", seat);
        return;
    }
    nickPerPosition[seat] = nick;
}

void Scala40System::onPropagableAction(const std::string& action, const pf::Value&) {
    if (action != "quit") return;
    // After quit nothing may reach the table: drop it and every delayed call.
    table_.reset();
    animTimeline_.clear();
    cancelBotMoves();
    if (timers_)
        for (auto id : steps_) timers_->cancel(id);
    // Emptied so that the destructor does not cancel the same ids again.
    steps_.clear();
}

void Scala40System::onUserMessage(const std::string& text, bool) {
    tell("userMessage", {facts_.alias(), text, myPlayer});
}

// ---------------------------------------------------------------------- cards

const SysContainerPtr& Scala40System::hand(const std::string& seat) const {
    // Lets a reference be returned for a seat without a hand; callers get a null pointer to test
    // for.
    static const SysContainerPtr none;
    auto it = hands.find(seat);
    return it == hands.end() ? none : it->second;
}

void Scala40System::removeCardFromSysContainer(const std::string& card, const SysContainerPtr& container) {
    // A null container and a missing card both throw, so a move stops here before the card is
    // added elsewhere.
    if (!container || !container->removeCardWithId(card))
        throw SysError("Scala40System.removeCardFromSysContainer, Could not remove card: " + card);
}

void Scala40System::moveDeckCardToHand(const std::string& card, const SysContainerPtr& container) {
    // The card object is fetched while the deck still holds it. Removal comes before adding, so a
    // card that is not in the deck never reaches the hand.
    auto c = deck->getCardById(card);
    removeCardFromSysContainer(card, deck);
    container->addCard(c);
}

pf::Value Scala40System::handsValue() const {
    auto m = pf::Map::make();
    // Every seat in positions needs a hand by now, since the pointer is used without a test.
    for (const auto& seat : positions) m->put(seat, pf::toValue(hand(seat)->getCardsId()));
    return pf::Value(m);
}

pf::Value Scala40System::pointsValue() const {
    auto m = pf::Map::make();
    for (const auto& [seat, points] : playersPoints) m->put(seat, pf::Value(points));
    return pf::Value(m);
}

}  // namespace zt
