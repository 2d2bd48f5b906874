/*
 * Carries the engine's link to the outside: its making, its calls in both directions, its delayed
 * steps and its saved record. A call from the table arrives by name through methodTable, passes
 * answerCall and reaches the method listed in callsTable; what the engine says back leaves through
 * tell. Later steps go through schedule, which ties them to the engine's lifetime. The queries
 * work out the trick and the deal from the hands, the cards on the table and the seat to play, the
 * same state the record saves by seat.
 */
#include "sueca/system/SuecaSystem.h"

#include "platform/value/MapTraits.h"
#include "savegame/SaveGame.h"
#include "sueca/system/SuecaRules.h"
#include "sueca/system/SuecaSystemLog.h"
#include "system/LocalEngineCalls.h"
#include "utils/Logger.h"

namespace zt {

namespace detail::sueca {

Logger& log() {
    static Logger& l = Logger::getLogger("sueca::SuecaSystem");
    return l;
}

}  // namespace detail::sueca

namespace s = detail::sueca;

// Each seat starts with an empty container, so handOf finds one for all four seats even before the
// first deal.
SuecaSystem::SuecaSystem(std::weak_ptr<SystemTable> table) : table_(std::move(table)) {
    for (const auto& seat : positions) hands[seat] = std::make_shared<SysContainer>();
}

SuecaSystem::~SuecaSystem() {
    cancelSteps();
}

void SuecaSystem::registerSaveClasses() {
    SaveGame::addClass(SuecaSystem::type());
    SaveGame::addClass(SuecaBot::type());
}

int SuecaSystem::indexOf(const std::string& seat) {
    if (seat == "WEST") return 1;
    if (seat == "NORTH") return 2;
    if (seat == "EAST") return 3;
    return 0;
}

std::string SuecaSystem::seatOf(int index) {
    switch (index) {
        case 1:
            return "WEST";
        case 2:
            return "NORTH";
        case 3:
            return "EAST";
        default:
            return "SOUTH";
    }
}

// ---------------------------------------------------------------------- what the engine is given

void SuecaSystem::setGui(std::weak_ptr<SystemTable> table) {
    // Only a detached engine loses its waiting steps; a change to another live table leaves them
    // running.
    if (table.expired()) cancelSteps();
    table_ = std::move(table);
    // The bot holds a plain pointer to its engine, so it is set again here to point at this
    // object.
    relinkBot();
}

void SuecaSystem::setTimers(std::shared_ptr<SystemTimers> timers) {
    // The step ids belong to the old timers, so they are cancelled there before the new ones take
    // over.
    cancelSteps();
    timers_ = std::move(timers);
}

void SuecaSystem::relinkBot() {
    if (botSystem) botSystem->setSystem(this);
}

int SuecaSystem::drawIndex(int n) const {
    return random_ ? random_->nextIndex(n) : systemRandom_.nextIndex(n);
}

// ---------------------------------------------------------------------- delayed steps

SystemTimers::Id SuecaSystem::schedule(int64_t ms, void (SuecaSystem::*step)()) {
    // The 0 returned here is the same value that cancelSteps and hasPendingSteps take to mean no
    // step.
    if (!timers_) {
        s::log().warn("no timers: a delayed step is lost");
        return 0;
    }
    // The timer holds only a weak reference, so a waiting step does not keep the engine alive. The
    // lock taken when it fires holds the engine until the step returns, even if the step makes its
    // last other owner let go. An engine not owned by a shared pointer would fail the lock, and
    // its steps would never run.
    std::weak_ptr<pf::Record> self = weak_from_this();
    return timers_->schedule(ms, [self, this, step] {
        auto keep = self.lock();
        if (!keep) return;
        try {
            (this->*step)();
        } catch (const std::exception& e) {
            s::log().exception("Error in SuecaSystem's delayed step", e);
        }
    });
}

void SuecaSystem::cancelSteps() {
    if (timers_) {
        for (auto id : {sortStep_, redealStep_, endGameStep_})
            if (id) timers_->cancel(id);
    }
    // The ids are cleared even without timers, so hasPendingSteps turns false and a second call
    // cancels nothing twice.
    sortStep_ = redealStep_ = endGameStep_ = 0;
}

// ---------------------------------------------------------------------- the table

pf::Value SuecaSystem::tell(const std::string& method, pf::List args) {
    // A detached engine gets an empty value back, so callers must cope with having no answer.
    if (table_.expired()) return {};
    return LocalEngineCalls::tell(table_, method, args, s::log());
}

// The published names need not match the methods: "onPlay" leads to onUserPlay, which checks that
// it is the user's turn, and not to onPlay, which plays for whichever seat is next. The values in
// braces stand in for a last argument the table leaves out.
const pf::MethodTable& SuecaSystem::callsTable() {
    static const pf::MethodTable table =
        pf::MethodTable::of<SuecaSystem>()
            .add("onBeginConfirmation", &SuecaSystem::onBeginConfirmation)
            .add("onFillWithBots", &SuecaSystem::onFillWithBots)
            .add("startGame", &SuecaSystem::startGame)
            .add("onSortBySuit", &SuecaSystem::onSortBySuit)
            .add("onReadyToPlay", &SuecaSystem::onReadyToPlay)
            .add("onPlay", &SuecaSystem::onUserPlay)
            .add("onEndMatch", &SuecaSystem::onEndMatch)
            .add("onEndGame", &SuecaSystem::onEndGame)
            .add("onUserMessage", &SuecaSystem::onUserMessage, {pf::Value(false)})
            .add("onPropagableAction", &SuecaSystem::onPropagableAction, {pf::Value::null()});
    return table;
}

const pf::MethodTable& SuecaSystem::methodTable() const {
    // Every published call goes through answerCall, so nothing the table sends escapes the engine.
    static const pf::MethodTable table = LocalEngineCalls::published<SuecaSystem>(
        callsTable(), [](SuecaSystem& e, const std::string& name, const pf::List& args) {
            return e.answerCall(name, args);
        });
    return table;
}

// The lookup uses callsTable, whose entries are the methods themselves. The entries of methodTable
// lead back here, so using that table would recurse without end.
pf::Value SuecaSystem::answerCall(const std::string& name, const pf::List& args) {
    return LocalEngineCalls::answer(*this, callsTable(), name, args, s::log(), "SuecaSystem",
                                    pf::Value(false));
}

// ---------------------------------------------------------------------- seats

int SuecaSystem::botOf(int seatIndex) const {
    // A seat with no entry, or a negative one, falls back to its own place: WEST 0, NORTH 1, EAST
    // 2. SOUTH would give -1, so nickOf and avatarOf deal with index 0 before asking.
    const auto it = botsToUse.find(seatOf(seatIndex));
    return it == botsToUse.end() || it->second < 0 ? seatIndex - 1 : it->second;
}

std::string SuecaSystem::nickOf(int seatIndex) const {
    return seatIndex == 0 ? facts_.alias() : facts_.nick(botOf(seatIndex));
}

std::string SuecaSystem::avatarOf(int seatIndex) const {
    return seatIndex == 0 ? facts_.avatar() : facts_.botPicture(botOf(seatIndex));
}

void SuecaSystem::enterPlayers() {
    for (int i = 0; i < 4; ++i) tell("enterPlayer", {seatOf(i), nickOf(i), avatarOf(i)});
}

// ---------------------------------------------------------------------- queries

int SuecaSystem::getCardPoints(const std::string& pieceId) {
    return SuecaRules::cardPoints(pieceId);
}

bool SuecaSystem::isCardHigherThan(const std::string& card1, const std::string& card2) const {
    return SuecaRules::isCardHigherThan(card1, card2, trunfoCard, firstSuitPlayed);
}

std::string SuecaSystem::getHighestCardOnBoard(const std::vector<std::string>& cards) const {
    return SuecaRules::highestCard(cards, trunfoCard, firstSuitPlayed);
}

// Counts back from the seat to play by the number of cards down. With two cards and WEST (1) to
// play, 1 - 2 is -1, and adding 4 gives 3: EAST led and SOUTH followed. With four cards and SOUTH
// (0) still current, the leader is the next seat, WEST. This holds only while currentPlayerIndex
// and discard change together.
int SuecaSystem::trickLeader() const {
    const int n = static_cast<int>(discard.size());
    if (n == 0) return -1;
    // The seat to play follows the last card; a whole trick waits with its last player still to play.
    return n >= 4 ? (currentPlayerIndex + 1) % 4 : ((currentPlayerIndex - n) % 4 + 4) % 4;
}

std::vector<std::string> SuecaSystem::trickInOrder() const {
    std::vector<std::string> out;
    const int leader = trickLeader();
    if (leader < 0) return out;
    // Goes once round from the leader and skips the seats that have not played yet, so a part
    // trick gives a shorter list.
    for (int k = 0; k < 4; ++k) {
        const std::string c = cardOnTable(seatOf((leader + k) % 4));
        if (!c.empty()) out.push_back(c);
    }
    return out;
}

std::string SuecaSystem::cardOnTable(const std::string& seat) const {
    const auto it = discard.find(seat);
    return it == discard.end() ? std::string() : it->second;
}

std::shared_ptr<SysContainer> SuecaSystem::handOf(const std::string& seat) const {
    const auto it = hands.find(seat);
    return it == hands.end() ? nullptr : it->second;
}

std::vector<std::string> SuecaSystem::handCodes(const std::string& seat) const {
    const auto h = handOf(seat);
    return h ? h->getCardsId() : std::vector<std::string>{};
}

bool SuecaSystem::dealAccepted() const {
    if (!isStartedGame) return false;
    if (matchCounter != 1 || !discard.empty()) return true;  // a card of the hand has been played
    const auto first = handOf(firstPlayer);
    // A hand that is missing or not of full size is not one fresh from the deal, so its points say
    // nothing about a redeal.
    if (!first || first->getLenght() != cardsPerPlayer) return true;
    int points = 0;
    for (const auto& c : first->getCardsId()) points += SuecaRules::cardPoints(c);
    // A seven alone makes 10 and is enough; a king, a jack and a queen make 9 and are not.
    return points >= MIN_FIRST_HAND_POINTS;
}

// ---------------------------------------------------------------------- the saved record

namespace {

/// Keeps, from a list by seat index as earlier saves hold the seats, the items worth a seat's entry.
using SeatItemKept = bool (*)(int seatIndex, const pf::Value& item);

/// A field kept by seat: written as a Map from seat to value; read from such a Map, or from a list
/// by seat index (SOUTH, WEST, NORTH, EAST), the form earlier saves wrote, so that they play on.
template <class T>
void addSeatField(pf::RecordType& t, const char* name, std::map<std::string, T> SuecaSystem::*member,
                  SeatItemKept kept) {
    using Traits = pf::ValueTraits<std::map<std::string, T>>;
    t.field(
        name,
        [member](const pf::Record& r) { return Traits::toValue(static_cast<const SuecaSystem&>(r).*member); },
        [member, kept](pf::Record& r, const pf::Value& v) {
            auto& out = static_cast<SuecaSystem&>(r).*member;
            if (!v.isList()) {
                out = Traits::fromValue(v);
                return;
            }
            // An old list is turned into entries by position: for the discard, a list of "",
            // "e01a13", "", "" leaves one entry, WEST. Items past the fourth are ignored, and a
            // seat whose item is not kept has no entry at all.
            out.clear();
            const auto& items = *v.list();
            for (size_t i = 0; i < items.size() && i < 4; ++i)
                if (kept(static_cast<int>(i), items[i]))
                    out[SuecaSystem::seatOf(static_cast<int>(i))] = pf::ValueTraits<T>::fromValue(items[i]);
        });
}

bool anyItem(int, const pf::Value& item) {
    return !item.isNullish();
}

// SOUTH is the user's seat and has no bot; a negative index is dropped so that botOf uses the
// seat's own place.
bool botSeatItem(int seatIndex, const pf::Value& item) {
    return seatIndex > 0 && item.toInt() >= 0;
}

// Empty texts must not become entries: trickLeader takes the size of the discard as the number of
// cards played.
bool cardItem(int, const pf::Value& item) {
    return !item.isNullish() && !item.toText().empty();
}

bool pileItem(int, const pf::Value& item) {
    return item.isList() && !item.list()->empty();
}

}  // namespace

// The record type is built once, on first use. The texts are the names the values are saved under,
// so renaming one cuts it off from existing saves, while the member behind it can be renamed
// freely.
const pf::RecordType& SuecaSystem::type() {
    static const pf::RecordType t = [] {
        pf::RecordType r = pf::RecordType::of<SuecaSystem>(ALIAS);
        r.field("myPlayer", &SuecaSystem::myPlayer).field("positions", &SuecaSystem::positions);
        addSeatField(r, "botsToUse", &SuecaSystem::botsToUse, botSeatItem);
        r.field("botSystem", &SuecaSystem::botSystem)
            .field("botLevel", &SuecaSystem::botLevel)
            .field("currentPlayerIndex", &SuecaSystem::currentPlayerIndex)
            .field("currentPlayer", &SuecaSystem::currentPlayer)
            .field("firstPlayer", &SuecaSystem::firstPlayer)
            .field("deck", &SuecaSystem::deck)
            .field("cardsPerPlayer", &SuecaSystem::cardsPerPlayer);
        addSeatField(r, "hands", &SuecaSystem::hands, anyItem);
        r.field("trunfoCard", &SuecaSystem::trunfoCard)
            .field("firstSuitPlayed", &SuecaSystem::firstSuitPlayed);
        addSeatField(r, "discard", &SuecaSystem::discard, cardItem);
        addSeatField(r, "capturedCards", &SuecaSystem::capturedCards, pileItem);
        r.field("playPts1", &SuecaSystem::playPts1)
            .field("playPts2", &SuecaSystem::playPts2)
            .field("team1Pts", &SuecaSystem::team1Pts)
            .field("team2Pts", &SuecaSystem::team2Pts)
            .field("totalPointsTeam1", &SuecaSystem::totalPointsTeam1)
            .field("totalPointsTeam2", &SuecaSystem::totalPointsTeam2)
            .field("matchCounter", &SuecaSystem::matchCounter)
            .field("team1WinThisRound", &SuecaSystem::team1WinThisRound)
            .field("team2WinThisRound", &SuecaSystem::team2WinThisRound)
            .field("isBandeirada", &SuecaSystem::isBandeirada)
            .field("accumulatedPoints", &SuecaSystem::accumulatedPoints)
            .field("isStartedGame", &SuecaSystem::isStartedGame)
            .field("elapsedTime", &SuecaSystem::elapsedTime)
            .field("tutorial", &SuecaSystem::tutorial)
            .field("lockBotPlays", &SuecaSystem::lockBotPlays)
            .field("winnerPlayerTutorial", &SuecaSystem::winnerPlayerTutorial);
        return r;
    }();
    return t;
}

}  // namespace zt
