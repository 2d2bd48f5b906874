/*
 * Joins an offline match to its surroundings: calls arriving by name, messages to the screen,
 * delayed steps, dice, questions about the turn and the saved form. An incoming call goes from
 * methodTable() through answerCall to callsTable(); messages to the screen leave through tell.
 * Delayed steps run on timers_, which must be set before later() is called, and steps_ lists the
 * ids still waiting, so that stop, a change of timers or the destructor can cancel them. The
 * screen is reached through screen_ alone, whether or not ownedScreen_ keeps it alive.
 */
#include "backgammon/system/BackgammonSystem.h"

#include <algorithm>

#include "backgammon/system/BackGammonLogger.h"
#include "backgammon/system/BackgammonError.h"
#include "game/DIVUUser.h"
#include "platform/value/Map.h"
#include "savegame/SaveGame.h"
#include "system/LocalEngineCalls.h"
#include "utils/Logger.h"

namespace zt {

namespace {
Logger& refereeLog() {
    static Logger& l = Logger::getLogger("backgammon::BackgammonSystem");
    return l;
}
}  // namespace

BackgammonSystem::BackgammonSystem(const std::string& gameTypeP, std::weak_ptr<SystemTable> screen)
    : gameType(gameTypeP), screen_(std::move(screen)) {
    // The game key is required: a referee made on the worker without arguments gets an empty one
    // and ends here.
    if (gameType.empty()) throw BackgammonError("Null pointer GameType");
}

BackgammonSystem::~BackgammonSystem() {
    // The timers are shared and may outlive the referee, so its waiting steps are taken off them
    // first.
    cancelSteps();
}

// The referee's record nests the user, the seats, the dice and the board, so their classes are
// listed along with its own.
void BackgammonSystem::registerSaveClasses() {
    SaveGame::addClass(BackgammonSystem::type());
    SaveGame::addClass(BackgammonTable::type());
    SaveGame::addClass(BackgammonPiece::type());
    SaveGame::addClass(BackgammonMove::type());
    SaveGame::addClass(BackgammonPlayer::type());
    SaveGame::addClass(BackgammonDice::type());
    SaveGame::addClass(DIVUUser::type());
}

void BackgammonSystem::setGui(std::weak_ptr<SystemTable> screen) {
    // The referee holds this screen only weakly, so the caller must keep it alive; a proxy owned
    // from before is let go.
    ownedScreen_.reset();
    screen_ = std::move(screen);
}

void BackgammonSystem::setOwnedGui(std::shared_ptr<SystemTable> screen) {
    ownedScreen_ = std::move(screen);
    // tell looks only at the weak link, so it is pointed at the owned screen; without ownedScreen_
    // the proxy made in BackgammonWorker::attach would be gone at once.
    screen_ = ownedScreen_;
}

void BackgammonSystem::setTimers(std::shared_ptr<SystemTimers> timers) {
    // The ids in steps_ belong to the old timers, so they are cancelled before the swap. Setting
    // the same timers again leaves the waiting steps in place.
    if (timers_ != timers) cancelSteps();
    timers_ = std::move(timers);
}

void BackgammonSystem::stop() {
    cancelSteps();
    screen_.reset();
    ownedScreen_.reset();
}

void BackgammonSystem::cancelSteps() {
    if (timers_)
        for (auto id : steps_) timers_->cancel(id);
    // Cleared even without timers, so that no old id is later cancelled on another set of timers.
    steps_.clear();
}

// ---------------------------------------------------------------------- calls both ways

pf::Value BackgammonSystem::tell(const std::string& method, pf::List args) {
    return LocalEngineCalls::tell(screen_, method, args, refereeLog());
}

const pf::MethodTable& BackgammonSystem::callsTable() {
    // answerCall has to invoke this table and not methodTable(), whose entries lead back to
    // answerCall.
    static const pf::MethodTable table =
        pf::MethodTable::of<BackgammonSystem>()
            .add("onBeginConfirmation", &BackgammonSystem::onBeginConfirmation)
            .add("onFillWithBots", &BackgammonSystem::onFillWithBots, {pf::Value(1)})
            .add("rollSweepstakeDice", &BackgammonSystem::rollSweepstakeDice)
            .add("rollDices", &BackgammonSystem::rollDices)
            .add("onMoveMobile", &BackgammonSystem::onMoveMobile)
            .add("onBearOffPieceMobile", &BackgammonSystem::onBearOffPieceMobile)
            .add("onReadyToPlay", &BackgammonSystem::onReadyToPlay)
            .add("onEndGame", &BackgammonSystem::onEndGame)
            .add("onEndMatch", &BackgammonSystem::onEndMatch)
            .add("onPropagableAction", &BackgammonSystem::onPropagableAction,
                 {pf::Value(""), pf::Value::null()})
            .add("onUserMessage", &BackgammonSystem::onUserMessage, {pf::Value(false)})
            .add("refresh", &BackgammonSystem::refresh, {pf::Value()})
            .add("rollBothDices", &BackgammonSystem::rollBothDices)
            .add("quit", &BackgammonSystem::quit);
    return table;
}

const pf::MethodTable& BackgammonSystem::methodTable() const {
    // Every published call goes through answerCall, so a call the referee cannot take as sent is
    // answered on the table.
    static const pf::MethodTable table = LocalEngineCalls::published<BackgammonSystem>(
        callsTable(), [](BackgammonSystem& s, const std::string& name, const pf::List& args) {
            return s.answerCall(name, args);
        });
    return table;
}

pf::Value BackgammonSystem::answerCall(const std::string& name, const pf::List& args) {
    // Holds the referee for the length of the call, in case the call itself makes its last owner
    // let go.
    auto keep = weak_from_this().lock();
    // Arguments that do not fit the call are the caller's slip, answered so that its checkers come
    // back. An error of the game itself is not caught: it reaches the caller (on the worker an error
    // answer, which the bridge logs, on the UI thread the app's handler of uncaught errors).
    try {
        return callsTable().invoke(*this, name, args);
    } catch (const pf::ArgumentError& e) {
        refereeLog().exception(LogMessage("Error in BackgammonSystem." + name), e);
        refuse("error in " + name);
        return pf::Value();
    }
}

void BackgammonSystem::later(int64_t ms, std::function<void()> fn) {
    if (!timers_) {
        refereeLog().error("BackgammonSystem: no timers, a step of " + std::to_string(ms) + " ms is lost");
        return;
    }
    // The callback needs its own id, which schedule returns only after the callback is built; the
    // shared cell carries it in. This relies on schedule returning before the callback runs.
    auto id = std::make_shared<SystemTimers::Id>(0);
    std::weak_ptr<pf::Record> weak = weak_from_this();
    *id = timers_->schedule(ms, [this, weak, id, fn = std::move(fn)] {
        // Locked before any member is touched, and held until the step and its error handling are
        // done. A referee that no shared pointer owns never gets past this check, so its steps do
        // nothing.
        auto keep = weak.lock();
        if (!keep) return;
        // The id is dropped before fn runs, so a step that calls cancelSteps does not cancel
        // itself and steps_ holds only waiting ones.
        steps_.erase(std::remove(steps_.begin(), steps_.end(), *id), steps_.end());
        try {
            fn();
        } catch (const std::exception& e) {
            refereeLog().exception(LogMessage("Error in a step of BackgammonSystem"), e);
            refuse("error in a step");
            botGoesOn();
        }
    });
    steps_.push_back(*id);
}

void BackgammonSystem::botGoesOn() {
    // A bot step that failed must not leave the bot's turn waiting for ever: it ends the turn.
    if (!gameInProgress() || sideToMove() != BackgammonTable::NORTH || !pendingStep.empty()) return;
    // This already runs inside the error handling of a timer step, so a second failure is logged
    // here and not thrown out into the timer loop.
    try {
        passTurn();
    } catch (const std::exception& e) {
        refereeLog().exception(LogMessage("BackgammonSystem could not pass the bot's turn"), e);
    }
}

void BackgammonSystem::safePoint() {
    if (onSafePoint_) onSafePoint_();
}

double BackgammonSystem::draw() {
    // Without a source in random_ the referee draws from its own generator.
    return random_ ? random_->getNext() : ownRandom_.getNext();
}

// A die from the source counts only within 1 to 6: a 7 is logged and a random die takes its place.
// The random index starts at 0, so an index of 4 gives a die of 5.
int BackgammonSystem::randomDice() {
    if (diceSource_) {
        const int die = diceSource_();
        if (die >= 1 && die <= 6) return die;
        refereeLog().error("BackgammonSystem: a die of " + std::to_string(die) + " from the dice source");
    }
    return 1 + Random::toIndex(draw(), 6);
}

// ---------------------------------------------------------------------- queries

BackgammonPlayerPtr BackgammonSystem::getCurrentPlayer() const {
    // With two seats, 0 and 1 name a player, while -1 and 2 answer null.
    if (currentPlayer < 0 || static_cast<size_t>(currentPlayer) >= players.size()) return nullptr;
    return players[static_cast<size_t>(currentPlayer)];
}

bool BackgammonSystem::gameInProgress() const {
    // The board may be null between games, so callers can ask this without checking it first.
    return table && !table->isGameEnded();
}

std::string BackgammonSystem::sideToMove() const {
    // Empty when there is no board or no side has been set, so it equals neither "NORTH" nor
    // "SOUTH".
    return table ? table->currentPosition.value_or("") : std::string();
}

bool BackgammonSystem::isEqualToCurrentPlayerColor(const std::string& color) const {
    // With no game running neither colour is to move, so the answer is false for both.
    if (!gameInProgress()) return false;
    return BackgammonTable::getColorWithPosition(sideToMove()) == color;
}

int BackgammonSystem::getNumAvailableDices() const {
    return static_cast<int>(std::count_if(availableDices.begin(), availableDices.end(),
                                          [](const auto& d) { return !d->isPlayed(); }));
}

// Keeps the order of the roll and its repeats: a double five with one die used gives 5, 5, 5.
std::vector<int> BackgammonSystem::getAvailableDiceNumbers() const {
    std::vector<int> values;
    for (const auto& die : availableDices)
        if (!die->isPlayed()) values.push_back(die->number);
    return values;
}

// The dice may be used in another order than they lie in the list, so the highest playedTurn
// decides: with 1 and 0 the first die is the last used. Null while none is used.
BackgammonDicePtr BackgammonSystem::getLastUsedDice() const {
    BackgammonDicePtr last;
    for (const auto& die : availableDices)
        if (die->isPlayed() && (!last || die->playedTurn > last->playedTurn)) last = die;
    return last;
}

// Tells whether a match read from a save can be played on. The checks run from the level to the
// board, the seats and the dice, and the first that fails refuses the match.
bool BackgammonSystem::restorable() const {
    if (botLevel < 1 || botLevel > 3) return false;
    if (!table) return true;  // between games: the level dialog comes next
    if (!table->integrityFault().empty() || !table->hasGameBegun) return false;
    // A board in play must name one of the two sides, since the turn goes on from there.
    const auto side = sideToMove();
    if (side != BackgammonTable::SOUTH && side != BackgammonTable::NORTH) return false;
    if (players.size() != 2 || positions.size() != 2) return false;
    for (const auto& p : players)
        if (!p) return false;
    // No dice before a roll, two for an ordinary roll, four for a double; another count cannot
    // come from a roll.
    if (availableDices.size() != 0 && availableDices.size() != 2 && availableDices.size() != 4) return false;
    // The null test comes first because the rest reads the die, and the dice queries above read
    // each one without testing it. A playedTurn of -1 is the lowest allowed, the mark of an unused
    // die.
    for (const auto& d : availableDices)
        if (!d || d->number < 1 || d->number > 6 || (d->id != 1 && d->id != 2) || d->playedTurn < -1) return false;
    // The turn's moves are counted from none.
    if (currentMatchTurn < 0) return false;
    return true;
}

// ---------------------------------------------------------------------- the saved record

const pf::RecordType& BackgammonSystem::type() {
    // The screen, timers, facts and random source are not among the fields, so a restored referee
    // needs them linked again, as BackgammonWorker::attach does.
    static const pf::RecordType t =
        pf::RecordType::of<BackgammonSystem>(ALIAS)
            .field("botLevel", &BackgammonSystem::botLevel)
            .field("gameType", &BackgammonSystem::gameType)
            .field(
                "user",
                // The saved game keeps the user's record without the password: a secret never goes to
                // the plain store.
                [](const pf::Record& r) {
                    const auto& held = static_cast<const BackgammonSystem&>(r).user;
                    if (!held) return pf::Value::null();
                    // The password is cleared on a copy, so the user record in use keeps it; a
                    // restored match holds a user without one.
                    auto copy = std::make_shared<DIVUUser>(*held);
                    copy->password.clear();
                    return pf::Value(std::static_pointer_cast<pf::Record>(copy));
                },
                [](pf::Record& r, const pf::Value& v) {
                    static_cast<BackgammonSystem&>(r).user = v.recordAs<DIVUUser>();
                })
            .field("players", &BackgammonSystem::players)
            .field("positions", &BackgammonSystem::positions)
            .field("currentPlayer", &BackgammonSystem::currentPlayer)
            .field("myColor", &BackgammonSystem::myColor)
            .field("table", &BackgammonSystem::table)
            .field("lastPlayedDices", &BackgammonSystem::lastPlayedDices)
            .field("availableDices", &BackgammonSystem::availableDices)
            .field("currentMatchTurn", &BackgammonSystem::currentMatchTurn)
            .field("elapsedTime", &BackgammonSystem::elapsedTime)
            .field(
                "botsToUse",
                [](const pf::Record& r) {
                    // Written as a map from seat to bot index, so the pair "NORTH" and 3 is saved
                    // under the key "NORTH".
                    auto map = pf::Map::make();
                    for (const auto& [seat, index] : static_cast<const BackgammonSystem&>(r).botsToUse)
                        map->put(seat, pf::Value(index));
                    return pf::Value(map);
                },
                [](pf::Record& r, const pf::Value& v) {
                    auto& s = static_cast<BackgammonSystem&>(r);
                    // Emptied first, so seats from before do not mix with the saved ones; a value
                    // that is not a map leaves no bots chosen.
                    s.botsToUse.clear();
                    if (auto map = v.map())
                        for (const auto& key : map->getKeys()) s.botsToUse[key] = map->get(key).toInt();
                });
    return t;
}

}  // namespace zt
