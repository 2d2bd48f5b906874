#include "scopa/system/ScopaCards.h"
#include "scopa/system/ScopaInternal.h"
#include "scopa/system/ScopaSystem.h"

namespace zt {

namespace sc = detail::scopa;

namespace {

/// Deals that are thrown in one after another: far beyond any real run, a guard against a broken
/// generator rather than a rule.
constexpr int MAX_THROW_INS = 1000;

}  // namespace

bool ScopaSystem::thrownIn(const SysCardList& table) {
    int kings = 0;
    for (const auto& c : table)
        if (c->getWeight() == 10) ++kings;
    return kings >= 3 || ScopaCards::weightSum(table) <= 10;
}

// ---------------------------------------------------------------------- a new game and its seats

void ScopaSystem::onBeginConfirmation() {
    if (gameType == "SCOPA" && !scopaStart) return;
    if (needShowTutorial(gameType, facts_)) {
        // The tutorial game: Napolitan cards, easy bots and no level dialog.
        if (facts_.useTutorialDeck) facts_.useTutorialDeck();
        startGame(ScopaBot::EASY);
        if (facts_.skipLevelChoice) facts_.skipLevelChoice();
    } else {
        std::weak_ptr<pf::Record> self = weak_from_this();
        facts_.askLevel([this, self](int level) {
            if (auto keep = self.lock()) startGame(level);
        });
    }
    tell("beginConfirmation");
    scopaStart = false;
}

void ScopaSystem::onFillWithBots(int level) {
    startGame(level);
}

void ScopaSystem::startGame(int level) {
    if (handInPlay()) {
        // A level that arrives once a hand is dealt (a late dialog) changes how the bots play, never
        // who sits where: seating again would hand the turn to the wrong seat mid-hand.
        sc::log().info("Seating asked during a hand: only the bot level changes to {}", level);
        botLevel = level;
        bot = std::make_shared<ScopaBot>(level);
        return;
    }
    if (gameType == "SCOPA") tell("clearScoreboard");
    positions = mano ? std::vector<std::string>{"SOUTH", "NORTH"}
                     : std::vector<std::string>{"SOUTH", "EAST", "NORTH", "WEST"};
    tell("hideBotsButton");
    botLevel = level;
    bot = std::make_shared<ScopaBot>(level);
    const auto drawn = facts_.bots();
    botsToUse = {{"WEST", drawn[0]}, {"NORTH", drawn[1]}, {"EAST", drawn[2]}};
    seatPlayers();
    currentPlayerIndex = -1;
    if (gameType == "SCOPA") tell("propagateMatchChoice");
}

void ScopaSystem::seatPlayers() {
    for (const auto& seat : positions) tell("enterPlayer", {seat, seatNick(seat), seatAvatar(seat)});
}

std::string ScopaSystem::seatNick(const std::string& seat) const {
    if (seat == myPlayer) return facts_.alias();
    auto it = botsToUse.find(seat);
    return facts_.nick(it == botsToUse.end() ? 0 : it->second);
}

std::string ScopaSystem::seatAvatar(const std::string& seat) const {
    if (seat == myPlayer) return facts_.avatar();
    auto it = botsToUse.find(seat);
    return facts_.botPicture(it == botsToUse.end() ? 0 : it->second);
}

void ScopaSystem::onMatchesChoice(int mode) {
    limitMatchPoints = mode;
    if (positions.empty()) startGame(ScopaBot::EASY);
    startMatch();
}

// ---------------------------------------------------------------------- hands and deals

void ScopaSystem::startMatch() {
    const int seats = static_cast<int>(positions.size());
    firstPlayer = (firstPlayer + 1) % seats;
    matchEnded = false;
    turnPending = false;
    // The last capturer is kept across hands: a hand without a capture leaves its last cards to it.
    for (int tries = 0; tries < MAX_THROW_INS; ++tries) {
        currentPlayerIndex = firstPlayer;
        deck = ScopaCards::newDeck();
        deck->randomizeCards();
        hands = SeatedCards::emptySeats(positions);
        capturedCards = SeatedCards::emptySeats(positions);
        scopaCards = SeatedCards::emptySeats(positions);
        tell("beginDistribution");
        tell("createDeck", {deckSize});
        communityCardsList = ScopaCards::container();
        if (distributeCards(true)) break;
    }
    matchPoints1 = ScopaCount::zero();
    matchPoints2 = ScopaCount::zero();
    tell("setCurrentPlayer", {currentPlayer});
    if (isBotSeat(currentPlayer)) scheduleBotTurn(0);
}

bool ScopaSystem::distributeCards(bool first) {
    SeatedCards::deal(deck, positions, hands, cardsPerPlayer);
    if (first)
        for (int k = 0; k < cardsToCommunity; ++k)
            if (auto card = deck->removeTopCard()) communityCardsList->addCard(card);
    currentPlayer = positions[currentPlayerIndex];
    if (first && thrownIn(SeatedCards::list(communityCardsList))) {
        sc::log().info("The first deal's table cards are thrown in");
        return false;
    }
    auto top = deck->getTopCard();
    const pf::Value tableCodes = SeatedCards::codesValue(communityCardsList);
    tell("distributeCards", {SeatedCards::seatMap(positions, hands), "SOUTH",
                             top ? pf::Value(top->getCardId()) : pf::Value::null(), currentPlayer, tableCodes,
                             SeatedCards::seatMap(positions, capturedCards), false, cardsPerPlayer});
    if (first)
        for (const auto& code : SeatedCards::codes(communityCardsList))
            tell("distributeToBoard", {code, SeatedCards::codesValue(communityCardsList)});
    return true;
}

// ---------------------------------------------------------------------- turns

void ScopaSystem::nextPlayer() {
    turnPending = false;
    currentPlayerIndex = (currentPlayerIndex + 1) % static_cast<int>(positions.size());
    currentPlayer = positions[currentPlayerIndex];
    tell("setCurrentPlayer", {currentPlayer});
    checkDeck();
    if (!matchEnded && isBotSeat(currentPlayer)) scheduleBotTurn(BOT_DELAY_MS);
}

void ScopaSystem::scheduleBotTurn(int64_t delay) {
    later(delay, [this] { playBot(); });
}

void ScopaSystem::checkDeck() {
    for (const auto& seat : positions)
        if (hands[seat]->getLenght() > 0) return;
    if (deck->getLenght() > 0) {
        distributeCards(false);
        return;
    }
    deckEnded();
}

void ScopaSystem::deckEnded() {
    if (communityCardsList->getLenght() > 0) {
        // The last cards go to whoever captured last, in this hand or an earlier one; before any
        // capture of this engine, to the seat that played last.
        // The hand ends at the turn change after its last play, so the seat before the one now named
        // played last.
        const int seats = static_cast<int>(positions.size());
        std::string taker = lastPlayerCapture;
        if ((taker.empty() || !capturedCards.count(taker)) && seats > 0)
            taker = positions[(currentPlayerIndex - 1 + seats) % seats];
        const auto codes = SeatedCards::codes(communityCardsList);
        capturedCards[taker]->addCards(SeatedCards::list(communityCardsList));
        communityCardsList->clear();
        tell("captureRemaining", {taker, SeatedCards::textsValue(codes)});
    }
    matchEnded = true;
    endMatch(false);
}

// ---------------------------------------------------------------------- the count and the end

void ScopaSystem::endMatch(bool recount) {
    SysCardList pile1;
    SysCardList pile2;
    for (const auto& seat : positions)
        for (const auto& c : SeatedCards::list(capturedCards[seat]))
            (teamOf(seat) == 1 ? pile1 : pile2).push_back(c);
    auto [p1, p2] =
        ScopaCount::count(pile1, pile2, matchPoints1[ScopaCount::SCOPAS], matchPoints2[ScopaCount::SCOPAS],
                          primieraWeights);
    matchPoints1 = p1;
    matchPoints2 = p2;
    if (!recount) {
        totalPoints1 += p1[ScopaCount::TOTAL];
        totalPoints2 += p2[ScopaCount::TOTAL];
    }
    gameInfo = pf::Map::make();
    gameInfo->put("T1", sc::pointsValue(matchPoints1));
    gameInfo->put("T2", sc::pointsValue(matchPoints2));
    gameInfo->put("gamePoints1", pf::Map::make({{"GAME_POINTS", totalPoints1}}));
    gameInfo->put("gamePoints2", pf::Map::make({{"GAME_POINTS", totalPoints2}}));
    tell("endMatch", {gameInfo});
}

void ScopaSystem::onEndMatch() {
    const bool reached = totalPoints1 >= limitMatchPoints || totalPoints2 >= limitMatchPoints;
    if (limitMatchPoints == 1 || (reached && totalPoints1 != totalPoints2)) {
        endGame();
        return;
    }
    startMatch();
}

void ScopaSystem::endGame() {
    // A level game of one hand is no win.
    tell(totalPoints1 > totalPoints2 ? "iWon" : "iLost");
    tell("endGame", {gameInfo});
    totalPoints1 = 0;
    totalPoints2 = 0;
}

}  // namespace zt
