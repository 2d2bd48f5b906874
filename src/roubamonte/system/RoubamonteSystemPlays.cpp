#include <algorithm>
#include <exception>
#include <optional>

#include "roubamonte/system/RoubamonteSystem.h"
#include "system/SysCardFactory.h"
#include "system/SysError.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& playsLog() {
    static Logger& l = Logger::getLogger("roubamonte::RoubamonteSystem");
    return l;
}

/// The cards of these codes in a list, each found once (a code named twice is not found twice); none
/// when one is not there.
std::optional<SysCardList> findAll(const SysCardList& cards, const std::vector<std::string>& codes) {
    SysCardList left = cards;
    SysCardList out;
    for (const auto& code : codes) {
        auto found = SeatedCards::find(left, code);
        if (!found) return std::nullopt;
        left.erase(std::find(left.begin(), left.end(), found));
        out.push_back(found);
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------- the user's play

void RoubamonteSystem::onPlayMobile(const std::string& playType,
                                    const std::vector<std::string>& selectedCards,
                                    const std::string& idSelectedCard,
                                    const pf::Value& pileToCapturePosition) {
    if (!handInPlay() || currentPlayer != myPlayer || turnPending) {
        tell("errorMessage", {"notyourturn"});
        return;
    }
    if (playType != RoubamontePlay::CAPTURE && playType != RoubamontePlay::DISCART &&
        playType != RoubamontePlay::CAPTURE_FROM_PLAYER) {
        // A play of no known kind plays nothing, and the turn passes as after any play.
        playsLog().warn("A play of the unknown kind {}: nothing is played", playType);
        afterPlay();
        return;
    }
    const auto p = readPlay(playType, selectedCards, idSelectedCard, pileToCapturePosition);
    if (playType == RoubamontePlay::DISCART && !p.card)
        throw SysError("RoubamonteSystem.onPlayMobile DISCARD, Could not remove card: " + idSelectedCard);
    if (!p.card || !play(p)) {
        playsLog().warn("Refused: {} of {} with [{}] from {}", playType, idSelectedCard,
                        SeatedCards::textsValue(selectedCards).toText(), pileToCapturePosition.toText());
        tell("errorMessage", {"invalidPlay"});
        return;
    }
    afterPlay();
}

RoubamontePlay RoubamonteSystem::readPlay(const std::string& type, const std::vector<std::string>& cards,
                                          const std::string& card, const pf::Value& robbed) const {
    RoubamontePlay p;
    p.type = type;
    auto hand = hands.find(currentPlayer);
    if (hand == hands.end()) return {};
    p.card = SeatedCards::find(SeatedCards::list(hand->second), card);
    std::optional<SysCardList> found;
    if (type == RoubamontePlay::CAPTURE) {
        found = findAll(SeatedCards::list(comunityCardsList), cards);
    } else if (type == RoubamontePlay::CAPTURE_FROM_PLAYER) {
        p.robbed = robbed.isText() ? robbed.text() : std::string();
        auto pile = capturedCards.find(p.robbed);
        if (pile != capturedCards.end() && p.robbed != currentPlayer)
            found = findAll(SeatedCards::list(pile->second), cards);
    } else if (type == RoubamontePlay::DISCART) {
        found = SysCardList{};
    }
    // A play of an unknown kind, or one naming cards that lie elsewhere, is no play.
    if (!found) return {};
    p.cards = *found;
    return p;
}

bool RoubamonteSystem::play(const RoubamontePlay& p) {
    const std::string seat = currentPlayer;
    auto hand = hands[seat];
    auto pile = capturedCards[seat];
    const std::string code = p.card->getCardId();
    if (p.type == RoubamontePlay::CAPTURE) {
        // Every table card of the card's value, and only those.
        const auto same = RoubamonteBot::sameValue(SeatedCards::list(comunityCardsList), p.card->getValue());
        if (p.cards.empty() || p.cards.size() != same.size()) return false;
        for (const auto& c : p.cards)
            if (c->getValue() != p.card->getValue()) return false;
        // In the order of the list given.
        for (const auto& c : p.cards) {
            comunityCardsList->removeCard(c);
            pile->addCard(c);
        }
        hand->removeCard(p.card);
        pile->addCard(p.card);
        tell("onCapture", {code, SeatedCards::codesValue(pile), seat, pf::Value::null(),
                           SeatedCards::codesValue(comunityCardsList)});
        return true;
    }
    if (p.type == RoubamontePlay::CAPTURE_FROM_PLAYER) {
        // The robbed seat's whole pile, whose top card has the card's value; it keeps its order.
        auto robbed = capturedCards[p.robbed];
        if (robbed->getLenght() == 0 || static_cast<int>(p.cards.size()) != robbed->getLenght() ||
            robbed->getTopCard()->getValue() != p.card->getValue())
            return false;
        pile->addCards(SeatedCards::list(robbed));
        robbed->clear();
        hand->removeCard(p.card);
        pile->addCard(p.card);
        tell("onCaptureFromPlayer", {code, pf::Value::null(), p.robbed, seat});
        return true;
    }
    if (p.type == RoubamontePlay::DISCART) {
        hand->removeCard(p.card);
        comunityCardsList->addCard(p.card);
        tell("onDiscart", {code, seat, SeatedCards::codesValue(comunityCardsList)});
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------- the bots

void RoubamonteSystem::botChoose() {
    if (!handInPlay() || !isBotSeat(currentPlayer) || turnPending) return;
    const std::string seat = currentPlayer;
    const SysCardList hand = SeatedCards::list(hands[seat]);
    if (hand.empty()) return;
    RoubamontePlay choice;
    const auto decide = [&] {
        choice = RoubamonteBot::choose(botLevel, seat, hand, SeatedCards::list(comunityCardsList), positions,
                                       capturedCards);
    };
    link_.decide(decide);
    later(BOT_PLAY_MS, [this, seat, choice] {
        if (!handInPlay() || currentPlayer != seat || turnPending) return;
        if (!play(choice)) {
            // A bot's play the rules refuse still ends its turn: it lays its last card.
            playsLog().warn("The bot's {} at {} was refused: it lays its last card", choice.type, seat);
            play({RoubamontePlay::DISCART, SeatedCards::list(hands[seat]).back(), {}, ""});
        }
        afterPlay(true);
    });
}

// ---------------------------------------------------------------------- a restored match

namespace {

/// The cards of a whole Rouba-Monte deck, in order, to compare a saved game's cards with.
std::vector<std::string> roubamonteDeckCards() {
    auto deck = SysCardFactory::createSysContainer(0);
    deck->createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true, false, "a");
    auto ids = deck->getCardsId();
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

int RoubamonteSystem::dealLeader() const {
    // Every match is led by the first seat and each deal by the seat after the last deal's leader; the
    // deck tells which deal is in play. The first deal lays a card on the table with each pass.
    const int seats = static_cast<int>(positions.size());
    const int perDeal = cardsPerPlayer * seats;
    const int afterFirst = deckSize - cardsPerPlayer - perDeal;
    const int left = deck->getLenght();
    if (perDeal <= 0 || left > afterFirst || (afterFirst - left) % perDeal != 0) return -1;
    return ((afterFirst - left) / perDeal) % seats;
}

bool RoubamonteSystem::turnChangeDue() const {
    // A new deal is only ever made between a play and the next turn.
    if (isNewRedistribution) return true;
    // Otherwise a save made in the frame between a play and its turn change names the seat that has
    // just played: it holds fewer cards than a seat still to play in the round, or, when its card
    // evened the hands, it is not the deal's leader.
    int most = 0;
    int least = cardsPerPlayer;
    for (const auto& seat : positions) {
        most = std::max(most, hands.at(seat)->getLenght());
        least = std::min(least, hands.at(seat)->getLenght());
    }
    if (least < most) return hands.at(positions[currentPlayerIndex])->getLenght() < most;
    const int leader = dealLeader();
    return leader >= 0 && currentPlayerIndex != leader;
}

bool RoubamonteSystem::turnFitsHands() const {
    const int seats = static_cast<int>(positions.size());
    const int leader = dealLeader();
    std::vector<int> all;
    for (const auto& seat : positions) all.push_back(hands.at(seat)->getLenght());
    const bool even = std::all_of(all.begin(), all.end(), [&](int n) { return n == all.front(); });
    // After a new deal the turn is still with the last deal's last player, every hand full.
    if (isNewRedistribution)
        return even && all.front() == cardsPerPlayer && leader != 0 &&
               (leader < 0 || currentPlayerIndex == (leader + seats - 2) % seats);
    // Each seat plays one card a turn, in order: from the seat to play next, around the table, the
    // hands never grow and differ by one card at most, and the seat to play holds one; with even
    // hands that seat leads the deal.
    const int next = (currentPlayerIndex + (turnPending ? 1 : 0)) % seats;
    if (even && leader >= 0 && next != leader) return false;
    std::vector<int> sizes;
    for (int i = 0; i < seats; ++i) sizes.push_back(all[(next + i) % seats]);
    if (sizes.front() == 0 || sizes.front() - sizes.back() > 1) return false;
    for (int i = 1; i < seats; ++i)
        if (sizes[i] > sizes[i - 1]) return false;
    return true;
}

bool RoubamonteSystem::refresh() {
    // What a save must hold to be played on: the four seats with their hands and piles, the turn, and
    // the 52 cards each exactly once. A match that had ended when saved starts anew instead.
    const bool ok = positions.size() == 4 && deck && comunityCardsList && !matchEnded &&
                    cardsPerPlayer == CARDS_PER_PLAYER && deckSize == DECK_SIZE &&
                    SeatedCards::complete(positions, {&hands, &capturedCards}) && currentPlayerIndex >= 0 &&
                    currentPlayerIndex < 4 && SeatedCards::eachOnce(allCards(), DECK_SIZE);
    // The cards of one whole deck, none changed.
    std::vector<std::string> cards = ok ? allCards() : std::vector<std::string>{};
    std::sort(cards.begin(), cards.end());
    // Whether the turn change after the last play was still due is read from the hands.
    if (ok) turnPending = turnChangeDue();
    // The user sits at one of the seats, and the seat in turn fits the hands.
    const bool turnSound = ok && std::find(positions.begin(), positions.end(), myPlayer) != positions.end() &&
                           turnFitsHands();
    if (!ok || !turnSound || cards != roubamonteDeckCards()) {
        playsLog().warn("The saved Rouba-Monte match cannot be played on");
        return false;
    }
    currentPlayer = positions[currentPlayerIndex];
    tell("setGameBegan", {true});
    for (const auto& seat : positions) {
        const bool user = seat == myPlayer;
        const int bot = botsToUse.count(seat) ? botsToUse.at(seat) : 0;
        const std::string nick = user ? facts_.alias() : facts_.nick(bot);
        tell("enterPlayer", {seat, nick, user ? facts_.avatar() : facts_.botPicture(bot)});
        nickPerPosition[seat] = nick;
    }
    tell("allPlayersLoaded");
    tell("beginDistribution");
    tell("createDeck", {deck->getLenght()});
    auto top = deck->getTopCard();
    tell("distributeCards",
         {SeatedCards::seatMap(positions, hands), pf::Value::null(),
          top ? pf::Value(top->getCardId()) : pf::Value::null(), currentPlayer,
          SeatedCards::lengthMap(positions, capturedCards), SeatedCards::codesValue(comunityCardsList),
          SeatedCards::seatMap(positions, capturedCards), true});
    tell("setCurrentPlayer", {currentPlayer});
    if (turnPending)
        laterFrames(TURN_DELAY_FRAMES, [this] { nextPlayer(); });
    else if (isBotSeat(currentPlayer))
        // A match saved while a bot was to play goes on with that bot's turn.
        scheduleBot(0);
    try {
        facts_.setMatchClock(elapsedTime);
    } catch (const std::exception& e) {
        playsLog().info("The match clock was not set again: {}", e.what());
    }
    return true;
}

}  // namespace zt
