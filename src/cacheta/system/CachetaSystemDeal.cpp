// Games, matches, deals and the restore of a saved engine.
#include <exception>
#include <set>
#include <stdexcept>

#include "cacheta/system/CachetaInternal.h"
#include "cacheta/system/CachetaSystem.h"
#include "cacheta/system/CachetaVariant.h"
#include "platform/value/Convert.h"
#include "platform/value/Map.h"
#include "system/ContainerReadsBack.h"
#include "system/LocalSystemSeedManager.h"
#include "system/SysCardFactory.h"
#include "system/SysContainer2.h"
#include "system/SysError.h"

namespace zt {

namespace c = detail::cacheta;

namespace {

// The fixed hands of the tutorial matches, by seat.
const std::vector<std::string> kGinSouth = {"p03a03", "o03a03", "c03a03", "e03a03", "o04a04",
                                            "o05a05", "o06a06", "e07a07", "p13a13", "e12a12"};
const std::vector<std::string> kGinNorth = {"e01a01", "e13a10", "e05a05", "p05a05", "p11a08",
                                            "o02a02", "p02a02", "p06a06", "p07a07", "p08a08"};
// Pife's lesson deals this hand to SOUTH too, so a change here changes both lessons.
const std::vector<std::string> kCachetaSouth = {"c07a06", "o07a06", "p07a06", "p07b06", "o08a07",
                                                "o09a08", "o10a09", "e11a10", "e13a12"};
const std::vector<std::string> kCachetaNorth = {"c06a05", "e13b12", "c03a02", "p03a02", "p03b02",
                                                "o03a02", "o03b02", "e03a02", "e06a05"};
const std::vector<std::string> kCachetaEast = {"c04a03", "c08a07", "p04a03", "p08a07", "o04a03",
                                               "o08b07", "e04a03", "e08a07", "e11b10"};
// The four Cacheta hands must share no card, and must hold neither LESSON_HELD_CARD nor the
// lesson's vira c02b01: both are looked up in the deck after these hands are set out.
const std::vector<std::string> kCachetaWest = {"e02a01", "e05a04", "e12a11", "c02a01", "c05a04",
                                               "p02a01", "p05a04", "o02a01", "e12b11"};
const std::vector<std::string> kPifeNorth = {"c06a05", "c01b13", "c03a02", "p04a03", "o05b04",
                                             "e06a05", "o03b02", "e03a02", "e06b05"};
// Must be as long as the NORTH hand below: startMatch counts over this list and reads both with
// the same index.
const std::vector<std::string> kChinchonSouth = {"p03a03", "o03a03", "c03a03", "e03a03",
                                                 "p04a04", "o04a04", "o06a06"};
const std::vector<std::string> kChinchonNorth = {"e01a01", "e13a10", "e05a05", "p05a05",
                                                 "p11a08", "o02a02", "p02a02"};

}  // namespace

// ---------------------------------------------------------------------- starting a game

void CachetaSystem::onBeginConfirmation() {
    // The lesson skips the choice of level and length: it plays against easy bots, and where the
    // variant knocks it takes the variant's default goal.
    if (needShowTutorial(gameType, facts_)) {
        if (CachetaVariant::isChinchon(gameType) && facts_.storeText)
            facts_.storeText("cardType_CHINCHON" + facts_.alias(), "ESPANHOLa");
        if (CachetaVariant::knocks(gameType)) {
            maxPoints = CachetaVariant::of(gameType).defaultMaxPoints;
            tell("setDuration", {maxPoints});
        }
        startGame(BOT_EASY);
        // The lesson stands for the first match played without the set-up.
        tell("ignoreBotLevelSelection");
        return;
    }
    // The choice may be answered after the engine is gone, so the weak pointer is tested before
    // any member is touched.
    std::weak_ptr<pf::Record> self = weak_from_this();
    auto done = [this, self](int level, int duration) {
        if (!self.lock()) return;
        maxPoints = duration;
        tell("setDuration", {maxPoints});
        // A level outside 1 to 3 falls back to easy: 0 and 4 both start the game with BOT_EASY.
        startGame(level >= BOT_EASY && level <= BOT_HARD ? level : BOT_EASY);
    };
    // With no chooser the game starts at once. The duration 0 lets applyVariant fill in the
    // variant's default goal, if it has one.
    if (facts_.chooseDifficulty)
        facts_.chooseDifficulty(done);
    else
        done(BOT_EASY, 0);
}

void CachetaSystem::onFillWithBots(int level) {
    startGame(level >= BOT_EASY && level <= BOT_HARD ? level : BOT_EASY);
}

// Copies the variant's rules into the saved fields; restorable later compares most of them with
// the variant again.
void CachetaSystem::applyVariant() {
    const CachetaVariant v = CachetaVariant::of(gameType, CACHETA_INITIAL_POINTS());
    hasVira = v.hasVira;
    initialPoints = v.initialPoints;
    deckSize = v.deckSize;
    cardsPerPlayer = v.cardsPerPlayer;
    minCardsToKnock = v.minCardsToKnock;
    maxDeadWood = v.maxDeadWood;
    sysContainerType = v.sysContainerType;
    // Chinchón has a fixed joker, number 1 of suit o. The others start with none, and turnVira
    // sets it where there is a vira.
    if (CachetaVariant::isChinchon(gameType)) {
        currentJokerNumber = 1;
        currentJokerSuits = {"o"};
    } else {
        currentJokerNumber = -1;
        currentJokerSuits.clear();
    }
    // Only a goal of 0 is replaced, so a length that was chosen stands.
    if (v.defaultMaxPoints > 0 && maxPoints == 0) maxPoints = v.defaultMaxPoints;
}

void CachetaSystem::seatPlayers() {
    // The three bots are drawn only while none are kept. startGame empties the map to get new
    // ones; refresh leaves it filled, so a restored match keeps its opponents.
    if (botsToUse.empty()) {
        const auto drawn = facts_.bots();
        botsToUse = {{"WEST", drawn[0]}, {"NORTH", drawn[1]}, {"EAST", drawn[2]}};
    }
    for (const auto& seat : positions) {
        std::string nick;
        std::string avatar;
        if (seat == myPlayer) {
            nick = facts_.alias();
            avatar = facts_.avatar();
        } else {
            const int index = botsToUse[seat];
            nick = facts_.nick(index);
            avatar = facts_.botPicture(index);
        }
        tell("enterPlayer", {seat, nick, avatar});
        nickPerPosition[seat] = nick;
    }
}

// The order matters: the variant gives the initial points shared out below, and the seats must be
// known before they are filled.
void CachetaSystem::startGame(int difficulty) {
    positions = getInitialPositions();
    applyVariant();
    tell("hideBotsButton");
    botsToUse.clear();
    botLevel = difficulty;
    seatPlayers();
    playersPoints.clear();
    for (const auto& seat : positions) playersPoints[seat] = initialPoints;
    // An index of -1 makes firstSeatIndexOfMatch start the first match with the first seat.
    currentPlayerIndex = -1;
    currentPlayer.clear();
    playerOnGood.clear();
    buying = true;
    matchEnded = gameEnded = false;
    later(START_MATCH_DELAY_MS, [this] { startMatch(); });
}

// Only the nick is kept; the picture is ignored.
void CachetaSystem::enterPlayer(const std::string& position, const std::string& nick, const pf::Value&) {
    nickPerPosition[position] = nick;
}

// Switches the lesson on rather than asking about it, and starts the round count that
// tutorialBotMove advances.
void CachetaSystem::isTutorial() {
    tutorial = true;
    tutorialRound = 1;
    tell("setIsTutorial", {true});
}

// ---------------------------------------------------------------------- one match

int CachetaSystem::firstSeatIndexOfMatch() const {
    if (currentPlayerIndex < 0 || positions.empty()) return 0;
    // The index after the last match's final turn, in the seats left after its eliminations: a
    // seat that left before that index moves the start on by one.
    const int next = currentPlayerIndex + 1;
    // With four seats, a last index of 1 gives 2, and 3 gives 4, which wraps to 0. If only two
    // seats are left, a last index of 1 wraps as well.
    return next >= static_cast<int>(positions.size()) ? 0 : next;
}

void CachetaSystem::buildDeck() {
    deck = SysCardFactory::create(sysContainerType);
    if (CachetaVariant::isChinchon(gameType)) {
        // The values skip 8, 9 and 10, and the weights close the gap: 11 weighs 8, 12 weighs 9 and
        // 13 weighs 10.
        deck->createDeckWithWeights({1, 2, 3, 4, 5, 6, 7, 11, 12, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false,
                                    "a");
    } else {
        deck->createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true, false,
                         "a");
        // The second pack carries its own letter, so two equal cards still have different ids. The
        // check for a card in two places in restorable depends on that.
        if (!CachetaVariant::isGinRummy(gameType))
            deck->createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true,
                             false, "b");
    }
    // Shuffled once both packs are in; the lessons arrange their cards only after this.
    deck->randomizeCards();
}

// A null card and a card the deck does not hold both throw before the hand is touched, so a card
// is never in two places.
void CachetaSystem::moveDeckCardToHand(const SysCardPtr& card, const SysContainerPtr& container) {
    if (!card || !deck->removeCard(card))
        throw SysError("CachetaSystem.moveDeckCardToHand(), Could not remove card: " +
                       (card ? card->getCardId() : std::string("null")));
    container->addCard(card);
}

// Moves no card into a hand: it arranges the deck so that the ordinary dealCards gives each seat
// its fixed hand. The deck must therefore be built and shuffled before, and dealt after.
void CachetaSystem::dealTutorialHands() {
    // A seat that is not at the table gives the number of seats, one past the last valid index.
    auto seatIndex = [this](const std::string& seat) {
        return static_cast<int>(std::find(positions.begin(), positions.end(), seat) - positions.begin());
    };
    const int n = static_cast<int>(positions.size());
    auto prepare = [&](const std::vector<std::string>& ids, const std::string& seat) {
        deck->preparePlayerHand(ids, n, seatIndex(seat));
    };
    std::string first = CachetaVariant::of(gameType).tutorialFirstSeat;
    if (CachetaVariant::isGinRummy(gameType)) {
        prepare(kGinSouth, "SOUTH");
        prepare(kGinNorth, "NORTH");
    } else if (gameType == CachetaVariant::PIFPAF) {
        prepare(kCachetaSouth, "SOUTH");
        prepare(kPifeNorth, "NORTH");
    } else if (!CachetaVariant::isChinchon(gameType)) {
        prepare(kCachetaSouth, "SOUTH");
        prepare(kCachetaNorth, "NORTH");
        prepare(kCachetaEast, "EAST");
        prepare(kCachetaWest, "WEST");
        // Taken out once the hands are prepared, so that nobody can draw it. It stays in
        // cardToBuyTutorial, where restorable still counts it.
        cardToBuyTutorial = deck->getCardById(LESSON_HELD_CARD);
        if (cardToBuyTutorial) deck->removeCard(cardToBuyTutorial);
    }
    isTutorial();
    // Replaces the seat startMatch had worked out: the lesson is written for a given first seat.
    currentPlayerIndex = seatIndex(first);
    tell("setShowTutorial", {true});
}

// Deals one card a seat in rounds, in the order of positions. The lessons' arranged decks rely on
// this order, for which preparePlayerHand is given the seat count and index.
void CachetaSystem::dealCards() {
    for (int k = 0; k < cardsPerPlayer; ++k)
        for (const auto& seat : positions) moveDeckCardToHand(c::topOf(deck), hands[seat]);
}

void CachetaSystem::turnVira() {
    // The lesson needs its own vira; any other match turns the top card left after the deal.
    vira = tutorial ? deck->getCardById("c02b01") : c::topOf(deck);
    if (!vira || !deck->removeCard(vira)) throw SysError("CachetaSystem: no vira to turn");
    const std::string suit = vira->getSuit();
    // The jokers come in two suits: a vira of o or c makes jokers of both o and c, any other of
    // both p and e.
    currentJokerSuits = (suit == "o" || suit == "c") ? std::vector<std::string>{"o", "c"}
                                                     : std::vector<std::string>{"p", "e"};
    // The joker is the number after the vira: 4 makes it 5, and 13 gives 14, which wraps to 1.
    currentJokerNumber = vira->getValue() + 1;
    if (currentJokerNumber == 14) currentJokerNumber = 1;
}

pf::Value CachetaSystem::handsValue() const {
    auto m = pf::Map::make();
    for (const auto& seat : positions) m->put(seat, pf::toValue(handIds(seat)));
    return pf::Value(m);
}

// Clears the last match's state, builds and arranges the deck, deals, turns the vira, and only
// then shows the table the result. Points, seats and bots carry over from startGame or the match
// before.
void CachetaSystem::startMatch() {
    if (positions.empty()) return;
    matchStartTime = timers_ ? static_cast<double>(timers_->wallNow()) : 0;
    currentPlayerIndex = firstSeatIndexOfMatch();
    playerOnGood.clear();
    playerDisputingTrash.clear();
    matchEnded = needBuyDeck = needPassOrBuyDiscard = needRePassOrBuyDiscard = false;
    waitingAllPlayersDisputeTrash = isInTrashDispute = playerHasToGoOut = false;
    currentPlayerWantsToBuyDeck = currentPlayerWantsToBuyDiscard = turnPassPending = false;
    cardToBuyTutorial.reset();
    turnoTutorial = 0;
    vira.reset();
    // Makes the last match's pending bot answers stale, so none of them can play into the new
    // deal.
    ++turnSerial_;
    const bool showTutorial = needShowTutorial(gameType, facts_);
    const CachetaVariant v = CachetaVariant::of(gameType);
    // The shared generator is replaced before the seed is prepared and the deck shuffled, so that
    // the lesson's seed governs what follows.
    if (showTutorial && v.tutorialSeed != 0) SysContainer2::rd() = Random(v.tutorialSeed);
    tell("setSeedText", {std::to_string(LocalSystemSeedManager::prepareSeed())});
    buildDeck();
    // These lessons arrange the deck before the deal. Chinchón's waits until the hands exist,
    // because it moves its cards straight into them.
    if (showTutorial && !CachetaVariant::isChinchon(gameType))
        dealTutorialHands();
    else if (!showTutorial)
        tell("setIsTutorial", {false});
    discard = SysCardFactory::create(sysContainerType);
    hands.clear();
    for (const auto& seat : positions) {
        hands[seat] = SysCardFactory::create(sysContainerType);
        hands[seat]->setPosition(seat);
    }
    if (showTutorial && CachetaVariant::isChinchon(gameType)) {
        for (size_t k = 0; k < kChinchonSouth.size(); ++k) {
            moveDeckCardToHand(deck->getCardById(kChinchonSouth[k]), hands["SOUTH"]);
            moveDeckCardToHand(deck->getCardById(kChinchonNorth[k]), hands["NORTH"]);
        }
        // Removing a card and adding it again puts it at the end where the pile's top is read, so
        // the list runs backwards: the last one named comes off first. A card no longer in the
        // deck is skipped.
        for (const char* id : {"e04a04", "e11a08", "c11a08", "o12a09"}) {
            auto card = deck->getCardById(id);
            if (card && deck->removeCard(card)) deck->addCard(card);
        }
        isTutorial();
        currentPlayerIndex = 0;
        tell("setShowTutorial", {true});
    }
    tell("beginDistributionCacheta", {pf::toValue(positions), c::seatMap(nickPerPosition), false});
    // Chinchón's lesson has its hands already; a second deal would double them.
    if (!(showTutorial && CachetaVariant::isChinchon(gameType))) dealCards();
    if (hasVira) turnVira();
    // Covers a lesson's first seat that is not at the table, before the index is used to read
    // positions.
    if (currentPlayerIndex >= static_cast<int>(positions.size())) currentPlayerIndex = 0;
    currentPlayer = positions[static_cast<size_t>(currentPlayerIndex)];
    if (tutorial && gameType == CachetaVariant::PIFPAF) {
        // Done after the deal, so that these cards lie on the stock and not in a hand. They come
        // off from the end of the list: o06a05 first, then p08b07.
        for (const char* id : {"e12b11", "e12a11", "e11b10", "c05a04", "o12a11", "p08b07", "o06a05"}) {
            auto card = deck->getCardById(id);
            if (card && deck->removeCard(card)) deck->addCard(card);
        }
    } else if (tutorial && CachetaVariant::isGinRummy(gameType)) {
        auto card = deck->getCardById("o07a06");
        if (card && deck->removeCard(card)) deck->addCard(card);
    }
    const auto top = c::topOf(deck);
    // Sent while the stock still holds the card about to be turned up, so the top card named here
    // is the one the next message discards.
    tell("distributeCardsCacheta",
         {deckSize, pf::toValue(std::vector<std::string>{}), handsValue(), positions.front(),
          vira ? pf::Value(vira->getCardId()) : pf::Value::null(),
          top ? pf::Value(top->getCardId()) : pf::Value(), false, currentPlayer, c::seatMap(playersPoints),
          false});
    // Where there is a knock, the pile starts with one card face up. It leaves the deck before it
    // joins the pile, so it is counted once.
    if (CachetaVariant::knocks(gameType)) {
        const auto up = c::topOf(deck);
        tell("discardCard", {"deck", up->getCardId(), 1, true});
        deck->removeCard(up);
        discard->addCard(up);
    }
    tell("setCurrentPlayer", {currentPlayer});
    // Gin Rummy opens with the choice of taking or passing the card turned up. Only the user needs
    // the button; a bot answers through startBotPlay.
    if (CachetaVariant::isGinRummy(gameType)) {
        needPassOrBuyDiscard = true;
        if (currentPlayer == myPlayer) tell("showPassButton");
    }
    buying = true;
}

// ---------------------------------------------------------------------- restore

bool CachetaSystem::restorable() const {
    // Logs the reason and answers false, so that each check below can refuse in one statement.
    const auto refuse = [](const std::string& why) {
        c::log().warn("the saved match cannot be played on: " + why);
        return false;
    };
    if (positions.empty() || !deck || !discard) return refuse("no seats, stock or pile");
    // The variant's own deck, and a goal a match can reach.
    const CachetaVariant v = CachetaVariant::of(gameType);
    // A goal of 0 is accepted; a negative one or one above MOST_MATCH_POINTS is not.
    if (sysContainerType != v.sysContainerType || deckSize != v.deckSize ||
        cardsPerPlayer != v.cardsPerPlayer || maxDeadWood != v.maxDeadWood ||
        minCardsToKnock != v.minCardsToKnock || hasVira != v.hasVira || maxPoints < 0 ||
        maxPoints > MOST_MATCH_POINTS)
        return refuse("not the variant's deck or goal");
    // Every card read back is a card of the deck.
    if (!containerReadsBack(deck) || !containerReadsBack(discard)) return refuse("a card of no deck");
    for (const auto& seat : positions)
        if (!containerReadsBack(handOf(seat))) return refuse("the hand of " + seat);
    // An ended match may have put its last seat out of the game; a running one needs its current seat.
    if (!matchEnded && !c::has(positions, currentPlayer)) return refuse("no current seat");
    // A set drops repeats: SOUTH, NORTH, SOUTH shrinks from three to two and is refused.
    if (std::set<std::string>(positions.begin(), positions.end()).size() != positions.size())
        return refuse("a seat twice");
    // No hand holds more than a deal and the card drawn on it.
    for (const auto& seat : positions)
        if (const int n = handOf(seat)->getLenght(); n > cardsPerPlayer + 1)
            return refuse(seat + " holds " + std::to_string(n) + " cards");
    // Each card once, and every card of the deck there: in the hands, the stock, the pile or turned. A
    // lesson saved before the user's second turn lacks the card the lesson held back (it is not kept):
    // that match plays on without it.
    std::vector<std::string> ids = deck->getCardsId();
    const auto add = [&ids](const std::vector<std::string>& more) { ids.insert(ids.end(), more.begin(), more.end()); };
    add(discard->getCardsId());
    // Goes through the hands and not the seats, so that the cards of a seat already out of the
    // game are counted too.
    for (const auto& [seat, hand] : hands)
        if (hand) add(hand->getCardsId());
    if (vira) ids.push_back(vira->getCardId());
    if (cardToBuyTutorial) ids.push_back(cardToBuyTutorial->getCardId());
    const std::set<std::string> distinct(ids.begin(), ids.end());
    if (distinct.size() != ids.size()) return refuse("a card in two places");
    const int count = static_cast<int>(ids.size());
    if (count == deckSize) return true;
    // With a deck of 104, a count of 103 passes only in the game that has this lesson, and only
    // when the card missing is the one held back. Any other gap is refused below.
    if (count == deckSize - 1 && gameType != CachetaVariant::PIFPAF && !CachetaVariant::knocks(gameType) &&
        !distinct.count(LESSON_HELD_CARD))
        return true;
    return refuse(std::to_string(count) + " cards of " + std::to_string(deckSize));
}

// The checks come first, so a refused save leaves both the engine and the table untouched. After
// that the table is redrawn in the order of a new match: seats, distribution, current seat, then
// buttons and scores.
bool CachetaSystem::refresh() {
    if (!restorable()) {
        c::log().warn("refresh: the saved match cannot be played on");
        return false;
    }
    // A turn passing after its discard is withdrawn with the serial: the seat starts its turn again.
    ++turnSerial_;
    turnPassPending = false;
    // The index is worked out again from the seat's name; a seat already out of the game leaves it
    // as it was saved.
    if (c::has(positions, currentPlayer))
        currentPlayerIndex = static_cast<int>(std::find(positions.begin(), positions.end(), currentPlayer) -
                                              positions.begin());
    // The user's hand back at the dealt count has not drawn: saved after its discard, the user's turn
    // starts again with a draw, as a bot's does, not with a second discard.
    if (!matchEnded && currentPlayer == myPlayer)
        if (const auto hand = handOf(currentPlayer)) buying = hand->getLenght() == cardsPerPlayer;
    tell("hideBotsButton");
    seatPlayers();
    tell("beginDistributionCacheta", {pf::toValue(positions), c::seatMap(nickPerPosition), false});
    const auto top = c::topOf(deck);
    // The pile is sent card by card, so its cards come off the count: 104 with 10 in the pile
    // gives 94.
    tell("distributeCardsCacheta",
         {deckSize - discard->getLenght(), pf::toValue(discard->getCardsId()), handsValue(),
          positions.front(), hasVira && vira ? pf::Value(vira->getCardId()) : pf::Value::null(),
          top ? pf::Value(top->getCardId()) : pf::Value(), true, currentPlayer, c::seatMap(playersPoints),
          isOnGoodSeat(myPlayer)});
    tell("setCurrentPlayer", {currentPlayer});
    // At most one of the pending choices is shown, the pass before the repass and the repass
    // before the forced deck draw.
    if (currentPlayer == myPlayer) {
        if (needPassOrBuyDiscard)
            tell("showPassButton");
        else if (needRePassOrBuyDiscard)
            tell("showRePassButton");
        else if (needBuyDeck)
            tell("onNeedBuyDeck");
    }
    tell("setPlayersOnGood", {pf::toValue(playerOnGood)});
    tell("setScoreboardElapsed", {elapsedTime});
    if (waitingAllPlayersDisputeTrash && c::topOf(discard)) {
        // No timer comes back with a saved dispute: open its window again so that it closes.
        tell("showHighlightOnTrashCard", {c::topOf(discard)->getCardId()});
        disputeTimer_ = later(DISPUTE_MS, [this] { endTrashCardDispute(); });
        return true;
    }
    // Reached with a dispute only when the pile has no top card to dispute. Left set, the flag
    // would make playBot return each time.
    waitingAllPlayersDisputeTrash = false;
    const uint64_t serial = turnSerial_;
    // Scheduled with later and the serial tested inside, because an ended match has to go on to
    // its end even if the serial has changed.
    later(REFRESH_RESUME_MS, [this, serial] {
        if (matchEnded) {
            tell("updatePoints", {c::seatMap(playersPoints), true});
            // Tested again after the wait, since a new match may have begun meanwhile.
            later(REFRESH_END_MATCH_MS, [this] {
                if (matchEnded) onEndMatch();
            });
            return;
        }
        if (serial != turnSerial_) return;
        if (isBot(currentPlayer) || staffAutoPlay) {
            // The hand's size tells where the bot stood: with 9 dealt, 9 cards mean it still has
            // to draw and 10 that it has to discard.
            buying = handOf(currentPlayer)->getLenght() == cardsPerPlayer;
            // The flag is shared with continueTutorialMatch, so only one of the two starts the
            // bot; playBot clears it.
            if (!delayedPlayBotTutorial) {
                delayedPlayBotTutorial = true;
                playBot();
            }
        } else if (handOf(currentPlayer)->getLenght() > cardsPerPlayer) {
            // The user holds the drawn card already, so the table must wait for a discard and not
            // offer another draw.
            tell("setBuying", {false});
        }
    });
    return true;
}

void CachetaSystem::continueTutorialMatch() {
    // The lesson's dispute waits for the user's claim without a time limit: a lesson that ends first
    // settles it, else the seat after it would wait for ever.
    if (tutorial && waitingAllPlayersDisputeTrash && !disputeTimer_) {
        // Keeping the timer's id stops a second call from scheduling another close.
        disputeTimer_ = later(300, [this] { endTrashCardDispute(); });
        return;
    }
    // Does nothing on the user's own turn or when a start is already waiting. The step belongs to
    // this turn and is dropped if the turn moves on first.
    if (isBot(currentPlayer) && !delayedPlayBotTutorial) {
        delayedPlayBotTutorial = true;
        laterThisTurn(300, [this] { playBot(); });
    }
}

}  // namespace zt
