/*
 * Passes the turn from seat to seat and handles what can happen on the way: an advert, a red three
 * that must be laid, a foot taken up, or the end of the hand. nextCurrentPlayer() is the centre:
 * it clears the marks of the last turn, moves currentPosition, lays red threes and then starts the
 * seat. Timers may call back late, so the delayed steps check that the turn is still theirs.
 * mortoCounter, numMortoByTeam and mortoLastTurnPos record the feet for later scoring.
 */
#include "buraco/system/BuracoInternal.h"
#include "buraco/system/BuracoSystem.h"
#include "system/SysError.h"

namespace zt {

namespace b = detail::buraco;

// Four seats are played in falling order, 0, 3, 2, 1 and back to 0; two seats simply alternate. An
// index out of range goes to 3 with four seats.
void BuracoSystem::nextPosition() {
    const int seats = static_cast<int>(positions().size());
    if (seats == 2)
        currentPosition = currentPosition == 0 ? 1 : 0;
    else
        currentPosition = currentPosition <= 0 || currentPosition > 3 ? 3 : currentPosition - 1;
    if (currentPosition != 0)
        if (auto p = currentPlayer()) p->playerReady = true;
}

// seat is the one whose turn has ended. The calls made after an advert pass null, which skips the
// advert block, so the same turn is not counted or held up again.
void BuracoSystem::nextCurrentPlayer(BuracoPlayer* seat) {
    if (seat && seat->position == "SOUTH") {
        auto hand = getHand("SOUTH");
        if (interestialCount >= INTERSTITIAL_EVERY && hand && hand->getLenght() > 0) {
            // The advert may report back after this object is gone, so the callback holds a weak
            // pointer and tests it before using the system.
            std::weak_ptr<pf::Record> self = weak_from_this();
            const bool shown = facts_.showInterstitial && facts_.showInterstitial([this, self] {
                if (self.lock()) nextCurrentPlayerInterestial();
            });
            // Starts again from zero even when no advert could be shown, so the next try is a full
            // round of turns away.
            interestialCount = 0;
            if (shown) {
                turnPassPending = true;
                // The turn passes by itself after this wait if the advert never reports back.
                delayedNext = later(INTERSTITIAL_WAIT_MS, [this] {
                    // Reset before passing, so that a late advert callback finds nothing pending
                    // and does not pass the turn twice.
                    delayedNext.reset();
                    nextCurrentPlayer(nullptr);
                });
                return;
            }
        } else {
            ++interestialCount;
        }
    }
    turnPassPending = false;
    if (setToEndMatchOnEndThisPlay) {
        gameEnded = true;
        endMatch();
    }
    cardToJustify = nullptr;
    cardToJustifyTmp = nullptr;
    broughtMorto = false;
    numCardsBoughtLastPlay = 0;
    hadMortoOnThisPlayForReplay = false;
    if (gameEnded) return;

    nextPosition();
    auto next = currentPlayer();
    if (!next) {
        b::log().error("No seat at index {}", currentPosition);
        return;
    }
    // The seat gets another turn, so from here on its foot counts as taken in the scoring.
    if (mortoLastTurnPos == next->position) mortoLastTurnPos.clear();
    // The draw's mark is cleared here and not at the discard, because turnOverBeforePass() needs
    // it to recognise a pass still due.
    stateComprou = false;
    stateComprouDeck = false;
    next->alreadyJustifiedPassCount = 0;
    next->alreadyJustifiedThisPlay = false;
    try {
        botJustificou = false;
        tell("setCurrentPlayer", {next->position});
        next->playerReady = true;
        checkAndDoObligatoryPlay3RedOnTranca(*next);
        // Laying a red three can end the match, so the flag is read again.
        if (!gameEnded) next->setCurrentPlayer();
    } catch (const std::exception& e) {
        b::log().exception("Error while the turn of " + next->position + " started", e);
        // A seat that plays by itself would wait for ever: its turn is played the plain way.
        if (!gameEnded && next->playsByItself()) {
            BuracoPlayerPtr keep = next;
            // By the time this runs the turn may have moved on; comparing the current player keeps
            // the fallback from playing out of turn.
            later(0, [this, keep] {
                if (!gameEnded && currentPlayer() == keep) playFallbackTurn(*keep);
            });
        }
    }
    ++turnCount;
}

void BuracoSystem::startBotTurn(BuracoPlayer& seat) {
    if (bot_) {
        bot_->startIA(seat);
        return;
    }
    b::log().warn("No bot plays the seat {}: it plays the plain turn", seat.position);
    // The step runs after this call has returned, so it holds the shared pointer and not the
    // reference.
    BuracoPlayerPtr keep = playerAt(seat.position);
    later(PLAIN_TURN_DELAY_MS, [this, keep] {
        if (keep && !gameEnded && currentPlayer() == keep) playFallbackTurn(*keep);
    });
}

void BuracoSystem::nextCurrentPlayerInterestial() {
    // Nothing pending means that the timer has already passed the turn, or that the wait was not
    // set up yet.
    if (!delayedNext) return;
    if (timers_) timers_->cancel(*delayedNext);
    std::erase(steps_, *delayedNext);
    delayedNext.reset();
    nextCurrentPlayer(nullptr);
}

void BuracoSystem::checkAndDoObligatoryPlay3RedOnTranca(BuracoPlayer& seat) {
    if (!isTranca()) return;
    auto hand = getHand(seat.position);
    if (!hand) return;
    // A copy, because laying the three changes the hand; its size is needed further down to know
    // whether the three was the seat's last card.
    const SysCardList before = *hand->getCards();
    const SysCardPtr red = BuracoUtils::get3RedCard(before);
    if (!red) return;
    seat.playerReady = true;
    int redMeld = -1;
    const auto& list = getCardsMelds(seat.getTeam());
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && BuracoUtils::get3RedCard(*list[i]->getCards())) {
            redMeld = static_cast<int>(i);
            break;
        }
    // A team's red threes are gathered in one meld: the first opens it and later ones join it.
    if (redMeld >= 0) {
        isPlayingRed3 = true;
        playerAddedCardsOnMeld(seat, redMeld, {red});
    } else {
        playerCreatedMeld(seat, {red});
    }
    // The three must have left the hand, or the routine would lay it for ever.
    if (BuracoUtils::contains(red, *hand->getCards(), true)) {
        b::log().error("A red three could not be laid: {}", red->getCardId());
        return;
    }
    if (gameEnded) return;
    // The three is replaced from the stock: a hand of 11 goes to 10 and back to 11.
    playerBuyDeckCard(seat, true);
    // The replacement emptied the stock, so this becomes the last turn of the hand.
    if (gameEnded || deck->getLenght() > 0) return;
    setToEndMatchOnEndThisPlay = true;
    if (before.size() > 1) {
        const SysCardPtr top = b::topOf(discard);
        bool can = false;
        try {
            can = canJustify(seat, top);
        } catch (const JustifyRefused&) {
        }
        // With no stock and no right to the pile the seat cannot draw, so the draw is marked as
        // done and the turn can go on.
        if (!can) {
            stateComprou = true;
            stateComprouDeck = true;
            if (!seat.isIA) tell("setBoughtThisTurn", {true, false});
        }
    } else if (hand->getLenght() <= 1) {
        endMatch();
    }
}

void BuracoSystem::playerHasNoCardsLeft(BuracoPlayer& seat, bool goingOn, bool direct) {
    const std::string team = seat.getTeam();
    const bool may = mortoCounter > 0 && numMortoByTeam[team] == 0;
    const bool south = seat.position == "SOUTH";
    if (may) {
        broughtMorto = true;
        // Lowered before the move, which uses it as the index: the first foot taken is morto[1],
        // the second morto[0].
        --mortoCounter;
        if (firstMortoTeam.empty()) firstMortoTeam = team;
        if (direct) directBeatThisTurn = true;
        moveFootToPlayerHand(seat, goingOn);
    } else {
        if (south && direct && directBeatThisTurn) tell("achievementDoubleBeat");
        endMatch();
    }
    if (south && !may) tell("achievementsFinalBeat", {deck->getLenght() == 0, cardsPlayedThisTurn});
    if (south && direct) tell("achievementsDirectBeat");
}

void BuracoSystem::moveFootToPlayerHand(BuracoPlayer& seat, bool goingOn) {
    const std::string team = seat.getTeam();
    ++numMortoByTeam[team];
    mortoLastTurnPos = seat.position;
    mortosRefresh.push_back(seat.position);
    const auto& foot = morto[static_cast<size_t>(std::clamp(mortoCounter, 0, 1))];
    // Copied before the foot is cleared; endMatch() needs these cards if the hand ends before this
    // seat plays again.
    lastMortoCards = *foot->getCards();
    auto hand = getHand(seat.position);
    hand->addCards(lastMortoCards);
    sortPlayerHand(seat.position);
    tell("moveFootToHand", {seat.position, b::gsIds(hand)});
    if (seat.position == "SOUTH")
        tell("achievementsMoveFootToHand", {getNumCleanCanastrasIncluding500_1000(team) > 0, turnCount});
    foot->clear();
    if (isTranca() && goingOn) {
        // Each red three of the foot is laid once (a replacement draw lays its own).
        for (int guard = 0; guard < 4 && BuracoUtils::get3RedCard(*hand->getCards()) && !gameEnded; ++guard)
            checkAndDoObligatoryPlay3RedOnTranca(seat);
    }
}

void BuracoSystem::moveFootToDeck() {
    // Refuses before any card has moved.
    if (!ZeraruRirfile::footToDeck()) throw SysError("Nao pode mover morto pro deck neste jogo!");
    const auto& foot = morto[static_cast<size_t>(std::clamp(mortoCounter, 0, 1))];
    deck->addCards(*foot->getCards());
    foot->clear();
    tell("moveFootToDeck");
}

// Uses find because the method is const and a team without an entry has taken no foot.
bool BuracoSystem::hasAlreadyGetFoot(const BuracoPlayer& seat) const {
    const auto it = numMortoByTeam.find(seat.getTeam());
    return it != numMortoByTeam.end() && it->second > 0;
}

}  // namespace zt
