/*
 * Holds the engine's frame: construction, the objects attached to it, the two-way calls with the
 * table, seat lookups and the saved record. Calls from the table enter through methodTable and
 * answerCall, which finds the method in callsTable; calls to the table leave through tell. The
 * variation and the number of seats fix the game type, and makeSeats builds the slots from that
 * number. The timers belong to the attached objects, so delayed steps are disarmed before the
 * timers are replaced or the table is detached.
 */
#include "truco/offline/TrucoGame.h"

#include <algorithm>
#include <cctype>

#include "savegame/SaveGame.h"
#include "system/LocalEngineCalls.h"
#include "truco/offline/TrucoBot.h"
#include "truco/offline/TrucoInternal.h"
#include "utils/Logger.h"

namespace zt {

namespace t = detail::truco;

TrucoGame::TrucoGame(std::weak_ptr<SystemTable> table, std::string v, int n)
    : variation(std::move(v)), totalPlayers(n == 2 ? 2 : 4), table_(std::move(table)) {
    // Without a live table or a variation the engine is left with no seats; setVariation with load
    // false can make them later.
    if (table_.expired() || variation.empty()) return;
    makeSeats();
}

TrucoGame::~TrucoGame() {
    // The steps are disarmed while the engine is still whole, before its seats lose their bots.
    disarmAll();
    // A seat's bot holds its seat and this game: it goes with the game, so that neither outlives it.
    for (const auto& s : slots)
        if (s) s->bot.reset();
}

void TrucoGame::registerSaveClasses() {
    // The record refers to seats, players and cards, so their types are registered along with the
    // engine's own.
    SaveGame::addClass(TrucoGame::type());
    SaveGame::addClass(TrucoSlot::type());
    SaveGame::addClass(TrucoPlayer::type());
    SaveGame::addClass(TrucoCard::type());
}

std::string TrucoGame::variationOf(const std::string& gameType) {
    std::string g = gameType;
    std::transform(g.begin(), g.end(), g.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // A substring test covers both seat counts: "TRUCOMINEIRO" and "TRUCOMINEIROMANO" give
    // "mineiro". An unknown or empty type falls through to "paulista".
    if (g.find("MINEIRO") != std::string::npos) return "mineiro";
    if (g.find("ESPANHOL") != std::string::npos) return "espanhol";
    return "paulista";
}

int TrucoGame::seatsOf(const std::string& gameType) {
    std::string g = gameType;
    std::transform(g.begin(), g.end(), g.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The whole name has to match here, unlike in variationOf, so anything else, an empty name
    // included, has four seats.
    return g == "TRUCOMANO" || g == "TRUCOMINEIROMANO" ? 2 : 4;
}

std::string TrucoGame::gameTypeName() const {
    if (variation == "mineiro") return totalPlayers == 2 ? "TRUCOMINEIROMANO" : "TRUCOMINEIRO";
    // The Spanish game has a single name, whatever totalPlayers says.
    if (variation == "espanhol") return "TRUCOESPANHOL";
    return totalPlayers == 2 ? "TRUCOMANO" : "TRUCO";
}

// ---------------------------------------------------------------------- what the engine is given

void TrucoGame::setGui(std::weak_ptr<SystemTable> table) {
    // A detached engine moves no more: its timers go, the steps stay recorded for a save.
    if (table.expired()) disarmAll();
    table_ = std::move(table);
}

void TrucoGame::setTimers(std::shared_ptr<SystemTimers> timers) {
    // Disarming comes before the swap, while timers_ is still the object the running steps were
    // armed with.
    disarmAll();
    timers_ = std::move(timers);
}

void TrucoGame::setRandomSource(Random* random) {
    random_ = random;
}

void TrucoGame::setFacts(TrucoFacts facts) {
    facts_ = std::move(facts);
}

void TrucoGame::setVariation(const std::string& v, bool load) {
    variation = v;
    // Making the seats replaces every slot object together with what it holds, which is why a
    // restore must pass load as true.
    if (!load) makeSeats();
}

void TrucoGame::makeSeats() {
    // Uses totalPlayers as it stands, so that has to be set first. Each slot's index equals its
    // place in the vector, which partnerOf relies on.
    slots.clear();
    for (int i = 0; i < totalPlayers; ++i) slots.push_back(std::make_shared<TrucoSlot>(i, totalPlayers));
}

// ---------------------------------------------------------------------- the table

pf::Value TrucoGame::tell(const std::string& method, pf::List args) {
    // With no table attached the call is dropped and an empty value returned, so callers need not
    // check first.
    if (table_.expired()) return {};
    // The level is tested first to spare building the argument text when debug logging is off.
    if (t::log().enabled(Logger::DEBUG)) t::log().debug("table.{}({})", method, t::argsText(args));
    return LocalEngineCalls::tell(table_, method, args, t::log());
}

const pf::MethodTable& TrucoGame::callsTable() {
    // The lists in braces are the defaults for trailing arguments the table leaves out:
    // onPieceSelection may come with the card alone and then gets flip 0 and flipped false. A new
    // call has to be added here to be reachable by name.
    static const pf::MethodTable table =
        pf::MethodTable::of<TrucoGame>()
            .add("onBeginConfirmation", &TrucoGame::onBeginConfirmation)
            .add("onFillWithBots", &TrucoGame::onFillWithBots)
            .add("onReadyToPlay", &TrucoGame::onReadyToPlay)
            .add("trucoPlay", &TrucoGame::trucoPlay)
            .add("onPieceSelection", &TrucoGame::onPieceSelection, {pf::Value(0), pf::Value(false)})
            .add("onSignClicked", &TrucoGame::onSignClicked)
            .add("onTrucoButtonClicked", &TrucoGame::onTrucoButtonClicked, {pf::Value(0)})
            .add("onEnvidoButtonClickedMobile", &TrucoGame::onEnvidoButtonClickedMobile)
            .add("onFlorButtonClickedMobile", &TrucoGame::onFlorButtonClickedMobile)
            .add("onScreenReady", &TrucoGame::onScreenReady)
            .add("onUserMessage", &TrucoGame::onUserMessage, {pf::Value(false)})
            .add("onEndGame", &TrucoGame::onEndGame)
            .add("onPropagableAction", &TrucoGame::onPropagableAction, {pf::Value::null()});
    return table;
}

const pf::MethodTable& TrucoGame::methodTable() const {
    // Every published call goes through answerCall, so that nothing the table
    // sends can end in an error that escapes the engine.
    static const pf::MethodTable table = LocalEngineCalls::published<TrucoGame>(
        callsTable(),
        [](TrucoGame& g, const std::string& name, const pf::List& args) { return g.answerCall(name, args); });
    return table;
}

pf::Value TrucoGame::answerCall(const std::string& name, const pf::List& args) {
    // Looks the name up in callsTable and not in methodTable, whose entries lead back to this
    // method. The last argument, false, is the answer when the call cannot be completed.
    return LocalEngineCalls::answer(*this, callsTable(), name, args, t::log(), "TrucoGame", pf::Value(false));
}

// ---------------------------------------------------------------------- seats and players

TrucoSlotPtr TrucoGame::slotOf(const std::string& seat) const {
    for (const auto& s : slots)
        if (s->seat == seat) return s;
    // An unknown seat name gives null, so the result needs a check before use.
    return nullptr;
}

std::vector<TrucoSlotPtr> TrucoGame::teamSeats(int team) const {
    std::vector<TrucoSlotPtr> out;
    for (const auto& s : slots)
        if (s->team == team) out.push_back(s);
    return out;
}

std::string TrucoGame::playerName(const TrucoSlotPtr& slot) const {
    if (!slot) return {};
    const auto i = static_cast<size_t>(slot->idx);
    // Before the players sit down, or where a place is empty, the seat's own name stands in.
    return i < players.size() && players[i] ? players[i]->name : slot->seat;
}

TrucoSlotPtr TrucoGame::partnerOf(const TrucoSlotPtr& slot) const {
    // With two seats a slot counts as its own partner, and a null slot comes back as null.
    if (!slot || totalPlayers != 4 || slots.size() != 4) return slot;
    // Partners sit two places apart: seat 0 with 2, and seat 3 with (3 + 2) % 4 = 1.
    return slots[static_cast<size_t>((slot->idx + 2) % 4)];
}

int TrucoGame::botLevelOf(int idx) const {
    // The user's partner plays hard from the first seating; a restore gives every bot the chosen level.
    return totalPlayers == 4 && idx == 2 ? 3 : diff;
}

// ---------------------------------------------------------------------- the saved record

const pf::RecordType& TrucoGame::type() {
    // The quoted names are the keys of the saved record, so renaming one cuts the link to matches
    // already saved under it. Members not listed, such as table_, timers_, facts_ and currentGame,
    // do not travel with the save and have to be set again after a restore. The delayed steps go
    // through stepsValue and readSteps instead of a plain member, since a PendingStep also carries
    // a live timer id that means nothing in another session.
    static const pf::RecordType t =
        pf::RecordType::of<TrucoGame>(ALIAS)
            .field("variation", &TrucoGame::variation)
            .field("totalPlayers", &TrucoGame::totalPlayers)
            .field("slots", &TrucoGame::slots)
            .field("players", &TrucoGame::players)
            .field("diff", &TrucoGame::diff)
            .field("started", &TrucoGame::started)
            .field("running", &TrucoGame::running)
            .field("maxScore", &TrucoGame::maxScore)
            .field("scores", &TrucoGame::scores)
            .field("fixedSeed", &TrucoGame::fixedSeed)
            .field("currentSeed", &TrucoGame::currentSeed)
            .field("elapsedTime", &TrucoGame::elapsedTime)
            .field("playId", &TrucoGame::playId)
            .field("deck", &TrucoGame::deck)
            .field("vira", &TrucoGame::vira)
            .field("currentBet", &TrucoGame::currentBet)
            .field("setStartingSlot", &TrucoGame::setStartingSlot)
            .field("currentSlot", &TrucoGame::currentSlot)
            .field("slotsToPlay", &TrucoGame::slotsToPlay)
            .field("roundWinner", &TrucoGame::roundWinner)
            .field("thisRoundCards", &TrucoGame::thisRoundCards)
            .field("shuffledSigns", &TrucoGame::shuffledSigns)
            .field("flipThisCard", &TrucoGame::flipThisCard)
            .field("endSetScheduled", &TrucoGame::endSetScheduled)
            .field("refreshSetWinner", &TrucoGame::refreshSetWinner)
            .field("lastBetTeam", &TrucoGame::lastBetTeam)
            .field("slotsToAnswer", &TrucoGame::slotsToAnswer)
            .field("answers", &TrucoGame::answers)
            .field("trucoCaller", &TrucoGame::trucoCaller)
            .field("envidoSlotsToAnswer", &TrucoGame::envidoSlotsToAnswer)
            .field("envidoSlotAnswers", &TrucoGame::envidoSlotAnswers)
            .field("envidoMaxAnswered", &TrucoGame::envidoMaxAnswered)
            .field("currentEnvido", &TrucoGame::currentEnvido)
            .field("lastEnvidoTeam", &TrucoGame::lastEnvidoTeam)
            .field("envidoCaller", &TrucoGame::envidoCaller)
            .field("envidoScore", &TrucoGame::envidoScore)
            .field("envidoTeamWinner", &TrucoGame::envidoTeamWinner)
            .field("florSlotsToAnswer", &TrucoGame::florSlotsToAnswer)
            .field("florSlotAnswers", &TrucoGame::florSlotAnswers)
            .field("florMaxAnswered", &TrucoGame::florMaxAnswered)
            .field("currentFlor", &TrucoGame::currentFlor)
            .field("lastFlorTeam", &TrucoGame::lastFlorTeam)
            .field("florCaller", &TrucoGame::florCaller)
            .field("florScore", &TrucoGame::florScore)
            .field("florTeamWinner", &TrucoGame::florTeamWinner)
            .field("envidoAlreadyPlayed", &TrucoGame::envidoAlreadyPlayed)
            .field("playHandMap", &TrucoGame::playHandMap)
            .field("noShuffle", &TrucoGame::noShuffle)
            .field("allPlayersFlor", &TrucoGame::allPlayersFlor)
            .field("playerSlotFlor", &TrucoGame::playerSlotFlor)
            .field("botWillTryToTie", &TrucoGame::botWillTryToTie)
            .field("botHideLastRound", &TrucoGame::botHideLastRound)
            .field("botNoBet", &TrucoGame::botNoBet)
            .field("everRefreshed", &TrucoGame::everRefreshed)
            .field(
                "pendingSteps",
                [](const pf::Record& r) { return static_cast<const TrucoGame&>(r).stepsValue(); },
                [](pf::Record& r, const pf::Value& v) { static_cast<TrucoGame&>(r).readSteps(v); });
    return t;
}

}  // namespace zt
