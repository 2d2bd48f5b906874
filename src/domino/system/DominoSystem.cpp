/*
 * Attaches the referee to its table, timers and random source, and publishes the calls the table
 * may make by name. A call enters through methodTable, is routed by answerCall to a method in
 * callsTable, and that method acts on the table in turn through tell. Delayed steps go through
 * later, which keeps their ids in steps_ so that cancelSteps can drop them when the table is
 * detached or the timers change. The seat queries read the players list, whose order is the turn
 * order, and type describes the record that is saved.
 */
#include "domino/system/DominoSystem.h"

#include <algorithm>

#include "domino/system/DominoInternal.h"
#include "domino/system/DominoStaffCommand.h"
#include "domino/system/DominoUtils.h"
#include "platform/value/Map.h"
#include "savegame/SaveGame.h"
#include "system/LocalEngineCalls.h"
#include "system/LocalSystemSeedManager.h"
#include "system/SysContainer2.h"

namespace zt {

namespace d = detail::domino;

DominoSystem::DominoSystem(std::weak_ptr<SystemTable> table, const std::string& type,
                           std::shared_ptr<SystemTimers> timers, DominoFacts facts)
    : gameType(type), table_(std::move(table)), timers_(std::move(timers)), facts_(std::move(facts)) {
    if (table_.expired()) return;
    tell("setSeedText", {std::to_string(LocalSystemSeedManager::prepareSeed())});
}

DominoSystem::~DominoSystem() {
    // The scheduled steps hold a bare this, so they must not outlive the referee.
    cancelSteps();
}

void DominoSystem::registerSaveClasses() {
    SaveGame::addClass(DominoSystem::type());
    SaveGame::addClass(DominoPlayer::type());
    SaveGame::addClass(DominoBot::type());
}

// ---------------------------------------------------------------------- what the referee is given

void DominoSystem::setGui(std::weak_ptr<SystemTable> table) {
    // A detached referee moves no more.
    if (table.expired()) cancelSteps();
    table_ = std::move(table);
    relinkSeats();
}

void DominoSystem::setTimers(std::shared_ptr<SystemTimers> timers) {
    // The ids in steps_ belong to the timers that gave them, so the steps are cancelled before the
    // timers are replaced. They are not carried over to the new ones.
    cancelSteps();
    timers_ = std::move(timers);
}

void DominoSystem::setRandom(Random* r) {
    random_ = r;
}

Random& DominoSystem::random() {
    return random_ ? *random_ : SysContainer2::rd();
}

void DominoSystem::relinkSeats() {
    for (const auto& p : players)
        if (p) p->setSystem(this);
    // A restored game names its turn by seat: take the seats of the list.
    if (currentPlayer) currentPlayer = playerAt(currentPlayer->position);
    // A turn reference whose seat is not in the list becomes null. Otherwise it now shares the
    // object in players, so a change to a hand is seen through both.
    if (firstPlayerOfMatch) firstPlayerOfMatch = playerAt(firstPlayerOfMatch->position);
}

void DominoSystem::later(int seconds, std::function<void()> fn) {
    if (!timers_) {
        d::log().warn("No timers: a delayed step of {} s is dropped", seconds);
        return;
    }
    // The id is known only once schedule has returned, yet the step needs it to strike itself off
    // steps_; the shared cell carries it into the lambda.
    auto id = std::make_shared<SystemTimers::Id>(0);
    *id = timers_->schedule(static_cast<int64_t>(seconds) * 1000, [this, id, fn = std::move(fn)] {
        // The step leaves the list before fn runs, because fn may itself call later or
        // cancelSteps, and pendingSteps must not count a step that is already running.
        steps_.erase(std::remove(steps_.begin(), steps_.end(), *id), steps_.end());
        if (hasGui()) fn();
    });
    steps_.push_back(*id);
}

void DominoSystem::cancelSteps() {
    if (timers_)
        for (const auto id : steps_) timers_->cancel(id);
    steps_.clear();
}

// ---------------------------------------------------------------------- the table

pf::Value DominoSystem::tell(const std::string& method, pf::List args) {
    if (table_.expired()) return {};
    if (d::log().enabled(Logger::DEBUG)) d::log().debug("table.{}({})", method, args.join(","));
    return LocalEngineCalls::tell(table_, method, args, d::log());
}

// These names are the ones the table calls, so changing a string cuts off the call even when the
// method stays. refresh and quit are not listed here and are called directly.
const pf::MethodTable& DominoSystem::callsTable() {
    static const pf::MethodTable table =
        pf::MethodTable::of<DominoSystem>()
            .add("onBeginConfirmation", &DominoSystem::onBeginConfirmation)
            .add("initGameWithTotalPoints", &DominoSystem::initGameWithTotalPoints)
            .add("onPieceSelection", &DominoSystem::onPieceSelection, {pf::Value(1), pf::Value(false)})
            .add("onPlay", &DominoSystem::onPlay)
            .add("onPass", &DominoSystem::onPass)
            .add("onReadyToPlay", &DominoSystem::onReadyToPlay)
            .add("onEndMatch", &DominoSystem::onEndMatch)
            .add("onEndGame", &DominoSystem::onEndGame)
            .add("onUserMessage", &DominoSystem::onUserMessage, {pf::Value(false)})
            .add("onPropagableAction", &DominoSystem::onPropagableAction, {pf::Value::null()});
    return table;
}

const pf::MethodTable& DominoSystem::methodTable() const {
    // Every published call goes through answerCall, so that nothing the table
    // sends can end in an error that escapes the referee.
    static const pf::MethodTable table = LocalEngineCalls::published<DominoSystem>(
        callsTable(), [](DominoSystem& s, const std::string& name, const pf::List& args) {
            return s.answerCall(name, args);
        });
    return table;
}

pf::Value DominoSystem::answerCall(const std::string& name, const pf::List& args) {
    // The lookup goes to callsTable, not methodTable: the published entries lead back to
    // answerCall, so looking there would recurse without end.
    return LocalEngineCalls::answer(*this, callsTable(), name, args, d::log(), "DominoSystem",
                                    pf::Value(false));
}

// ---------------------------------------------------------------------- small calls

void DominoSystem::initGameWithTotalPoints(int points) {
    // A target of zero would be reached before the first point, and restorable refuses such a game
    // too.
    if (points <= 0) {
        d::log().warn("initGameWithTotalPoints refused: {}", points);
        return;
    }
    totalMatchPoints = points;
}

void DominoSystem::onUserMessage(const std::string& text, bool typed) {
    tell("userMessage", {facts_.alias(), text, std::string(MY_POSITION)});
    // Only the user's own typed line reaches here, so no other sender's message can
    // switch anything; and only where the staff check allows it.
    if (!typed || !facts_.cheats()) return;
    const auto command = DominoStaffCommand::parse(text);
    switch (command.kind) {
        case DominoStaffCommand::Kind::BotSeat:
            // createPlayers reads this flag when it fills the seats, so the hand in progress keeps
            // its present seats.
            botPlaysUserSeat = true;
            d::log().info("Staff: a bot plays the user's seat from the next game");
            break;
        case DominoStaffCommand::Kind::OpenBuying:
            openBuying = true;
            d::log().info("Staff: open buying");
            break;
        case DominoStaffCommand::Kind::Goal:
            totalMatchPoints = command.goal;
            d::log().info("Staff: target {}", command.goal);
            break;
        default:
            break;  // a seed restarts the table: the table's to do
    }
}

void DominoSystem::onPropagableAction(const std::string& action, const pf::Value&) {
    // An empty table reference counts as expired, so setGui cancels the waiting steps and later
    // tell calls send nothing.
    if (action == "quit") setGui({});
}

void DominoSystem::quit() {
    tell("close");
}

// ---------------------------------------------------------------------- the tutorial gate

bool DominoSystem::needShowTutorial() const {
    // The key uses gameType as it stands, "tutorialDOMINO" for "DOMINO", whereas tutorialEnded
    // capitalises its type first; both meet on one key as long as gameType is in capitals.
    return !facts_.mark("tutorial" + gameType);
}

namespace {

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

bool DominoSystem::needPayTutorial(const std::string& type, const DominoFacts& facts) {
    return !facts.mark("tutorial" + upper(type) + "coins");
}

void DominoSystem::tutorialEnded(const std::string& type, const DominoFacts& facts) {
    facts.setMark("tutorial" + upper(type));
}

// ---------------------------------------------------------------------- queries

DominoPlayerPtr DominoSystem::playerAt(const std::string& seat) const {
    for (const auto& p : players)
        if (p && p->position == seat) return p;
    return nullptr;
}

// Matches by pointer or by seat name, so a seat object from outside the list still finds its
// place. The index wraps: with SOUTH, EAST, NORTH, WEST the seat after WEST is (3 + 1) % 4 = 0,
// SOUTH. Unlike playerAt, this expects no null entries in the list.
DominoPlayerPtr DominoSystem::getNextPlayer(const DominoPlayer& seat) const {
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i].get() == &seat || players[i]->position == seat.position)
            return players[(i + 1) % players.size()];
    return nullptr;
}

// Adding the size before taking one away keeps the unsigned index from wrapping below zero: for
// SOUTH, (0 + 4 - 1) % 4 = 3, WEST.
DominoPlayerPtr DominoSystem::getPreviousPlayer(const DominoPlayer& seat) const {
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i].get() == &seat || players[i]->position == seat.position)
            return players[(i + players.size() - 1) % players.size()];
    return nullptr;
}

// The partner sits two places on, so SOUTH gets NORTH at four seats. With two seats, (0 + 2) % 2 =
// 0 gives SOUTH itself.
DominoPlayerPtr DominoSystem::getAllyPlayer(const DominoPlayer& seat) const {
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i].get() == &seat || players[i]->position == seat.position)
            return players[(i + 2) % players.size()];
    return nullptr;
}

DominoPlayerPtr DominoSystem::getPlayerWith66() const {
    for (const auto& p : players)
        if (p->holds(DominoUtils::PIECE_66)) return p;
    return nullptr;
}

DominoPlayerPtr DominoSystem::getPlayerWithBiggestDouble() const {
    DominoPlayerPtr best;
    int bestValue = -1;
    for (const auto& p : players) {
        const std::string d = p->getBiggestDouble();
        // "-1" marks a hand without a double; skipping it leaves best null when no hand has one.
        if (d == "-1") continue;
        const int value = std::stoi(d);
        if (value > bestValue) {
            bestValue = value;
            best = p;
        }
    }
    return best;
}

bool DominoSystem::haveToPass() const {
    if (!currentPlayer || currentPlayer->hasPieceToPlay()) return false;
    // With nothing to play, the classic game passes at once as it has no boneyard; the other
    // variants pass only when shop is empty, since until then a tile can be bought.
    return isDominoClassic() || shop.empty();
}

bool DominoSystem::canBuy() const {
    if (!isMyTurn() || currentPlayer->hand.empty()) return false;
    // openBuying lifts only the ban on buying with a playable tile; the user's turn and a hand
    // that is not empty are still required.
    return openBuying || !currentPlayer->hasPieceToPlay();
}

pf::Value DominoSystem::handOf(const std::string& seat) const {
    const auto p = playerAt(seat);
    return p ? d::tiles(p->hand) : pf::Value::null();
}

// ---------------------------------------------------------------------- the saved record

const pf::RecordType& DominoSystem::type() {
    // The strings are the keys of the saved record, so a renamed one no longer matches games
    // already saved. The table, timers, facts, random source and waiting steps are not recorded;
    // refresh schedules again the step that the restored turn needs.
    static const pf::RecordType t =
        pf::RecordType::of<DominoSystem>(ALIAS)
            .field("gameType", &DominoSystem::gameType)
            .field("matchCount", &DominoSystem::matchCount)
            .field("matchEnded", &DominoSystem::matchEnded)
            .field("totalMatchPoints", &DominoSystem::totalMatchPoints)
            .field("myTeamPoints", &DominoSystem::myTeamPoints)
            .field("enemyTeamPoints", &DominoSystem::enemyTeamPoints)
            .field("allPieces", &DominoSystem::allPieces)
            .field("tablePieces", &DominoSystem::tablePieces)
            .field("shop", &DominoSystem::shop)
            .field(
                "players",
                [](const pf::Record& r) { return pf::toValue(static_cast<const DominoSystem&>(r).players); },
                [](pf::Record& r, const pf::Value& v) {
                    auto& s = static_cast<DominoSystem&>(r);
                    // currentPlayer and firstPlayerOfMatch are read as fields of their own, so
                    // they are not tied to this list until relinkSeats looks them up in it.
                    s.players = pf::fromValue<decltype(s.players)>(v);
                    // The seats are this referee's, whatever referee they name.
                    for (const auto& p : s.players)
                        if (p) p->setSystem(&s);
                })
            .field("currentPlayer", &DominoSystem::currentPlayer)
            .field("firstPlayerOfMatch", &DominoSystem::firstPlayerOfMatch)
            .field("firstPieceOfMatch", &DominoSystem::firstPieceOfMatch)
            .field("elapsedTime", &DominoSystem::elapsedTime)
            .field("startTurnTime", &DominoSystem::startTurnTime)
            .field("isTutorial", &DominoSystem::isTutorial)
            .field("botPlaysUserSeat", &DominoSystem::botPlaysUserSeat)
            .field("openBuying", &DominoSystem::openBuying);
    return t;
}

}  // namespace zt
