/*
 * Covers the engine's construction, its calls by name, its team and card queries, and its saved
 * record. A named call enters through methodTable, passes answerCall and reaches the real method
 * through callsTable. Messages back to the table go through tell and the link, which also holds
 * the delayed steps. The queries derive their answers from the seats and containers on each call,
 * so they have no cache to keep current.
 */
#include "scopa/system/ScopaSystem.h"

#include "savegame/SaveGame.h"
#include "scopa/system/ScopaCards.h"
#include "scopa/system/ScopaInternal.h"
#include "system/LocalEngineCalls.h"
#include "system/SysCard.h"
#include "system/SysContainer.h"

namespace zt {

namespace sc = detail::scopa;

ScopaSystem::ScopaSystem() : link_(sc::log()) {}

// The table is held weakly, so the engine does not keep it alive.
ScopaSystem::ScopaSystem(std::weak_ptr<SystemTable> table) : link_(sc::log()) {
    link_.setGui(std::move(table));
}

ScopaSystem::~ScopaSystem() {
    // Waiting steps work on this engine's fields, so they are cancelled before those fields are
    // destroyed.
    link_.cancelSteps();
}

void ScopaSystem::registerSaveClasses() {
    // The engine's record reaches a bot, containers and cards through its fields, so their types
    // are registered with its own.
    SaveGame::addClass(ScopaSystem::type());
    SaveGame::addClass(ScopaBot::type());
    SaveGame::addClass(SysContainer::type());
    SaveGame::addClass(SysCard::type());
}

bool ScopaSystem::needShowTutorial(const std::string& gameType, const OfflineGameFacts& facts) {
    if (gameType == "SCOPONE") return false;
    return !facts.mark("tutorial" + gameType);
}

bool ScopaSystem::needPayTutorial(const std::string& gameType, const OfflineGameFacts& facts) {
    // Payment has its own mark, for example "tutorialSCOPAcoins" for a type "SCOPA". tutorialEnded
    // does not set it, and "SCOPONE" has no exception here.
    return !facts.mark("tutorial" + gameType + "coins");
}

void ScopaSystem::tutorialEnded(const std::string& gameType, const OfflineGameFacts& facts) {
    // This is the mark that needShowTutorial reads, so the key must be built the same way in both.
    facts.setMark("tutorial" + gameType);
}

// ---------------------------------------------------------------------- what the engine is given

void ScopaSystem::setFacts(ScopaFacts facts) {
    facts_ = std::move(facts);
}

void ScopaSystem::setGameType(const std::string& type) {
    gameType = type;
    // Any type other than "SCOPONE" gets 3 cards. With four seats, 9 each plus 4 on the table use
    // up the 40. Setting the type through this method keeps the two fields in step.
    cardsPerPlayer = type == "SCOPONE" ? 9 : 3;
}

// ---------------------------------------------------------------------- the calls by name

const pf::MethodTable& ScopaSystem::callsTable() {
    // A member pointer carries no C++ default arguments, so the braced values supply them for
    // calls by name, such as false for the second argument of onUserMessage.
    static const pf::MethodTable table =
        pf::MethodTable::of<ScopaSystem>()
            .add("onBeginConfirmation", &ScopaSystem::onBeginConfirmation)
            .add("onFillWithBots", &ScopaSystem::onFillWithBots, {pf::Value(1)})
            .add("onMatchesChoice", &ScopaSystem::onMatchesChoice)
            .add("onPlayMobile", &ScopaSystem::onPlayMobile, {pf::Value::null()})
            .add("onCaptureOption", &ScopaSystem::onCaptureOption)
            .add("onReadyToPlay", &ScopaSystem::onReadyToPlay)
            .add("onEndMatch", &ScopaSystem::onEndMatch)
            .add("onEndGame", &ScopaSystem::onEndGame)
            .add("onPropagableAction", &ScopaSystem::onPropagableAction, {pf::Value::null()})
            .add("onUserMessage", &ScopaSystem::onUserMessage, {pf::Value(false)})
            .add("refresh", &ScopaSystem::refresh);
    return table;
}

const pf::MethodTable& ScopaSystem::methodTable() const {
    // Every published call goes through answerCall, so that nothing the table sends can end in an
    // error that escapes the engine.
    static const pf::MethodTable table = LocalEngineCalls::published<ScopaSystem>(
        callsTable(), [](ScopaSystem& g, const std::string& name, const pf::List& args) {
            return g.answerCall(name, args);
        });
    return table;
}

pf::Value ScopaSystem::answerCall(const std::string& name, const pf::List& args) {
    // The name must be looked up in callsTable: the entries of methodTable lead back to answerCall
    // and would recurse.
    return LocalEngineCalls::answer(*this, callsTable(), name, args, sc::log(), "ScopaSystem", pf::Value());
}

// ---------------------------------------------------------------------- other calls

void ScopaSystem::onEndGame() {
    // Only notifies the table; no game state changes here.
    tell("drawBotsButton");
}

void ScopaSystem::onPropagableAction(const std::string& action, const pf::Value&) {
    // Quitting detaches the table by setting an empty weak pointer. The game's fields stay as they
    // are, and other actions are ignored.
    if (action == "quit") setGui({});
}

void ScopaSystem::onUserMessage(const std::string& text, bool) {
    // Sends the text back to the table with the user's alias and seat; the flag has no effect
    // here.
    tell("userMessage", {facts_.alias(), text, myPlayer});
}

// ---------------------------------------------------------------------- queries

int ScopaSystem::teamOf(const std::string& seat) const {
    if (seat == "SOUTH") return 1;
    // mano marks one-against-one, where "NORTH" is the opponent; otherwise it is the partner of
    // "SOUTH". Any other name, even an unknown one, falls to team 2.
    if (seat == "NORTH") return mano ? 2 : 1;
    return 2;
}

std::vector<std::string> ScopaSystem::teamSeats(int team) const {
    std::vector<std::string> out;
    // Follows the order of positions, so the result is empty until seats are assigned.
    for (const auto& s : positions)
        if (teamOf(s) == team) out.push_back(s);
    return out;
}

SysCardList ScopaSystem::teamPile(const std::string& seat) const {
    SysCardList out;
    // The seat is put in first and skipped in the loop below, so its pile is neither moved back
    // nor added twice.
    std::vector<std::string> seats = {seat};
    for (const auto& s : teamSeats(teamOf(seat)))
        if (s != seat) seats.push_back(s);
    for (const auto& s : seats) {
        auto it = capturedCards.find(s);
        // A seat without a pile yet simply adds nothing.
        if (it == capturedCards.end()) continue;
        for (const auto& c : SeatedCards::list(it->second)) out.push_back(c);
    }
    return out;
}

bool ScopaSystem::handInPlay() const {
    // The deck is checked for null here, before its length is read.
    if (positions.empty() || matchEnded || !deck) return false;
    // Cards left in the deck are enough. Once it is empty, the hand goes on while any seat holds a
    // card; cards lying on the table alone do not count.
    if (deck->getLenght() > 0) return true;
    for (const auto& s : positions) {
        auto it = hands.find(s);
        if (it != hands.end() && it->second && it->second->getLenght() > 0) return true;
    }
    return false;
}

std::vector<std::string> ScopaSystem::allCards() const {
    // scopaCards is not part of this census, so a check built on it says nothing about that map.
    return SeatedCards::census({deck, communityCardsList}, {&hands, &capturedCards});
}

// ---------------------------------------------------------------------- the record

const pf::RecordType& ScopaSystem::type() {
    // The lambda lets the record type be assembled in steps and still initialise the static once.
    static const pf::RecordType t = [] {
        auto r = pf::RecordType::of<ScopaSystem>(ALIAS);
        // The strings are the names of the fields in the record, so renaming one affects games
        // already saved. A member not listed here, such as turnPending or gameInfo, has to be set
        // up again after a restore.
        r.field("gameType", &ScopaSystem::gameType)
            .field("cardsPerPlayer", &ScopaSystem::cardsPerPlayer)
            .field("cardsToCommunity", &ScopaSystem::cardsToCommunity)
            .field("deckSize", &ScopaSystem::deckSize)
            .field("mano", &ScopaSystem::mano)
            .field("myPlayer", &ScopaSystem::myPlayer)
            .field("positions", &ScopaSystem::positions)
            .field("botsToUse", &ScopaSystem::botsToUse)
            .field("botLevel", &ScopaSystem::botLevel)
            .field("bot", &ScopaSystem::bot)
            .field("deck", &ScopaSystem::deck)
            .field("hands", &ScopaSystem::hands)
            .field("communityCardsList", &ScopaSystem::communityCardsList)
            .field("capturedCards", &ScopaSystem::capturedCards)
            .field("scopaCards", &ScopaSystem::scopaCards)
            .field("firstPlayer", &ScopaSystem::firstPlayer)
            .field("currentPlayerIndex", &ScopaSystem::currentPlayerIndex)
            .field("currentPlayer", &ScopaSystem::currentPlayer)
            .field("lastPlayerCapture", &ScopaSystem::lastPlayerCapture)
            .field("matchEnded", &ScopaSystem::matchEnded)
            .field("limitMatchPoints", &ScopaSystem::limitMatchPoints)
            .field("matchPoints1", &ScopaSystem::matchPoints1)
            .field("matchPoints2", &ScopaSystem::matchPoints2)
            .field("totalPoints1", &ScopaSystem::totalPoints1)
            .field("totalPoints2", &ScopaSystem::totalPoints2)
            .field("primieraWeights", &ScopaSystem::primieraWeights)
            .field("scopaStart", &ScopaSystem::scopaStart)
            .field("elapsedTime", &ScopaSystem::elapsedTime);
        return r;
    }();
    return t;
}

}  // namespace zt
