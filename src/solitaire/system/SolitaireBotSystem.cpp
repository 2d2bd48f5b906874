/*
 * Plays the bot's side of a duel on the inherited Klondike engine. Each step asks the engine for a
 * tip and carries it out; without one, the step reports the finished game, unlocks a card or draws
 * from the stock. The player's engine is attached first, then the deck is dealt, and after that
 * the steps can run. Results go back through the player's engine: the move count, the foundations
 * with the face-down total, and the end of the game.
 */
#include "solitaire/system/SolitaireBotSystem.h"

#include <algorithm>

#include "solitaire/system/SolitaireCards.h"
#include "utils/Logger.h"

namespace zt {

namespace {

using C = SolitaireCards;

}  // namespace

// The player's engine is held as a plain pointer and not owned, so it must outlive its use here.
// Reports to it are skipped while it is null.
void SolitaireBotSystem::attachTo(SolitaireSystem* player, std::shared_ptr<SystemTimers> timers,
                                  const SolitaireFacts& facts) {
    playerSys_ = player;
    timers_ = std::move(timers);
    facts_ = facts;
}

void SolitaireBotSystem::botGameDeck(const SysContainer2& shuffled, int mode) {
    isBotSystem = true;
    buyQuantity = mode == 3 ? 3 : 1;
    makeEmptyPiles();
    // The deck is refilled from the shuffled list in the same order, which gives the bot the
    // player's deal.
    deck->list.clear();
    for (int c : shuffled.list) deck->addCardAsInt(c);
    firstDistribution();
    gameRunning = true;
}

// The move record is ignored, since only the count matters for the bot.
void SolitaireBotSystem::addMove(const SolitaireMovePtr&) {
    moves += 1;
    if (playerSys_) playerSys_->setRedMoves(moves);
}

void SolitaireBotSystem::updateGui() {
    if (playerSys_) playerSys_->updateDuelFoundation(getLastFoundationCards(), getFlippedTotalQuantity());
}

void SolitaireBotSystem::getTip() {
    const SolitaireTipMove m = findTipMove();
    switch (m.kind) {
        case SolitaireTipMove::WASTE_TO_FOUNDATION:
        case SolitaireTipMove::COLUMN_TO_FOUNDATION:
            playToFoundation(m.from, m.card);
            updateGui();
            buySeq = 0;
            return;
        case SolitaireTipMove::COLUMN_TO_COLUMN: {
            // The whole run from the tip's card to the column's end moves. Its ids are collected
            // before playOnColumn is called, because the iterator points into the column that the
            // move changes.
            const auto& col = column(m.from).list;
            auto at = std::find(col.begin(), col.end(), m.card);
            playOnColumn(m.to, C::ids(std::vector<int>(at, col.end())), m.from);
            updateGui();
            buySeq = 0;
            return;
        }
        case SolitaireTipMove::WASTE_TO_COLUMN:
            // A card going from the waste to a column changes neither the foundations nor the
            // face-down total, so there is nothing to report through updateGui.
            playOnColumn(m.to, {C::id(m.card)}, 0);
            buySeq = 0;
            return;
        case SolitaireTipMove::NONE:
            break;
    }
    if (getTotalFoundationCards() == 52) {
        // The result is given from the player's side: all 52 of the bot's cards are home, so the
        // player loses.
        if (playerSys_) playerSys_->endGame("lose", requestGameInfo());
        return;
    }
    // The draw count bounds fruitless cycling: after 25 draws in a row without a play, the next
    // step without a tip unlocks even if the position is not locked.
    if (checkLocked(snapshot(), buyQuantity) || buySeq > 24) {
        getUnlock();
        return;
    }
    buySeq += 1;
    onBuy();
}

void SolitaireBotSystem::getUnlock(bool toFoundation) {
    const std::vector<std::string> targets =
        toFoundation ? searchToUnlockToFoundation() : searchToUnlockCard();
    // An empty target list means any card will do on the first pass, but ends the second one. That
    // also ends the recursion, as only the first pass starts another.
    if (toFoundation && targets.empty()) return;
    auto wanted = [&targets](int card) {
        return targets.empty() || std::find(targets.begin(), targets.end(), C::id(card)) != targets.end();
    };
    // A source of -1 means nothing found yet, and 0 stands for the waste or the stock. The first
    // match wins, searching columns 7 down to 1, then the waste, then the stock.
    int from = -1;
    int card = -1;
    bool fromDeck = false;
    // The bot looks at every card of its deal, face down or not.
    for (int i = 7; i >= 1 && from < 0; --i)
        for (int c : column(i).list)
            if (from < 0 && wanted(c) && checkPossiblePlay(i, C::id(c), false, false, true)) {
                from = i;
                card = c;
            }
    for (bool stock : {false, true})
        for (int c : stock ? deck->list : discard->list)
            if (from < 0 && wanted(c) && checkPossiblePlay(0, C::id(c), false, stock, true)) {
                from = 0;
                card = c;
                fromDeck = stock;
            }
    if (from < 0) {
        if (!toFoundation) getUnlock(true);
        return;
    }
    // The searches above only probe with the third argument false; this call passes true to make
    // the play.
    checkPossiblePlay(from, C::id(card), true, fromDeck, true);
    moves += 1;
    if (checkLocked(snapshot(), buyQuantity)) later(300, [this] { getUnlock(); });
}

pf::MapPtr SolitaireBotSystem::requestGameInfo() {
    // The same map is refilled on each call, so a result kept from an earlier call shows the new
    // values.
    gameInfo->put("moves", pf::Value(moves));
    for (const char* key : {"undo", "unlocks", "errors", "points", "tips"}) gameInfo->put(key, pf::Value(0));
    gameInfo->put("mode", pf::Value(1));
    gameInfo->put("nick", pf::Value("Bot"));
    gameInfo->put("progress", pf::Value(getMyProgress()));
    return gameInfo;
}

const pf::RecordType& SolitaireBotSystem::type() {
    static const pf::RecordType t = pf::RecordType::of<SolitaireBotSystem>(ALIAS)
                                        .inherit(SolitaireSystem::type())
                                        .field("buySeq", &SolitaireBotSystem::buySeq);
    return t;
}

}  // namespace zt
