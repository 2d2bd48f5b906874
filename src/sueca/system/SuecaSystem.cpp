#include "sueca/system/SuecaSystem.h"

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

SuecaSystem::SuecaSystem(std::weak_ptr<SystemTable> table) : table_(std::move(table)) {
    for (auto& h : hands) h = std::make_shared<SysContainer>();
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
    if (table.expired()) cancelSteps();
    table_ = std::move(table);
    relinkBot();
}

void SuecaSystem::setTimers(std::shared_ptr<SystemTimers> timers) {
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
    if (!timers_) {
        s::log().warn("no timers: a delayed step is lost");
        return 0;
    }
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
    sortStep_ = redealStep_ = endGameStep_ = 0;
}

// ---------------------------------------------------------------------- the table

pf::Value SuecaSystem::tell(const std::string& method, pf::List args) {
    if (table_.expired()) return {};
    return LocalEngineCalls::tell(table_, method, args, s::log());
}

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

pf::Value SuecaSystem::answerCall(const std::string& name, const pf::List& args) {
    return LocalEngineCalls::answer(*this, callsTable(), name, args, s::log(), "SuecaSystem",
                                    pf::Value(false));
}

// ---------------------------------------------------------------------- seats

std::string SuecaSystem::nickOf(int seatIndex) const {
    if (seatIndex == 0) return facts_.alias();
    const int bot = botsToUse[static_cast<size_t>(seatIndex)];
    return facts_.nick(bot < 0 ? seatIndex - 1 : bot);
}

std::string SuecaSystem::avatarOf(int seatIndex) const {
    if (seatIndex == 0) return facts_.avatar();
    const int bot = botsToUse[static_cast<size_t>(seatIndex)];
    return facts_.botPicture(bot < 0 ? seatIndex - 1 : bot);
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

std::vector<std::string> SuecaSystem::trickInOrder() const {
    std::vector<std::string> out;
    if (trickLeader < 0) return out;
    for (int k = 0; k < 4; ++k) {
        const auto& c = discard[static_cast<size_t>((trickLeader + k) % 4)];
        if (!c.empty()) out.push_back(c);
    }
    return out;
}

std::vector<std::string> SuecaSystem::handCodes(const std::string& seat) const {
    const auto& h = hands[static_cast<size_t>(indexOf(seat))];
    return h ? h->getCardsId() : std::vector<std::string>{};
}

// ---------------------------------------------------------------------- the saved record

const pf::RecordType& SuecaSystem::type() {
    static const pf::RecordType t = pf::RecordType::of<SuecaSystem>(ALIAS)
                                        .field("myPlayer", &SuecaSystem::myPlayer)
                                        .field("positions", &SuecaSystem::positions)
                                        .field("botsToUse", &SuecaSystem::botsToUse)
                                        .field("botSystem", &SuecaSystem::botSystem)
                                        .field("botLevel", &SuecaSystem::botLevel)
                                        .field("currentPlayerIndex", &SuecaSystem::currentPlayerIndex)
                                        .field("currentPlayer", &SuecaSystem::currentPlayer)
                                        .field("firstPlayer", &SuecaSystem::firstPlayer)
                                        .field("deck", &SuecaSystem::deck)
                                        .field("cardsPerPlayer", &SuecaSystem::cardsPerPlayer)
                                        .field("hands", &SuecaSystem::hands)
                                        .field("trunfoCard", &SuecaSystem::trunfoCard)
                                        .field("trunfoCardId", &SuecaSystem::trunfoCardId)
                                        .field("firstSuitPlayed", &SuecaSystem::firstSuitPlayed)
                                        .field("discard", &SuecaSystem::discard)
                                        .field("trickLeader", &SuecaSystem::trickLeader)
                                        .field("capturedCards", &SuecaSystem::capturedCards)
                                        .field("playPts1", &SuecaSystem::playPts1)
                                        .field("playPts2", &SuecaSystem::playPts2)
                                        .field("team1Pts", &SuecaSystem::team1Pts)
                                        .field("team2Pts", &SuecaSystem::team2Pts)
                                        .field("totalPointsTeam1", &SuecaSystem::totalPointsTeam1)
                                        .field("totalPointsTeam2", &SuecaSystem::totalPointsTeam2)
                                        .field("matchCounter", &SuecaSystem::matchCounter)
                                        .field("team1WinThisRound", &SuecaSystem::team1WinThisRound)
                                        .field("team2WinThisRound", &SuecaSystem::team2WinThisRound)
                                        .field("isBandeirada", &SuecaSystem::isBandeirada)
                                        .field("bandeiradaTeam", &SuecaSystem::bandeiradaTeam)
                                        .field("accumulatedPoints", &SuecaSystem::accumulatedPoints)
                                        .field("isStartedGame", &SuecaSystem::isStartedGame)
                                        .field("dealAccepted", &SuecaSystem::dealAccepted)
                                        .field("awaitingEndMatch", &SuecaSystem::awaitingEndMatch)
                                        .field("elapsedTime", &SuecaSystem::elapsedTime)
                                        .field("tutorial", &SuecaSystem::tutorial)
                                        .field("lockBotPlays", &SuecaSystem::lockBotPlays)
                                        .field("winnerPlayerTutorial", &SuecaSystem::winnerPlayerTutorial);
    return t;
}

}  // namespace zt
