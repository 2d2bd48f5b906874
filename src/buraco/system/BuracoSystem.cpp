/*
 * Holds the engine's plumbing: attaching its outside parts, running delayed steps, routing the
 * table's calls by name, answering seat and team questions, seating players and describing the
 * saved record. Calls from the table enter through methodTable, pass through answerCall and reach
 * the member listed in callsTable; tell carries messages the other way. Delayed work goes through
 * schedule, which records timer ids in steps_ so that cancelSteps can withdraw them together. The
 * engine has to be owned by a shared_ptr, because both delayed steps and the end of init run only
 * if a weak pointer to it can still be locked.
 */
#include "buraco/system/BuracoSystem.h"

#include "buraco/system/BuracoInternal.h"
#include "buraco/system/BuracoReplay.h"
#include "platform/value/Convert.h"
#include "savegame/SaveGame.h"
#include "system/BuracoLogger.h"
#include "system/LocalEngineCalls.h"
#include "system/SysCardFactory.h"
#include "system/SysError.h"

namespace zt {

namespace b = detail::buraco;

BuracoSystem::BuracoSystem(std::weak_ptr<SystemTable> table, const std::string& gameType)
    : table_(std::move(table)) {
    // With neither a table nor a game type there is nothing to set up, and returning here leaves
    // the process-wide game type as it was.
    if (table_.expired() && gameType.empty()) return;
    BuracoLogger::log("BuracoSystem(), gameType: " + gameType);
    setGameType(gameType);
    CAN_GO_OUT_WITH_DIRTY = ZeraruRirfile::canGoOutWithDirty();
}

// The bot's steps are not in steps_, so it has to be told separately to drop them.
BuracoSystem::~BuracoSystem() {
    cancelSteps();
    if (bot_) bot_->cancelAll();
}

// Both types are needed because a saved engine nests its seats, as BuracoPlayer records, in its
// players field.
void BuracoSystem::registerSaveClasses() {
    SaveGame::addClass(BuracoSystem::type());
    SaveGame::addClass(BuracoPlayer::type());
}

// ---------------------------------------------------------------------- what the engine is given

void BuracoSystem::setGui(std::weak_ptr<SystemTable> table) {
    // Swapping one live table for another leaves pending steps running; they reach the new one,
    // since tell reads table_ at the time of the call.
    if (table.expired()) {
        // A detached engine moves no more.
        cancelSteps();
        if (bot_) bot_->cancelAll();
    }
    table_ = std::move(table);
    relinkSeats();
}

void BuracoSystem::setTimers(std::shared_ptr<SystemTimers> timers) {
    // The ids in steps_ belong to the old timers, so they must be cancelled before timers_ is
    // replaced.
    cancelSteps();
    timers_ = std::move(timers);
}

void BuracoSystem::setFacts(BuracoFacts facts) {
    facts_ = std::move(facts);
}

void BuracoSystem::setBot(std::shared_ptr<BuracoSeatBot> bot) {
    // Handing in the bot that is already set also drops its pending steps.
    if (bot_) bot_->cancelAll();
    bot_ = std::move(bot);
}

// Seats refer back to the engine by a plain pointer, so it has to be set again whenever the seats
// come from elsewhere, such as a restored record.
void BuracoSystem::relinkSeats() {
    for (const auto& p : players)
        if (p) p->setSystem(this);
}

SystemTimers::Id BuracoSystem::later(int64_t ms, std::function<void()> fn) {
    return schedule(ms, false, std::move(fn));
}

SystemTimers::Id BuracoSystem::laterAfterAnimations(int64_t ms, std::function<void()> fn) {
    return schedule(ms, true, std::move(fn));
}

SystemTimers::Id BuracoSystem::schedule(int64_t ms, bool afterAnimations, std::function<void()> fn) {
    // The step is lost, not queued: timers set later will not run it. Callers get 0 as the id.
    if (!timers_) {
        b::log().warn("No timers: a delayed step of {} ms is dropped", ms);
        return 0;
    }
    // The step holds the engine weakly, so a pending timer does not keep a discarded engine alive.
    std::weak_ptr<pf::Record> self = weak_from_this();
    // The step needs its own id, which is known only once the timers have accepted it, so both
    // share a cell that is filled in afterwards.
    auto id = std::make_shared<SystemTimers::Id>(0);
    auto step = [this, self, id, fn = std::move(fn)] {
        // Keeps the engine alive until fn returns, even if fn releases the last outside reference
        // to it.
        auto keep = self.lock();
        if (!keep) return;
        // Removed before fn runs, so that a cancelSteps inside fn does not try to cancel the step
        // now running.
        std::erase(steps_, *id);
        fn();
    };
    *id = afterAnimations ? timers_->scheduleAfterAnimations(ms, std::move(step))
                          : timers_->schedule(ms, std::move(step));
    steps_.push_back(*id);
    return *id;
}

void BuracoSystem::cancelSteps() {
    if (timers_)
        for (auto id : steps_) timers_->cancel(id);
    steps_.clear();
    // Reset with the list, so that it does not go on holding the id of a cancelled timer.
    delayedNext.reset();
}

// ---------------------------------------------------------------------- the table

pf::Value BuracoSystem::tell(const std::string& method, pf::List args) {
    return LocalEngineCalls::tell(table_, method, args, b::log());
}

const pf::MethodTable& BuracoSystem::callsTable() {
    // The names are what the table calls by, so they must match its spelling. Values in braces
    // stand in for a trailing argument left out: onPlay without arguments acts as "BUY".
    static const pf::MethodTable table =
        pf::MethodTable::of<BuracoSystem>()
            .add("onBeginConfirmation", &BuracoSystem::onBeginConfirmation)
            .add("onMatchesChoice", &BuracoSystem::onMatchesChoice)
            .add("onReadyToPlay", &BuracoSystem::onReadyToPlay)
            .add("onPlay", &BuracoSystem::onPlay, {pf::Value("BUY")})
            .add("selectCardsAndPlay", &BuracoSystem::selectCardsAndPlay)
            .add("onSortBySuit", &BuracoSystem::onSortBySuit)
            .add("onSortByNumber", &BuracoSystem::onSortByNumber)
            .add("onEndMatch", &BuracoSystem::onEndMatch)
            .add("onEndGame", &BuracoSystem::onEndGame)
            .add("onPropagableAction", &BuracoSystem::onPropagableAction, {pf::Value::null()})
            .add("onUserMessage", &BuracoSystem::onUserMessage, {pf::Value(false)})
            .add("continueTutorialMatch", &BuracoSystem::continueTutorialMatch)
            .add("onFillWithBots", &BuracoSystem::onFillWithBots, {pf::Value(0)})
            .add("setDrawOffered", &BuracoSystem::setDrawOffered, {pf::Value::null()})
            .add("drawAccepted", &BuracoSystem::drawAccepted, {pf::Value::null()})
            .add("acceptRestrictedPlayer", &BuracoSystem::acceptRestrictedPlayer, {pf::Value::null()})
            .add("declineRestrictedPlayer", &BuracoSystem::declineRestrictedPlayer, {pf::Value::null()})
            .add("setBotTurn", &BuracoSystem::setBotTurn)
            .add("refresh", &BuracoSystem::refresh);
    return table;
}

const pf::MethodTable& BuracoSystem::methodTable() const {
    // Every published call goes through answerCall, so that nothing the table
    // sends can end in an error that escapes the engine.
    static const pf::MethodTable table = LocalEngineCalls::published<BuracoSystem>(
        callsTable(), [](BuracoSystem& g, const std::string& name, const pf::List& args) {
            return g.answerCall(name, args);
        });
    return table;
}

pf::Value BuracoSystem::answerCall(const std::string& name, const pf::List& args) {
    // Looks the name up in callsTable, not methodTable, whose entries lead back here and would
    // recurse without end.
    return LocalEngineCalls::answer(*this, callsTable(), name, args, b::log(), "BuracoSystem", pf::Value());
}

// ---------------------------------------------------------------------- seats and teams

int BuracoSystem::getPositionNumber(const std::string& seat) {
    // With four seats partners are two apart, so the number modulo 2 gives the team: SOUTH 0 and
    // NORTH 2 are even, EAST 1 and WEST 3 odd.
    if (seat == "SOUTH") return 0;
    if (seat == "EAST") return 1;
    if (seat == "NORTH") return 2;
    if (seat == "WEST") return 3;
    return -1;
}

std::string BuracoSystem::getPositionString(int index) {
    switch (index) {
        case 0:
            return "SOUTH";
        case 1:
            return "EAST";
        case 2:
            return "NORTH";
        case 3:
            return "WEST";
        default:
            return {};
    }
}

// Gives the key under which a team's melds and counts are kept. With four seats the key "NORTH"
// means EAST and WEST, while the seat NORTH belongs to "SOUTH". A key must therefore not be passed
// in again as a seat: EAST gives "NORTH", and that would give "SOUTH".
std::string BuracoSystem::getTeamByPosition(const std::string& seat) {
    if (isMano()) return seat;
    if (seat == "EAST" || seat == "WEST") return "NORTH";
    return "SOUTH";
}

int BuracoSystem::getTeamByPositionAsInt(int) const {
    return isMano() ? currentPosition : currentPosition % 2;
}

// The inverse of getTeamByPosition: takes a team key, so with four seats "NORTH" yields EAST and
// WEST.
std::vector<std::string> BuracoSystem::teamSeats(const std::string& team) const {
    if (isMano()) return {team};
    if (team == "SOUTH") return {"SOUTH", "NORTH"};
    return {"EAST", "WEST"};
}

SysContainerPtr BuracoSystem::getHand(const std::string& seat) const {
    const auto it = hands.find(seat);
    return it == hands.end() ? nullptr : it->second;
}

BuracoPlayerPtr BuracoSystem::playerAt(const std::string& seat) const {
    for (const auto& p : players)
        if (p && p->position == seat) return p;
    return nullptr;
}

BuracoPlayerPtr BuracoSystem::currentPlayer() const {
    // Null until the players are seated: currentPosition starts at 1 while the list is still
    // empty.
    if (currentPosition < 0 || static_cast<size_t>(currentPosition) >= players.size()) return nullptr;
    return players[static_cast<size_t>(currentPosition)];
}

std::vector<SysContainerPtr>& BuracoSystem::teamMelds(const std::string& team) {
    // Creates an empty list for a team that has none, unlike getCardsMelds, which leaves the map
    // untouched.
    return melds[team];
}

const std::vector<SysContainerPtr>& BuracoSystem::getCardsMelds(const std::string& team) const {
    static const std::vector<SysContainerPtr> none;
    const auto it = melds.find(team);
    return it == melds.end() ? none : it->second;
}

std::optional<SysCardList> BuracoSystem::getMeld(const std::string& team, int index) const {
    const auto& list = getCardsMelds(team);
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return std::nullopt;
    const auto& m = list[static_cast<size_t>(index)];
    // An index out of range is an ordinary "no such meld", but a null container inside the list is
    // a broken state and throws.
    if (!m) throw SysError("syscont is null: " + std::to_string(index));
    return *m->getCards();
}

// Lists every ascending choice of at least m indices out of 0 to n-1, shorter ones first. For n =
// 3 and m = 2: {0,1}, {0,2}, {1,2}, {0,1,2}. An m below 1 counts as 1, and an m above n gives
// nothing. The result grows as 2 to the power n: n = 11 with m = 1 makes 2047 lists.
std::vector<std::vector<int>> BuracoSystem::generateSequence(int n, int m) {
    std::vector<std::vector<int>> out;
    if (n <= 0) return out;
    for (int len = std::max(1, m); len <= n; ++len) {
        std::vector<int> pick(static_cast<size_t>(len));
        std::function<void(int, int)> walk = [&](int from, int at) {
            if (at == len) {
                out.push_back(pick);
                return;
            }
            // Stops early enough to leave indices for the places still open: with n = 3 and len =
            // 2 the first pick goes no higher than 1.
            for (int i = from; i <= n - (len - at); ++i) {
                pick[static_cast<size_t>(at)] = i;
                walk(i + 1, at + 1);
            }
        };
        walk(0, 0);
    }
    return out;
}

// ---------------------------------------------------------------------- set-up

void BuracoSystem::initPositions() {
    // The seat list follows the class-wide game type; the seats only need their engine again.
    relinkSeats();
}

void BuracoSystem::init(int level) {
    const std::string type = getGameType();
    const bool skip = botPlaysForUserDebug || facts_.forcedTutorial() || needShowTutorial(type, facts_);
    if (skip) {
        facts_.setMark("skipBotSelection" + type);
        botSkip = true;
    }
    // The dialog may answer after the engine is gone, so its callback holds the engine weakly too.
    std::weak_ptr<pf::Record> self = weak_from_this();
    auto done = [this, self, level](int chosen) {
        auto keep = self.lock();
        if (!keep) return;
        tell("hideBotsButton");
        initPositions();
        // The difficulty the user chose is the one the bots play at.
        botLevel = chosen >= BOT_EASY && chosen <= BOT_HARD ? chosen : level;
        startPlayersConfig();
        totalT1PointsByMatch.clear();
        totalT2PointsByMatch.clear();
        tell("beginConfirmation");
    };
    // Without a dialog the seating finishes before init returns; with one, it waits until done is
    // called.
    if (facts_.chooseDifficulty)
        facts_.chooseDifficulty(skip, level, done);
    else
        done(level);
}

void BuracoSystem::startPlayersConfig() {
    const auto drawn = facts_.bots();
    // Each number picks both the nick and the picture of a bot, so the two stay matched. All three
    // seats get an entry even when fewer are played.
    botsToUse = {{"WEST", drawn[0]}, {"NORTH", drawn[1]}, {"EAST", drawn[2]}};
    players.clear();
    for (const auto& seat : positions()) {
        // With four seats NORTH is the user's partner and plays at BOT_HARD whatever was chosen;
        // otherwise NORTH is an opponent and follows the chosen level.
        const int level = (!isMano() && seat == "NORTH") ? BOT_HARD : botLevel;
        BuracoPlayerPtr p;
        if (seat == "SOUTH") {
            p = std::make_shared<BuracoPlayer>(this, false, seat, facts_.alias(), facts_.avatar(), level);
        } else {
            const int index = botsToUse[seat];
            p = std::make_shared<BuracoPlayer>(this, true, seat, facts_.nick(index), facts_.botPicture(index),
                                               level);
        }
        players.push_back(p);
        tell("enterPlayer", {seat, p->nick, p->avatar});
    }
}

// ---------------------------------------------------------------------- the saved record

namespace {

template <class T>
pf::Value mapToValue(const std::map<std::string, T>& m) {
    auto out = pf::Map::make();
    for (const auto& [k, v] : m) out->put(k, pf::toValue(v));
    return pf::Value(out);
}

template <class T>
std::map<std::string, T> mapFromValue(const pf::Value& v) {
    std::map<std::string, T> out;
    const auto m = v.map();
    // A value that is not a map reads as an empty one.
    if (!m) return out;
    for (const auto& k : m->getKeys()) out[k] = pf::fromValue<T>(m->get(k));
    return out;
}

// Adds a string-keyed map member to the record through a pair of converters. Reading replaces the
// whole member, so entries held before are not merged. The casts hold because the record type this
// is used on describes BuracoSystem only.
template <class T>
void mapField(pf::RecordType& t, const char* name, std::map<std::string, T> BuracoSystem::*member) {
    t.field(
        name,
        [member](const pf::Record& r) { return mapToValue(static_cast<const BuracoSystem&>(r).*member); },
        [member](pf::Record& r, const pf::Value& v) {
            static_cast<BuracoSystem&>(r).*member = mapFromValue<T>(v);
        });
}

}  // namespace

const pf::RecordType& BuracoSystem::type() {
    static const pf::RecordType t = [] {
        // The strings are the keys of the saved record. Changing one cuts it off from games
        // already saved, so odd spellings such as interestialCount must stay.
        auto r = pf::RecordType::of<BuracoSystem>(ALIAS);
        r.field("botLevel", &BuracoSystem::botLevel)
            .field("players", &BuracoSystem::players)
            .field("currentPosition", &BuracoSystem::currentPosition)
            .field("mainDeck", &BuracoSystem::mainDeck)
            .field("deck", &BuracoSystem::deck)
            .field("discard", &BuracoSystem::discard)
            .field("morto", &BuracoSystem::morto)
            .field("mortoCounter", &BuracoSystem::mortoCounter)
            .field("lastMortoCards", &BuracoSystem::lastMortoCards)
            .field("mortosRefresh", &BuracoSystem::mortosRefresh)
            .field("firstMortoTeam", &BuracoSystem::firstMortoTeam)
            .field("lastDiscard", &BuracoSystem::lastDiscard)
            .field("cardToJustify", &BuracoSystem::cardToJustify)
            .field("cardToJustifyTmp", &BuracoSystem::cardToJustifyTmp)
            .field("stateComprou", &BuracoSystem::stateComprou)
            .field("stateComprouDeck", &BuracoSystem::stateComprouDeck)
            .field("setToEndMatchOnEndThisPlay", &BuracoSystem::setToEndMatchOnEndThisPlay)
            .field("gameEnded", &BuracoSystem::gameEnded)
            .field("hadMortoOnThisPlayForReplay", &BuracoSystem::hadMortoOnThisPlayForReplay)
            .field("bySuitFlag", &BuracoSystem::bySuitFlag)
            .field("currentGameMode", &BuracoSystem::currentGameMode)
            .field("CAN_GO_OUT_WITH_DIRTY", &BuracoSystem::CAN_GO_OUT_WITH_DIRTY)
            .field("botJustificou", &BuracoSystem::botJustificou)
            .field("botJustificouPosition", &BuracoSystem::botJustificouPosition)
            .field("refreshing", &BuracoSystem::refreshing)
            .field("elapsedTime", &BuracoSystem::elapsedTime)
            .field("botSkip", &BuracoSystem::botSkip)
            .field("interestialCount", &BuracoSystem::interestialCount)
            .field("totalT1PointsByMatch", &BuracoSystem::totalT1PointsByMatch)
            .field("totalT2PointsByMatch", &BuracoSystem::totalT2PointsByMatch)
            .field("redThree", &BuracoSystem::redThree)
            .field("botPlaysForUserDebug", &BuracoSystem::botPlaysForUserDebug);
        mapField(r, "botsToUse", &BuracoSystem::botsToUse);
        mapField(r, "hands", &BuracoSystem::hands);
        mapField(r, "numMortoByTeam", &BuracoSystem::numMortoByTeam);
        mapField(r, "numBatidasByTeam", &BuracoSystem::numBatidasByTeam);
        mapField(r, "melds", &BuracoSystem::melds);
        mapField(r, "handsMemory", &BuracoSystem::handsMemory);
        mapField(r, "handsMemorySys", &BuracoSystem::handsMemorySys);
        mapField(r, "handsPileMemorySys", &BuracoSystem::handsPileMemorySys);
        return r;
    }();
    return t;
}

}  // namespace zt
