#include <algorithm>

#include "scala40/system/Scala40System.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& scala40TurnLog() {
    static Logger& l = Logger::getLogger("scala40::Scala40System");
    return l;
}

}  // namespace

void Scala40System::onReadyToPlay() {
    if (needShowTutorial(gameType, facts_) || matchEnded || currentPlayer.empty()) return;
    discarded = false;
    botBought = false;
    if (seatPlaysItself(currentPlayer) && !nextPlayerCallScheduled) {
        cancelBotMoves();
        scheduleBotOnQueue(FIRST_BOT_DELAY_MS);
    }
}

void Scala40System::nextPlayer() {
    nextPlayerCallScheduled = false;
    if (matchEnded || positions.empty()) return;
    ++currentPlayerIndex;
    if (currentPlayerIndex >= static_cast<int>(positions.size())) currentPlayerIndex = 0;
    if (currentPlayerIndex == firstPlayer) {
        firstPlayer = -1;
        isInFirstRound = false;
    }
    currentPlayer = positions[currentPlayerIndex];
    tell("setCurrentPlayer", {currentPlayer});
    isFirstBuy = false;
    const auto& h = hand(currentPlayer);
    isOpeningAndKnocking =
        !isInFirstRound && !playersAchieved40points[currentPlayer] && h && h->getLenght() == cardsPerPlayer;
    lastCardDraw.reset();
    lastMeldWithJokerReplaced = -1;
    // A bot move still waiting belongs to the turn that is over, whoever is in turn now.
    cancelBotMoves();
    if (seatPlaysItself(currentPlayer)) {
        discarded = false;
        botBought = false;
        saveBuyCheck = true;
        scheduleBotOnTimers(getBotDelay());
    } else {
        buying = true;
        saveBuyCheck = false;
    }
    discarded = false;
    alreadyDiscarded = false;
}

// ---------------------------------------------------------------------- bot moves

void Scala40System::scheduleBotOnQueue(int64_t ms) {
    std::weak_ptr<Scala40System> self = weak_from_this();
    botQueueStep_ = animTimeline_.append(ms, [this, self] {
        auto keep = self.lock();
        if (!keep) return;
        botQueueStep_ = 0;
        runBotMove();
    });
}

void Scala40System::scheduleBotOnTimers(int64_t ms) {
    auto id = std::make_shared<SystemTimers::Id>(0);
    *id = later(ms, [this, id] {
        std::erase(botSteps_, *id);
        runBotMove();
    });
    if (*id) botSteps_.push_back(*id);
}

void Scala40System::cancelBotMoves() {
    if (timers_)
        for (auto id : botSteps_) timers_->cancel(id);
    botSteps_.clear();
    if (botQueueStep_) animTimeline_.remove(botQueueStep_);
    botQueueStep_ = 0;
}

void Scala40System::runBotMove() {
    if (matchEnded) return;
    if (!botMove_) {
        scala40TurnLog().warn("No bot plays {}: the seat waits", currentPlayer);
        return;
    }
    botMove_();
}

}  // namespace zt
