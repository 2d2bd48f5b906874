// The solitaire table's stock, waste and foundations.
#include <algorithm>

#include "graphics/table/TableSound.h"
#include "platform/tween/Tween.h"
#include "utils/Random.h"
#include "solitaire/SolitaireGameScreen.h"
#include "sound/GameSoundsFiles.h"

namespace zt {

namespace {

// Takes the card nearest the end of the list that has this code, and returns null if there is
// none.
CardPtr takeCode(std::vector<CardPtr>& list, const std::string& code) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->value() == code) {
            // The pointer is copied first, since erase destroys the list's own entry.
            CardPtr c = *it;
            // A reverse iterator's base() points one past its element. In [a, b, c] with a match
            // on b, it.base() is c, while next(it).base() is b, the one to erase.
            list.erase(std::next(it).base());
            return c;
        }
    return nullptr;
}

}  // namespace

void SolitaireGameScreen::playCardSound() {
    static const char* const sounds[] = {GameSoundsFiles::SFX_CARD1, GameSoundsFiles::SFX_CARD2,
                                         GameSoundsFiles::SFX_CARD3, GameSoundsFiles::SFX_CARD4};
    // The 4 is the number of entries in the table above and has to change with it.
    TableSound::play(sounds[Random().nextIndex(4)]);
}

// Deals stock cards onto the waste. The card object comes from the end of deckList, but its code
// comes from the argument, so the stock's cards serve as blanks that get their value when they are
// dealt. The waste is then fanned out by reorganizeDiscard.
void SolitaireGameScreen::buyCards(const std::vector<std::string>& cards) {
    if (!discardList.empty()) disableCard(discardList.back());
    const size_t n = cards.size();
    for (size_t i = 0; i < n; ++i) {
        CardPtr card;
        if (!deckList.empty()) {
            card = deckList.back();
            deckList.pop_back();
        } else {
            // When the stock list runs out before the codes do, a new card object is made so the
            // deal can go on.
            card = createCard();
        }
        if (!card->setValue(cards[i])) continue;
        // Just the last five of this deal are shown: with 8 codes those are indexes 3 to 7. Adding
        // 5 to i, rather than taking it from n, keeps the unsigned count from wrapping on short
        // deals.
        card->setVisible(i + 5 >= n);
        discardList.push_back(card);
    }
    playCardSound();
    reorganizeDiscard();
    refreshDeckQuantity();
}

// Glides every waste card to its place in the fan and makes the last one clickable when the glides
// end. The other methods call it after they change the waste. With invalidPlay the last card also
// gets the duel mark at the start and the shake at the end.
void SolitaireGameScreen::reorganizeDiscard(bool invalidPlay) {
    const pf::Point mark = markPoint("posdiscard");
    const int n = static_cast<int>(discardList.size());
    for (int i = 0; i < n; ++i) {
        auto card = discardList[static_cast<size_t>(i)];
        // An earlier glide may still be running, and it would pull the card towards its old slot.
        pf::Tween::killTweensOf(*card);
        disableCard(card);
        // The last three cards fan out and older ones share the first slot: with 5 cards k is 0,
        // 0, 0, 1, 2. The last card gets k = 2 whatever the count, so with 2 cards the slots are 1
        // and 2, and a lone card lies at 2.
        const int k = std::max(0, i - (n - 3));
        std::weak_ptr<Card> weak = card;
        const bool last = i == n - 1;
        pf::Tween::to(*card, MOVE_S, {{"x", mark.x + offsetX * k}, {"y", mark.y}},
                      {.onStart =
                           [this, weak, last, invalidPlay] {
                               auto c = weak.lock();
                               if (!c) return;
                               c->setFliped(false);
                               c->showCard(false);
                               moveToTop(c);
                               // The index is looked up again because the waste may have changed
                               // since the tween was made. A card that is no longer in it is
                               // hidden.
                               const auto it = std::find(discardList.begin(), discardList.end(), c);
                               const int index = static_cast<int>(it - discardList.begin());
                               // This leaves the last six cards visible: with 10 in the waste,
                               // those with an index above 3.
                               c->setVisible(it != discardList.end() &&
                                             index > static_cast<int>(discardList.size()) - 7);
                               if (last && invalidPlay) duelErrorHighlight(c);
                           },
                       .onComplete =
                           [this, weak, last, invalidPlay] {
                               // Whichever card finishes, it is the present last card that is
                               // enabled, not the one that was last when the glides were set up.
                               if (!discardList.empty()) enableClip(discardList.back(), true);
                               auto c = weak.lock();
                               if (c && last && invalidPlay) animateInvalidPlay(c, WASTE);
                           },
                       .owner = owner()});
    }
}

// Turns the whole waste back into the stock. The lists change right away while the sound, the
// flights and the return of the deck's listener queue on animTimeline. The listener is removed
// first so that the deck cannot be tapped until that queue is through.
void SolitaireGameScreen::discardToDeck() {
    removeDeckListener();
    const bool extra = TableLooks::getExtraAnimation();
    animTimeline->append(pf::Tween::delayedCall(0.05,
                                                [this, extra] {
                                                    if (extra)
                                                        TableSound::play(
                                                            GameSoundsFiles::SOLITAIRE_BACK_TO_DECK);
                                                    else
                                                        playCardSound();
                                                },
                                                {.owner = owner()}));
    // The waste is reversed so the card dealt first comes back to the end of the stock, where
    // buyCards takes from. A waste of A, B, C is added as C, B, A, and A is next out.
    std::vector<CardPtr> turned(discardList.rbegin(), discardList.rend());
    std::vector<pf::AnimationPtr> flights;
    double wait = 0.05, lastWait = 0;
    int flown = 0;
    const pf::Point mark = markPoint("posdeck");
    for (size_t i = 0; i < turned.size(); ++i) {
        auto card = turned[i];
        pf::Tween::killTweensOf(*card);
        const size_t index = deckList.size();
        deckList.push_back(card);
        disableCard(card);
        card->setFliped(true);
        card->showCard(false);
        // Every second card is hidden, but the last one is kept so the top of the pile shows: of 6
        // cards, indexes 0, 2, 4 and 5 are visible.
        const bool visible = i % 2 == 0 || i + 1 == turned.size();
        card->setVisible(visible);
        const double x = getPileEffectX(mark.x, static_cast<int>(index));
        // Hidden cards are set in place without a flight, and so are all of them when extra
        // animations are off.
        if (!visible || !extra) {
            card->setX(x);
            card->setY(mark.y);
            continue;
        }
        std::weak_ptr<Card> weak = card;
        flights.push_back(pf::Tween::to(*card, 0.2, {{"x", x}, {"y", mark.y}},
                                        {.delay = wait,
                                         .onStart =
                                             [this, weak] {
                                                 if (auto c = weak.lock()) moveToTop(c);
                                             },
                                         .onComplete = [this] { refreshDeckQuantity(); },
                                         .owner = owner()}));
        lastWait = wait;
        // The first five flights each push the delay up by 0.05, so the starts run 0.05, 0.10,
        // 0.15, 0.20, 0.25, 0.30 and then stay at 0.30. A large waste therefore does not take
        // longer to set off.
        if (flown++ < 5) wait = std::min(0.30, wait + 0.05);
    }
    if (!flights.empty()) animTimeline->appendMultiple(flights);
    animTimeline->append(
        pf::Tween::delayedCall(extra ? lastWait + 0.05 : 0.1, [this] { addDeckListener(); }, {.owner = owner()}));
    // The cards now belong to deckList, so clearing the waste drops only its references to them.
    discardList.clear();
    refreshDeckQuantity();
}

// Takes a deal back: each named card leaves the waste and returns to the end of the stock. Codes
// that are not in the waste are skipped.
void SolitaireGameScreen::unbuyCards(const std::vector<std::string>& cards) {
    const pf::Point mark = markPoint("posdeck");
    for (const auto& code : cards) {
        auto card = takeCode(discardList, code);
        if (!card) continue;
        card->setVisible(true);
        // The size before the push is the card's own index in the stock, from which the pile
        // offset is worked out.
        const size_t index = deckList.size();
        deckList.push_back(card);
        const int i = static_cast<int>(index);
        std::weak_ptr<Card> weak = card;
        // A glide left over from reorganizeDiscard would otherwise compete with the flight to the
        // stock.
        pf::Tween::killTweensOf(*card);
        pf::Tween::to(*card, 0.2, {{"x", getPileEffectX(mark.x, i)}, {"y", getPileEffectY(mark.y, i)}},
                      {.onStart =
                           [this, weak] {
                               auto c = weak.lock();
                               if (!c) return;
                               moveToTop(c);
                               c->setFliped(true);
                               c->showCard(false);
                               disableCard(c);
                               refreshDeckQuantity();
                           },
                       .owner = owner()});
    }
    showStockClips();
    if (!discardList.empty()) enableClip(discardList.back(), true);
    reorganizeDiscard();
    refreshDeckQuantity();
}

// Puts the last card of a column or a foundation on the waste. The code must match that last card;
// otherwise nothing is moved.
void SolitaireGameScreen::moveToDiscard(int from, const std::string& code) {
    if (!discardList.empty()) disableCard(discardList.back());
    std::vector<CardPtr>* source = nullptr;
    if (from == FOUNDATION)
        source = &foundations[code.substr(0, 1)];
    else if (from >= 1 && from <= 7)
        source = &cardsOnColumns[from];
    if (!source || source->empty() || source->back()->value() != code) return;
    auto card = source->back();
    source->pop_back();
    discardList.push_back(card);
    reorganizeDiscard();
    // With its top card gone the foundation needs its next cards shown and the new top made
    // clickable.
    if (from == FOUNDATION) {
        adjustFoundationVisibility(*source);
        adjustFoundationClicks(*source);
    }
}

void SolitaireGameScreen::adjustFoundationClicks(std::vector<CardPtr>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        // Comparing i + 1 with the size avoids subtracting from an unsigned size.
        if (i + 1 == list.size())
            enableClip(list[i]);
        else
            disableCard(list[i]);
    }
}

// Shows the top two cards and hides the rest, so that lifting the top one reveals the card
// beneath. In a pile of 5, indexes 3 and 4 are visible; a pile of one or two is fully shown.
void SolitaireGameScreen::adjustFoundationVisibility(std::vector<CardPtr>& list) {
    for (size_t i = 0; i < list.size(); ++i) list[i]->setVisible(i + 2 >= list.size());
}

// Moves one card to the foundation named by the first character of its code. The lists are updated
// without waiting for the landing, and the card is given back to the mouse only once it has
// arrived. Even a card from the stock needs a valid column argument, because the source list is
// checked first.
void SolitaireGameScreen::moveToFoundation(int column, const std::string& code, bool fromDeck, bool unlocking,
                                           bool completing, bool lastCard) {
    std::vector<CardPtr>* source = column == WASTE ? &discardList : nullptr;
    if (column >= 1 && column <= 7) source = &cardsOnColumns[column];
    if (!source) return;
    CardPtr card;
    if (fromDeck) {
        card = takeStockCard(code);
        if (!card) return;
    } else {
        // The last card is tried first. Failing that, the whole list is searched, since an unlock
        // may take a card from under others.
        if (!source->empty() && source->back()->value() == code) {
            card = source->back();
        } else {
            for (auto& c : *source)
                if (c->value() == code) card = c;
        }
        if (!card) return;
    }
    const std::string suit = code.substr(0, 1);
    auto& target = foundations[suit];
    const pf::Point to = markPoint("pos" + suit);
    auto help = getObj("help" + suit);
    auto tutorialMark = getObj("tutorial" + suit);
    std::weak_ptr<Card> weak = card;
    const bool fromColumn = column >= 1 && column <= 7;
    pf::Tween::killTweensOf(*card);
    pf::Tween::to(*card, MOVE_S, {{"x", to.x}, {"y", to.y}},
                  {.onStart =
                       [this, weak, help, completing, lastCard] {
                           auto c = weak.lock();
                           if (!c) return;
                           moveToTop(c);
                           if (help) moveToTop(help);
                           disableCard(c);
                           c->setFliped(false);
                           c->showCard(false);
                           c->setVisible(true);
                           // While the game completes itself, the landing sounds are left out
                           // except for the last card's.
                           if (!completing || lastCard)
                               TableSound::play(GameSoundsFiles::SOLITAIRE_FOUNDATION_MOVE);
                       },
                   .onUpdate =
                       [this, weak, help, tutorialMark] {
                           // The card is raised again on each step, because other moves may bring
                           // their own cards to the front meanwhile. The help and tutorial marks
                           // follow so that they stay above it.
                           if (auto c = weak.lock()) moveToTop(c);
                           if (help) moveToTop(help);
                           if (enableTutorial && tutorialMark) moveToTop(tutorialMark);
                       },
                   .onComplete =
                       [this, weak, suit, column, fromColumn, unlocking, help, tutorialMark] {
                           auto c = weak.lock();
                           if (!c) return;
                           cardPopAnimation(c);
                           if (auto star = getObjAs<pf::MovieClip>("star" + suit)) {
                               star->gotoAndPlay(2);
                               moveToTop(star);
                           }
                           auto& list = foundations[suit];
                           // Another card may have been added on top during the flight, and then
                           // this one must stay unclickable.
                           if (!list.empty() && list.back() == c) enableClip(c);
                           if (fromColumn)
                               for (auto& k : cardsOnColumns[column])
                                   if (!k->fliped()) enableClip(k);
                           if (unlocking && fromColumn) {
                               // The card may have come from the middle of the column, so the gap
                               // is closed at once, without a glide.
                               adjustColumn(column, true);
                               c->setSelected(true);
                               c->setHighlight(true);
                               highlightedUnlock.push_back(c);
                           }
                           if (help) moveToTop(help);
                           // This also clears the selection set for an unlock just above; the
                           // highlight stays on.
                           c->setSelected(false);
                           c->showCard();
                           if (enableTutorial && tutorialMark) moveToTop(tutorialMark);
                           tutorial_.cardLandedOnFoundation();
                       },
                   .owner = owner()});
    card->setVisible(true);
    // Done before the push, this keeps to the two visible cards: with 3 cards in the pile, index 2
    // stays shown under the arriving card and index 1 is hidden.
    if (!target.empty()) target.back()->setVisible(true);
    if (target.size() >= 2) target[target.size() - 2]->setVisible(false);
    target.push_back(card);
    adjustFoundationClicks(target);
    // The call above enables the new top, which is this very card, so it is disabled again
    // afterwards until it lands.
    disableCard(card);
    if (!fromDeck) {
        // Removing by pointer works for a card at any depth. A stock card was already taken out by
        // takeStockCard.
        source->erase(std::remove(source->begin(), source->end(), card), source->end());
        if (column == WASTE) reorganizeDiscard();
    }
    moveToTop(card);
    enableLastColumnCard(*source);
}

// Builds foundation cards from a map of suit to codes, in list order from the bottom up. They are
// added to what the piles already hold, and suits missing from the map are left as they are.
void SolitaireGameScreen::refreshFoundations(const pf::MapPtr& map) {
    if (!map) return;
    for (const auto& suit : suits) {
        auto codes = map->get(suit).list();
        if (!codes) continue;
        auto& list = foundations[suit];
        const pf::Point p = markPoint("pos" + suit);
        for (const auto& v : *codes) {
            auto card = createCard();
            if (!card->setValue(v.toText())) continue;
            card->setX(p.x);
            card->setY(p.y);
            moveToTop(card);
            card->setVisible(true);
            card->setFliped(false);
            card->showCard(false);
            // The same two-card rule as in adjustFoundationVisibility, applied as the pile grows:
            // when the fifth card is added, index 3 stays visible and index 2 is hidden.
            if (!list.empty()) list.back()->setVisible(true);
            if (list.size() >= 2) list[list.size() - 2]->setVisible(false);
            list.push_back(card);
        }
        // Clicks are set once per suit after its pile is complete, since the top card is not known
        // before then.
        adjustFoundationClicks(list);
    }
}

void SolitaireGameScreen::playCompleteSound() {
    TableSound::playLoop(GameSoundsFiles::SOLITAIRE_COMPLETE);
}

void SolitaireGameScreen::stopLoop() {
    TableSound::stopLoop();
}

}  // namespace zt
