/*
 * Runs a match as a loop of deals and turns: startGame seats the players, startMatch shuffles and
 * deals, and after a play afterPlay deals again or ends the match before nextPlayer passes the
 * turn. Calls from the table arrive by name through answerCall, and results go back through tell.
 * Delayed steps may outlive the turn they were made for, so a bot's choice carries the turnSerial_
 * of its turn and is dropped when the number has moved on.
 */
#include "roubamonte/system/RoubamonteSystem.h"

#include "savegame/SaveGame.h"
#include "system/LocalEngineCalls.h"
#include "system/SysCard.h"
#include "system/SysCardFactory.h"
#include "system/SysContainer.h"
#include "system/SysError.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& rmLog() {
    static Logger& l = Logger::getLogger("roubamonte::RoubamonteSystem");
    return l;
}

// The order here is the order of dealing and of turns, and it also settles ties in endGame, so
// moving a seat changes the rules of play.
const std::vector<std::string>& rmSeats() {
    static const std::vector<std::string> seats = {"SOUTH", "WEST", "NORTH", "EAST"};
    return seats;
}

}  // namespace

RoubamonteSystem::RoubamonteSystem() : link_(rmLog()) {}

RoubamonteSystem::RoubamonteSystem(std::weak_ptr<SystemTable> table) : link_(rmLog()) {
    link_.setGui(std::move(table));
}

RoubamonteSystem::~RoubamonteSystem() {
    // Waiting steps hold a bare pointer to this engine, so they are cancelled before its members
    // go.
    link_.cancelSteps();
}

void RoubamonteSystem::registerSaveClasses() {
    // A saved engine holds containers (deck, table, hands, piles) and these hold cards, so all
    // three classes are registered.
    SaveGame::addClass(RoubamonteSystem::type());
    SaveGame::addClass(SysContainer::type());
    SaveGame::addClass(SysCard::type());
}

int64_t RoubamonteSystem::getBotDelay(const std::string& seat) {
    if (seat == "NORTH") return 1300;
    if (seat == "EAST") return 1600;
    return 1000;
}

// ---------------------------------------------------------------------- the calls by name

const pf::MethodTable& RoubamonteSystem::callsTable() {
    static const pf::MethodTable table =
        pf::MethodTable::of<RoubamonteSystem>()
            .add("onBeginConfirmation", &RoubamonteSystem::onBeginConfirmation)
            .add("onFillWithBots", &RoubamonteSystem::onFillWithBots, {pf::Value(1)})
            .add("selectBotLevel", &RoubamonteSystem::selectBotLevel, {pf::Value(1)})
            .add("enterPlayer", &RoubamonteSystem::enterPlayer, {pf::Value(""), pf::Value("")})
            .add("onReadyToPlay", &RoubamonteSystem::onReadyToPlay)
            .add("onPlayMobile", &RoubamonteSystem::onPlayMobile, {pf::Value::null()})
            .add("onUserMessage", &RoubamonteSystem::onUserMessage, {pf::Value(false)})
            .add("onPropagableAction", &RoubamonteSystem::onPropagableAction, {pf::Value::null()})
            .add("onEndGame", &RoubamonteSystem::onEndGame)
            .add("refresh", &RoubamonteSystem::refresh);
    return table;
}

const pf::MethodTable& RoubamonteSystem::methodTable() const {
    // Every published call goes through answerCall, so that nothing the table sends can end in an
    // error that escapes the engine.
    static const pf::MethodTable table = LocalEngineCalls::published<RoubamonteSystem>(
        callsTable(), [](RoubamonteSystem& g, const std::string& name, const pf::List& args) {
            // The table is static and shared by every engine, so the engine comes in as an
            // argument and nothing is captured.
            return g.answerCall(name, args);
        });
    return table;
}

pf::Value RoubamonteSystem::answerCall(const std::string& name, const pf::List& args) {
    // The name is looked up in callsTable, the plain methods; looking it up in methodTable would
    // lead straight back to this function.
    return LocalEngineCalls::answer(*this, callsTable(), name, args, rmLog(), "RoubamonteSystem",
                                    pf::Value());
}

void RoubamonteSystem::enterPlayer(const std::string& position, const std::string& nick, const std::string&) {
    nickPerPosition[position] = nick;
}

void RoubamonteSystem::onUserMessage(const std::string& text, bool) {
    tell("userMessage", {facts_.alias(), text, myPlayer});
}

void RoubamonteSystem::onPropagableAction(const std::string& action, const pf::Value&) {
    // Letting go of the table also stops a bot choice still waiting in the step queue, which
    // checks hasGui before it runs.
    if (action == "quit") setGui({});
}

void RoubamonteSystem::onEndGame() {
    tell("drawBotsButton");
}

std::vector<std::string> RoubamonteSystem::allCards() const {
    return SeatedCards::census({deck, comunityCardsList}, {&hands, &capturedCards});
}

// ---------------------------------------------------------------------- games, matches, deals

void RoubamonteSystem::onBeginConfirmation() {
    // The level may be answered after the engine has gone, so the callback holds it weakly and
    // locks it for the length of startGame.
    std::weak_ptr<pf::Record> self = weak_from_this();
    facts_.askLevel([this, self](int level) {
        if (auto keep = self.lock()) startGame(level);
    });
}

void RoubamonteSystem::onFillWithBots(int level) {
    startGame(level);
}

void RoubamonteSystem::startGame(int level) {
    // Also during a match: the new game's deal cancels every step left from the old one.
    positions = rmSeats();
    tell("hideBotsButton");
    const auto drawn = facts_.bots();
    // Three entries of the draw are read, one for each seat except "SOUTH".
    botsToUse = {{"WEST", drawn[0]}, {"NORTH", drawn[1]}, {"EAST", drawn[2]}};
    botLevel = level;
    for (const auto& seat : positions) {
        const bool user = seat == myPlayer;
        const std::string nick = user ? facts_.alias() : facts_.nick(botsToUse[seat]);
        tell("enterPlayer", {seat, nick, user ? facts_.avatar() : facts_.botPicture(botsToUse[seat])});
        nickPerPosition[seat] = nick;
    }
    // startMatch adds one before it deals, so -1 makes index 0, "SOUTH", the leader of the first
    // deal.
    currentPlayerIndex = -1;
    startMatch();
}

void RoubamonteSystem::startMatch() {
    link_.cancelSteps();
    // cancelSteps works on the link's own steps; a choice waiting in the table's step queue is
    // made void by the new turn number instead.
    ++turnSerial_;
    currentPlayerIndex = (currentPlayerIndex + 1) % static_cast<int>(positions.size());
    matchEnded = false;
    turnPending = false;
    isNewRedistribution = false;
    deck = SysCardFactory::createSysContainer(0);
    deck->createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true, false,
                     "a");
    deck->randomizeCards();
    hands = SeatedCards::emptySeats(positions);
    capturedCards = SeatedCards::emptySeats(positions);
    comunityCardsList = SysCardFactory::createSysContainer(0);
    tell("beginDistribution");
    // The full deck size is sent before any card is dealt; the cards themselves follow in
    // distributeCards.
    tell("createDeck", {deckSize});
    distributeCards(true);
    // No bot choice is queued here, since the first turn of a new game belongs to "SOUTH", which
    // is the user's seat by default.
    tell("scheduleSetCurrentPlayerFromOfflineMode", {currentPlayer});
}

// The first deal takes 4 x 4 cards for the hands and 4 for the table, leaving 32 of 52. The later
// deals take 16 each, so the deck goes 32, 16, 0 and runs out exactly with the third deal.
void RoubamonteSystem::distributeCards(bool withTable) {
    for (int k = 0; k < cardsPerPlayer; ++k) {
        for (const auto& seat : positions) moveDeckCardToHand(hands[seat]);
        if (withTable) moveDeckCardToHand(comunityCardsList);
    }
    // On a later deal the index still points at the seat that has just played; nextPlayer moves it
    // on afterwards.
    currentPlayer = positions[currentPlayerIndex];
    auto top = deck->getTopCard();
    // The deck's top card is sent as null once the last deal has emptied it. The closing false
    // marks a fresh deal; refresh sends true in that place for a restored one.
    tell("distributeCards",
         {SeatedCards::seatMap(positions, hands), "SOUTH",
          top ? pf::Value(top->getCardId()) : pf::Value::null(), currentPlayer,
          SeatedCards::lengthMap(positions, capturedCards), SeatedCards::codesValue(comunityCardsList),
          SeatedCards::seatMap(positions, capturedCards), false});
}

void RoubamonteSystem::afterPlay(bool turnAtOnce) {
    bool empty = true;
    for (const auto& seat : positions) empty = empty && hands[seat]->getLenght() == 0;
    if (empty) {
        if (deck->getLenght() > 0) {
            distributeCards(false);
            // Tells nextPlayer to pass over one seat. A save made before that happens keeps the
            // flag, and turnChangeDue reads it to know that the turn change is still owed.
            isNewRedistribution = true;
        } else {
            // Set before endGame sends anything, so that handInPlay is already false if the table
            // calls back with a play.
            matchEnded = true;
            endGame();
        }
    }
    if (turnAtOnce) {
        nextPlayer();
        return;
    }
    // Until nextPlayer clears this flag, onPlayMobile refuses another card and botChoose returns
    // without choosing.
    turnPending = true;
    laterFrames(TURN_DELAY_FRAMES, [this] { nextPlayer(); });
}

void RoubamonteSystem::moveDeckCardToHand(const SysContainerPtr& to) {
    auto card = deck->getTopCard();
    // With an empty deck the card is null and removeCard is not tried; the error then carries an
    // empty card code.
    if (!card || !deck->removeCard(card))
        throw SysError("RoubamonteSystem.moveDeckCardToHand(), Could not remove card: " +
                       (card ? card->getCardId() : std::string()));
    to->addCard(card);
}

void RoubamonteSystem::nextPlayer() {
    turnPending = false;
    const int seats = static_cast<int>(positions.size());
    currentPlayerIndex = (currentPlayerIndex + 1) % seats;
    // After a new deal the seat after the last player is passed over, so that each deal has another leader.
    if (isNewRedistribution) {
        // If "SOUTH" (0) led a deal, "EAST" (3) played last: the first step gives 0 and this one
        // gives 1, so "WEST" leads the next deal. That deal ends with "SOUTH", and "NORTH" (2)
        // leads the third.
        currentPlayerIndex = (currentPlayerIndex + 1) % seats;
        isNewRedistribution = false;
    }
    currentPlayer = positions[currentPlayerIndex];
    // Raised before a bot's choice is queued, so that the choice takes the number of its own turn.
    ++turnSerial_;
    tell("scheduleSetCurrentPlayerFromOfflineMode", {currentPlayer});
    // Also after the last play: that step then does nothing, since no bot plays after the end.
    if (isBotSeat(currentPlayer)) queueBotChoice(getBotDelay(currentPlayer));
}

void RoubamonteSystem::queueBotChoice(int64_t delay) {
    if (!stepQueue_) {
        scheduleBot(delay);
        return;
    }
    std::weak_ptr<pf::Record> self = weak_from_this();
    const uint64_t turn = turnSerial_;
    stepQueue_(delay, [this, self, turn] {
        // The queue is the table's: a step that falls due after the engine, its table or its turn
        // has gone does nothing.
        auto keep = self.lock();
        // The locked pointer keeps the engine alive while botChoose runs.
        if (!keep || !hasGui() || turn != turnSerial_) return;
        botChoose();
    });
}

void RoubamonteSystem::scheduleBot(int64_t delay) {
    const uint64_t turn = turnSerial_;
    // The weak pointer to the engine is passed along by later itself, so only the turn is compared
    // here.
    later(delay, [this, turn] {
        if (turn == turnSerial_) botChoose();
    });
}

void RoubamonteSystem::endGame() {
    auto points = SeatedCards::lengthMap(positions, capturedCards);
    // From "SOUTH" round the table, a seat wins only with a pile strictly longer than the best so far:
    // a tie for the most goes to the seat named first, so the user wins every tie (the end screen
    // shows it as a draw on its own), and with every pile empty nobody wins.
    std::string winner;
    int best = 0;
    for (const auto& seat : positions) {
        const int n = capturedCards[seat]->getLenght();
        // Piles of 14, 14, 9 and 6 leave "SOUTH" the winner, since the second 14 is not greater
        // than the first.
        if (n > best) {
            best = n;
            winner = seat;
        }
    }
    // When all piles are empty the winner stays blank, which differs from the user's seat, so
    // "iLost" is sent.
    tell(winner == myPlayer ? "iWon" : "iLost");
    tell("endGame", {points});
}

// ---------------------------------------------------------------------- the record

const pf::RecordType& RoubamonteSystem::type() {
    static const pf::RecordType t = [] {
        auto r = pf::RecordType::of<RoubamonteSystem>(ALIAS);
        // turnPending and turnSerial_ are left out of the record: refresh works the first out
        // again from the hands and the deck, and the second only has meaning for steps waiting in
        // the running engine.
        r.field("positions", &RoubamonteSystem::positions)
            .field("deck", &RoubamonteSystem::deck)
            .field("deckSize", &RoubamonteSystem::deckSize)
            .field("cardsPerPlayer", &RoubamonteSystem::cardsPerPlayer)
            .field("currentPlayer", &RoubamonteSystem::currentPlayer)
            .field("currentPlayerIndex", &RoubamonteSystem::currentPlayerIndex)
            .field("myPlayer", &RoubamonteSystem::myPlayer)
            .field("botLevel", &RoubamonteSystem::botLevel)
            .field("matchEnded", &RoubamonteSystem::matchEnded)
            .field("comunityCardsList", &RoubamonteSystem::comunityCardsList)
            .field("isNewRedistribution", &RoubamonteSystem::isNewRedistribution)
            .field("elapsedTime", &RoubamonteSystem::elapsedTime)
            .field("botsToUse", &RoubamonteSystem::botsToUse)
            .field("nickPerPosition", &RoubamonteSystem::nickPerPosition)
            .field("hands", &RoubamonteSystem::hands)
            .field("capturedCards", &RoubamonteSystem::capturedCards);
        return r;
    }();
    return t;
}

}  // namespace zt
