/*
 * Seats the players and deals the hands, from the tutorial and level choice to the start of the
 * next game. onBeginConfirmation settles the bots' level, startGame makes new seats, and
 * startMatch gathers, orders and deals the tiles, leaving the first turn to a delayed nextPlayer.
 * Two fields carry the phase: allPieces without a value means a full set is made, and a null
 * currentPlayer means the opener is found by the tiles held. After a hand, onEndMatch leads to
 * another hand or to the end of the game, and onEndGame clears the score and begins again.
 */
#include <algorithm>
#include <set>

#include "domino/system/DominoInternal.h"
#include "domino/system/DominoSystem.h"
#include "domino/system/DominoUtils.h"
#include "platform/value/Map.h"

namespace zt {

namespace d = detail::domino;

// ---------------------------------------------------------------------- a game

void DominoSystem::onBeginConfirmation() {
    isTutorial = needShowTutorial();
    if (isTutorial || botPlaysUserSeat) {
        tell("setShowTutorial", {isTutorial});
        if (facts_.skipLevelChoice) facts_.skipLevelChoice();
        if (facts_.clearStoreKey) facts_.clearStoreKey("skipBotSelection" + gameType);
        startGame(DominoBot::EASY);
        return;
    }
    if (!facts_.chooseLevel) {
        startGame(DominoBot::EASY);
        return;
    }
    // The level may be chosen after the referee is gone, so the callback tests a weak reference
    // before it touches this. The referee must be held by a shared_ptr; otherwise the reference is
    // expired from the start and the choice is dropped.
    std::weak_ptr<pf::Record> alive = weak_from_this();
    facts_.chooseLevel([this, alive](int level) {
        if (alive.expired() || !hasGui()) return;
        if (level < DominoBot::EASY || level > DominoBot::HARD) {
            d::log().warn("Unknown bot level {}: HARD is played", level);
            level = DominoBot::HARD;
        }
        startGame(level);
    });
}

void DominoSystem::startGame(int level) {
    tell("refreshScoreboard", {0, 0});
    tell("beginConfirmation");
    tell("hideBotsButton");
    createPlayers(level);
    for (const auto& p : players) tell("enterPlayer", {p->position, p->nick, p->avatar});
    startMatch();
}

void DominoSystem::createPlayers(int level) {
    players.clear();
    currentPlayer.reset();
    firstPlayerOfMatch.reset();
    const auto drawn = tell("getMapByPositionOfOfflineBotsIndex").map();
    std::set<int> used;
    // At least one, so that the modulo below does not divide by zero.
    const int bots = std::max(1, facts_.botCount());
    const auto indexOf = [&](const std::string& seat, int fallback) {
        // With four bots, if the table names 2 for both EAST and NORTH, EAST keeps 2 and NORTH
        // takes 3. The size test ends the search once all numbers are used, so a short list of
        // bots repeats instead of looping for ever.
        int index = drawn && drawn->contains(seat) ? drawn->get(seat).toInt() : fallback;
        // Nicks name the seats: a repeated or unknown number takes the next free one.
        if (index < 0 || index >= bots) index = fallback % bots;
        while (used.count(index) && static_cast<int>(used.size()) < bots) index = (index + 1) % bots;
        used.insert(index);
        return index;
    };
    DominoPlayerPtr south;
    if (botPlaysUserSeat) {
        south = createBot("SOUTH", MY_TEAM, level, indexOf("SOUTH", 3));
    } else {
        south = std::make_shared<DominoPlayer>();
        south->initialize(this, MY_POSITION, MY_TEAM, facts_.alias(), facts_.avatar());
    }
    if (isDominoMano()) {
        players = {south, createBot("NORTH", ENEMY_TEAM, level, indexOf("NORTH", 1))};
        return;
    }
    // The user's partner always plays at HARD (at the chosen level when a bot plays the user's seat).
    const int partnerLevel = botPlaysUserSeat ? level : DominoBot::HARD;
    const auto east = createBot("EAST", ENEMY_TEAM, level, indexOf("EAST", 2));
    const auto north = createBot("NORTH", MY_TEAM, partnerLevel, indexOf("NORTH", 1));
    const auto west = createBot("WEST", ENEMY_TEAM, level, indexOf("WEST", 0));
    // This is the turn order that getNextPlayer walks and restorable demands.
    players = {south, east, north, west};
}

DominoBotPtr DominoSystem::createBot(const std::string& seat, int team, int level, int botIndex) {
    auto bot = std::make_shared<DominoBot>();
    bot->initializeBot(this, seat, team, facts_.nick(botIndex), facts_.botPicture(botIndex), level);
    return bot;
}

// ---------------------------------------------------------------------- a hand

void DominoSystem::startMatch() {
    ++matchCount;
    tell("updateMatchCount", {matchCount});
    matchEnded = false;
    if (!allPieces) {
        allPieces = DominoUtils::createAllPieces();
        tablePieces.clear();
        shop.clear();
    } else {
        resetAllPieces();
    }
    for (const auto& p : players) p->missingNumbers.clear();
    // Only the first hand of a tutorial game is laid out; later ones are shuffled although
    // isTutorial stays set. matchCount was raised above, so the first hand sees 1.
    if (isTutorial && isFirstMatch())
        allPieces = DominoUtils::createTutorialPieces(gameType);
    else
        DominoUtils::randomizePieces(*allPieces, random());
    // A tutorial game is not saved.
    if (isTutorial) tell("setCanSave", {false});
    tell("beginDistribution");
    if (isTutorial) tell("setCanSave", {false});
    distributePieces();
    later(START_MATCH_DELAY, [this] { nextPlayer(true); });
}

void DominoSystem::resetAllPieces() {
    // The order of gathering is part of reproducing a deal from a seed.
    for (const auto& p : players) DominoUtils::relocatePieces(p->hand, *allPieces);
    if (hasShop()) DominoUtils::relocatePieces(shop, *allPieces);
    DominoUtils::relocatePieces(tablePieces, *allPieces);
}

// Tiles come off the back of the stock, a whole hand per seat at a time. The 28 tiles go out
// exactly: 4 x 7 in DOMINO, 4 x 5 + 8 in DOMINODRAW and 2 x 7 + 14 in DOMINOMANO. allPieces must
// hold a value here.
void DominoSystem::distributePieces() {
    auto& stock = *allPieces;
    for (const auto& p : players) {
        for (int i = 0; i < getInitialHandSize() && !stock.empty(); ++i) {
            const std::string tile = stock.back();
            stock.pop_back();
            p->addPiece(tile);
            tell("distribute", {p->position, tile});
        }
    }
    if (!hasShop()) return;
    shop.clear();
    for (int i = 0; i < getInitialShopSize() && !stock.empty(); ++i) {
        shop.push_back(stock.back());
        stock.pop_back();
    }
}

void DominoSystem::chooseOpener() {
    DominoPlayerPtr opener;
    // In a game's first hand the 6-6 may lie in the boneyard; then the biggest double held opens,
    // and with no double in the hands a random seat does.
    if (!currentPlayer) {
        opener = getPlayerWith66();
        if (!opener) opener = getPlayerWithBiggestDouble();
        if (!opener)
            opener = players[static_cast<size_t>(random().nextIndex(static_cast<int>(players.size())))];
    } else {
        // The opening moves one seat on from the last opener, whoever won the hand: EAST opens
        // after SOUTH.
        const auto previous = firstPlayerOfMatch ? firstPlayerOfMatch : currentPlayer;
        opener = getNextPlayer(*previous);
    }
    firstPlayerOfMatch = opener;
    currentPlayer = opener;
}

// ---------------------------------------------------------------------- after a hand

void DominoSystem::onEndMatch() {
    // startMatch sets matchEnded back to false, so a repeated call cannot deal another hand over
    // the new one.
    if (!matchEnded) {
        d::log().warn("onEndMatch ignored: the hand is not over");
        return;
    }
    if (gameOver())
        endGame();
    else
        startMatch();
}

void DominoSystem::onEndGame() {
    if (!gameOver()) {
        d::log().warn("onEndGame ignored: the game is not over");
        return;
    }
    cancelSteps();
    myTeamPoints = 0;
    enemyTeamPoints = 0;
    // Without a value here, startMatch builds a full set and empties the line and the boneyard.
    // totalMatchPoints is left alone, so the next game keeps the same target.
    allPieces.reset();
    matchCount = 0;
    tell("updateMatchCount", {0});
    onBeginConfirmation();
}

}  // namespace zt
