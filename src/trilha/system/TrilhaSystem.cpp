/*
 * Builds the controller, describes it as a saved record and routes calls made by name to its
 * methods. type() ties each saved field to a member or to a writer and a reader; the readers take
 * damaged values and leave the verdict to refresh(), which must accept a restored game before it
 * plays on. callsTable() maps names to methods, and methodTable() publishes them through
 * answerCall(). These tables are static, built once and shared by all controllers.
 */
#include "trilha/system/TrilhaSystem.h"

#include "savegame/SaveGame.h"
#include "system/LocalEngineCalls.h"
#include "system/RecordMaps.h"
#include "trilha/system/TrilhaBoard.h"
#include "trilha/system/TrilhaGameModeRecord.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// Unchecked downcast: use it only in the accessors of this class's own record type.
TrilhaSystem& trilhaOf(pf::Record& r) {
    return static_cast<TrilhaSystem&>(r);
}
const TrilhaSystem& trilhaOf(const pf::Record& r) {
    return static_cast<const TrilhaSystem&>(r);
}

template <class T, size_t N>
pf::Value trilhaListOf(const std::array<T, N>& a) {
    auto l = pf::List::make();
    for (const T& v : a) l->push(pf::Value(v));
    return pf::Value(l);
}

pf::Value trilhaLines(const std::array<TrilhaBoard::Line, 8>& lines) {
    auto l = pf::List::make();
    for (const auto& line : lines) l->push(trilhaListOf(line));
    return pf::Value(l);
}

// Anything that names no phase becomes PLACE_PIECES. refresh() works the phase out again from
// numberOfPlays and removing, so this default does not decide how a resumed match goes on.
TrilhaGameMode trilhaModeFrom(const pf::Value& v) {
    // A phase record, or, in saves of an older shape, its text.
    return TrilhaGameModeRecord::from(v).value_or(TrilhaGameMode::PLACE_PIECES);
}

// Reader of the board tables, which are written to the save but fixed in the code: the saved copy
// is ignored and cannot change the geometry.
void trilhaNoRead(pf::Record&, const pf::Value&) {}

}  // namespace

// log() has to be static, as the base class needs it before this object's members exist.
// resetBoard() gives both seats their empty lists; nickPerPosition stays empty, so begun() is
// still false.
TrilhaSystem::TrilhaSystem(std::weak_ptr<SystemTable> table, std::shared_ptr<SystemTimers> timers,
                           TrilhaFacts facts)
    : LinkedSystem(log(), "TrilhaSystem"), facts_(std::move(facts)) {
    setGui(std::move(table));
    setTimers(std::move(timers));
    resetBoard();
}

// The phase class is added too because the controller's record holds two phase records,
// currentTrilhaMode and lastTrilhaMode.
void TrilhaSystem::registerSaveClasses() {
    SaveGame::addClass(type());
    SaveGame::addClass(TrilhaGameModeRecord::type());
}

const pf::RecordType& TrilhaSystem::recordType() const {
    return type();
}

// The strings are the keys of the saved form, so they must stay stable for existing saves. ended_,
// botsToUse and facts_ are not written; a restored controller gets its facts through setFacts().
const pf::RecordType& TrilhaSystem::type() {
    static const pf::RecordType t =
        pf::RecordType::of<TrilhaSystem>(ALIAS)
            .field("myPlayer", &TrilhaSystem::myPlayer)
            .field("positions", &TrilhaSystem::positions)
            .field("botLevel", &TrilhaSystem::botLevel)
            .field("currentPlayerIndex", &TrilhaSystem::currentPlayerIndex)
            .field("currentPlayer", &TrilhaSystem::currentPlayer)
            .field(
                "currentTrilhaMode",
                [](const pf::Record& r) { return TrilhaGameModeRecord::of(trilhaOf(r).currentTrilhaMode); },
                [](pf::Record& r, const pf::Value& v) { trilhaOf(r).currentTrilhaMode = trilhaModeFrom(v); })
            .field(
                "lastTrilhaMode",
                [](const pf::Record& r) { return TrilhaGameModeRecord::of(trilhaOf(r).lastTrilhaMode); },
                [](pf::Record& r, const pf::Value& v) { trilhaOf(r).lastTrilhaMode = trilhaModeFrom(v); })
            .field(
                "boardInfo", [](const pf::Record& r) { return trilhaListOf(trilhaOf(r).boardInfo); },
                [](pf::Record& r, const pf::Value& v) {
                    auto l = v.list();
                    // A damaged board is marked so: the soundness test refuses it.
                    auto& b = trilhaOf(r).boardInfo;
                    // A list of 20 entries leaves cells 20 to 23 at -1, outside the 0 to 2 that
                    // refresh() accepts. With no list at all every cell is -1, and surplus entries
                    // are ignored.
                    for (size_t i = 0; i < b.size(); ++i) b[i] = l && i < l->size() ? l->at(i).toInt() : -1;
                })
            .field(
                "piecesOnBoard", [](const pf::Record& r) { return trilhaListOf(trilhaOf(r).piecesOnBoard); },
                [](pf::Record& r, const pf::Value& v) {
                    auto l = v.list();
                    auto& b = trilhaOf(r).piecesOnBoard;
                    // Missing entries read as false; refresh() rebuilds the whole array from
                    // boardInfo anyway.
                    for (size_t i = 0; i < b.size(); ++i) b[i] = l && i < l->size() && l->at(i).toBoolean();
                })
            .field(
                "playerPieces",
                [](const pf::Record& r) { return RecordMaps::toValue(trilhaOf(r).playerPieces); },
                [](pf::Record& r, const pf::Value& v) {
                    trilhaOf(r).playerPieces = RecordMaps::fromValue<std::vector<int>>(v);
                })
            .field(
                "playerRemovedPieces",
                [](const pf::Record& r) { return RecordMaps::toValue(trilhaOf(r).playerRemovedPieces); },
                [](pf::Record& r, const pf::Value& v) {
                    trilhaOf(r).playerRemovedPieces = RecordMaps::fromValue<std::vector<int>>(v);
                })
            .field("numberOfPlays", &TrilhaSystem::numberOfPlays)
            .field(
                "pieceSelected",
                [](const pf::Record& r) {
                    const auto& s = trilhaOf(r);
                    if (!s.pieceSelected) return pf::Value::null();
                    // Saved as a pair of point and current seat, such as 5 and "SOUTH".
                    return pf::Value(
                        pf::List::make({pf::Value(*s.pieceSelected), pf::Value(s.currentPlayer)}));
                },
                [](pf::Record& r, const pf::Value& v) {
                    auto l = v.list();
                    // Only the point is read back, since currentPlayer has a field of its own.
                    // Null or an empty list means no selection.
                    trilhaOf(r).pieceSelected =
                        l && !l->empty() ? std::optional<int>(l->at(0).toInt()) : std::nullopt;
                })
            .field("removing", &TrilhaSystem::removing)
            .field("enableDrawCounter", &TrilhaSystem::enableDrawCounter)
            .field("drawMatchCounter", &TrilhaSystem::drawMatchCounter)
            .field("elapsedTime", &TrilhaSystem::elapsedTime)
            .field(
                "nickPerPosition",
                [](const pf::Record& r) { return RecordMaps::toValue(trilhaOf(r).nickPerPosition); },
                [](pf::Record& r, const pf::Value& v) {
                    trilhaOf(r).nickPerPosition = RecordMaps::fromValue<std::string>(v);
                })
            .field(
                "charPos", [](const pf::Record&) { return trilhaListOf(TrilhaBoard::charPos()); },
                trilhaNoRead)
            .field(
                "horizontalNodes",
                [](const pf::Record&) { return trilhaLines(TrilhaBoard::horizontalNodes()); }, trilhaNoRead)
            .field(
                "verticalNodes", [](const pf::Record&) { return trilhaLines(TrilhaBoard::verticalNodes()); },
                trilhaNoRead);
    return t;
}

Logger& TrilhaSystem::log() {
    static Logger& l = Logger::getLogger("trilha::TrilhaSystem");
    return l;
}

// The values in braces stand in for trailing parameters. A member function pointer does not carry
// C++ default arguments, so they are repeated here and have to agree with the header: onPlayMobile
// with a tile alone plays for SOUTH.
const pf::MethodTable& TrilhaSystem::callsTable() {
    static const pf::MethodTable table =
        pf::MethodTable::of<TrilhaSystem>()
            .add("onBeginConfirmation", &TrilhaSystem::onBeginConfirmation)
            .add("onEndGame", &TrilhaSystem::onEndGame)
            .add("onPlayMobile", &TrilhaSystem::onPlayMobile, {pf::Value("SOUTH")})
            .add("onMoveMobile", &TrilhaSystem::onMoveMobile)
            .add("onRemoveMobile", &TrilhaSystem::onRemoveMobile, {pf::Value("NORTH")})
            .add("onPropagableAction", &TrilhaSystem::onPropagableAction, {pf::Value::null()})
            .add("onUserMessage", &TrilhaSystem::onUserMessage, {pf::Value(false)})
            .add("enterPlayer", &TrilhaSystem::enterPlayer, {pf::Value::null()});
    return table;
}

const pf::MethodTable& TrilhaSystem::methodTable() const {
    static const pf::MethodTable table = LocalEngineCalls::published<TrilhaSystem>(
        callsTable(), [](TrilhaSystem& s, const std::string& name, const pf::List& args) {
            return s.answerCall(name, args);
        });
    return table;
}

// Uses callsTable() and not methodTable(), whose entries lead back to this method and would
// recurse.
pf::Value TrilhaSystem::answerCall(const std::string& name, const pf::List& args) {
    return LocalEngineCalls::answer(*this, callsTable(), name, args, log(), "TrilhaSystem", pf::Value(false));
}

}  // namespace zt
