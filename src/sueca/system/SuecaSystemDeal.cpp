#include <algorithm>
#include <set>

#include "sueca/system/SuecaRules.h"
#include "sueca/system/SuecaSystem.h"
#include "sueca/system/SuecaSystemLog.h"
#include "system/LocalSystemSeedManager.h"
#include "system/SysContainer2.h"
#include "system/SysError.h"
#include "utils/Logger.h"

namespace zt {

namespace s = detail::sueca;

namespace {

/// The guided first game's deal by seat index (SOUTH, WEST, NORTH, EAST), in dealing order; NORTH
/// leads and WEST's last card "c05a06" is the trump card.
const std::vector<std::vector<std::string>>& tutorialDeal() {
    static const std::vector<std::vector<std::string>> deal = {
        {"o05a06", "c11a10", "o12a09", "o07a12", "o11a10", "e03a04", "o06a07", "e02a03", "o04a05", "e07a12"},
        {"o01a13", "c01a13", "p13a11", "c12a09", "o13a11", "e12a09", "c02a03", "p06a07", "e04a05", "c05a06"},
        {"e01a13", "p05a06", "p02a03", "e11a10", "c04a05", "c03a04", "e05a06", "p07a12", "c13a11", "o03a04"},
        {"p01a13", "c07a12", "p12a09", "p11a10", "e13a11", "o02a03", "e06a07", "c06a07", "p04a05", "p03a04"},
    };
    return deal;
}

/// The staff deal by seat index: SOUTH the aces, sevens and two kings, NORTH the other court cards,
/// WEST and EAST the cards without points; EAST's last card "c03a04" is the trump card.
const std::vector<std::vector<std::string>>& staffDeal() {
    static const std::vector<std::vector<std::string>> deal = {
        {"o01a13", "e01a13", "c01a13", "p01a13", "o07a12", "e07a12", "c07a12", "p07a12", "p13a11", "c13a11"},
        {"o02a03", "o03a04", "o04a05", "o05a06", "o06a07", "e02a03", "e03a04", "e04a05", "e05a06", "e06a07"},
        {"o13a11", "e13a11", "o11a10", "e11a10", "c11a10", "p11a10", "o12a09", "e12a09", "c12a09", "p12a09"},
        {"c02a03", "c04a05", "c05a06", "c06a07", "p02a03", "p03a04", "p04a05", "p05a06", "p06a07", "c03a04"},
    };
    return deal;
}

}  // namespace

void SuecaSystem::isTutorial() {
    tutorial = true;
    lockBotPlays = true;
}

bool SuecaSystem::needShowTutorial() const {
    return facts_.tutorialOn() && !facts_.mark(std::string("tutorial") + GAME_TYPE);
}

void SuecaSystem::onBeginConfirmation() {
    if (isStartedGame || awaitingEndMatch_) {
        s::log().info("onBeginConfirmation ignored: a match runs");
        return;
    }
    if (tutorial) {
        // The tutorial plays easy bots without the level dialog. The dialog's skip flag, stored under the
        // game chosen in the lobby, goes with it: the first match after the lesson skips the dialog.
        tell("ignoreBotLevelSelection");
        facts_.clearKey("skipBotSelection" + facts_.chosenGameType());
        startGame(1);
        return;
    }
    if (!facts_.chooseBotLevel) {
        s::log().warn("onBeginConfirmation: no bot-level dialog to ask");
        return;
    }
    std::weak_ptr<pf::Record> self = weak_from_this();
    facts_.chooseBotLevel([self, this](int level) {
        if (self.lock()) startGame(level);
    });
}

void SuecaSystem::onFillWithBots(int level) {
    startGame(level);
}

void SuecaSystem::startGame(int level) {
    if (level < 1 || level > 3) {
        s::log().warn("startGame refused: unknown bot level {}", level);
        return;
    }
    if ((isStartedGame || awaitingEndMatch_) && !fixedDeal_) {
        s::log().info("startGame ignored: a match runs");
        return;
    }
    cancelSteps();
    positions = {"SOUTH", "WEST", "NORTH", "EAST"};
    tell("hideBotsButton");
    chooseBots();
    botLevel = level;
    enterPlayers();
    botSystem = std::make_shared<SuecaBot>(level, this);
    if (CHEAT_SEED != 0) {
        SysContainer2::rd() = Random(CHEAT_SEED);
        CHEAT_SEED = 0;
    }
    tell("setSeedText", {std::to_string(LocalSystemSeedManager::prepareSeed())});
    // startMatch moves on by one: SOUTH leads the staff deal, NORTH the tutorial, anyone else's.
    currentPlayerIndex = fixedDeal_ ? -1 : tutorial ? 1 : drawIndex(4);
    startMatch();
}

void SuecaSystem::chooseBots() {
    // The table draws the three from its own pool of bots (robots, or people where bots are shown as
    // people), distinct; a seat it leaves out, or names with an index outside the pool, is drawn here.
    const auto chosen = tell("getMapByPositionOfOfflineBotsIndex").map();
    const int pool = std::max(facts_.botPool(), 1);
    std::set<int> used;
    botsToUse.clear();
    for (int i = 1; i < 4; ++i) {
        const std::string seat = seatOf(i);
        const pf::Value given = chosen ? chosen->get(seat) : pf::Value();
        int index = given.isNullish() ? -1 : given.toInt();
        if (index < 0 || index >= pool) index = drawIndex(pool);
        // Nicks are unique at a table: a repeated index takes the next free one.
        for (int tries = 0; used.count(index) && tries < pool; ++tries) index = (index + 1) % pool;
        used.insert(index);
        botsToUse[seat] = index;
    }
}

void SuecaSystem::startMatch() {
    currentPlayerIndex = (currentPlayerIndex + 1) % 4;
    if (currentPlayerIndex < 0) currentPlayerIndex = 0;
    firstPlayer = positions[static_cast<size_t>(currentPlayerIndex)];
    firstDistribution_ = true;
    isStartedGame = true;
    awaitingEndMatch_ = false;
    dealAttempt();
}

void SuecaSystem::dealAttempt() {
    redealStep_ = 0;
    for (const auto& seat : positions) hands[seat] = std::make_shared<SysContainer>();
    deck = std::make_shared<SysContainer>();
    deck->createDeckWithWeights({1, 2, 3, 4, 5, 6, 7, 11, 12, 13}, {13, 3, 4, 5, 6, 7, 12, 10, 9, 11}, false,
                                "a");
    if (firstDistribution_) {
        firstDistribution_ = false;
        tell("beginDistribution");
    }
    tell("setMatchPointsValue", {0});
    tell("createDeck", {deck->getLenght()});
    currentPlayerIndex = indexOf(firstPlayer);
    currentPlayer = firstPlayer;
    if (fixedDeal_) {
        fixedDeal_ = false;
        dealFixed(staffDeal());
    } else if (tutorial) {
        dealFixed(tutorialDeal());
    } else {
        dealNormal();
    }
    relinkBot();
    const int first = indexOf(firstPlayer);
    for (int k = 0; k < 4; ++k) {
        const int i = (first + k) % 4;
        const auto hand = handOf(seatOf(i));
        if (botSystem) botSystem->setBotHand(seatOf(i), hand);
        tell("distributeSueca", {seatOf(i), pf::toValue(hand->getCardsId())});
    }
    int firstPoints = 0;
    for (const auto& c : handCodes(firstPlayer)) firstPoints += SuecaRules::cardPoints(c);
    if (firstPoints < MIN_FIRST_HAND_POINTS) {
        tell("onLessThanTenPoints", {firstPlayer});
        redealStep_ = schedule(REDEAL_DELAY_MS, &SuecaSystem::redeal);
        return;
    }
    const int trumpSeat = (first + 3) % 4;
    const auto trumpHand = handCodes(seatOf(trumpSeat));
    const std::string trumpCode = trumpHand.empty() ? std::string() : trumpHand.back();
    trunfoCard = SuecaRules::suitOf(trumpCode);
    tell("distributeTrunfo", {seatOf(trumpSeat), trumpCode});
    if (botSystem) botSystem->setTrunfoCard(trunfoCard);
}

void SuecaSystem::redeal() {
    if (!isStartedGame || dealAccepted()) return;
    dealAttempt();
}

void SuecaSystem::dealNormal() {
    deck->randomizeCards();
    // The bottom card is dealt last: the fourth seat's tenth card, the trump card.
    const int first = indexOf(firstPlayer);
    for (int round = 0; round < cardsPerPlayer; ++round)
        for (int k = 0; k < 4; ++k) {
            auto card = deck->removeTopCard();
            if (!card) throw SysError("The deck ran out while dealing");
            handOf(seatOf((first + k) % 4))->addCard(card);
        }
}

void SuecaSystem::dealFixed(const std::vector<std::vector<std::string>>& bySeat) {
    for (int i = 0; i < 4; ++i)
        for (const auto& code : bySeat[static_cast<size_t>(i)]) {
            auto card = deck->getCardById(code);  // a code not in the deck is a programming error
            deck->removeCard(card);
            handOf(seatOf(i))->addCard(card);
        }
}

void SuecaSystem::onSortBySuit() {
    if (!dealAccepted()) {
        s::log().info("onSortBySuit ignored: no hand is dealt");
        return;
    }
    if (sortStep_ && timers_) timers_->cancel(sortStep_);
    sortStep_ = schedule(SORT_DELAY_MS, &SuecaSystem::sendSortedHand);
}

void SuecaSystem::sendSortedHand() {
    sortStep_ = 0;
    tell("handSorted", {myPlayer, pf::toValue(SuecaRules::sortedHand(handCodes(myPlayer)))});
}

}  // namespace zt
