/*
 * Builds the controller, describes its saved record and connects it to the table and the timers.
 * Calls from the table come in by name through methodTable and answerCall; calls to the table go
 * out through tell. Delayed work goes through after, which keeps the timer ids in steps_ so that
 * cancelSteps can drop the work again. Cancelling also ends the bot's turn, so that an answer
 * still on its way from the search is ignored.
 */
#include "chess/system/ChessSystem.h"

#include "savegame/SaveGame.h"
#include "system/LocalEngineCalls.h"
#include "system/RecordMaps.h"
#include "utils/Logger.h"
#include "utils/Random.h"

namespace zt {

namespace {

// The cast is unchecked: it holds only while the accessors below are used on ChessSystem records.
ChessSystem& systemOf(pf::Record& r) {
    return static_cast<ChessSystem&>(r);
}
const ChessSystem& systemOf(const pf::Record& r) {
    return static_cast<const ChessSystem&>(r);
}

}  // namespace

ChessSystem::ChessSystem(std::weak_ptr<SystemTable> table, std::shared_ptr<SystemTimers> timers,
                         Random& random, ChessFacts facts)
    : table_(std::move(table)), timers_(std::move(timers)), random_(&random), facts_(std::move(facts)) {
    // Stands in for the north seat's bot as long as none is drawn for it: northBot falls back on
    // this index.
    BOT_INDEX = random.nextIndex(8);
}

ChessSystem::~ChessSystem() {
    cancelSteps();
}

void ChessSystem::registerSaveClasses() {
    SaveGame::addClass(type());
    Board::registerSaveClasses();
}

const pf::RecordType& ChessSystem::recordType() const {
    return type();
}

const pf::RecordType& ChessSystem::type() {
    // Built once, at the first use. Members left out here, such as the timers, the runner and the
    // selected square, are not saved and start from their defaults in a restored controller.
    static const pf::RecordType t =
        pf::RecordType::of<ChessSystem>(ALIAS)
            .field("BOT_INDEX", &ChessSystem::BOT_INDEX)
            .field("currentColor", &ChessSystem::currentColor)
            .field("currentPosition", &ChessSystem::currentPosition)
            .field("botColor", &ChessSystem::botColor)
            .field("gamePlayed", &ChessSystem::gamePlayed)
            .field("board", &ChessSystem::board)
            .field(
                "timerPerPlayer",
                [](const pf::Record& r) { return RecordMaps::toValue(systemOf(r).timerPerPlayer); },
                [](pf::Record& r, const pf::Value& v) {
                    systemOf(r).timerPerPlayer = RecordMaps::fromValue<double>(v);
                })
            .field(
                "nickPerColor",
                [](const pf::Record& r) { return RecordMaps::toValue(systemOf(r).nickPerColor); },
                [](pf::Record& r, const pf::Value& v) {
                    systemOf(r).nickPerColor = RecordMaps::fromValue<std::string>(v);
                })
            .field(
                "nickPerPosition",
                [](const pf::Record& r) { return RecordMaps::toValue(systemOf(r).nickPerPosition); },
                [](pf::Record& r, const pf::Value& v) {
                    systemOf(r).nickPerPosition = RecordMaps::fromValue<std::string>(v);
                })
            .field("notations", &ChessSystem::notations)
            .field("elapsedTime", &ChessSystem::elapsedTime)
            .field(
                "botsToUse", [](const pf::Record& r) { return RecordMaps::toValue(systemOf(r).botsToUse); },
                [](pf::Record& r, const pf::Value& v) { systemOf(r).botsToUse = RecordMaps::fromValue<int>(v); });
    return t;
}

Logger& ChessSystem::log() {
    static Logger& l = Logger::getLogger("chess::ChessSystem");
    return l;
}

// ---------------------------------------------------------------------- what it is given

void ChessSystem::setGui(std::weak_ptr<SystemTable> table) {
    // With a live table the pending steps stay: tell reads table_ when a step runs, so they speak
    // to the new table.
    if (table.expired()) cancelSteps();
    table_ = std::move(table);
}

void ChessSystem::setTimers(std::shared_ptr<SystemTimers> timers) {
    // Must come before the assignment, because the ids in steps_ were given out by the old timers
    // and mean nothing to the new ones.
    cancelSteps();
    timers_ = std::move(timers);
}

// Runs a step later. Without timers the step is dropped, not run at once.
void ChessSystem::after(int64_t ms, std::function<void()> step) {
    if (!timers_) return;
    // A weak reference, so that a waiting step does not keep the controller alive. While the step
    // runs, keep does hold it, which is what makes the plain this captured by the steps valid.
    std::weak_ptr<Record> weak = weak_from_this();
    // The id of a step that has run stays in the list until the next cancelSteps, so cancel can be
    // called for a finished step.
    steps_.push_back(timers_->schedule(ms, [weak, step = std::move(step)] {
        auto keep = weak.lock();
        if (!keep) return;
        try {
            step();
        } catch (const std::exception& e) {
            log().exception(LogMessage("Error in a chess step"), e);
        }
    }));
}

void ChessSystem::cancelSteps() {
    if (timers_)
        for (auto id : steps_) timers_->cancel(id);
    steps_.clear();
    // Turn numbers start at 1, so 0 matches no answer of the search.
    botTurn_ = 0;
}

// ---------------------------------------------------------------------- the table

pf::Value ChessSystem::tell(const std::string& method, pf::List args) {
    // Once the table is gone every call gives an empty value, so callers that read the result need
    // a fallback of their own.
    if (table_.expired()) return {};
    return LocalEngineCalls::tell(table_, method, args, log());
}

const pf::MethodTable& ChessSystem::callsTable() {
    // The values in braces stand in for trailing arguments that the table leaves out: onPlay with
    // only its squares gets true and " ", the promotion value that makes it ask for the piece.
    static const pf::MethodTable table =
        pf::MethodTable::of<ChessSystem>()
            .add("onBeginConfirmation", &ChessSystem::onBeginConfirmation)
            .add("initGameWithColorPiecesChoosed", &ChessSystem::initGameWithColorPiecesChoosed,
                 {pf::Value(true)})
            .add("playerInitTime", &ChessSystem::playerInitTime)
            .add("selectPiece", &ChessSystem::selectPiece)
            .add("showValidMoves", &ChessSystem::showValidMoves)
            .add("convertPosition", &ChessSystem::convertPosition)
            .add("onPlay", &ChessSystem::onPlay, {pf::Value(true), pf::Value(" ")})
            .add("piecePromoved2", &ChessSystem::piecePromoved2)
            .add("getValidMoves", &ChessSystem::getValidMoves, {pf::Value(-1)})
            .add("onNeedEndGame", &ChessSystem::onNeedEndGame)
            .add("fallenKing", &ChessSystem::fallenKing)
            .add("offerDraw", &ChessSystem::offerDraw)
            .add("onEndGame", &ChessSystem::onEndGame)
            .add("onPropagableAction", &ChessSystem::onPropagableAction, {pf::Value::null()})
            .add("onUserMessage", &ChessSystem::onUserMessage, {pf::Value(false)})
            .add("onReadyToPlay", &ChessSystem::onReadyToPlay)
            .add("onPlayerEndTime", &ChessSystem::onPlayerEndTime)
            .add("enterPlayer", &ChessSystem::enterPlayer, {pf::Value::null()});
    return table;
}

const pf::MethodTable& ChessSystem::methodTable() const {
    // Every published call goes through answerCall, so that nothing the table
    // sends can end in an error that escapes the controller.
    static const pf::MethodTable table = LocalEngineCalls::published<ChessSystem>(
        callsTable(), [](ChessSystem& s, const std::string& name, const pf::List& args) {
            return s.answerCall(name, args);
        });
    return table;
}

pf::Value ChessSystem::answerCall(const std::string& name, const pf::List& args) {
    // The name has to be looked up in callsTable: the entries of methodTable lead back to this
    // method, so using that table here would never end.
    return LocalEngineCalls::answer(*this, callsTable(), name, args, log(), "ChessSystem", pf::Value(false));
}

}  // namespace zt
