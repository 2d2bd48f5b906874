// The end of a Klondike deal, pause, new deals, the rebuild after a restore and the engine's
// side of a duel.
#include <algorithm>
#include <set>

#include "solitaire/system/SolitaireBotSystem.h"
#include "solitaire/system/SolitaireCards.h"
#include "solitaire/system/SolitaireSystem.h"
#include "utils/Logger.h"

namespace zt {

namespace {

using C = SolitaireCards;

Logger& endLog() {
    static Logger& l = Logger::getLogger("solitaire::SolitaireSystem");
    return l;
}

}  // namespace

// ---------------------------------------------------------------------- the end of a deal

void SolitaireSystem::checkEndGame() {
    // All 52 cards must be home. The test runs after each card that playToFoundation puts home, so
    // most calls stop here.
    if (getTotalFoundationCards() != 52) return;
    if (!gameEnded) {
        endGame();
        return;
    }
    // Completed again after its win (undo, then home again): the coins service drops a request
    // that follows the previous one too closely.
    if (facts_.creditCoins) facts_.creditCoins(facts_.passport() ? 150 : 100);
    tell("callInitEndScreen");
}

// Fills the shared gameInfo map and returns that same map, not a copy. Whoever keeps the returned
// pointer therefore also sees what a later call writes into it.
pf::MapPtr SolitaireSystem::requestGameInfo() {
    gameInfo->put("moves", pf::Value(moves));
    gameInfo->put("undo", pf::Value(undoQtt));
    gameInfo->put("unlocks", pf::Value(unlocks));
    gameInfo->put("errors", pf::Value(errors));
    gameInfo->put("points", pf::Value(points));
    gameInfo->put("tips", pf::Value(tips));
    gameInfo->put("mode", pf::Value(buyQuantity));
    gameInfo->put("nick", pf::Value(facts_.alias()));
    gameInfo->put("progress", pf::Value(getMyProgress()));
    gameInfo->put("timeElapsed", pf::Value(clockText(timeElapsed)));
    return gameInfo;
}

bool SolitaireSystem::isCompletedRecord(const pf::MapPtr& record) {
    // A missing record counts as not completed. With the division used in getMyProgress, 72 of 73
    // steps give 98, so 100 is reached only at the full 73.
    return record && record->getValue("progress").toInt() >= 100;
}

// The result text selects the path: empty means the deal was completed on this table, "win" goes
// on to winDeal, "lose" and "surrender" close a duel as lost. The order of the tests matters,
// since a duel already marked as lost must be caught before any of the others.
void SolitaireSystem::endGame(const std::string& onlineResult, const pf::MapPtr& enemyMap) {
    if (gameLost && isDuel) {
        // A duel already lost and then completed: the duel's end screen, nothing counted.
        tell("callInitEndScreen");
        return;
    }
    // The player's own completion of an online duel is only reported here. gameEnded stays false
    // and no reward is given until endGame is called again with "win".
    if (isOnlineDuel() && onlineResult.empty()) {
        tell("duelMyWin", pf::Value(requestGameInfo()));
        return;
    }
    if (isOnlineDuel() && onlineResult == "lose") {
        // The record is taken now, before the delayed message that carries it.
        auto record = requestGameInfo();
        tell("iLost");
        gameLost = true;
        later(1000, [this, record, enemyMap] {
            tell("endDuelGame", pf::Value(record), enemyMap ? pf::Value(enemyMap) : pf::Value::null(), false);
        });
        return;
    }
    // A duel against the bot is closed here without another player's answer. killBot runs before
    // the delayed message, so the bot's record has to arrive ready made in enemyMap, as
    // surrender() provides it.
    if (localDuel && (onlineResult == "surrender" || onlineResult == "lose")) {
        gameLost = true;
        auto record = requestGameInfo();
        tell("iLost");
        killBot();
        later(1000, [this, record, enemyMap] {
            tell("endDuelGame", pf::Value(record), enemyMap ? pf::Value(enemyMap) : pf::Value::null(), false);
        });
        if (facts_.duelEndWithBot)
            facts_.duelEndWithBot(false, timeElapsed,
                                  [this](const pf::Value& v) { tell("onServerCallback", v); });
        return;
    }
    // A "lose" or "surrender" that belongs to no branch above also lands here, for example when
    // the deal is no duel, and it changes nothing.
    if (!onlineResult.empty() && onlineResult != "win") {
        endLog().warn("endGame: result {} ignored", onlineResult);
        return;
    }
    winDeal(onlineResult);
}

void SolitaireSystem::winDeal(const std::string&) {
    // Keeps the match count, the points bonus and the reward from being applied twice to one deal.
    if (gameEnded) return;
    facts_.store("solitaire_matches", pf::Value(facts_.stored("solitaire_matches").toInt() + 1));
    gameRunning = false;
    gamesStartedAndNotFinished = 0;
    stopClock();
    tell("setMatchTime", timeElapsed);
    // Fewer moves earn more: 120 moves add 500000 / 120 = 4166 points. The test avoids a division
    // by zero, and the bonus has to come before the points are copied into gameInfo below.
    if (moves > 0) changePoints(500000 / moves);
    // The factors build on each other: a draw-three deal gives 200, with the passport 300, and in
    // a duel 600. A draw-one deal outside a duel gives 100 or 150, the same sums checkEndGame
    // credits for a repeated completion.
    int reward = buyQuantity == 3 ? 200 : 100;
    if (facts_.passport()) reward = reward * 3 / 2;
    if (isDuel) reward *= 2;
    tell("setReward", reward);
    gameInfo->put("seed", pf::Value(SysContainer2::rd().getSeed()));
    gameInfo->put("moves", pf::Value(moves));
    gameInfo->put("timeElapsed", pf::Value(clockText(timeElapsed)));
    gameInfo->put("undo", pf::Value(undoQtt));
    gameInfo->put("unlocks", pf::Value(unlocks));
    gameInfo->put("errors", pf::Value(errors));
    gameInfo->put("points", pf::Value(points));
    gameInfo->put("tips", pf::Value(tips));
    gameInfo->put("restarts", pf::Value(restarted));
    gameInfo->put("mode", pf::Value(buyQuantity));
    tell("iWon", true, reward, pf::Value(gameInfo));
    // From here on checkEndGame takes its short path for this deal, and a second winDeal returns
    // at once.
    gameEnded = true;
    auto record = gameInfo;
    if (localDuel) {
        gameInfo->put("progress", pf::Value(getMyProgress()));
        // Read while the bot still exists. The delayed message runs after killBot below and could
        // no longer ask it.
        pf::MapPtr botRecord = botSystem ? botSystem->requestGameInfo() : pf::MapPtr();
        later(1000, [this, record, botRecord] {
            tell("endDuelGame", pf::Value(record), botRecord ? pf::Value(botRecord) : pf::Value::null(),
                 true);
        });
        if (facts_.duelEndWithBot)
            facts_.duelEndWithBot(true, timeElapsed,
                                  [this](const pf::Value& v) { tell("onServerCallback", v); });
    } else if (isOnlineDuel()) {
        tell("sendRequestInfo");
    } else {
        later(1000, [this, record] { tell("endGame", pf::Value(record)); });
    }
    // Comes last because the local duel branch still reads the bot's record.
    killBot();
}

void SolitaireSystem::surrender() {
    // Taken before endGame, which drops the bot on this path. Without a bot the record is null,
    // and the end screen is sent a null value in its place.
    pf::MapPtr botRecord = botSystem ? botSystem->requestGameInfo() : pf::MapPtr();
    endGame("surrender", botRecord);
}

// ---------------------------------------------------------------------- pause and new deals

void SolitaireSystem::pauseGame() {
    // A clock that is not running cannot be paused: paused stays false, and a later unpauseGame
    // does nothing.
    if (clock_ == 0) return;
    stopClock();
    onTimerTick();
    paused = true;
}

void SolitaireSystem::unpauseGame() {
    if (!timerMade_ || !paused) return;
    paused = false;
    // The pause is lifted even when the deal no longer runs, but the clock restarts only for a
    // running one.
    if (gameRunning) startClock();
}

void SolitaireSystem::newGame(bool sameSeed) {
    // A distribution still pending belongs to the old deal and must not fire into the new one.
    cancel(distribute_);
    tell("removeCards");
    tell("setPreventPause", true);
    // Read before startGame begins the next deal. Leaving after 21 moves counts as an unfinished
    // game, after 20 it does not, and replaying the same seed never does. A win sets the counter
    // back to zero.
    if (!sameSeed && moves > 20) gamesStartedAndNotFinished += 1;
    stopClock();
    timerMade_ = false;
    paused = false;
    killBot();
    startGame(buyQuantity, sameSeed);
}

// ---------------------------------------------------------------------- restore

bool SolitaireSystem::holdsWholeDeal() const {
    // Both counts are needed: a card held twice in place of another leaves total at 52 but seen at
    // 51, while an extra copy gives 53 and 52.
    std::set<int> seen;
    size_t total = 0;
    auto take = [&](const std::shared_ptr<SysContainer2>& pile) {
        if (!pile) return false;
        for (int c : pile->list) {
            // A number that does not survive the way to its id and back is no card.
            if (C::fromId(C::id(c)) != c) return false;
            seen.insert(c);
            ++total;
        }
        return true;
    };
    // The sizes are tested first, because the loop below indexes both vectors up to 6.
    bool sound = playColumns.size() == 7 && flippedQuantity.size() == 7 && take(deck) && take(discard) &&
                 take(foundationHearts) && take(foundationSpades) && take(foundationDiamonds) &&
                 take(foundationClubs);
    for (size_t i = 0; sound && i < 7; ++i) {
        // The last card of a column must lie face up: 3 cards allow 0 to 2 face-down ones. The
        // second half admits an empty column, whose count must be 0.
        sound = take(playColumns[i]) && flippedQuantity[i] >= 0 &&
                (flippedQuantity[i] < playColumns[i]->lenght() || flippedQuantity[i] == 0);
    }
    for (int s = 0; sound && s < 4; ++s) {
        // Foundations are built from the ace, so the card at index 0 must have value 1, the one at
        // index 4 value 5, all in the pile's own suit.
        const auto& f = getSuitFoundation(s).list;
        for (size_t k = 0; sound && k < f.size(); ++k)
            sound = C::suit(f[k]) == s && C::value(f[k]) == static_cast<int>(k) + 1;
    }
    if (sound && seen.size() == 52 && total == 52) return true;
    endLog().error("the saved deal is damaged ({} cards, {} different)", total, seen.size());
    return false;
}

bool SolitaireSystem::refresh() {
    // A saved deal is played on only when it, and the duel bot's deal beside it, hold every card
    // once and their counts fit.
    // A deal is saved only while it runs: one that is not running would never end.
    if (!gameRunning || !holdsWholeDeal() || (botSystem && !botSystem->holdsWholeDeal())) {
        endLog().warn("refresh refused: the saved deal cannot be played on");
        return false;
    }
    if (botSystem) botSystem->attachTo(this, timers_, facts_);
    tell("setGameBegan", true);
    tell("enterPlayer", "SOUTH", facts_.alias(), facts_.avatar());
    tell("allPlayersLoaded");
    tell("setGameModeRefresh", buyQuantity);
    tell("refreshRanking");
    tell("animateElementsVisibility");
    tell("setMoves", moves);
    tell("beginDistribution");
    // The discard is counted in because the next message draws those cards from this pile: 10 in
    // the deck and 5 discarded give 15, of which 5 are then turned.
    tell("createDeck", deck->lenght() + discard->lenght());
    tell("buyCards", codes(discard->list));
    timerMade_ = false;
    paused = false;
    if (gameRunning) checkCreateTimer();
    auto cols = pf::Map::make();
    auto flips = pf::Map::make();
    // The screen's maps use columns 1 to 7, while flippedQuantity starts at 0.
    for (int i = 1; i <= 7; ++i) {
        cols->put(i, codes(column(i).list));
        flips->put(i, pf::Value(flippedQuantity[static_cast<size_t>(i - 1)]));
    }
    tell("distributeColumns", pf::Value(cols), true, pf::Value(flips));
    auto founds = pf::Map::make();
    for (int s : {C::DIAMONDS, C::CLUBS, C::HEARTS, C::SPADES})
        founds->put(C::suitLetter(s), codes(getSuitFoundation(s).list));
    tell("refreshFoundations", pf::Value(founds));
    // The new table's undo badge has no count of its own: it shows the one the deal was left with.
    if (!facts_.passport()) tell("setUndoMark", undosAvailable);
    // Set from the restored piles, so that the next addMove knows whether there is a button to
    // disable.
    buttonActivated = false;
    if (deck->list.empty() && discard->list.empty() && noFlippedCards()) {
        tell("activateFinishButton");
        buttonActivated = true;
    }
    if (localDuel && botSystem && gameRunning) startDuelTimer();
    return true;
}

// ---------------------------------------------------------------------- duels

pf::MapPtr SolitaireSystem::getLastFoundationCards() const {
    auto m = pf::Map::make();
    for (int s : {C::CLUBS, C::DIAMONDS, C::HEARTS, C::SPADES}) {
        const auto& f = getSuitFoundation(s).list;
        m->put(C::suitLetter(s), pf::Value(f.empty() ? std::string() : C::id(f.back())));
    }
    return m;
}

void SolitaireSystem::sendDuelPlay() {
    tell("sendDuelPlay", pf::Value(getLastFoundationCards()), getMyProgress());
}

// The opponent's message holds only the top card of each suit. As a foundation runs from the ace,
// the top card's value is also the number of cards in it, so a five adds 5 to home.
void SolitaireSystem::updateDuelFoundation(const pf::MapPtr& foundation, int totalFlipped) {
    int home = 0;
    if (foundation)
        for (const auto& key : foundation->getKeys()) {
            const int c = C::fromId(foundation->getValue(key).toText());
            if (c >= 0) home += C::value(c);
        }
    tell("updateDuelFoundation", foundation ? pf::Value(foundation) : pf::Value::null());
    // 73 steps are the 21 cards dealt face down plus the 52 to bring home. With 12 still face down
    // and 10 home, 21 - 12 + 10 = 19, shown as 1900 / 73 = 26. The clamp keeps odd figures from
    // the other side within the bar.
    const int progress = std::clamp(21 - totalFlipped + home, 0, 73);
    tell("updateProgressBar", 100 * progress / 73);
}

void SolitaireSystem::startBotSystem() {
    botSystem = std::make_shared<SolitaireBotSystem>();
    botSystem->attachTo(this, timers_, facts_);
    // The bot is handed the same screen, which seats the user and begins the distribution once more;
    // from its own deal on it stays off the screen.
    botSystem->setGui(gui_);
    isDuel = true;
}

void SolitaireSystem::killBot() {
    // The timer goes together with the bot, so no further step is scheduled. Calling this without
    // a bot is allowed, as newGame does.
    cancel(duelTimer_);
    botSystem.reset();
}

// A one-shot timer that arms itself again. Cancelling first keeps a single chain running however
// often this is called.
void SolitaireSystem::startDuelTimer() {
    cancel(duelTimer_);
    duelTimer_ = later(2000, [this] {
        duelTimer_ = 0;
        // Armed before the bot's step on purpose: if that step ends the duel, killBot finds the
        // next timer and cancels it. Armed afterwards, it would go on ticking without a bot.
        startDuelTimer();
        onTimerDuelTick();
    });
}

void SolitaireSystem::onTimerDuelTick() {
    // The bot may end the duel (and be dropped) during its own step.
    auto bot = botSystem;
    if (!bot) return;
    if (botMeter_)
        botMeter_([&bot] { bot->playBot(); });
    else
        bot->playBot();
}

}  // namespace zt
