/*
 * Carries out the plays the user sends by code, and does the drawing, the recycling of the discard
 * pile and the locked-game test. onPlayMobile routes each play: while buying is true the seat may
 * only draw or take the top discard, and once it is false it may meld or discard. Plays that need
 * no search answer with a flag at once; playFoundMelds, and takeDiscardTop for a seat still to
 * open, answer with a Future and hold playPending_ until the search replies. Containers change at
 * once, while the matching table calls for draws wait on the engine's queue.
 */
#include <algorithm>

#include "platform/value/Convert.h"
#include "scala40/system/Scala40MeldsUtils.h"
#include "scala40/system/Scala40System.h"
#include "system/MeldsHandler.h"
#include "utils/Future.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& scala40ActionLog() {
    static Logger& l = Logger::getLogger("scala40::Scala40System");
    return l;
}

// Entries that are not text are dropped, so the result can be shorter than the count entriesOf
// gives for the same value.
std::vector<std::string> codesOf(const pf::Value& v) {
    std::vector<std::string> out;
    if (!v.isList()) return out;
    for (const auto& c : *v.list())
        if (c.isText()) out.push_back(c.text());
    return out;
}

// A group that is not a list still yields an empty meld, so the number of groups is kept.
std::vector<Scala40System::Meld> meldsOf(const pf::Value& v) {
    std::vector<Scala40System::Meld> out;
    if (!v.isList()) return out;
    for (const auto& m : *v.list()) out.push_back(codesOf(m));
    return out;
}

// Counts top-level entries: cards for most plays, but groups for PLAY_MELDS, where
// doPlayMeldsToTable does the exact count by cards.
size_t entriesOf(const pf::Value& v) {
    return v.isList() ? v.list()->size() : 0;
}

}  // namespace

// Returns false in every case, so a check can refuse and answer in one statement. Bots go through
// the same play methods, and their refusals show no message.
bool Scala40System::refuse(const std::string& key) {
    if (!key.empty() && currentPlayer == myPlayer) showMsgOnScreen(key);
    return false;
}

pf::Value Scala40System::onPlayMobile(const std::string& code, const pf::Value& cards, int meldIndex) {
    // Only the user plays through here, one play at a time: a play waiting for
    // its search is never joined by a second one sent after the table gave up waiting.
    if (currentPlayer != myPlayer || matchEnded || playPending_) return false;
    const auto& h = hand(currentPlayer);
    if (!h) return false;
    const size_t sent = entriesOf(cards);
    if (code == BUYPILE_CLIKED) {
        if (!buying) return refuse("alreadybuy");
        doBuyCardFromPile(h);
        buying = false;
        saveBuyCheck = false;
        return true;
    }
    // One code has two meanings: while buying it takes the top card, whatever is selected; after
    // the draw it discards the one selected card. A card owed to a meld (lastCardDraw) blocks the
    // discard until it is laid.
    if (code == DISCARDPILE_CLIKED) {
        if (alreadyDiscarded) {
            tell("hideLoadingIcon");
            return false;
        }
        if (sent > 1 && !buying) return refuse("discard1");
        if (sent == 1 && !buying && !lastCardDraw)
            return doDiscardPlay(h, codesOf(cards).empty() ? "" : codesOf(cards)[0]);
        if (buying) return takeDiscardTop(h);
        if (lastCardDraw) return refuse("needJustifyBuy");
        return refuse("noselected");
    }
    if (buying) return refuse("mustbuy");
    const bool countsCards =
        code == PLAY_MELDS || code == INSERT_IN_MELD || code == CHANGE_CARD || code == BOARD_CLIKED;
    // Both sides are made signed because an unsigned difference would wrap: 3 cards held and 4
    // sent must give -1 and be refused.
    if (countsCards && static_cast<int>(h->getLenght()) - static_cast<int>(sent) <= 0)
        return refuse("youCantDownAllHand");
    if (code == PLAY_MELDS && sent > 0) {
        const auto melds = meldsOf(cards);
        size_t total = 0;
        for (const auto& m : melds) total += m.size();
        if (total < 3) return refuse("invalidgame");
        return doPlayMeldsToTable(h, melds);
    }
    if (code == INSERT_IN_MELD && sent > 0) return doInsertInMeld(h, codesOf(cards), meldIndex);
    if (code == CHANGE_CARD && sent > 0) return doChangeCardInMeld(h, codesOf(cards), meldIndex);
    // Here the list carries the chosen suit as its first entry, not cards.
    if (code == CHOOSE_SUIT) {
        const auto& l = cards.isList() ? *cards.list() : pf::List{};
        return doChooseJokerSuit(h, !l.empty() && l[0].isText() ? l[0].text() : "");
    }
    if ((code == PLAY_MELD || code == BOARD_CLIKED) && sent > 0) {
        if (sent < 3) return refuse("lessThan3cards");
        return playFoundMelds(codesOf(cards));
    }
    if (sent == 0) return refuse(playersAchieved40points[currentPlayer] ? "lessThan3cards" : "noselected");
    return refuse("cantPlayMeld");
}

// The cards come ungrouped, so a search picks the melds among them; cards it leaves out stay in
// the hand. playPending_ is set before the search because its callbacks clear it: set afterwards,
// it would stay on if the answer came within the call. The stale path must settle the Future too,
// or the table would wait on it.
pf::Value Scala40System::playFoundMelds(const Meld& cards) {
    auto future = std::make_shared<Future>();
    playPending_ = true;
    searchMelds(
        cards, std::nullopt, false,
        [this, future](const std::vector<Meld>& melds) {
            playPending_ = false;
            future->setResult(pf::Value(melds.empty() ? refuseNoMeldFound()
                                                      : doPlayMeldsToTable(hand(currentPlayer), melds)));
        },
        [this, future] {
            playPending_ = false;
            future->setResult(pf::Value(false));
        });
    return pf::Value(future);
}

bool Scala40System::refuseNoMeldFound() {
    // Laying no melds fails the play's own checks in their order; a seat that has opened would pass
    // them all with nothing laid, which is no success either.
    if (lastCardDraw) return refuse("needJustifyBuy");
    if (!playersAchieved40points[currentPlayer]) return refuse("cantPlayMeld");
    return refuse("invalidgame");
}

// On a first buy, or once the seat has opened, the top card is taken at once and owes nothing.
// Otherwise the hand plus that card must first be shown to open.
pf::Value Scala40System::takeDiscardTop(const SysContainerPtr& h) {
    if (!discard || discard->getLenght() == 0) {
        scala40ActionLog().warn("{} asked for the top of an empty discard pile", currentPlayer);
        return false;
    }
    if (isFirstBuy || playersAchieved40points[currentPlayer]) {
        doBuyCardFromDiscardPile(h);
        buying = false;
        return true;
    }
    auto future = std::make_shared<Future>();
    playPending_ = true;
    // Remembered so that the answer can be checked against the pile as it is by then.
    const std::string top = discard->getTopCard()->getCardId();
    playerMadeMoreThan40points(
        currentPlayer, h, [this, future, h, top](bool, const std::vector<Meld>& melds) {
            playPending_ = false;
            const bool stillTop = discard->getLenght() > 0 && discard->getTopCard()->getCardId() == top;
            if (melds.empty() || !stillTop || !buying) {
                // The test names the card pending; a take refused after all leaves nothing to meld.
                if (lastCardDraw == top) lastCardDraw.reset();
                refuse("youCantBuyFromTrash");
                future->setResult(pf::Value(false));
                return;
            }
            // The melds found only prove that an opening exists; they are not laid. The user must
            // still lay the card, which lastCardDraw enforces by blocking the discard.
            doBuyCardFromDiscardPile(h);
            buying = false;
            lastCardDraw = top;
            future->setResult(pf::Value(true));
        });
    return pf::Value(future);
}

// ---------------------------------------------------------------------- drawing

void Scala40System::doBuyCardFromPile(const SysContainerPtr& h) {
    const std::string seat = currentPlayer;
    auto card = deck->removeTopCard();
    if (!card) {
        scala40ActionLog().warn("{} drew from an empty draw pile", seat);
        return;
    }
    h->addCard(card);
    botBought = true;
    // Read before any recycling, so drawing the last card reports null as the next top, and the
    // table hears of the draw before the new pile.
    auto top = deck->getTopCard();
    queueTell("boughtFromDrawDeck",
              {seat, card->getCardId(), top ? pf::Value(top->getCardId()) : pf::Value::null()});
    if (deck->getLenght() == 0) moveTrashToDeck();
    if (replaySystem) replaySystem->buy(false);
}

// Leaves buying and lastCardDraw to the caller, which knows whether the card must be melded.
void Scala40System::doBuyCardFromDiscardPile(const SysContainerPtr& h) {
    auto card = discard->removeTopCard();
    if (!card) {
        scala40ActionLog().warn("{} took from an empty discard pile", currentPlayer);
        return;
    }
    h->addCard(card);
    botBought = true;
    queueTell("boughtDiscardPile", {currentPlayer, card->getCardId()});
    if (replaySystem) replaySystem->buy(true);
}

void Scala40System::moveTrashToDeck() {
    // Swaps the pointers, not the cards: after a draw that emptied the draw pile, the discard pile
    // is left empty, its former top card included. The table gets the ids in the reverse of the
    // container's order.
    std::swap(deck, discard);
    deck->randomizeCards();
    const auto ids = deck->getCardsId();
    queueTell("moveTrashToDrawDeck", {pf::toValue(std::vector<std::string>(ids.rbegin(), ids.rend()))});
}

// ---------------------------------------------------------------------- the lock

void Scala40System::verifyLockedGame() {
    // The game goes on if a seat has not opened, holds four or more cards, or if a meld is not a
    // set of four. A sequence of four fails this last test, since it may still grow.
    if (matchEnded) return;
    for (const auto& seat : positions) {
        if (!playersAchieved40points[seat]) return;
        if (hand(seat)->getLenght() >= 4) return;
    }
    for (const auto& meld : submittedMelds)
        if (meld.size() != 4 || !isSetMeld(meld)) return;
    showMsgOnScreen("dominoLocked");
    // Set now rather than in the queued step, so onPlayMobile refuses plays during the wait. The
    // weak pointer makes the step do nothing if the engine is gone by then.
    matchEnded = true;
    isGameLocked = true;
    std::weak_ptr<pf::Record> self = weak_from_this();
    animTimeline_.append(TABLE_STEP_MS, [this, self] {
        if (self.lock()) endGame();
    });
}

}  // namespace zt
