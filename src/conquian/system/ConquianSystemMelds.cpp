/*
 * Applies meld plays and the end of the game to the engine's state, and reports each change to the
 * table through tell(). A meld play is validated first, then replaces the seat's melds, takes the
 * cards from the hand, settles the offered card and is announced. The user's play goes on to
 * choose the action buttons from that new state, so the order matters. Ending runs through
 * sendPoints() and then endGame(), because points are counted from the hands as they stand.
 * onEndGame() later empties the record.
 */
#include "conquian/system/ConquianLog.h"
#include "conquian/system/ConquianSystem.h"
#include "conquian/system/ConquianValues.h"
#include "platform/value/Map.h"
#include "utils/Logger.h"

namespace zt {

// Only the EAST and NORTH melds are tried. Without a card on offer the answer is false.
bool ConquianSystem::offeredForceable() const {
    if (!discardCard) return false;
    for (const auto& seat : {"EAST", "NORTH"})
        if (ConquianRules::fittingMeld(melds(seat), *discardCard) >= 0) return true;
    return false;
}

// The search is for a substring, so a set name that joins quiero with other actions counts too.
std::string ConquianSystem::chooseButtons() {
    const auto b = checkMeldsToShowButtons();
    // Only a quiero set names the meld a quiero preselects; any other leaves the last one kept.
    if (b.set.find("quiero") != std::string::npos) meldsToSelect = b.meldToSelect;
    return b.set;
}

// Only collects the current seat's facts and changes nothing; the choice itself is made in
// buttonSet().
ConquianRules::Buttons ConquianSystem::checkMeldsToShowButtons() const {
    ConquianRules::ButtonFacts f;
    f.hand = hand(currentPlayer);
    f.offered = discardCard;
    f.melds = melds(currentPlayer);
    f.needDiscard = needDiscard;
    f.alreadyQuiero = alreadyQuiero;
    f.offeredForceable = offeredForceable();
    return ConquianRules::buttonSet(f);
}

void ConquianSystem::checkAgruparButtonToShow() {
    const std::string set = chooseButtons();
    if (set.find("quiero") != std::string::npos && discardCard) tell("showDiscardHighlight", {*discardCard});
    // This is an exact match, so it cannot hold together with the quiero search above and the
    // highlight is sent at most once.
    if (set == "cortar") {
        if (discardCard) tell("showDiscardHighlight", {*discardCard});
        tell("setCanGoOut", {true});
    }
    tell("showActionButtons", {set});
}

// The message carries the seat's hand size at the time of the call, so played cards must leave the
// hand first.
void ConquianSystem::moveMeldToBoard(const std::string& seat, const Melds& m, bool goingOut,
                                     const OptionalId& forcedCard, bool forcedTake) {
    tell("moveMeldToBoard", {seat, true, ConquianValues::melds(m), static_cast<int>(hand(seat).size()),
                             goingOut, forcedCard ? pf::Value(*forcedCard) : pf::Value::null(), forcedTake});
}

// Melding the offered card takes it off the table and leaves the seat owing a pay: needDiscard
// stays set until pagarPlay() or a forcing play from the hand clears it. Melds without that card
// change nothing here.
void ConquianSystem::usingDiscardToMeld(const Melds& m) {
    if (!discardCard || !ConquianRules::contains(ConquianRules::cardsOf(m), *discardCard)) return;
    discardCard.reset();
    setDriverDiscard();
    alreadyQuiero = true;
    needDiscard = true;
}

void ConquianSystem::agruparPlay(const Ids& selection) {
    const Ids own = seatCards(myPlayer);
    const Ids& tableCards = ConquianRules::cardsOf(melds(myPlayer));
    // One unusable card refuses the whole selection before any state has changed.
    for (const auto& c : selection) {
        if (!ConquianRules::contains(own, c) || ConquianRules::contains(tableCards, c)) {
            conquianLog().warn("Refused AGRUPAR_PLAY with a card the user does not hold: " + c);
            tell("invalidPlay");
            return;
        }
    }
    // The result replaces the seat's whole meld list, so it has to include the melds already on
    // the table. An empty selection ends in the same invalidPlay answer as one that forms nothing.
    const Melds result =
        selection.empty() ? Melds{} : ConquianRules::newMeldsFromSelection(melds(myPlayer), selection, own);
    if (result.empty()) {
        tell("invalidPlay");
        return;
    }
    positionForzarPlay.reset();
    meldForzarPlay.clear();
    addCardsToMeldInBoard(result, myPlayer);
    removeFromHand(myPlayer, ConquianRules::cardsOf(result));
    // Must come before the buttons are chosen, since they depend on discardCard, needDiscard and
    // alreadyQuiero.
    usingDiscardToMeld(result);
    tell("setMeldInGame", {myPlayer, ConquianValues::melds(result)});
    moveMeldToBoard(myPlayer, result, false);
    playerActionMap[myPlayer] = "agrupar";
    checkAgruparButtonToShow();
    tell("addActionButtons");
}

// Overwrites the seat's melds rather than adding to them, and returns what was stored, or an empty
// list for an unknown seat.
ConquianSystem::Melds ConquianSystem::addCardsToMeldInBoard(const Melds& m, const std::string& seat) {
    if (!ConquianRules::isSeat(seat)) {
        conquianLog().warn("Ignored melds for a seat out of play: " + seat);
        return {};
    }
    meldsInBoard[seat] = m;
    return meldsInBoard[seat];
}

void ConquianSystem::agruparPlay(const Melds& m, bool bot) {
    if (gameEnded) return;
    if (!bot || !isBot(currentPlayer)) {
        conquianLog().warn("Ignored a bot meld play while the user has the move");
        return;
    }
    const Ids cards = ConquianRules::cardsOf(m);
    const Ids own = seatCards(currentPlayer);
    // An empty list counts as all valid here, so only the holdsAll() checks can turn it away.
    const bool allValid =
        std::all_of(m.begin(), m.end(), [](const Ids& x) { return ConquianRules::isValid(x); });
    // A play that drops a table card, uses a card the seat does not hold or is no meld is ignored.
    if (!ConquianRules::holdsAll(cards, ConquianRules::cardsOf(melds(currentPlayer))) ||
        !ConquianRules::holdsAll(own, cards) || !allValid) {
        conquianLog().warn("Ignored a bot meld play that does not keep the seat's melds");
        return;
    }
    positionForzarPlay.reset();
    meldForzarPlay.clear();
    const Melds copies = addCardsToMeldInBoard(m, currentPlayer);
    usingDiscardToMeld(copies);
    removeFromHand(currentPlayer, cards);
    giveBotHand(currentPlayer);
    tell("setMeldInGame", {currentPlayer, ConquianValues::melds(copies)});
    moveMeldToBoard(currentPlayer, copies, false);
}

// The arrangement is worked out again from the seat's cards and the offered card, and the play
// goes on only if it uses exactly CARDS_TO_GO_OUT cards.
void ConquianSystem::cortarPlay() {
    const Melds best = ConquianRules::bestArrangement(seatCards(myPlayer), discardCard);
    if (static_cast<int>(ConquianRules::cardsOf(best).size()) != ConquianRules::CARDS_TO_GO_OUT) {
        conquianLog().warn("Ignored CORTAR_PLAY: the user cannot go out");
        return;
    }
    // The points count the hands before the last cards are laid down.
    sendPoints(myPlayer);
    addCardsToMeldInBoard(best, myPlayer);
    removeFromHand(myPlayer, ConquianRules::cardsOf(best));
    // Cleared directly, because usingDiscardToMeld() would also mark the seat as owing a pay.
    if (discardCard && ConquianRules::contains(ConquianRules::cardsOf(best), *discardCard))
        discardCard.reset();
    tell("setMeldInGame", {myPlayer, ConquianValues::melds(best)});
    tell("moveMeldToBoard", {myPlayer, true, ConquianValues::melds(best), 0, true});
    endGame(currentPlayer, false);
}

// Counts only melds already on the table, so the bot's last meld play must be applied before this
// call.
void ConquianSystem::cortarBotPlay() {
    if (gameEnded || !isBot(currentPlayer)) return;
    if (static_cast<int>(ConquianRules::cardsOf(melds(currentPlayer)).size()) <
        ConquianRules::CARDS_TO_GO_OUT) {
        conquianLog().warn("Ignored a bot going out without nine cards in melds");
        return;
    }
    finish(currentPlayer, currentPlayer, false);
}

// A seat other than outSeat scores one point for each card its hand is below CARDS_PER_PLAYER:
// with three cards left it gets three less than that constant. An empty outSeat matches no seat,
// so nobody gets WINNER_POINTS.
void ConquianSystem::sendPoints(const std::string& outSeat) {
    finalPoints.clear();
    for (const auto& seat : positions)
        finalPoints[seat] = seat == outSeat
                                ? ConquianRules::WINNER_POINTS
                                : ConquianRules::CARDS_PER_PLAYER - static_cast<int>(hand(seat).size());
    auto map = pf::Map::make();
    for (const auto& [seat, p] : finalPoints) map->put(seat, p);
    tell("setPlayerPoints", {map});
}

void ConquianSystem::finish(const std::string& outSeat, const std::string& named, bool ranOut) {
    sendPoints(outSeat);
    endGame(named, ranOut);
}

// Once gameEnded is set, the turn methods that test it return early, and an engine step still
// waiting does nothing when its timer fires.
void ConquianSystem::endGame(const std::string& named, bool ranOut) {
    gameEnded = true;
    winner = named;
    deckRanOut = ranOut;
    tell("cortarPlay", {winner, deckRanOut});
}

// The winner must hold strictly fewer cards than each other seat. Hands of 2, 4 and 5 name the
// first seat; 2, 2 and 5 name nobody, and the empty name is passed on.
void ConquianSystem::verifyWinner() {
    std::string named;
    for (const auto& seat : positions) {
        bool alone = true;
        for (const auto& other : positions)
            if (other != seat && hand(other).size() <= hand(seat).size()) alone = false;
        if (alone) {
            named = seat;
            break;
        }
    }
    finish(named, named, true);
}

void ConquianSystem::onEndGame() {
    playersAlreadyCambiarPlayed.clear();
    // A timer from scheduleEngineStep() compares its step with this value, so clearing it stops a
    // late one from acting once gameEnded is false again.
    enginePending.clear();
    enginePendingSeat.clear();
    // With this cleared, a late nextPlayerTutorial() does not move the turn.
    lessonHoldsMove = false;
    nickPerPosition.clear();
    botsToUse.clear();
    meldsInBoard.clear();
    hands.clear();
    currentPlayer.clear();
    turnOwner.clear();
    currentPlayerPlay.reset();
    positionForzarPlay.reset();
    meldForzarPlay.clear();
    meldsToSelect.clear();
    discardCard.reset();
    oldDiscardCard.reset();
    alreadyQuiero = needDiscard = needCambiar = false;
    deck.clear();
    isTutorial = false;
    positions.clear();
    finalPoints.clear();
    gameEnded = false;
    winner.clear();
    deckRanOut = false;
    tell("drawBotsButton");
    tell("hideHand", {"EAST"});
    tell("hideHand", {"NORTH"});
}

}  // namespace zt
