/*
 * Describes the checkers controller to the save system and to the table that calls it by name.
 * type lists the fields of its record, and registerSaveClasses makes that type known together with
 * those of the engine and the bot. A call by name enters through methodTable, passes to answerCall
 * and is looked up in callsTable. captureTableValue turns a capture table into nested lists of
 * plain values.
 */
#include "damas/system/DamasSystem.h"

#include "savegame/SaveGame.h"
#include "system/LocalEngineCalls.h"
#include "system/RecordMaps.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// The field accessors below receive a plain pf::Record. The cast is unchecked and relies on their
// being attached to the DamasSystem type alone.
DamasSystem& damasOf(pf::Record& r) {
    return static_cast<DamasSystem&>(r);
}
const DamasSystem& damasOf(const pf::Record& r) {
    return static_cast<const DamasSystem&>(r);
}

}  // namespace

// log() can be handed to the base class before any member exists, since it is static and fetches
// its logger on first use.
DamasSystem::DamasSystem(std::weak_ptr<SystemTable> table, std::shared_ptr<SystemTimers> timers,
                         DamasFacts facts)
    : LinkedSystem(log(), "DamasSystem"), facts_(std::move(facts)) {
    setGui(std::move(table));
    setTimers(std::move(timers));
}

void DamasSystem::registerSaveClasses() {
    SaveGame::addClass(type());
    // A saved controller carries a game and a bot, so their classes are registered alongside its
    // own.
    damas::Checkers::registerSaveClasses();
    damas::CheckersBot::registerSaveClasses();
}

const pf::RecordType& DamasSystem::recordType() const {
    return type();
}

// Being static, it lets registerSaveClasses reach the type without building a controller, which
// would need a table, timers and facts.
const pf::RecordType& DamasSystem::type() {
    // Maps go through a getter and setter pair that converts them with RecordMaps, while the other
    // members are bound by pointer. The type given to fromValue, int for botsToUse and std::string
    // for the nick maps, has to fit the member it fills.
    static const pf::RecordType t =
        pf::RecordType::of<DamasSystem>(ALIAS)
            .field("myPlayerIsWhite", &DamasSystem::myPlayerIsWhite)
            .field("againstBot", &DamasSystem::againstBot)
            .field("checkersBot", &DamasSystem::checkersBot)
            .field("game", &DamasSystem::game)
            .field("movesStringList", &DamasSystem::movesStringList)
            .field("currentColor", &DamasSystem::currentColor)
            .field("currentPosition", &DamasSystem::currentPosition)
            .field("botColor", &DamasSystem::botColor)
            .field(
                "nickPerColor",
                [](const pf::Record& r) { return RecordMaps::toValue(damasOf(r).nickPerColor); },
                [](pf::Record& r, const pf::Value& v) {
                    damasOf(r).nickPerColor = RecordMaps::fromValue<std::string>(v);
                })
            .field(
                "nickPerPosition",
                [](const pf::Record& r) { return RecordMaps::toValue(damasOf(r).nickPerPosition); },
                [](pf::Record& r, const pf::Value& v) {
                    damasOf(r).nickPerPosition = RecordMaps::fromValue<std::string>(v);
                })
            .field(
                "botsToUse", [](const pf::Record& r) { return RecordMaps::toValue(damasOf(r).botsToUse); },
                [](pf::Record& r, const pf::Value& v) {
                    damasOf(r).botsToUse = RecordMaps::fromValue<int>(v);
                })
            .field("lastPosition", &DamasSystem::lastPosition)
            .field("elapsedTime", &DamasSystem::elapsedTime)
            .field("searchDepth", &DamasSystem::searchDepth);
    return t;
}

Logger& DamasSystem::log() {
    static Logger& l = Logger::getLogger("damas::DamasSystem");
    return l;
}

// Holds the direct bindings from name to method. methodTable builds its published entries from
// this table, so a method added here needs no second entry there.
const pf::MethodTable& DamasSystem::callsTable() {
    static const pf::MethodTable table =
        pf::MethodTable::of<DamasSystem>()
            .add("onBeginConfirmation", &DamasSystem::onBeginConfirmation,
                 {pf::Value(true), pf::Value(false)})
            .add("onFillWithBots", &DamasSystem::onFillWithBots)
            .add("onPieceSelection", &DamasSystem::onPieceSelection, {pf::Value(1), pf::Value(false)})
            .add("onPlay", &DamasSystem::onPlay, {pf::Value(true), pf::Value(" ")})
            .add("offerDraw", &DamasSystem::offerDraw)
            .add("onEndGame", &DamasSystem::onEndGame)
            .add("onPropagableAction", &DamasSystem::onPropagableAction, {pf::Value::null()})
            .add("onUserMessage", &DamasSystem::onUserMessage, {pf::Value(false)})
            .add("onReadyToPlay", &DamasSystem::onReadyToPlay)
            .add("onPlayerEndTime", &DamasSystem::onPlayerEndTime)
            .add("enterPlayer", &DamasSystem::enterPlayer, {pf::Value::null()})
            .add("selectPiece", &DamasSystem::selectPiece)
            .add("selectBotLevel", &DamasSystem::selectBotLevel)
            .add("fallenKing", &DamasSystem::fallenKing);
    return table;
}

const pf::MethodTable& DamasSystem::methodTable() const {
    // Every published call goes through answerCall, so that nothing the table sends can end in
    // an error that escapes the controller.
    static const pf::MethodTable table = LocalEngineCalls::published<DamasSystem>(
        callsTable(), [](DamasSystem& s, const std::string& name, const pf::List& args) {
            return s.answerCall(name, args);
        });
    return table;
}

// Looks the name up in callsTable and not in methodTable, whose entries lead back here and would
// recurse without end.
pf::Value DamasSystem::answerCall(const std::string& name, const pf::List& args) {
    return LocalEngineCalls::answer(*this, callsTable(), name, args, log(), "DamasSystem", pf::Value(false));
}

// Keeps the [row][7 − col] layout, so the result is eight lists of eight values.
pf::Value DamasSystem::captureTableValue(const damas::Coordinate::CaptureTable& table) {
    auto rows = pf::List::make();
    for (const auto& row : table) {
        auto line = pf::List::make();
        // Empty entries are pushed too, because leaving one out would shift the rest of the row: a
        // 19 at index 6 has to keep six values before it. Testing the optional and not its number
        // keeps board number 0 apart from an empty entry.
        for (const auto& e : row) line->push(e ? pf::Value(*e) : pf::Value());
        rows->push(pf::Value(line));
    }
    return pf::Value(rows);
}

}  // namespace zt
