// The solitaire table's moves to columns, the returns of refused cards and the invalid-play feedback.
#include <algorithm>

#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "solitaire/SolitaireFlashClips.h"
#include "solitaire/SolitaireGameScreen.h"
#include "sound/GameSoundsFiles.h"

namespace zt {

namespace {

/// The carrier that makes a run travel as one object under its top card.
std::shared_ptr<pf::Sprite> makeCarrier(const CardPtr& card) {
    // Riders are children of the card, so they take on its scale; the carrier's inverse scale
    // cancels that. With a card at 0.5 the carrier gets 2, the product is 1, and a rider at
    // offsetY shows exactly offsetY lower on the table. A scale of 0 falls back to 1 to avoid
    // dividing by zero.
    auto carrier = std::make_shared<pf::Sprite>();
    carrier->setName("draggedMc");
    const double s = card->scaleX() != 0 ? 1 / card->scaleX() : 1;
    carrier->setScale(s);
    card->addChild(carrier);
    return carrier;
}

}  // namespace

// Takes the run out of its source list at once, then tweens its first card to the column with the
// rest hanging from it. cards[0] names that first card, and the source branch is picked by
// selectedCol. Only the first card joins the target list here; the riders join in landRun, so the
// list is short of them while the run is in flight.
void SolitaireGameScreen::moveToColumn(int column, const std::vector<std::string>& cards, int selectedCol,
                                       bool undoFlip, bool unlocking, bool fromDeck) {
    if (column < 1 || column > 7 || cards.empty()) return;
    auto& target = cardsOnColumns[column];
    // The card about to be covered is turned face down before the landing height is worked out,
    // because that height depends on which way this card faces.
    if (undoFlip && !target.empty()) {
        target.back()->setFliped(true);
        target.back()->showCard(false);
    }
    std::vector<CardPtr> run;
    if (selectedCol == WASTE && fromDeck) {
        auto card = takeStockCard(cards[0]);
        if (!card) return;
        run.push_back(card);
    } else if (selectedCol == WASTE) {
        // The card is looked up by its code, so it may lie anywhere in the waste. One deep in the
        // pile may have been hidden, which is why it is made visible again below.
        auto it = std::find_if(discardList.begin(), discardList.end(),
                               [&](const CardPtr& c) { return c->value() == cards[0]; });
        if (it == discardList.end()) return;
        auto card = *it;
        disableCard(card);
        discardList.erase(it);
        card->setVisible(true);
        if (!discardList.empty()) {
            enableClip(discardList.back(), true);
            reorganizeDiscard();
        }
        run.push_back(card);
    } else if (selectedCol >= 1 && selectedCol <= 7) {
        auto& source = cardsOnColumns[selectedCol];
        auto it = std::find_if(source.begin(), source.end(),
                               [&](const CardPtr& c) { return c->value() == cards[0]; });
        if (it == source.end()) return;
        // An unlock pulls one card, even from the middle of a column; a normal move takes the
        // whole run. The count is cut to what lies from the found card on: with 6 cards, a match
        // at index 4 and 3 codes asked for, take is min(3, 2) = 2.
        const size_t want = unlocking ? 1 : cards.size();
        const size_t take = std::min<size_t>(want, static_cast<size_t>(source.end() - it));
        run.assign(it, it + static_cast<std::ptrdiff_t>(take));
        source.erase(it, it + static_cast<std::ptrdiff_t>(take));
    } else if (selectedCol >= FOUNDATION) {
        auto& source = foundations[cards[0].substr(0, 1)];
        // A foundation gives up just its top card, so a code that isn't on top ends the move with
        // the pile unchanged.
        if (source.empty() || source.back()->value() != cards[0]) return;
        run.push_back(source.back());
        source.pop_back();
        adjustFoundationVisibility(source);
        adjustFoundationClicks(source);
    } else {
        return;
    }
    const pf::Point anchor = markPoint("pos" + std::to_string(column));
    double y = anchor.y;
    // The step down depends on the card being covered: offsetYFlipped under a face-down card,
    // offsetY under a face-up one. An empty column uses the bare mark.
    if (!target.empty()) y = target.back()->y() + (target.back()->fliped() ? offsetYFlipped : offsetY);
    auto card = run.front();
    std::vector<CardPtr> riders(run.begin() + 1, run.end());
    // The card is listed before it lands, so the loop in onStart that mutes the column reaches it
    // too.
    target.push_back(card);
    if (enableTutorial) card->setMouseEnabled(false);
    // Cards riding from the press are already on the carrier; an undo builds one at the start.
    auto carrier = draggedMc && draggedMc->parent() == card.get() ? draggedMc : nullptr;
    // The callbacks hold the moving card weakly and do nothing once it is gone. The riders are
    // held by shared pointer, since after leaving their source list they are in no column until
    // they land.
    std::weak_ptr<Card> weak = card;
    pf::Tween::to(*card, MOVE_S, {{"x", anchor.x}, {"y", y}},
                  {.onStart =
                       [this, weak, unlocking, riders, column, carrier]() mutable {
                           auto c = weak.lock();
                           if (!c) return;
                           // An unlocked card turns face up as it sets off, so it is seen face up
                           // during the flight.
                           if (unlocking) {
                               c->setFliped(false);
                               c->showCard(true);
                           }
                           c->setVisible(true);
                           // The lambda is mutable because it fills in its own copy of carrier.
                           // draggedMc is not set here, so dissolveCarrier has to find this
                           // carrier by its name.
                           if (!riders.empty() && !carrier) {
                               carrier = makeCarrier(c);
                               for (size_t i = 0; i < riders.size(); ++i) {
                                   disableCard(riders[i]);
                                   if (riders[i]->parent()) riders[i]->parent()->removeChild(riders[i].get());
                                   riders[i]->setX(0);
                                   // Heights are relative to the carrier: the first rider sits at
                                   // offsetY, the second at 2 * offsetY, so the run keeps its
                                   // face-up spacing while it moves.
                                   riders[i]->setY(offsetY * static_cast<double>(i + 1));
                                   carrier->addChild(riders[i]);
                               }
                           }
                           // The whole target column is deaf to the mouse during the flight.
                           // Outside the tutorial, landRun hands it back through enableColumn.
                           for (auto& k : cardsOnColumns[column]) k->setMouseEnabled(false);
                           moveToTop(c);
                           c->setMouseEnabled(false);
                       },
                   .onComplete =
                       [this, weak, column, selectedCol, unlocking, riders] {
                           auto c = weak.lock();
                           if (c) landRun(c, column, selectedCol, unlocking, riders);
                       },
                   .owner = owner()});
}

// Removes the carrier from the card by name, which covers both one built during a drag and one
// built in moveToColumn. The loop runs backwards because each removal shifts the indexes after it.
// Placing the riders on the table is left to the caller.
void SolitaireGameScreen::dissolveCarrier(const CardPtr& card) {
    for (int i = card->numChildren() - 1; i >= 0; --i)
        if (auto child = card->getChildAt(i); child && child->name() == "draggedMc") card->removeChildAt(i);
    if (draggedMc && draggedMc->parent() == card.get()) draggedMc.reset();
}

// Finishes a move once the tween ends: it wakes up what the run uncovered, puts the riders back on
// the table as separate cards, adds them to the column and restores the drawing order. During the
// tutorial the landed cards are not enabled here.
void SolitaireGameScreen::landRun(const CardPtr& card, int column, int source, bool unlocking,
                                  const std::vector<CardPtr>& riders) {
    const double scale = markScale("pos" + std::to_string(column));
    // The pop belongs to a single card. A run skips it, and its riders get the column's scale one
    // by one below.
    if (riders.empty()) {
        card->setScale(scale);
        cardPopAnimation(card);
    }
    moveToTop(card);
    if (!enableTutorial) enableClip(card);
    // The source list lost its cards when the move began, so its last entry is now the card left
    // uncovered. An emptied column has nothing to enable.
    if (source >= 1 && source <= 7 && !cardsOnColumns[source].empty()) {
        enableLastColumnCard(cardsOnColumns[source]);
        enableColumn(source);
    }
    if (source >= FOUNDATION) {
        auto& f = foundations[card->value().substr(0, 1)];
        if (!f.empty()) enableClip(f.back(), true);
    }
    // The carrier has to go before the riders are laid out, since from here on their positions are
    // table coordinates and not offsets within the card.
    dissolveCarrier(card);
    const pf::Point anchor = markPoint("pos" + std::to_string(column));
    auto& target = cardsOnColumns[column];
    for (size_t i = 0; i < riders.size(); ++i) {
        auto& r = riders[i];
        if (r->parent()) r->parent()->removeChild(r.get());
        r->setScale(scale);
        r->setX(anchor.x);
        // Riders are spaced from where the first card really landed. If it lies at y 200 and
        // offsetY were 30, they would go to 230 and 260.
        r->setY(card->y() + offsetY * static_cast<double>(i + 1));
        putOnTable(r);
        if (!enableTutorial) enableClip(r);
        target.push_back(r);
    }
    // Raising the cards in list order rebuilds the overlap: each one covers the card before it and
    // the last ends up in front.
    for (auto& k : target) moveToTop(k);
    if (unlocking) {
        // The waste and the stock have no column to close up; the pulled card is marked all the same.
        if (source >= 1 && source <= 7) adjustColumn(source, true);
        card->setSelected(true);
        card->setHighlight(true);
        card->showCard();
        // Marked cards are collected here, as moveToFoundation does for its own unlocks.
        highlightedUnlock.push_back(card);
    }
    if (!enableTutorial) enableColumn(column);
    tutorial_.cardLandedOnColumn();
}

// Lays a column out from its mark downwards, each step set by the way the card above faces. After
// two face-down cards the third lies at the mark plus 2 * offsetYFlipped, and if that one is face
// up the fourth is offsetY lower. An unlock places the cards at once, closing the gap the pulled
// card left; otherwise they glide.
void SolitaireGameScreen::adjustColumn(int column, bool unlocking) {
    const pf::Point anchor = markPoint("pos" + std::to_string(column));
    double y = anchor.y;
    auto& list = cardsOnColumns[column];
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) y += list[i - 1]->fliped() ? offsetYFlipped : offsetY;
        if (unlocking) {
            list[i]->setX(anchor.x);
            list[i]->setY(y);
        } else {
            pf::Tween::to(*list[i], MOVE_S, {{"x", anchor.x}, {"y", y}}, {.owner = owner()});
        }
    }
}

// Sends refused cards back to where they came from. The piles themselves are not changed, so the
// target position can be read from the lists. The waste delegates to reorganizeDiscard, which uses
// its own duration; a column relies on selectedCardIndex and not on the codes.
void SolitaireGameScreen::returnToOriginalPosition(const std::vector<std::string>& cards, int column,
                                                   double duration, bool invalidPlayAnimation) {
    if (column == WASTE) {
        reorganizeDiscard(invalidPlayAnimation);
        return;
    }
    if (column >= 1 && column <= 7) {
        auto& list = cardsOnColumns[column];
        // The index comes from an earlier selection, so it is checked against the column as it is
        // now before it is used.
        if (selectedCardIndex < 0 || selectedCardIndex >= static_cast<int>(list.size())) return;
        auto card = list[static_cast<size_t>(selectedCardIndex)];
        // A local copy is used from here on, so the position and the riders are worked out from
        // the same index.
        const int index = selectedCardIndex;
        moveToTop(card);
        card->setMouseEnabled(false);
        const pf::Point anchor = markPoint("pos" + std::to_string(column));
        double y = anchor.y;
        if (index > 0) {
            const auto& prev = list[static_cast<size_t>(index - 1)];
            y = prev->y() + (prev->fliped() ? offsetYFlipped : offsetY);
        }
        std::weak_ptr<Card> weak = card;
        // The riders are the cards listed after the selected one: with 6 cards and index 3, those
        // at 4 and 5.
        std::vector<CardPtr> riders(list.begin() + index + 1, list.end());
        pf::Tween::to(*card, duration, {{"x", anchor.x}, {"y", y}},
                      {.onStart =
                           [this, weak, riders, invalidPlayAnimation] {
                               for (auto& r : riders) r->setMouseEnabled(false);
                               // The mark comes at the start of the way back and the shake at its
                               // end. animateInvalidPlay reads the mistake count that this call
                               // updates, so the order matters.
                               if (auto c = weak.lock(); c && invalidPlayAnimation) duelErrorHighlight(c);
                           },
                       .onComplete =
                           [this, weak, riders, column, invalidPlayAnimation, anchor] {
                               auto c = weak.lock();
                               if (!c) return;
                               // From here the steps mirror landRun, except that the riders are
                               // already in the column's list and must not be added again.
                               dissolveCarrier(c);
                               const double scale = markScale("pos" + std::to_string(column));
                               for (size_t i = 0; i < riders.size(); ++i) {
                                   auto& r = riders[i];
                                   if (r->parent()) r->parent()->removeChild(r.get());
                                   r->setScale(scale);
                                   r->setX(anchor.x);
                                   r->setY(c->y() + offsetY * static_cast<double>(i + 1));
                                   putOnTable(r);
                                   moveToTop(r);
                                   enableClip(r, true);
                               }
                               // Face-down cards are left out, so a covered card does not become
                               // playable through a refused move.
                               for (auto& k : cardsOnColumns[column])
                                   if (!k->fliped()) enableClip(k, true);
                               enableClip(c, true);
                               // This has to come after the enabling above: the shake mutes the
                               // column again and gives it back when it ends. The other way round,
                               // the cards would be clickable while shaking.
                               if (invalidPlayAnimation) animateInvalidPlay(c, column);
                           },
                       .owner = owner()});
        return;
    }
    if (column >= FOUNDATION) {
        // With no code given, the key "e" is used so that cards[0] is not read from an empty list.
        // An empty pile ends the return.
        auto& list = foundations[cards.empty() ? std::string("e") : cards[0].substr(0, 1)];
        if (list.empty()) return;
        auto card = list.back();
        card->setMouseEnabled(false);
        const pf::Point to = markPoint("pos" + card->value().substr(0, 1));
        std::weak_ptr<Card> weak = card;
        pf::Tween::to(*card, duration, {{"x", to.x}, {"y", to.y}},
                      {.onStart =
                           [this, weak] {
                               if (auto c = weak.lock()) moveToTop(c);
                           },
                       .onComplete =
                           [this, weak] {
                               if (auto c = weak.lock()) enableClip(c, true);
                           },
                       .owner = owner()});
    }
}

// Steps up the feedback with each duel mistake: the first highlights the card, the second adds a
// cross and the error highlight, the third flashes the table without marking the card. Outside a
// duel it does nothing, so the count does not move.
void SolitaireGameScreen::duelErrorHighlight(const CardPtr& card) {
    if (!isDuel || !card) return;
    duelMistakes += 1;
    if (duelMistakes >= 3) {
        // The third: the whole table flashes, and the count starts again.
        duelMistakes = 0;
        // The count is already back at zero here, so without a layer for the flash the next
        // mistake still counts as the first.
        if (!guiLayer) return;
        // A flash still on screen is taken down first, because powerupMc holds one clip and the
        // old one would otherwise stay in the layer.
        endPowerupAnim();
        powerupMc = SolitaireFlashClips::mistake(isLandscape());
        guiLayer->addChild(powerupMc);
        playOnce(powerupMc, DUEL_CLIP_FPS, &SolitaireGameScreen::endPowerupAnim,
                 &SolitaireGameScreen::powerupMc);
        return;
    }
    if (duelMistakes == 2 && card->parent()) {
        // The second: a cross over the card, where the card lies.
        endWrongCardAnim();
        wrongCard = SolitaireFlashClips::wrongCard();
        wrongCard->setX(card->x());
        wrongCard->setY(card->y());
        wrongCard->setScaleX(card->scaleX());
        wrongCard->setScaleY(card->scaleY());
        // The cross becomes a sibling of the card, so the copied position and scale mean the same
        // for both.
        card->parent()->addChild(wrongCard);
        playOnce(wrongCard, DUEL_CLIP_FPS, &SolitaireGameScreen::endWrongCardAnim,
                 &SolitaireGameScreen::wrongCard);
    }
    card->setSelected(true);
    card->setHighlight(true);
    if (duelMistakes == 2) card->setHighlightError(true);
    card->showCard();
    highlightedErrorCard = card;
}

// Plays the refusal on a card that is back in place: a sound with a squash, a sideways shake, then
// the clicks come back. The cards are muted for the duration so that nobody can pick one up
// mid-shake.
void SolitaireGameScreen::animateInvalidPlay(const CardPtr& card, int column) {
    if (!card) return;
    if (column >= 1 && column <= 7)
        for (auto& k : cardsOnColumns[column]) k->setMouseEnabled(false);
    card->setMouseEnabled(false);
    // The resting values are kept because the squash and the shake are both measured from them and
    // must end on them.
    const double x = card->x(), sx = card->scaleX(), sy = card->scaleY();
    // In a duel this relies on duelErrorHighlight having run already. It resets the count on the
    // third mistake, so a count of 0 here falls to the last case and gives the third sound.
    const char* sound = !isDuel             ? GameSoundsFiles::SOLITAIRE_MISTAKE
                        : duelMistakes == 1 ? GameSoundsFiles::SOLITAIRE_MISTAKE
                        : duelMistakes == 2 ? GameSoundsFiles::SOLITAIRE_MISTAKE2
                                            : GameSoundsFiles::SOLITAIRE_MISTAKE3;
    std::weak_ptr<Card> weak = card;
    auto shake = pf::Timeline::create({.owner = owner()});
    // The card is squashed to 0.75 of its width and 1.1 of its height, and the tween brings it
    // back to the saved scale.
    shake->append(pf::Tween::to(*card, 0.05, {{"scaleX", sx}, {"scaleY", sy}},
                                {.onStart =
                                     [weak, sound, sx, sy] {
                                         TableSound::play(sound);
                                         if (auto c = weak.lock()) {
                                             c->setScaleX(sx * 0.75);
                                             c->setScaleY(sy * 1.1);
                                         }
                                     },
                                 .owner = owner()}));
    // Each offset is taken from the resting x, not from the previous step: a card at 100 goes to
    // 103, 94, 106 and back to 100. The closing 0.0 is what puts it back exactly.
    for (double dx : {3.0, -6.0, 6.0, 0.0})
        shake->append(pf::Tween::to(*card, 0.05, {{"x", x + dx}}, {.owner = owner()}));
    shake->append(pf::Tween::delayedCall(0,
                                         [this, weak, column] {
                                             // A column gets all its face-up cards back, matching
                                             // the muting above. For the waste only the shaken
                                             // card is enabled.
                                             if (column >= 1 && column <= 7) {
                                                 for (auto& k : cardsOnColumns[column])
                                                     if (!k->fliped()) enableClip(k, true);
                                             } else if (auto c = weak.lock()) {
                                                 enableClip(c, true);
                                             }
                                         },
                                         {.owner = owner()}));
}

// Plays a clip and then calls the given end method. The slot is the member that holds the clip,
// which lets one helper serve both the cross and the table flash.
void SolitaireGameScreen::playOnce(const pf::MovieClipPtr& clip, int fps, void (SolitaireGameScreen::*end)(),
                                   pf::MovieClipPtr SolitaireGameScreen::*slot) {
    // Weak pointers keep the player's callback from holding a closed table or a removed clip
    // alive.
    std::weak_ptr<Screen> table = self();
    std::weak_ptr<pf::MovieClip> weak = clip;
    AnimationPlayer::play(clip, 1, -1, fps, false, -1, [table, weak, end, slot] {
        auto t = std::static_pointer_cast<SolitaireGameScreen>(table.lock());
        if (!t) return;
        // Out of the player's own step; a newer clip in the same place stays.
        t->owner().delayedCall(0, [table, weak, end, slot] {
            auto s = std::static_pointer_cast<SolitaireGameScreen>(table.lock());
            auto c = weak.lock();
            // If a second cross has replaced the first, the slot no longer equals the first clip,
            // and its late callback leaves the new one alone.
            if (s && c && (*s).*slot == c) ((*s).*end)();
        });
    });
}

// Can be called with no cross showing, as duelErrorHighlight does before it puts up a new one. The
// clip is detached before the pointer is dropped.
void SolitaireGameScreen::endWrongCardAnim() {
    if (wrongCard && wrongCard->parent()) wrongCard->parent()->removeChild(wrongCard.get());
    wrongCard.reset();
}

void SolitaireGameScreen::endPowerupAnim() {
    if (powerupMc && powerupMc->parent()) powerupMc->parent()->removeChild(powerupMc.get());
    powerupMc.reset();
}

}  // namespace zt
