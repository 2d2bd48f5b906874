#include "conquian/system/ConquianLog.h"
#include "conquian/system/ConquianSystem.h"
#include "conquian/system/ConquianValues.h"
#include "utils/Logger.h"

namespace zt {

void ConquianSystem::deckBuying() {
    if (gameEnded) return;
    // Only the turn owner draws, once, before anything is on offer.
    if (needCambiar || currentPlayer != turnOwner || discardCard || currentPlayerPlay || positionForzarPlay ||
        needDiscard) {
        conquianLog().warn("Ignored a draw out of turn by " + currentPlayer);
        return;
    }
    // The move cycle ends the game before a draw from an empty deck; this only guards it.
    if (deck.empty()) {
        verifyWinner();
        return;
    }
    const std::string card = deck.back();
    deck.pop_back();
    tell("moveCardFromDeckToTrash", {card});
    discardCard = card;
    setDriverDiscard();
    if (turnOwner == myPlayer && currentPlayer == myPlayer) {
        checkAgruparButtonToShow();
        tell("addActionButtons");
    }
}

void ConquianSystem::showBalloon(const std::string& action, const std::string& seat) {
    tell("showActionBalloon", {action, seat});
}

void ConquianSystem::pasarPlay() {
    if (gameEnded) return;
    showBalloon("pasar", currentPlayer);
    playerActionMap[currentPlayer] = "pasar";
    alreadyQuiero = false;
    // After a quiero the offered card was shown in the hand: it goes back on the pile.
    if (discardCard && currentPlayer == myPlayer)
        tell("moveCardFromHandToTrash", {myPlayer, *discardCard, false});
    nextPlayer();
}

void ConquianSystem::quieroPlay() {
    if (!discardCard || alreadyQuiero || needDiscard) {
        conquianLog().warn("Ignored QUIERO_PLAY: no card on offer to take");
        return;
    }
    alreadyQuiero = true;
    showBalloon("quiero", currentPlayer);
    playerActionMap[currentPlayer] = "quiero";
    std::vector<pf::Value> meld(meldsToSelect.begin(), meldsToSelect.end());
    tell("moveCardFromTrashToHand", {currentPlayer, pf::Value::list(std::move(meld))});
}

void ConquianSystem::pagarPlay(std::string card) {
    // Taken by value: a caller may pass a reference into the hand this removes it from.
    if (gameEnded || !ConquianRules::contains(hands[currentPlayer], card)) {
        conquianLog().warn("Ignored a pay with a card not in the hand: " + card);
        return;
    }
    playerActionMap.clear();
    playerActionMap[currentPlayer] = "pagar";
    tell("moveCardFromHandToTrash", {currentPlayer, card, true, false});
    removeFromHand(currentPlayer, {card});
    discardCard = card;
    setDriverDiscard();
    needDiscard = false;
    positionForzarPlay.reset();
    alreadyQuiero = false;
    cardToShowForzarMark.reset();
    currentPlayerPlay = currentPlayer;
    tell("setCurrentPlayerPlay", {currentPlayer});
    tell("setCurrentPlayerForzar", {pf::Value::null()});
    if (isBot(currentPlayer)) giveBotHand(currentPlayer);
    nextPlayer();
}

bool ConquianSystem::checkForzarPlay(const std::string& card) {
    for (const auto& seat : ConquianRules::seats()) {
        if (seat == currentPlayer || melds(seat).empty()) continue;
        const int index = ConquianRules::fittingMeld(melds(seat), card);
        if (index < 0) continue;
        positionForzarPlay = seat;
        tell("setCurrentPlayerForzar", {seat});
        meldForzarPlay = melds(seat);
        meldForzarPlay[static_cast<size_t>(index)].push_back(card);
        playerActionMap[currentPlayer] = "forzar";
        return true;
    }
    return false;
}

void ConquianSystem::forzarPlay(OptionalId card) {
    if (gameEnded) return;
    if (positionForzarPlay) {
        // Supports the pending forcing play; otherwise a pass.
        showBalloon("forzar", currentPlayer);
        playerActionMap[currentPlayer] = "forzar";
        nextPlayer();
        return;
    }
    if (!card || card->empty()) {
        bool couldForce = false;
        for (const auto& c : hand(myPlayer))
            for (const auto& seat : ConquianRules::seats())
                if (seat != currentPlayer && ConquianRules::fittingMeld(melds(seat), c) >= 0)
                    couldForce = true;
        tell("showMessage", {couldForce ? "conquianNoCardToForzar" : "conquianCantForzar"});
        return;
    }
    const bool offered = discardCard && *discardCard == *card;
    if (!offered && !ConquianRules::contains(hand(currentPlayer), *card)) {
        conquianLog().warn("Ignored a forcing play with a card the seat does not hold: " + *card);
        return;
    }
    if (!checkForzarPlay(*card)) {
        tell("showMessage", {"conquianForzarWrongCard"});
        return;
    }
    alreadyQuiero = false;
    cardToShowForzarMark = *card;
    if (offered) {
        showBalloon("forzar", currentPlayer);
    } else {
        tell("moveCardFromHandToTrash", {currentPlayer, *card, true, true});
        removeFromHand(currentPlayer, {*card});
        discardCard = *card;
        setDriverDiscard();
        needDiscard = false;
        if (isBot(currentPlayer)) giveBotHand(currentPlayer);
    }
    // The lesson's own force waits for the lesson to hand the move back; a bot's force never does, as
    // nothing would hand it back.
    if (isTutorial && currentPlayer == myPlayer)
        lessonHoldsMove = true;
    else
        nextPlayer();
}

void ConquianSystem::nextPlayer() {
    if (gameEnded) return;
    lessonHoldsMove = false;
    currentPlayer = ConquianRules::nextSeat(currentPlayer);
    const std::string seat = currentPlayer;
    if (positionForzarPlay && *positionForzarPlay == seat) {
        // The table hears the waiting melds at once; the engine's record takes them with the card.
        tell("setMeldInGame", {seat, ConquianValues::melds(meldForzarPlay)});
        scheduleEngineStep("forcedTake", seat, FORCED_TAKE_MS);
        return;
    }
    if (positionForzarPlay) {
        tell("setCurrentPlayerForzar", {*positionForzarPlay});
        scheduleEngineStep("forcedMove", seat, FORCED_TAKE_MS);
        return;
    }
    if (currentPlayerPlay && *currentPlayerPlay == seat) {
        scheduleEngineStep("paidBack", seat, TURN_PASS_MS);
        return;
    }
    if (!currentPlayerPlay && seat == turnOwner) {
        if (deck.empty()) {
            verifyWinner();
            return;
        }
        scheduleEngineStep("drawnBack", seat, TURN_PASS_MS);
        return;
    }
    moveTo(seat);
}

void ConquianSystem::scheduleEngineStep(const std::string& step, const std::string& seat, int64_t ms) {
    // Saved with the game, so that a restore runs the step that was waiting.
    enginePending = step;
    enginePendingSeat = seat;
    after(ms, [this, step, seat] {
        if (enginePending != step || enginePendingSeat != seat) return;
        enginePending.clear();
        enginePendingSeat.clear();
        runEngineStep(step, seat);
    });
}

bool ConquianSystem::resumeEngineStep() {
    if (enginePending.empty()) return false;
    const std::string step = enginePending;
    scheduleEngineStep(step, enginePendingSeat,
                       step == "forcedTake" || step == "forcedMove" ? FORCED_TAKE_MS : TURN_PASS_MS);
    return true;
}

void ConquianSystem::runEngineStep(const std::string& step, const std::string& seat) {
    if (gameEnded) return;
    if (step == "forcedTake") {
        forcedTake(seat);
    } else if (step == "forcedMove") {
        moveTo(seat);
    } else if (step == "paidBack") {
        if (deck.empty()) {
            verifyWinner();
            return;
        }
        currentPlayerPlay.reset();
        tell("setCurrentPlayerPlay", {pf::Value::null()});
        newTurn();
    } else if (step == "drawnBack") {
        newTurn();
    }
}

void ConquianSystem::moveTo(const std::string& seat) {
    driverSetCurrentPlayer();
    if (isBot(seat)) {
        if (botSystem_) botSystem_->onBotPlay();
    } else {
        checkAgruparButtonToShow();
    }
    tell("setCurrentPlayer", {seat});
}

void ConquianSystem::forcedTake(const std::string& seat) {
    // The forced card joins the seat's melds with the take, so it is never in two places.
    meldsInBoard[seat] = meldForzarPlay;
    meldForzarPlay.clear();
    discardCard.reset();
    setDriverDiscard();
    positionForzarPlay.reset();
    alreadyQuiero = true;
    currentPlayerPlay = seat;
    tell("setCurrentPlayerPlay", {seat});
    tell("setCurrentPlayerForzar", {pf::Value::null()});
    if (hand(seat).empty()) {
        cortarPlayByForzar(melds(seat), seat);
        return;
    }
    moveMeldToBoard(seat, melds(seat), false, cardToShowForzarMark, true);
    driverSetCurrentPlayer();
    if (isBot(seat)) {
        if (botSystem_) botSystem_->onBotForzar();
    } else {
        const auto best = ConquianRules::bestArrangement(seatCards(seat));
        if (static_cast<int>(ConquianRules::cardsOf(best).size()) == ConquianRules::CARDS_TO_GO_OUT) {
            tell("setCanGoOut", {true});
            tell("showActionButtons", {"cortar"});
        } else {
            needDiscard = true;
            tell("showActionButtons", {"agrupar_forzar_pagar"});
        }
    }
    tell("setCurrentPlayer", {seat});
}

void ConquianSystem::cortarPlayByForzar(const Melds& m, const std::string& seat) {
    // The points first, then the last meld, then the end. Nothing follows the end: the engine makes
    // no further call, so no seat is marked as moving over the end and no buttons come back.
    sendPoints(seat);
    tell("moveMeldToBoard", {seat, true, ConquianValues::melds(m), 0, true});
    endGame(currentPlayer, false);
}

void ConquianSystem::newTurn() {
    if (discardCard) {
        oldDiscardCard = discardCard;
        discardCard.reset();
    }
    setDriverDiscard();
    tell("hideActionBalloon");
    playerActionMap.clear();
    alreadyQuiero = false;
    needDiscard = false;
    turnOwner = ConquianRules::nextSeat(turnOwner);
    currentPlayer = turnOwner;
    tell("setCurrentTurnOwner", {turnOwner});
    tell("setCurrentPlayer", {currentPlayer});
    driverSetCurrentPlayer();
    if (isBot(currentPlayer) && botSystem_) botSystem_->onBotBuy();
}

void ConquianSystem::nextPlayerTutorial() {
    isTutorial = false;
    // Only a move the lesson holds is handed back: a move that went on meanwhile stays where it is.
    if (lessonHoldsMove && !positions.empty()) nextPlayer();
}

}  // namespace zt
