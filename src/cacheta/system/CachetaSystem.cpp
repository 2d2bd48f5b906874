/*
 * Connects the Cacheta engine to its surroundings: timers, the background search, the table that
 * shows the game and the saved record. Delayed steps pass through guarded, which keeps their ids
 * in steps_ so that cancelSteps can withdraw them when the table, the timers or the engine go
 * away. Calls from the table arrive by name through methodTable and are answered by answerCall
 * from the list in callsTable. Timers and searches hold the engine only weakly, so a late callback
 * finds out that it has gone and does nothing. The record type at the end names the fields that a
 * saved game carries.
 */
#include "cacheta/system/CachetaSystem.h"

#include "cacheta/system/CachetaInternal.h"
#include "cacheta/system/CachetaVariant.h"
#include "platform/value/Convert.h"
#include "platform/value/Map.h"
#include "savegame/SaveGame.h"
#include "system/LocalEngineCalls.h"
#include "utils/Future.h"

namespace zt {

namespace c = detail::cacheta;

// Returns a reference to one value shared by the whole process, so a caller can assign to it and
// every later reader sees the change. It starts at 10.
int& CachetaSystem::CACHETA_INITIAL_POINTS() {
    static int points = 10;
    return points;
}

// Steps still waiting could no longer lock the engine and would do nothing, but the timers may
// live longer than the engine and shouldn't keep them.
CachetaSystem::~CachetaSystem() {
    cancelSteps();
}

void CachetaSystem::registerSaveClasses() {
    SaveGame::addClass(CachetaSystem::type());
}

// ---------------------------------------------------------------------- what the engine is given

void CachetaSystem::setGui(std::weak_ptr<SystemTable> table) {
    // A detached engine moves no more.
    if (table.expired()) cancelSteps();
    // An empty pointer counts as expired too, so passing one detaches the engine. Changing from
    // one live table to another keeps the waiting steps; they talk to the new table, because
    // table_ is read when a step runs.
    table_ = std::move(table);
}

// The waiting steps must be cancelled before the exchange: their ids belong to the old timers,
// which can't be reached from here afterwards.
void CachetaSystem::setTimers(std::shared_ptr<SystemTimers> timers) {
    cancelSteps();
    timers_ = std::move(timers);
}

// Only stores the name. getInitialPositions looks the variant up on each call and follows at once,
// while positions and hands already set up stay as they are.
void CachetaSystem::setGameType(const std::string& type) {
    gameType = type;
}

// Runs fn after ms milliseconds unless the step is cancelled or the engine or its table has gone
// by then. Answers the id of the step, or 0 when there are no timers and fn is dropped.
SystemTimers::Id CachetaSystem::later(int64_t ms, std::function<void()> fn) {
    return guarded(std::to_string(ms) + " ms", [this, ms](std::function<void()> step) {
        return timers_->schedule(ms, std::move(step));
    }, std::move(fn));
}

SystemTimers::Id CachetaSystem::laterFrames(double frames, std::function<void()> fn) {
    return guarded(std::to_string(frames) + " frames", [this, frames](std::function<void()> step) {
        return timers_->scheduleFrames(frames, std::move(step));
    }, std::move(fn));
}

// Common path of later and laterFrames: schedule differs between them, while the checks around fn
// are the same. The text in wait serves only the warning.
SystemTimers::Id CachetaSystem::guarded(const std::string& wait,
                                        const std::function<SystemTimers::Id(std::function<void()>)>& schedule,
                                        std::function<void()> fn) {
    if (!timers_) {
        c::log().warn("No timers: a delayed step of {} is dropped", wait);
        return 0;
    }
    // Needs an engine owned by a shared_ptr; otherwise the lock below fails and no step ever runs.
    std::weak_ptr<pf::Record> self = weak_from_this();
    // The id is known only once schedule has returned, after the callback was built, so the two
    // share a cell that is filled in later.
    auto id = std::make_shared<SystemTimers::Id>(0);
    *id = schedule([this, self, id, fn = std::move(fn)] {
        // Holds the engine until the step is over, even if fn releases the last other reference to
        // it.
        auto keep = self.lock();
        if (!keep) return;
        // Taken out before fn runs, so steps_ lists only waiting steps and a cancelSteps inside fn
        // doesn't cancel the running one.
        std::erase(steps_, *id);
        // Nothing scheduled reaches a table that has gone.
        if (!hasGui()) return;
        // A standard exception ends this step alone: it is logged here and doesn't travel into the
        // timers that called it.
        try {
            fn();
        } catch (const std::exception& e) {
            c::log().exception(LogMessage("Error in CachetaSystem step"), e);
        }
    });
    steps_.push_back(*id);
    return *id;
}

// Ties a step to the turn in which it was asked for. If turnSerial_ was 7 then and is 8 when the
// time comes, fn is skipped, as it is once the match has ended; the timer itself still runs out
// normally.
SystemTimers::Id CachetaSystem::laterThisTurn(int64_t ms, std::function<void()> fn) {
    const uint64_t serial = turnSerial_;
    return later(ms, [this, serial, fn = std::move(fn)] {
        if (serial != turnSerial_ || matchEnded) return;
        fn();
    });
}

// Forgets the waiting steps even without timers. disputeTimer_ goes back to 0, the value that
// guarded answers when nothing was scheduled, so that no cancelled id is left in it.
void CachetaSystem::cancelSteps() {
    if (timers_)
        for (auto id : steps_) timers_->cancel(id);
    steps_.clear();
    disputeTimer_ = 0;
}

// Starts a search and passes on its result or its error, unless the engine has gone in the
// meantime. Searches aren't in steps_, so cancelSteps doesn't stop them, and neither the turn nor
// matchEnded is checked here: an answer can arrive in a later turn.
void CachetaSystem::search(const std::string& function, const pf::List& args, CachetaFacts::SearchDone done,
                           CachetaFacts::SearchFailed failed) {
    std::weak_ptr<pf::Record> self = weak_from_this();
    facts_.runSearch(
        function, args,
        [self, done = std::move(done)](const pf::Value& result) {
            if (self.lock()) done(result);
        },
        [self, function, failed = std::move(failed)](const std::string& error) {
            if (!self.lock()) return;
            c::log().warn("The search {} failed: {}", function, error);
            failed(error);
        });
}

double CachetaSystem::chance() {
    return chance_.getNext();
}

// ---------------------------------------------------------------------- the table

pf::Value CachetaSystem::tell(const std::string& method, pf::List args) {
    return LocalEngineCalls::tell(table_, method, args, c::log());
}

void CachetaSystem::errorMessage(const std::string& key) {
    c::log().info("errorMessage: {} player: {}", key, currentPlayer);
    tell("errorMessage", {key});
}

// The calls the table can make, by name. Both methodTable and answerCall work from this list, so a
// new call has to be added here to be reachable.
const pf::MethodTable& CachetaSystem::callsTable() {
    static const pf::MethodTable table =
        pf::MethodTable::of<CachetaSystem>()
            .add("onBeginConfirmation", &CachetaSystem::onBeginConfirmation)
            .add("refresh", &CachetaSystem::refresh)
            .add("enterPlayer", &CachetaSystem::enterPlayer, {pf::Value::null()})
            .add("onFillWithBots", &CachetaSystem::onFillWithBots, {pf::Value(BOT_EASY)})
            .add("continueTutorialMatch", &CachetaSystem::continueTutorialMatch)
            .add("onPlayMobile", &CachetaSystem::onPlayMobile, {pf::Value::list({})})
            .add("onGoOutPlayMobile", &CachetaSystem::onGoOutPlayMobile)
            .add("onOnGoodClikedMobile", &CachetaSystem::onOnGoodClikedMobile)
            .add("onGoOutJump", &CachetaSystem::onGoOutJump)
            .add("onReadyToPlay", &CachetaSystem::onReadyToPlay)
            .add("onEndMatch", &CachetaSystem::onEndMatch)
            .add("onEndGame", &CachetaSystem::onEndGame)
            .add("onPropagableAction", &CachetaSystem::onPropagableAction, {pf::Value::null()})
            .add("onUserMessage", &CachetaSystem::onUserMessage, {pf::Value(false)})
            .add("selectBotLevel", &CachetaSystem::selectBotLevel, {pf::Value(0)});
    return table;
}

const pf::MethodTable& CachetaSystem::methodTable() const {
    // Every published call goes through answerCall, so that nothing the table
    // sends can end in an error that escapes the engine.
    static const pf::MethodTable table = LocalEngineCalls::published<CachetaSystem>(
        callsTable(), [](CachetaSystem& g, const std::string& name, const pf::List& args) {
            return g.answerCall(name, args);
        });
    return table;
}

// Looks the name up in callsTable and not in methodTable, whose entries lead back to this method
// and would call it without end.
pf::Value CachetaSystem::answerCall(const std::string& name, const pf::List& args) {
    return LocalEngineCalls::answer(*this, callsTable(), name, args, c::log(), "CachetaSystem",
                                    pf::Value(false));
}

// ---------------------------------------------------------------------- queries

SysContainerPtr CachetaSystem::handOf(const std::string& seat) const {
    // Uses find, so asking for an unknown seat answers null and adds no entry to hands.
    const auto it = hands.find(seat);
    return it == hands.end() ? nullptr : it->second;
}

// An unknown seat and an empty hand both give an empty list; use handOf where the difference
// matters.
CachetaSystem::Ids CachetaSystem::handIds(const std::string& seat) const {
    const auto h = handOf(seat);
    return h ? h->getCardsId() : Ids{};
}

bool CachetaSystem::isOnGoodSeat(const std::string& seat) const {
    return c::has(playerOnGood, seat);
}

// Depends on the joker number and suits of the current match, so an answer shouldn't be kept once
// those change.
bool CachetaSystem::isJoker(const std::string& code) const {
    return CachetaMelds::isJoker(code, currentJokerNumber, currentJokerSuits);
}

std::vector<std::string> CachetaSystem::getInitialPositions() const {
    return CachetaVariant::of(gameType).seats;
}

// ---------------------------------------------------------------------- tutorial marks

bool CachetaSystem::needShowTutorial(const std::string& type, const OfflineGameFacts& facts) {
    return !facts.mark("tutorial" + type);
}

// The payment has a mark of its own: for a type "X" it is "tutorialXcoins", while the tutorial
// itself uses "tutorialX". tutorialEnded sets only the latter, so a finished tutorial can still be
// due for payment.
bool CachetaSystem::needPayTutorial(const std::string& type, const OfflineGameFacts& facts) {
    return !facts.mark("tutorial" + type + "coins");
}

void CachetaSystem::tutorialEnded(const std::string& type, const OfflineGameFacts& facts) {
    facts.setMark("tutorial" + type);
}

// ---------------------------------------------------------------------- the saved record

namespace {

// Registers a map from seat to T as a record field. Taking the member pointer as an argument lets
// one helper serve several maps of different value types. The casts rely on the field being
// registered only on the type of CachetaSystem.
template <class T>
void seatMapField(pf::RecordType& t, const char* name, std::map<std::string, T> CachetaSystem::*member) {
    t.field(
        name,
        [member](const pf::Record& r) {
            // Saving builds a new map from the entries, so adding or removing seats in the engine
            // later doesn't alter it.
            auto out = pf::Map::make();
            for (const auto& [k, v] : static_cast<const CachetaSystem&>(r).*member)
                out->put(k, pf::toValue(v));
            return pf::Value(out);
        },
        [member](pf::Record& r, const pf::Value& v) {
            auto& target = static_cast<CachetaSystem&>(r).*member;
            // Cleared first, so seats from before the load don't survive; a value that isn't a map
            // leaves the field empty.
            target.clear();
            if (const auto m = v.map())
                for (const auto& k : m->getKeys()) target[k] = pf::fromValue<T>(m->get(k));
        });
}

}  // namespace

// Built once, on the first call, and shared from then on. The strings are the names the values are
// stored under, so renaming one cuts it off from games already saved. The table, the timers and
// the waiting steps aren't listed: a restored engine needs setGui and setTimers again.
const pf::RecordType& CachetaSystem::type() {
    static const pf::RecordType t = [] {
        auto r = pf::RecordType::of<CachetaSystem>(ALIAS);
        r.field("positions", &CachetaSystem::positions)
            .field("deck", &CachetaSystem::deck)
            .field("discard", &CachetaSystem::discard)
            .field("hasVira", &CachetaSystem::hasVira)
            .field("initialPoints", &CachetaSystem::initialPoints)
            .field("vira", &CachetaSystem::vira)
            .field("currentJokerNumber", &CachetaSystem::currentJokerNumber)
            .field("currentJokerSuits", &CachetaSystem::currentJokerSuits)
            .field("currentPlayer", &CachetaSystem::currentPlayer)
            .field("currentPlayerIndex", &CachetaSystem::currentPlayerIndex)
            .field("myPlayer", &CachetaSystem::myPlayer)
            .field("cardsPerPlayer", &CachetaSystem::cardsPerPlayer)
            .field("minCardsToKnock", &CachetaSystem::minCardsToKnock)
            .field("maxDeadWood", &CachetaSystem::maxDeadWood)
            .field("deckSize", &CachetaSystem::deckSize)
            .field("maxPoints", &CachetaSystem::maxPoints)
            .field("botLevel", &CachetaSystem::botLevel)
            .field("sysContainerType", &CachetaSystem::sysContainerType)
            .field("buying", &CachetaSystem::buying)
            .field("needPassOrBuyDiscard", &CachetaSystem::needPassOrBuyDiscard)
            .field("needRePassOrBuyDiscard", &CachetaSystem::needRePassOrBuyDiscard)
            .field("needBuyDeck", &CachetaSystem::needBuyDeck)
            .field("waitingAllPlayersDisputeTrash", &CachetaSystem::waitingAllPlayersDisputeTrash)
            .field("playerOnGood", &CachetaSystem::playerOnGood)
            .field("playerDisputingTrash", &CachetaSystem::playerDisputingTrash)
            .field("currentPlayerWantsToBuyDeck", &CachetaSystem::currentPlayerWantsToBuyDeck)
            .field("currentPlayerWantsToBuyDiscard", &CachetaSystem::currentPlayerWantsToBuyDiscard)
            .field("matchEnded", &CachetaSystem::matchEnded)
            .field("matchStartTime", &CachetaSystem::matchStartTime)
            .field("elapsedTime", &CachetaSystem::elapsedTime)
            .field("staffAutoPlay", &CachetaSystem::staffAutoPlay);
        // The maps keyed by seat need the conversion of seatMapField, entry by entry, in both
        // directions.
        seatMapField(r, "hands", &CachetaSystem::hands);
        seatMapField(r, "botsToUse", &CachetaSystem::botsToUse);
        seatMapField(r, "nickPerPosition", &CachetaSystem::nickPerPosition);
        seatMapField(r, "playersPoints", &CachetaSystem::playersPoints);
        return r;
    }();
    return t;
}

}  // namespace zt
