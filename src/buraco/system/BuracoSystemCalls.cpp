/*
 * Receives the calls from the gui and turns them into game steps: starting and ending hands, the
 * user's card actions, chat, quitting and sorting. Card actions are passed to the handlers of the
 * object from getPlayer(), and gui replies go out through tell. The red three methods work as a
 * pair of steps: deleteRedThree takes one out of the deck into redThree, and a later call places
 * it in a hand or a foot. Sorting uses one shared flag for all seats.
 */
#include <algorithm>

#include "buraco/system/BuracoInternal.h"
#include "buraco/system/BuracoReplay.h"
#include "buraco/system/BuracoSystem.h"
#include "system/BuracoUtils.h"
#include "system/SysCard2.h"

namespace zt {

namespace b = detail::buraco;

void BuracoSystem::onMatchesChoice(int mode) {
    currentGameMode = mode;
    startMatch();
}

void BuracoSystem::onReadyToPlay() {
    // A second ready call of the same hand (or one during a restore) starts no second turn.
    if (refreshing || gameEnded || turnCount > 0) return;
    tell("handSorted", {"SOUTH", b::gsIds(getHand("SOUTH"))});
    // A true reply means the tutorial takes over; the first turn then starts through
    // continueTutorialMatch with step 1.
    if (tell("checkShowTutorial").toBoolean()) return;
    nextCurrentPlayer(nullptr);
}

void BuracoSystem::onPlay(const std::string&) {
    if (auto p = getPlayer()) p->buyDeckCardHandler();
}

void BuracoSystem::selectCardsAndPlay(const std::string& action, const pf::Value& other,
                                      const std::vector<std::string>& ids) {
    auto p = getPlayer();
    if (!p) return;
    // Unknown actions stop here, so the final else below can only be INSERT_MELD.
    if (action != "DISCARD" && action != "PLAY_MELD" && action != "INSERT_MELD") return;
    SysCardList cards;
    cards.reserve(ids.size());
    // The cards are new objects built from the ids, not those in the hand, so later steps must
    // match them by id.
    for (const auto& id : ids) cards.push_back(BuracoUtils::createSequenceWithIds({id}).front());
    if (action == "DISCARD")
        p->discardHandler(cards);
    else if (action == "PLAY_MELD")
        p->createdMeldHandler(cards);
    else
        p->addCardsToMeldHandler(other.toInt(), cards);
}

void BuracoSystem::onSortBySuit() {
    // The flag stays set, so later sorts of any seat's hand follow it until onSortByNumber clears
    // it.
    bySuitFlag = true;
    sortPlayerHand("SOUTH");
}

void BuracoSystem::onSortByNumber() {
    bySuitFlag = false;
    sortPlayerHand("SOUTH");
}

void BuracoSystem::onEndMatch() {
    // Only a finished hand leads on.
    if (!gameEnded) return;
    if (checkIfGameEnded())
        endGame();
    else
        startMatch();
}

void BuracoSystem::onEndGame() {
    std::weak_ptr<pf::Record> self = weak_from_this();
    later(NEW_GAME_DELAY_MS, [this] { init(); });
}

void BuracoSystem::onPropagableAction(const std::string& action, const pf::Value&) {
    if (action != "quit") return;
    // The gui is detached without a message, whereas quit() tells it first.
    setGui({});
    BuracoReplay::clear();
}

void BuracoSystem::onUserMessage(const std::string& text, bool) {
    tell("userMessage", {facts_.alias(), text, "SOUTH"});
}

void BuracoSystem::continueTutorialMatch(int step) {
    if (step == 1) nextCurrentPlayer(nullptr);
}

void BuracoSystem::quit() {
    tell("quit");
    BuracoReplay::clear();
}

void BuracoSystem::showMessage() {
    tell("showMessage", {"BOT: CALCULANDO POSSIBILIDADES..."});
}

void BuracoSystem::deleteRedThree() {
    if (!deck) return;
    // Hearts before diamonds, deck a before deck b.
    for (const char* id : {"c03a", "o03a", "c03b", "o03b"}) {
        const auto cards = deck->getCards();
        // The id must start with the wanted text. At most one card is removed, and the method
        // returns at once so the loop does not continue after the removal.
        for (const auto& card : *cards)
            if (card->getCardId().rfind(id, 0) == 0) {
                deck->removeCard(card);
                redThree = card;
                return;
            }
    }
}

void BuracoSystem::buyRedThree(const std::string& seat) {
    auto hand = getHand(seat);
    // Without a hand the card stays in redThree. Once handed over the field is cleared, so the
    // card cannot be placed twice.
    if (!redThree || !hand) return;
    hand->addCard(redThree);
    redThree = nullptr;
}

void BuracoSystem::buyRedThreeToMorto() {
    if (!redThree || mortoCounter <= 0 || morto.empty()) return;
    // The feet are taken from the last one down, as mortoCounter counts them off.
    const auto& foot =
        morto[static_cast<size_t>(std::clamp(mortoCounter - 1, 0, static_cast<int>(morto.size()) - 1))];
    if (!foot) return;
    foot->addCard(redThree);
    redThree = nullptr;
}

void BuracoSystem::sortPlayerHand(const std::string& seat) {
    auto hand = getHand(seat);
    if (!hand) return;
    // Sorts a copy, because the hand is emptied before the cards are put back. The stable sort
    // keeps cards that compare equal in their former order.
    auto cards = *hand->getCards();
    const bool bySuit = bySuitFlag;
    std::stable_sort(cards.begin(), cards.end(), [bySuit](const SysCardPtr& a, const SysCardPtr& c) {
        const std::string x = a->getCardId(), y = c->getCardId();
        return (bySuit ? BuracoUtils::orderCard(x, y) : BuracoUtils::orderCardByNumber(x, y)) < 0;
    });
    hand->clear();
    hand->addCards(cards);
}

}  // namespace zt
