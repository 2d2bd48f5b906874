#include <algorithm>

#include "scala40/system/Scala40System.h"

namespace zt {

void Scala40System::onReadyToPlay() {
    if (replaySystem && replaySystem->hasReplayToPlay() && !matchEnded) {
        scheduleReplayTurn(REPLAY_FIRST_MS);
        return;
    }
    if (needShowTutorial(gameType, facts_) || matchEnded || currentPlayer.empty()) return;
    discarded = false;
    if (!resumeKeepsDraw_) botBought = false;
    resumeKeepsDraw_ = false;
    if (seatPlaysItself(currentPlayer) && !nextPlayerCallScheduled) {
        cancelBotMoves();
        scheduleBotOnQueue(FIRST_BOT_DELAY_MS);
    }
}

void Scala40System::nextPlayer() {
    nextPlayerCallScheduled = false;
    if (timers_ && nextPlayerStep_) timers_->cancel(nextPlayerStep_);
    nextPlayerStep_ = 0;
    if (matchEnded || positions.empty()) return;
    ++turnSerial_;
    playPending_ = false;
    ++currentPlayerIndex;
    // Out of range only when damaged: the turn goes on from the first seat.
    if (currentPlayerIndex < 0 || currentPlayerIndex >= static_cast<int>(positions.size()))
        currentPlayerIndex = 0;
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
    // A bot move still waiting belongs to the turn that is over, whoever is in turn now.
    cancelBotMoves();
    if (replaySystem && replaySystem->hasReplayToPlay()) {
        scheduleReplayTurn(REPLAY_NEXT_MS);
        // The discard was the seat before's: saved now, the restore would pass this seat's turn and the
        // playback would run out of step with its log (Scala40ReplayMatchTest
        // APlaybackSavedAsTheTurnPassesGoesOnFromTheSeatInTurn fails without it).
        discarded = false;
        return;
    }
    lastMeldWithJokerReplaced = -1;
    if (seatPlaysItself(currentPlayer)) {
        discarded = false;
        botBought = false;
        saveBuyCheck = true;
        scheduleBotAfterAnimations(getBotDelay());
    } else {
        buying = true;
        saveBuyCheck = false;
    }
    if (!isInFirstRound) verifyLockedGame();
    discarded = false;
    alreadyDiscarded = false;
}

// ---------------------------------------------------------------------- bot moves

void Scala40System::scheduleBotOnQueue(int64_t ms) {
    std::weak_ptr<pf::Record> self = weak_from_this();
    botQueueStep_ = animTimeline_.append(ms, [this, self] {
        auto keep = self.lock();
        if (!keep) return;
        botQueueStep_ = 0;
        runBotMove();
    });
}

void Scala40System::scheduleBotAfterAnimations(int64_t ms) {
    auto id = std::make_shared<SystemTimers::Id>(0);
    *id = later(
        ms,
        [this, id] {
            std::erase(botSteps_, *id);
            runBotMove();
        },
        true);
    if (*id) botSteps_.push_back(*id);
}

void Scala40System::scheduleReplayTurn(int64_t ms) {
    // Replay turns, as bot turns, come after the table's queued animations.
    cancelBotMoves();
    auto id = std::make_shared<SystemTimers::Id>(0);
    *id = later(
        ms,
        [this, id] {
            std::erase(botSteps_, *id);
            playReplay();
        },
        true);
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
    if (botMove_)
        botMove_();
    else
        playBot();
}

}  // namespace zt
