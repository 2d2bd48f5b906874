#include <algorithm>

#include "platform/value/Convert.h"
#include "platform/value/Map.h"
#include "scala40/system/Scala40System.h"
#include "system/LocalSystemSeedManager.h"
#include "system/SysCardFactory.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"
#include "utils/Random.h"

namespace zt {

namespace {

Logger& scala40DealLog() {
    static Logger& l = Logger::getLogger("scala40::Scala40System");
    return l;
}

using FixedHands = std::vector<std::pair<std::string, std::vector<std::string>>>;

const FixedHands& tutorialHands() {
    static const FixedHands hands{{"SOUTH",
                                   {"x00a00", "c02a00", "e02a00", "p02a00", "c05a00", "o06a00", "e07a00",
                                    "p08a00", "c09a00", "e10a00", "e11a00", "e12a00", "e13a00"}},
                                  {"WEST",
                                   {"c01b00", "o03b00", "e03b00", "c03b00", "e02b00", "e06b00", "e11b00",
                                    "y00b00", "e09a00", "p09b00", "o09b00", "p12a00", "o13b00"}}};
    return hands;
}

// Every hand is three sets of four of values that make no run, and one more card: each seat
// opens at its first turn with its three sets, so the game locks when the first round is over.
const FixedHands& lockedHands() {
    static const FixedHands hands{{"SOUTH",
                                   {"o06a00", "e06a00", "c06a00", "p06a00", "o09a00", "e09a00", "c09a00",
                                    "p09a00", "o12a00", "e12a00", "c12a00", "p12a00", "p13b00"}},
                                  {"NORTH",
                                   {"o01b00", "e01b00", "c01b00", "p01b00", "o05b00", "e05b00", "c05b00",
                                    "p05b00", "o03b00", "e03b00", "c03b00", "p03b00", "e13a00"}},
                                  {"EAST",
                                   {"o02b00", "e02b00", "c02b00", "p02b00", "o04b00", "e04b00", "c04b00",
                                    "p04b00", "o10b00", "e10b00", "c10b00", "p10b00", "c12b00"}},
                                  {"WEST",
                                   {"o02a00", "e02a00", "c02a00", "p02a00", "o04a00", "e04a00", "c04a00",
                                    "p04a00", "o10a00", "e10a00", "c10a00", "p10a00", "e13b00"}}};
    return hands;
}

}  // namespace

bool Scala40System::needShowTutorial(const std::string& gameTypeKey, const OfflineGameFacts& facts) {
    if (gameTypeKey == "GINRUMMY") return false;
    return !facts.mark("tutorial" + gameTypeKey);
}

void Scala40System::tutorialEnded(const std::string& gameTypeKey, const OfflineGameFacts& facts) {
    facts.setMark("tutorial" + gameTypeKey);
}

// ---------------------------------------------------------------------- the match

void Scala40System::onBeginConfirmation() {
    if (needShowTutorial(gameType, facts_) || cheat_autoplay) {
        facts_.canSave(false);
        later(TUTORIAL_START_MS, [this] { startGame(EASY); });
        // The tutorial game stands for the first match played without the set-up.
        if (facts_.skipLevelChoice) facts_.skipLevelChoice();
        return;
    }
    std::weak_ptr<pf::Record> self = weak_from_this();
    facts_.askLevel([this, self](int level) {
        if (self.lock()) startGame(level);
    });
}

void Scala40System::onFillWithBots(int level) {
    startGame(level);
}

void Scala40System::startGame(int level) {
    replaySystem = forceReplay() ? std::make_shared<Scala40ReplaySystem>(*forceReplay())
                                 : std::make_shared<Scala40ReplaySystem>();
    forceReplay().reset();
    if (level < EASY || level > HARD) {
        scala40DealLog().warn("Bot level {} is not a level; the easy bots play", level);
        level = EASY;
    }
    positions = allSeats();
    tell("hideBotsButton");
    const auto bots = facts_.bots();
    botsToUse = {{"WEST", bots[0]}, {"NORTH", bots[1]}, {"EAST", bots[2]}};
    botLevel = level;
    for (const auto& seat : positions) {
        const bool user = seat == myPlayer;
        const std::string nick = user ? facts_.alias() : facts_.nick(botsToUse[seat]);
        const std::string avatar = user ? facts_.avatar() : facts_.botPicture(botsToUse[seat]);
        tell("enterPlayer", {seat, nick, avatar});
        nickPerPosition[seat] = nick;
    }
    currentPlayerIndex = -1;
    gameFirstPlayerIndex = -1;
    playersPoints.clear();
    for (const auto& seat : positions) playersPoints[seat] = initialPoints;
    for (const auto& seat : positionsToRemoveByCheat()) {
        if (seat == myPlayer) continue;
        std::erase(positions, seat);
        playersPoints[seat] = maxPoints + 1;
    }
    positionsToRemoveByCheat().clear();
    startMatch();
}

// ---------------------------------------------------------------------- a game

void Scala40System::startLockedMatch() {
    if (positions.empty()) {
        scala40DealLog().warn("startLockedMatch before any match is ignored");
        return;
    }
    startMatch(true);
}

void Scala40System::startMatch(bool locked) {
    if (positions.empty()) return;
    if (!locked) {
        if (isInFirstRound) return;
        // The turn index has moved with the game: the next game starts one seat on from this one's start.
        currentPlayerIndex = gameFirstPlayerIndex + 1;
        if (currentPlayerIndex < 0 || currentPlayerIndex >= static_cast<int>(positions.size()))
            currentPlayerIndex = 0;
    } else {
        currentPlayerIndex = 0;
    }
    ++turnSerial_;
    playPending_ = false;
    if (timers_ && nextPlayerStep_) timers_->cancel(nextPlayerStep_);
    nextPlayerStep_ = 0;
    animTimeline_.clear();
    firstPlayer = currentPlayerIndex;
    isInFirstRound = true;
    matchEnded = false;
    gameScored = false;
    hadToShowTutorial = false;
    alreadyDiscarded = false;
    // The last game's discard is not this game's: a save before the ready message would otherwise
    // pass the new first player's turn at the restore (Scala40RestoreTest
    // AGameSavedAsItIsDealtAfterAGoingOutKeepsItsFirstPlayersTurn fails without it).
    discarded = false;
    // The change of turn cancelled above will not run: left set, it would keep the ready message from
    // scheduling the first move (Scala40EngineTest AStaffDealMadeWhileTheTurnIsChangingStillPlaysItsFirstMove
    // fails without it).
    nextPlayerCallScheduled = false;
    cancelBotMoves();

    if (!replaySystem) replaySystem = std::make_shared<Scala40ReplaySystem>();
    const bool replaying = replaySystem->hasReplayToPlay();
    if (replaying) {
        const uint32_t seed = Scala40ReplaySystem::toState(replaySystem->gameSeed);
        SysContainer2::rd() = Random(seed);
        tell("setSeedText", {std::to_string(seed)});
    } else {
        tell("setSeedText", {std::to_string(LocalSystemSeedManager::prepareSeed())});
        replaySystem->startMatch(SysContainer2::rd().getSeed(), needShowTutorial(gameType, facts_));
    }

    deck = SysCardFactory::createSysContainer(sysContainerType);
    for (const char* letter : {"a", "b"})
        deck->createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true, true,
                         letter);
    const bool tutorial =
        !locked && (needShowTutorial(gameType, facts_) || (replaying && replaySystem->tutorialEnabled));
    if (tutorial) {
        // The lesson's stock is always the same one. Shuffled by the shared generator, about one seed in
        // five draws the user a card that sorts into the marked run of spades (a queen of hearts at state
        // 8), the marks no longer reach 40 and the open button the lesson points to lays a play the
        // engine refuses (Scala40TutorialTest
        // TheLessonMeetsTheSameCardsWhateverTheDealsBeforeItAndItsOpeningPlays fails with the shared
        // shuffle). The shared generator still takes the shuffle's draws, so the deals after the lesson
        // are the ones its seed gives.
        Random& shared = SysContainer2::rd();
        const Random kept = shared;
        shared = Random(TUTORIAL_DECK_SEED);
        deck->randomizeCards();
        shared = kept;
        for (int i = 0; i < deck->getLenght(); ++i) shared.getNext();
    } else {
        deck->randomizeCards();
    }
    discard = SysCardFactory::createSysContainer(sysContainerType);
    submittedMeldsContainer = SysCardFactory::createSysContainer(sysContainerType);
    hands.clear();
    for (const auto& seat : positions) hands[seat] = SysCardFactory::createSysContainer(sysContainerType);

    auto nicks = pf::Map::make();
    for (const auto& seat : allSeats()) nicks->put(seat, pf::Value(nickPerPosition[seat]));
    tell("beginDistributionScala40", {pf::toValue(positions), pf::Value(nicks), false, maxPoints});

    if (locked) {
        dealLocked();
    } else if (tutorial) {
        dealTutorial();
        hadToShowTutorial = true;
        tell("setShowTutorial", {true});
        currentPlayerIndex = 0;
        firstPlayer = 0;
    } else {
        dealNormal();
    }

    playersAchieved40points.clear();
    for (const auto& seat : positions) playersAchieved40points[seat] = false;
    jokerSuitByMeldId.clear();
    submittedMelds.clear();
    submitedMeldsInWaiting.clear();
    lastCardDraw.reset();

    gameFirstPlayerIndex = currentPlayerIndex;
    currentPlayer = positions[currentPlayerIndex];
    buying = true;

    tell("distributeCardsScala40", {deckSize, pf::Value::list({}), handsValue(), positions[0],
                                    deck->getTopCard()->getCardId(), false, currentPlayer, true});
    tell("updateScore", {pointsValue()});
    auto turned = deck->removeTopCard();
    discard->addCard(turned);
    auto top = deck->getTopCard();
    tell("moveFirstCardToTrash",
         {turned->getCardId(), top ? pf::Value(top->getCardId()) : pf::Value::null()});
    tell("setCurrentPlayer", {currentPlayer});

    isFirstBuy = true;
    isOpeningAndKnocking = false;
    isGameLocked = false;
}

void Scala40System::dealNormal() {
    for (int round = 0; round < cardsPerPlayer; ++round)
        for (const auto& seat : positions) hands[seat]->addCard(deck->removeTopCard());
}

void Scala40System::dealFixed(const std::vector<std::pair<std::string, std::vector<std::string>>>& fixed) {
    std::vector<std::pair<std::string, std::vector<std::string>>> inPlay;
    for (const auto& entry : fixed)
        if (hands.contains(entry.first)) inPlay.push_back(entry);
    for (int round = 0; round < cardsPerPlayer; ++round)
        for (const auto& [seat, cards] : inPlay) moveDeckCardToHand(cards[round], hands[seat]);
    // The seats without a fixed hand are dealt from the top, in seat order.
    for (int round = 0; round < cardsPerPlayer; ++round)
        for (const auto& seat : positions)
            if (std::none_of(inPlay.begin(), inPlay.end(), [&](const auto& e) { return e.first == seat; }))
                hands[seat]->addCard(deck->removeTopCard());
}

void Scala40System::dealTutorial() {
    dealFixed(tutorialHands());
    facts_.canSave(false);
}

void Scala40System::dealLocked() {
    dealFixed(lockedHands());
}

}  // namespace zt
