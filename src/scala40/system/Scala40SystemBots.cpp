/*
 * Plays a bot's turn from draw to discard, and replays recorded turns through the same play
 * methods. playBot starts the turn by looking for melds that open, then a callback takes the easy
 * path or the medium and hard one, which draw, insert, lay melds and end in botDiscard. Meld
 * searches answer through callbacks, so each continuation carries the turnSerial_ it began with
 * and is dropped once that has changed. Whichever path runs, a card has to stay in hand for the
 * discard that closes the turn.
 */
#include <algorithm>
#include <exception>

#include "scala40/system/Scala40Bot.h"
#include "scala40/system/Scala40System.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& scala40BotLog() {
    static Logger& l = Logger::getLogger("scala40::Scala40System");
    return l;
}

}  // namespace

// ---------------------------------------------------------------------- the bot's turn

void Scala40System::guardedBotStep(uint64_t serial, const std::function<void()>& step) {
    // startMatch raises turnSerial_, so a search answer left over from an earlier game stops here
    // instead of playing on the newly dealt hands.
    if (serial != turnSerial_ || matchEnded) return;
    try {
        step();
    } catch (const std::exception& e) {
        // A fault in the bot's step still ends its turn with a discard, so the game goes on.
        scala40BotLog().exception(LogMessage("Error in Scala40System.playBot"), e);
        // Tested again because the step may have discarded, ended the match or moved the turn on
        // before it threw; a second discard would then fall on the wrong turn.
        if (serial == turnSerial_ && !alreadyDiscarded && !matchEnded) botDiscardCard("");
    }
}

void Scala40System::playBot() {
    if (matchEnded || positions.empty()) return;
    discarded = false;
    const uint64_t serial = turnSerial_;
    const std::string seat = currentPlayer;
    guardedBotStep(serial, [&] {
        // The callback may outlive this call, so it captures serial by value. The lambdas given to
        // guardedBotStep can capture by reference because they run before it returns.
        playerMadeMoreThan40points(seat, hand(seat), [this, serial](bool, const std::vector<Meld>& melds) {
            guardedBotStep(serial, [&] {
                if (botLevel <= EASY) {
                    botEasyActions(melds);
                    return;
                }
                // The final discard gets its own guard, since botLayBest may run it from a later
                // search answer, when the turn could already be over.
                botMediumAndHardActions(melds,
                                        [this, serial] { guardedBotStep(serial, [this] { botDiscard(); }); });
            });
        });
    });
}

// Returns true when the top card was taken, even if the opening was then refused, so the easy path
// must go straight to its discard. False means that nothing was drawn here. Both ways out clear
// lastCardDraw.
bool Scala40System::botTakesTopToOpen(const std::vector<Meld>& openingMelds) {
    const auto& h = hand(currentPlayer);
    if (openingMelds.empty() || botBought) {
        lastCardDraw.reset();
        return false;
    }
    // Taken whenever the test found an opening with it; an opening that would leave no card to
    // discard is then refused, and the bot discards as usual.
    doBuyCardFromDiscardPile(h);
    if (!doPlayMeldsToTable(h, openingMelds, true))
        scala40BotLog().info("{} took the top card but could not open with it", currentPlayer);
    lastCardDraw.reset();
    return true;
}

// An easy bot takes the top discard only to open; once opened it draws from the pile. If its
// insert pass ends with a joker exchange, it discards at once and lays no new melds this turn.
void Scala40System::botEasyActions(const std::vector<Meld>& openingMelds) {
    const auto& h = hand(currentPlayer);
    const bool opened = playersAchieved40points[currentPlayer];
    if (!opened && botTakesTopToOpen(openingMelds)) {
        botDiscard();
        return;
    }
    if (!botBought) doBuyCardFromPile(h);
    if (!opened) {
        botLayBest([this] { botDiscard(); }, true);
        return;
    }
    if (botInsertPass(true)) {
        botDiscard();
        return;
    }
    botLayBest([this] { botDiscard(); }, false);
}

void Scala40System::botMediumAndHardActions(const std::vector<Meld>& openingMelds,
                                            std::function<void()> then) {
    const auto& h = hand(currentPlayer);
    // This is the state before the draw. A bot that opens during this call skips the test of the
    // top discard below, but the fresh read of playersAchieved40points after the draw lets it go
    // on to insert cards.
    const bool openedBefore = playersAchieved40points[currentPlayer];
    if (!openedBefore) botTakesTopToOpen(openingMelds);
    if (openedBefore && !botBought && discard->getLenght() > 0) {
        const std::string top = discard->getTopCard()->getCardId();
        if (isJoker(top) || Scala40Bot::isCardFromDiscardUseful(submittedMelds, jokerSuitByMeldId, top))
            doBuyCardFromDiscardPile(h);
    }
    if (!botBought) doBuyCardFromPile(h);
    if (!playersAchieved40points[currentPlayer]) {
        botLayBest(then, true);
        return;
    }
    const bool exchanged = botInsertPass(false);
    // After an exchange the hand has changed, so a small hand gets a second insert pass, which may
    // place cards the first could not.
    if (exchanged && h->getLenght() <= 3) {
        botInsertPass(false);
        then();
        return;
    }
    // A new meld takes three cards and the discard one more, so a hand of three goes straight to
    // the discard while a hand of four may still lay one.
    if (h->getLenght() > 3) {
        botLayBest(then, false);
        return;
    }
    then();
}

// Searches the whole hand as a bot play, with no required card. With onlyToOpen set, melds below
// OPENING_POINTS stay in hand; otherwise whatever was found is laid. The continuation runs in
// either case.
void Scala40System::botLayBest(std::function<void()> then, bool onlyToOpen) {
    const uint64_t serial = turnSerial_;
    searchMelds(hand(currentPlayer)->getCardsId(), std::nullopt, true,
                [this, serial, then, onlyToOpen](const std::vector<Meld>& melds) {
                    guardedBotStep(serial, [&] {
                        const bool worth = countPlayerPoints(melds) >= OPENING_POINTS;
                        if (!onlyToOpen || worth) {
                            // Caught here rather than in guardedBotStep, so that a failed lay
                            // still reaches the continuation and its chosen discard, not the
                            // guard's fallback.
                            try {
                                doPlayMeldsToTable(hand(currentPlayer), melds, true);
                            } catch (const std::exception& e) {
                                scala40BotLog().exception(LogMessage("A bot's melds could not be laid"), e);
                            }
                        }
                        then();
                    });
                });
}

// ---------------------------------------------------------------------- adding to the table's melds

bool Scala40System::botExchangeOrInsert(const Meld& cards, int meldIndex) {
    // True means a joker exchange only; a plain insertion gives false even when it succeeds.
    const auto& h = hand(currentPlayer);
    if (doChangeCardInMeld(h, cards, meldIndex)) return true;
    doInsertInMeld(h, cards, meldIndex);
    return false;
}

// The result tells whether the last candidate tried on a joker meld was an exchange. An exchange
// followed by an insertion into another joker meld gives false, while insertions on the plain path
// leave it unchanged.
bool Scala40System::botInsertPass(bool easy) {
    const auto& h = hand(currentPlayer);
    const auto candidates =
        Scala40Bot::getPossibleInsertsInMelds(submittedMelds, h->getCardsId(), botLevel >= HARD && !easy);
    bool lastExchange = false;
    for (const auto& [index, cards] : candidates) {
        if (index < 0 || cards.empty()) continue;
        // Keeps one card for the discard: with three cards in hand a group of two may go, a group
        // of three may not. The length is read again for each candidate because earlier insertions
        // shrink the hand.
        if (h->getLenght() <= static_cast<int>(cards.size())) continue;
        const auto& meld = submittedMelds[index];
        const bool hasJoker =
            std::any_of(meld.begin(), meld.end(), [](const std::string& c) { return isJoker(c); });
        if (hasJoker && cards.size() < 3) {
            lastExchange = botExchangeOrInsert(cards, index);
            continue;
        }
        // Stops a medium or hard bot from putting a joker back into the meld recorded as the last
        // to have its joker replaced.
        if (!easy && index == lastMeldWithJokerReplaced && isJoker(cards.front())) continue;
        doInsertInMeld(h, cards, index);
    }
    return lastExchange;
}

// ---------------------------------------------------------------------- the discard

void Scala40System::botDiscard() {
    const auto ids = hand(currentPlayer)->getCardsId();
    if (botLevel <= EASY) {
        botDiscardCard(Scala40Bot::easyDiscard(ids, chance_));
        return;
    }
    // An opened bot protects only its pairs, with no meld search; one that has not opened protects
    // the melds it is still gathering.
    if (playersAchieved40points[currentPlayer]) {
        const auto keep = Scala40Bot::pairsToKeep(ids);
        botDiscardCard(botLevel >= HARD ? Scala40Bot::hardDiscard(ids, keep)
                                        : Scala40Bot::mediumDiscard(ids, keep, chance_));
        return;
    }
    // The melds to keep: searched at once, so the discard follows the bot's melds without a wait.
    const auto keep = getBestMelds(ids);
    botDiscardCard(botLevel >= HARD ? Scala40Bot::hardDiscard(ids, keep)
                                    : Scala40Bot::mediumDiscard(ids, keep, chance_));
}

// Does nothing once the turn has its discard or the hand is empty, so the error path in
// guardedBotStep can call it as well.
void Scala40System::botDiscardCard(const std::string& card) {
    const auto& h = hand(currentPlayer);
    if (!h || h->getLenght() == 0 || alreadyDiscarded) return;
    if (doDiscardPlay(h, card)) return;
    // A choice the hand cannot make still ends the turn, with the hand's first card.
    doDiscardPlay(h, h->getCardsId().front());
}

// ---------------------------------------------------------------------- replay and tutorial

void Scala40System::playReplay() {
    if (matchEnded || !replaySystem || !replaySystem->hasReplayToPlay()) return;
    discarded = false;
    botBought = false;
    saveBuyCheck = true;
    const auto turn = replaySystem->nextTurnToPlay();
    const auto& h = hand(currentPlayer);
    // A recorded draw from the discard pile falls back to the stock when that pile is empty.
    if (turn.buyFromDiscard && discard->getLenght() > 0)
        doBuyCardFromDiscardPile(h);
    else
        doBuyCardFromPile(h);
    buying = false;
    for (const auto& action : turn.playMelds) {
        // Each action stands alone: one that is refused or throws is logged, and the following
        // actions and the discard still run.
        try {
            bool ok = true;
            if (action.newMeld)
                ok = doPlayMeldsToTable(h, action.melds, true);
            else if (action.exchangeForJoker)
                ok = doChangeCardInMeld(h, action.cards, action.meldIndex);
            else
                ok = doInsertInMeld(h, action.cards, action.meldIndex);
            if (!ok)
                scala40BotLog().warn("A replayed meld action was refused and is skipped: {}",
                                     action.toString());
        } catch (const std::exception& e) {
            scala40BotLog().warn("A replayed meld action failed and is skipped: {} ({})", action.toString(),
                                 e.what());
        }
    }
    lastCardDraw.reset();
    // The length test comes before front(), which must not be called on an empty list.
    if (!doDiscardPlay(h, turn.discardCardId) && h->getLenght() > 0)
        doDiscardPlay(h, h->getCardsId().front());
}

void Scala40System::continueTutorialMatch() {
    // On the user's own turn nothing is scheduled. Otherwise the bot moves after 300 ms, and
    // playBot checks again then that the match is still on.
    if (currentPlayer == myPlayer) return;
    later(300, [this] { playBot(); });
}

}  // namespace zt
