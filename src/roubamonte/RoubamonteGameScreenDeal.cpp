/*
 * Lays out the cards of a match: fills the deck, deals hands and table cards, rebuilds a running
 * match, and places hand, table and captured cards. distributeCards is the centre: it either takes
 * clips off deckList, which createDeck fills beforehand, or lets refreshAll make new ones, and
 * then queues the deck count and onReadyToPlay. Each placing method returns a tween for its caller
 * to put on animTimeline. Slots and counts are fixed when the tween is made, while flipping,
 * stacking and restyling wait for its callbacks, so a later call can change the lists without
 * disturbing moves already queued.
 */
#include <algorithm>

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "roubamonte/RoubamonteGameScreen.h"
#include "roubamonte/RoubamonteTableLayout.h"
#include "scopa/CaptureTableParts.h"
#include "sound/GameSoundsFiles.h"

namespace zt {

namespace {

// Equal to the move time below, so within a seat's hand each card sets off as the one before it
// lands: four cards start at 0, 0.1, 0.2 and 0.3 s.
constexpr double DEAL_STAGGER_S = 0.1;
constexpr double DEAL_MOVE_S = 0.1;
// The pause queued after the deal before the table reports onReadyToPlay.
constexpr double READY_WAIT_S = 2;
constexpr int MAX_CARDS = 52;

}  // namespace

// ---------------------------------------------------------------------- lists

std::vector<CardPtr>& RoubamonteGameScreen::getHandList(const std::string& seat) {
    // The seat is matched in lower case, and a name that is not north, east or west falls through
    // to south. The result is a reference to the member list, so pushing to it or clearing it
    // changes the table's state.
    const std::string s = TableText::lowerKey(seat);
    if (s == "north") return northHandList;
    if (s == "east") return eastHandList;
    if (s == "west") return westHandList;
    return southHandList;
}

// Follows the same seat rule as getHandList, south being the fallback here too.
std::vector<CardPtr>& RoubamonteGameScreen::getCaptureList(const std::string& seat) {
    const std::string s = TableText::lowerKey(seat);
    if (s == "north") return northCaptureList;
    if (s == "east") return eastCaptureList;
    if (s == "west") return westCaptureList;
    return southCaptureList;
}

// Walks the list from the front and returns the first clip whose current value matches. Null
// entries are stepped over, and no match gives nullptr, so callers must test the result.
CardPtr RoubamonteGameScreen::getCardAtList(const std::vector<CardPtr>& list, const std::string& id) {
    for (const auto& c : list)
        if (c && c->value() == id) return c;
    return nullptr;
}

CardPtr RoubamonteGameScreen::getCard(const std::string& id) const {
    return getCardAtList(cards, id);
}

// The code argument is not read: the clip starts face down and gets its code later through
// setValue. Recording it in cards lets getCard find it whichever seat, table or pile list it moves
// to.
CardPtr RoubamonteGameScreen::createCard(const std::string&) {
    auto card = CaptureTableParts::faceDownCard(*this, cardsType);
    cards.push_back(card);
    return card;
}

// ---------------------------------------------------------------------- the start of a match

void RoubamonteGameScreen::beginDistribution() {
    if (scoreboard) scoreboard->setVisible(true);
    std::vector<pf::AnimationPtr> moves;
    for (const auto& seat : directions) {
        // An earlier tween still running on the avatar would compete with the move queued for it
        // next, so it is stopped first.
        if (auto avatar = getSeatAvatar(seat)) pf::Tween::killTweensOf(*avatar);
        if (auto move = CaptureTableParts::avatarToHand(*this, seat, 1)) moves.push_back(move);
    }
    // Queued before the base class's step runs, so whatever that step appends comes after the
    // avatars' moves.
    if (!moves.empty()) animTimeline->appendMultiple(moves);
    GameScreen::beginDistribution();
}

void RoubamonteGameScreen::createDeck(int deckSize) {
    // An odd size is logged and pulled into range rather than refused: -3 gives an empty deck and
    // 60 gives 52 cards.
    if (deckSize < 0 || deckSize > MAX_CARDS) {
        log().warn("createDeck: {} cards is no Rouba-Monte deck", deckSize);
        deckSize = std::clamp(deckSize, 0, MAX_CARDS);
    }
    hide("deck");
    // createCard is passed in as the maker, so clips made through it are recorded in cards as well
    // as put in the deck.
    CaptureTableParts::newDeck(*this, deckList, deckSize, [this] { return createCard(); });
}

// ---------------------------------------------------------------------- deals

void RoubamonteGameScreen::distributeCards(const pf::MapPtr& hands, const pf::Value& firstPosition,
                                           const pf::Value& topDeckCard, const pf::Value&, const pf::Value&,
                                           const std::vector<std::string>& comunityCards,
                                           const pf::MapPtr& capturedCards, bool refresh) {
    // Leaving here queues nothing at all, so neither the deck count nor onReadyToPlay follows a
    // call without hands.
    if (!hands) {
        log().warn("distributeCards without hands: ignored");
        return;
    }
    const auto order = CaptureTableParts::dealingOrder(firstPosition.isText() ? firstPosition.text() : "");
    if (refresh) {
        refreshAll(hands, order, comunityCards, capturedCards);
    } else {
        std::vector<pf::AnimationPtr> moves;
        for (const auto& seat : order) distributeHand(seat, CaptureTableParts::codesOf(hands, seat), moves);
        if (!moves.empty()) animTimeline->appendMultiple(moves);
        // Only the counts are compared, not the codes. With no table cards shown and four sent,
        // four are dealt; with four shown and four sent, as can happen on a later deal, the table
        // is left alone.
        if (comunityCardsList.size() != comunityCards.size()) {
            std::vector<pf::AnimationPtr> table;
            // At most defaultHandSize cards are laid, and the same n goes to the layout as the
            // card count, so the slots are spread for the cards actually dealt.
            const int n = std::min<int>(static_cast<int>(comunityCards.size()), defaultHandSize);
            for (int i = 0; i < n; ++i) {
                if (deckList.empty()) {
                    log().warn("distributeCards: no deck card left for the table card {}", comunityCards[i]);
                    break;
                }
                // The back of deckList is the top of the deck, here and in the ready step below.
                auto card = deckList.back();
                deckList.pop_back();
                if (!card->setValue(comunityCards[i], cardsType)) {
                    log().warn("distributeCards: {} is no card", comunityCards[i]);
                    continue;
                }
                comunityCardsList.push_back(card);
                table.push_back(adjustCardInComunityCardsPosition(i, card, n, false, DEAL_MOVE_S));
                enableTableCard(card);
            }
            if (!table.empty()) animTimeline->appendMultiple(table);
        }
    }
    // The count is refreshed as a queued step, so the number changes after the cards have been
    // seen to leave the deck and not at the moment of the call.
    animTimeline->append(pf::Tween::delayedCall(0.1, [this] { updateDeckQuantity(); }, {.owner = owner()}));
    setTimersAndGlowInvisible();
    const std::string top = topDeckCard.isText() ? topDeckCard.text() : "";
    animTimeline->append(pf::Tween::delayedCall(READY_WAIT_S,
                                                [this, top] {
                                                    // The deck is looked at when this step runs, not
                                                    // when it was queued. The top clip receives its code
                                                    // but stays flipped, the same state other seats'
                                                    // hand cards are given.
                                                    if (!deckList.empty() && !top.empty()) {
                                                        auto c = deckList.back();
                                                        c->setValue(top, cardsType);
                                                        c->setFliped(true);
                                                        c->showCard(false);
                                                        c->setVisible(true);
                                                    }
                                                    // Sent from the queue, so the controller hears that
                                                    // the table is ready only after the deal has been
                                                    // played through.
                                                    propagateMethod("onReadyToPlay");
                                                },
                                                {.owner = owner()}));
}

// Takes up to defaultHandSize cards for one seat and adds their tweens to the caller's list. The
// caller passes one list for every seat, so the whole deal is appended together.
void RoubamonteGameScreen::distributeHand(const std::string& seat, const std::vector<std::string>& codes,
                                          std::vector<pf::AnimationPtr>& moves) {
    const int n = std::min<int>(static_cast<int>(codes.size()), defaultHandSize);
    for (int i = 0; i < n; ++i) {
        auto card = CaptureTableParts::takeFromDeck(
            deckList, [this] { return createCard(); }, codes[i], cardsType, log());
        if (!card) continue;
        // The slot is the hand's size before the card joins it, so a skipped code leaves no gap
        // and new cards continue after those already held. The delay depends on i alone, so each
        // seat's stagger begins at 0.
        moves.push_back(moveCardToHand(card, seat, static_cast<int>(getHandList(seat).size()),
                                       i * DEAL_STAGGER_S, DEAL_MOVE_S));
    }
}

// Rebuilds hands, table and piles with newly made clips, leaving deckList untouched. Unlike a
// normal deal it does not cap a hand at defaultHandSize. The moves last 0 s, so cards appear in
// place, but they still go through the queue so that their callbacks flip, enable and style them.
void RoubamonteGameScreen::refreshAll(const pf::MapPtr& hands, const std::vector<std::string>& order,
                                      const std::vector<std::string>& comunityCards,
                                      const pf::MapPtr& capturedCards) {
    // Whatever the table showed goes: the match is drawn again from the controller's lists.
    for (const auto& seat : directions) {
        for (auto* list : {&getHandList(seat), &getCaptureList(seat)}) {
            for (const auto& c : *list)
                if (c->parent()) c->parent()->removeChild(c.get());
            list->clear();
        }
    }
    for (const auto& c : comunityCardsList)
        if (c->parent()) c->parent()->removeChild(c.get());
    comunityCardsList.clear();
    // Makes one clip for a code. A code that setValue refuses is logged, its clip is taken off the
    // display and null is returned, which the loops below skip.
    auto fresh = [this](const std::string& code) -> CardPtr {
        auto card = createCard();
        if (card->setValue(code, cardsType)) return card;
        log().warn("distributeCards: {} is no card", code);
        if (card->parent()) card->parent()->removeChild(card.get());
        return nullptr;
    };
    std::vector<pf::AnimationPtr> handMoves;
    for (const auto& seat : order) {
        const auto codes = CaptureTableParts::codesOf(hands, seat);
        for (const auto& code : codes)
            if (auto card = fresh(code))
                handMoves.push_back(
                    moveCardToHand(card, seat, static_cast<int>(getHandList(seat).size()), 0.1, 0));
    }
    if (!handMoves.empty()) animTimeline->appendMultiple(handMoves);
    // The whole table is gathered before any slot is worked out, because the slot and the choice
    // of compact face depend on the final count. Refused codes are already left out of that count.
    std::vector<CardPtr> table;
    for (const auto& code : comunityCards)
        if (auto card = fresh(code)) table.push_back(card);
    comunityCardsList = table;
    std::vector<pf::AnimationPtr> tableMoves;
    for (size_t i = 0; i < table.size(); ++i) {
        auto& card = table[i];
        enableTableCard(card);
        tableMoves.push_back(adjustCardInComunityCardsPosition(static_cast<int>(i), card,
                                                               static_cast<int>(table.size()), false, 0));
    }
    if (!tableMoves.empty()) {
        // Laid 0.1 s after the hands, as the hands' cards are.
        animTimeline->append(pf::Tween::delayedCall(0.1, [] {}, {.owner = owner()}));
        animTimeline->appendMultiple(tableMoves);
    }
    std::vector<pf::AnimationPtr> pileMoves;
    for (const auto& seat : order) {
        // Taken by reference because moveCardToCaptureCards does the push itself; adding the card
        // here as well would count it twice.
        auto& pile = getCaptureList(seat);
        for (const auto& code : CaptureTableParts::codesOf(capturedCards, seat))
            if (auto card = fresh(code))
                pileMoves.push_back(moveCardToCaptureCards(card, pile, seat, "", true, 0.1, 0));
    }
    if (!pileMoves.empty()) animTimeline->appendMultiple(pileMoves);
    // Runs the table cards' placing once more after the piles, this time with the usual 0.25 s
    // move. Its start callbacks bring the table cards back above the pile cards raised just
    // before.
    const auto again = adjustComunityCards(comunityCardsList);
    if (!again.empty()) animTimeline->appendMultiple(again);
}

// ---------------------------------------------------------------------- hands

pf::Point RoubamonteGameScreen::handSlot(const std::string& seat, int i) const {
    const std::string s = TableText::lowerKey(seat);
    auto anchor = getObj("hand_" + (s == "north" || s == "east" || s == "west" ? s : std::string("south")));
    // Without an anchor the hand is laid from 0, 0. From the anchor, south runs right by 68 a card
    // and north left by 25. East runs down from 113 above it: cards 0 to 3 sit at -113, -88, -63
    // and -38. West mirrors that upward, at +113, +88, +63 and +38.
    pf::Point p = anchor ? pf::Point{anchor->x(), anchor->y()} : pf::Point{0, 0};
    if (s == "north")
        p.x -= i * otherHandsCardSpacing;
    else if (s == "east")
        p.y += i * otherHandsCardSpacing - 113;
    else if (s == "west")
        p.y -= i * otherHandsCardSpacing - 113;
    else
        p.x += i * southHandCardSpacing + southHandCardsMargin;
    return p;
}

// Joins the card to the hand at once and returns only its move. The slot must be worked out before
// this call, since the push makes the list one longer.
pf::AnimationPtr RoubamonteGameScreen::moveCardToHand(const CardPtr& card, const std::string& seat, int slot,
                                                      double delay, double duration) {
    getHandList(seat).push_back(card);
    return positionHandCards(card, seat, slot, delay, duration);
}

// Moves a card to its slot without touching the hand list, so it serves both new cards and cards
// already held.
pf::AnimationPtr RoubamonteGameScreen::positionHandCards(const CardPtr& card, const std::string& seat,
                                                         int slot, double delay, double duration) {
    const std::string s = TableText::lowerKey(seat);
    auto anchor = getObj("hand_" + (s == "north" || s == "east" || s == "west" ? s : std::string("south")));
    const pf::Point p = handSlot(seat, slot);
    // playerPosition is held in upper case, so the seat is raised to match before comparing.
    const bool mine = TableText::upperKey(seat) == playerPosition;
    // The callback holds the clip weakly, so a queued move does not keep a card alive; if the clip
    // has gone by then, the callback does nothing.
    std::weak_ptr<Card> weak = card;
    return pf::Tween::to(*card, duration,
                         {{"x", p.x},
                          {"y", p.y},
                          // A hand card keeps the size it was made at, the deck's.
                          {"rotation", anchor ? anchor->rotation() : 0}},
                         {.delay = delay,
                          .ease = pf::Ease::quadInOut,
                          .onStart =
                              [this, weak, mine] {
                                  auto c = weak.lock();
                                  if (!c) return;
                                  moveToTop(c);
                                  c->setVisible(true);
                                  // Cards of the own seat show their face and can be played; other
                                  // seats' cards show their back and are disabled. This is applied
                                  // again on each repositioning, so a card that slides along the
                                  // hand is enabled anew.
                                  c->setFliped(!mine);
                                  c->showCard(false);
                                  if (mine)
                                      enableCardToPlay(c);
                                  else
                                      disableCardToPlay(c);
                                  TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
                              },
                          .owner = owner()});
}

std::vector<pf::AnimationPtr> RoubamonteGameScreen::adjustHandCards(const std::vector<CardPtr>& hand,
                                                                    const std::string& seat) {
    std::vector<pf::AnimationPtr> moves;
    // The list index is the slot, so a removed card's gap closes. If the second of four south
    // cards is played, the third goes from slot 2 to slot 1, from 136 to 68 right of the anchor.
    // All cards share one delay and move together.
    for (size_t i = 0; i < hand.size(); ++i)
        moves.push_back(positionHandCards(hand[i], seat, static_cast<int>(i), 0.1, 0.25));
    return moves;
}

// ---------------------------------------------------------------------- table cards

void RoubamonteGameScreen::setComunityCards(const std::vector<std::string>& codes, const CardPtr& moving) {
    // Builds the new list in the order of the codes, reusing clips already in play. With A and C
    // on the table, B moving and the codes A, B, C, the result is those three clips. Only the list
    // changes: a clip whose code is absent is dropped from it but not taken off the display here.
    std::vector<CardPtr> next;
    for (const auto& code : codes) {
        if (moving && moving->value() == code) {
            next.push_back(moving);
        } else if (auto c = getCardAtList(comunityCardsList, code)) {
            next.push_back(c);
        } else {
            log().warn("a table card {} the table does not show: skipped", code);
        }
    }
    comunityCardsList = next;
}

pf::AnimationPtr RoubamonteGameScreen::adjustCardInComunityCardsPosition(int index, const CardPtr& card,
                                                                         int count, bool captureFlight,
                                                                         double duration) {
    RoubamonteTableLayout::Reference ref;
    if (auto r = getObj("community_card")) {
        ref = {r->x(), r->y(), r->width(), r->height()};
    }
    const bool land = landscape();
    const pf::Point p = RoubamonteTableLayout::slot(ref, count, index, land, captureFlight);
    auto rot = getObj("community_card");
    std::weak_ptr<Card> weak = card;
    // Decided now from the given count and orientation, together with the slot, so the face fits
    // the layout this move was planned for even if the table changes before it ends.
    const bool compact = RoubamonteTableLayout::compact(count, land);
    // A table card keeps the size it was made at, the deck's.
    return pf::Tween::to(*card, duration, {{"x", p.x}, {"y", p.y}, {"rotation", rot ? rot->rotation() : 0}},
                         {.ease = pf::Ease::quadInOut,
                          .onStart =
                              [this, weak, captureFlight] {
                                  auto c = weak.lock();
                                  if (!c) return;
                                  moveToTop(c);
                                  c->setVisible(true);
                                  c->setFliped(false);
                                  // A capture flight arrives selected and gains its highlight on
                                  // landing; an ordinary placing clears the selection.
                                  c->setSelected(captureFlight);
                                  c->showCard(false);
                              },
                          .onComplete =
                              [this, weak, captureFlight, compact] {
                                  auto c = weak.lock();
                                  if (!c) return;
                                  if (captureFlight) {
                                      c->setHighlight2(true);
                                      c->showCard(false);
                                  }
                                  // Must come before adjustCard: the first card laid is measured
                                  // while its face is still normal. Measured afterwards, the
                                  // compact sizes would be recorded as the normal ones.
                                  initOriginalTextCards(c);
                                  if (compact)
                                      adjustCard(c);
                                  else
                                      adjustCardBack(c);
                              },
                          .owner = owner()});
}

std::vector<pf::AnimationPtr> RoubamonteGameScreen::adjustComunityCards(const std::vector<CardPtr>& list) {
    std::vector<pf::AnimationPtr> moves;
    for (size_t i = 0; i < list.size(); ++i)
        moves.push_back(
            adjustCardInComunityCardsPosition(static_cast<int>(i), list[i], static_cast<int>(list.size())));
    return moves;
}

// Keeps the first successful measurement and ignores later calls. If the card lacks its value text
// or its suit, nothing is stored and a later card can still supply the measures.
void RoubamonteGameScreen::initOriginalTextCards(const CardPtr& card) {
    if (originalFace) return;
    auto t = card->valueTxt();
    auto s = card->suit();
    if (!t || !s) return;
    originalFace = OriginalFace{t->getTextFormat(), t->x(), t->y(), s->width(), s->height(), s->x(), s->y()};
}

void RoubamonteGameScreen::adjustCard(const CardPtr& card) {
    // The compact face: a large value and suit, so that a crowded table still reads.
    if (auto t = card->valueTxt()) {
        // The font is set before the width is read below, because the text's width follows from
        // its size.
        pf::TextFormat big = t->getTextFormat();
        big.size = 60;
        t->setTextFormat(big);
        // Lines the value up by its right edge, at 20, or at 15 for the wider "10". A value 30
        // wide goes to -10, and a "10" measuring 60 goes to -45.
        t->setX(20 - t->width() - (t->text() == "10" ? 5 : 0));
        t->setY(-125);
    }
    if (auto s = card->suit()) {
        s->setWidth(50);
        s->setHeight(60);
        s->setX(-70);
        s->setY(-59);
    }
    // One flag for the whole table, not for each card. adjustCardBack leaves it set, as other
    // clips may still wear the compact face.
    needAdjustCardBack = true;
}

void RoubamonteGameScreen::adjustCardBack(const CardPtr& card) {
    // Until some card has been made compact, faces are as the deck style drew them and there is
    // nothing to restore.
    if (!needAdjustCardBack) return;
    if (!originalFace) {
        // Nothing was recorded: the card's own face is drawn again from its code.
        card->setValue(card->value(), cardsType);
        card->showCard(false);
        return;
    }
    if (auto t = card->valueTxt()) {
        t->setTextFormat(originalFace->font);
        t->setX(originalFace->textX);
        t->setY(originalFace->textY);
    }
    if (auto s = card->suit()) {
        s->setWidth(originalFace->suitWidth);
        s->setHeight(originalFace->suitHeight);
        s->setX(originalFace->suitX);
        s->setY(originalFace->suitY);
    }
}

// ---------------------------------------------------------------------- piles

pf::AnimationPtr RoubamonteGameScreen::moveCardToCaptureCards(const CardPtr& card, std::vector<CardPtr>& pile,
                                                              const std::string& seat,
                                                              const std::string& victim, bool visible,
                                                              double delay, double duration) {
    // The card joins the pile at once, and count is kept as it stands now. Three cards added to an
    // empty pile carry 1, 2 and 3, so the number shown keeps step with the moves even though the
    // list already holds all three.
    pile.push_back(card);
    const int count = static_cast<int>(pile.size());
    const std::string s = TableText::lowerKey(seat);
    auto spot = getObj("capture_" + s);
    // The card leaves every hand and table handler; in another seat's pile it offers a steal.
    stopDragImmediately(card);
    card->removeEventListeners(pf::MouseEvent::CLICK);
    enablePileCard(card, TableText::upperKey(seat) != playerPosition);
    std::weak_ptr<Card> weak = card;
    // Held by value for the end of the move, when the pile is looked up again by seat, so the
    // callback keeps no reference to the caller's list.
    const std::string pileSeat = TableText::upperKey(seat);
    return pf::Tween::to(
        *card, duration,
        {{"x", spot ? spot->x() : card->x()},
         {"y", spot ? spot->y() : card->y()},
         {"rotation", spot ? spot->rotation() : 0}},
        {.delay = delay,
         .ease = pf::Ease::quadInOut,
         .onStart =
             [this, weak, visible] {
                 auto c = weak.lock();
                 if (!c) return;
                 moveToTop(c);
                 c->setVisible(visible);
                 c->setFliped(false);
                 c->setSelected(false);
                 c->setHighlight2(false);
                 c->showCard(false);
                 TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
             },
         .onComplete = [this, pileSeat, count,
                        victim] { adjustCapturedPile(getCaptureList(pileSeat), pileSeat, count, victim); },
         .owner = owner()});
}

// Restacks a seat's pile and shows its count. The pile is the list as it stands when the move
// ends, while count is the number belonging to that move, so the two can differ when more captures
// are queued.
void RoubamonteGameScreen::adjustCapturedPile(const std::vector<CardPtr>& pile, const std::string& seat,
                                              int count, const std::string& victim) {
    const std::string s = TableText::lowerKey(seat);
    auto spot = getObj("capture_" + s);
    for (size_t i = 0; i < pile.size(); ++i) {
        const auto& c = pile[i];
        // Shows every fourth card and the top one, enough to give the pile its depth: in a pile of
        // seven, cards 0, 4 and 6 are visible.
        c->setVisible(i % 4 == 0 || i + 1 == pile.size());
        if (!spot) continue;
        // Each card's place is derived from its index, with a different factor across and down, so
        // the stack leans evenly and the result does not depend on where the card was before.
        c->setX(CaptureTableParts::pileEffect(spot->x(), static_cast<int>(i), 0.5));
        c->setY(CaptureTableParts::pileEffect(spot->y(), static_cast<int>(i), 0.25));
        c->setRotation(spot->rotation());
    }
    if (auto counter = getObjAs<pf::MovieClip>("capture_" + s + "_quantity")) {
        if (auto t = counter->getChild<pf::TextField>("points")) t->setText(std::to_string(count));
        counter->setVisible(true);
        moveToTop(counter);
    }
    updateScoreboard(seat, std::to_string(count));
    // A victim is named when its pile was taken: its counter is hidden and its score shown as 0.
    // This waits for the end of the move, so the loss appears as the cards arrive.
    if (!victim.empty()) {
        hide("capture_" + TableText::lowerKey(victim) + "_quantity");
        updateScoreboard(victim, "0");
    }
}

}  // namespace zt
