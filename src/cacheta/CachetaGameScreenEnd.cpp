// The end of a hand and of the game on the rummy table: the melds of the seat that went out fly to the
// board (Cacheta and Pife) or both hands are laid in the meld areas with the lay-offs joining the
// knocker's melds (Chinchón and Gin Rummy), the other hands are shown, the points counted, and the
// end-of-game screen opens.
#include <algorithm>
#include <stdexcept>

#include "avatar/Avatar.h"
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/CachetaTableLog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace zt {

void CachetaGameScreen::moveHandToBoard(const std::string& position, const std::vector<Ids>& melds,
                                        const pf::MapPtr& points) {
    // The first seat to lay down is recorded at once, outside the queue, and later calls leave it.
    // animeMeldsToBoardChinChonAndGinRummy compares each hand with it to tell the knocker's melds
    // from the other seat's.
    if (knockerPlayer.empty()) knockerPlayer = position;
    if (auto felt = getObjAs<pf::InteractiveObject>("table")) felt->setMouseEnabled(false);
    queue(0.1, [this, position, melds, points] { moveHandToBoardTimeline(position, melds, points); });
}

// Closes the hand's controls, slides the piles aside and then lays the melds in the way of the
// game being played. The melds are taken by value because one of them may be reordered below.
void CachetaGameScreen::moveHandToBoardTimeline(const std::string& position, std::vector<Ids> melds,
                                                const pf::MapPtr& points) {
    if (isChinchon() && melds.size() == 1 && melds[0].size() == 7 && melds[0][0] == "o02a02" &&
        melds[0][1] == "o03a03" && melds[0][6] == "o01a01") {
        // Rotating over reverse iterators moves the last card to the front: o02a02, o03a03, ...,
        // o01a01 becomes o01a01, o02a02, o03a03 and so on. The cards are laid left to right in
        // list order, so this changes what the table shows.
        std::rotate(melds[0].rbegin(), melds[0].rbegin() + 1, melds[0].rend());
    }
    queue(0.1, [this, position] {
        // A hand laid down ends the opening: a pass still offered closes with it, else the button stays
        // over the board and a tap on it sends a pass for a hand that has ended
        // (CachetaOnlineTest AHandLaidDownWhileThePassIsOfferedClosesThePassButton).
        if (passOffered != 0) {
            passOffered = 0;
            hidePassButton();
        }
        turns().stopTurnTimers();
        TableSound::stopLoop();
        if (auto light = getObj("current_player_" + TableText::lowerKey(position))) light->setVisible(false);
        hideChild("sort_button");
        if (!isChinchonOrGinRummy()) hideChild("cacheta_na_boa");
        hideChild("trash_area");
        for (auto& [seat, icon] : naBoaIcons) {
            icon->setVisible(false);
            icon->setScale(1);
        }
    });
    // The visible area also serves as the sign that the piles have not moved yet. It is hidden
    // right here and not only in the queued step, so the second hand laid down does not slide them
    // again.
    if (auto area = getObj("trash_area");
        area && area->visible() && (Screen::isLandscape() || isChinchonOrGinRummy())) {
        area->setVisible(false);
        std::vector<pf::AnimationPtr> slide;
        // y grows downwards, so the piles move up by 30 when the user lays down and down by 30 for
        // another seat. This is used only in the branch for Cacheta and Pife.
        const double dy = position == myPlayerPos ? -30 : 30;
        auto discard = getObj("discard");
        if (isChinchonOrGinRummy()) {
            // The stock leaves past the left edge and the discards past the right one. Stock slots
            // without a card object have nothing to move and are skipped.
            for (const auto& slot : deckList)
                if (slot.card)
                    slide.push_back(
                        pf::Tween::to(*slot.card, 0.26, {{"x", -slot.card->width()}}, {.owner = owner()}));
            for (const auto& c : discardList) {
                const double right = c->parent() ? c->parent()->width() : (Screen::isLandscape() ? 1137 : 640);
                slide.push_back(pf::Tween::to(*c, 0.26, {{"x", right + c->width()}}, {.owner = owner()}));
            }
            if (auto knock = getKnockButton()) {
                std::weak_ptr<pf::MovieClip> weak = knock;
                slide.push_back(pf::Tween::to(*knock, 0.26, {{"x", Screen::isLandscape() ? 1160 : 660}},
                                              {.onComplete =
                                                   [weak] {
                                                       if (auto k = weak.lock()) k->setVisible(false);
                                                   },
                                               .owner = owner()}));
            }
            if (auto panel = getObj("jokers_panel"); panel && isChinchon())
                slide.push_back(pf::Tween::to(*panel, 0.26, {{"x", -panel->width()}}, {.owner = owner()}));
        } else {
            for (const auto& slot : deckList)
                if (slot.card)
                    slide.push_back(
                        pf::Tween::to(*slot.card, 0.3, {{"y", slot.card->y() + dy}}, {.owner = owner()}));
            for (size_t i = 0; i < discardList.size(); ++i) {
                // The height is worked out again from the shifted base, so the pile keeps its
                // stagger. With a base of 200, dy -30, index 10 and a factor of 4, the card goes
                // to 167.
                const double y = discard ? getPileEffectY(discard->y() + dy, static_cast<int>(i))
                                         : discardList[i]->y() + dy;
                slide.push_back(pf::Tween::to(*discardList[i], 0.3, {{"y", y}}, {.owner = owner()}));
            }
            if (viraCard)
                slide.push_back(
                    pf::Tween::to(*viraCard, 0.3, {{"y", viraCard->y() + dy}}, {.owner = owner()}));
        }
        if (animTimeline && !slide.empty()) animTimeline->appendMultiple(slide, 0.83);
    }
    // A hand that ends without melds still closes the controls and clears the piles, but lays
    // nothing and leaves the points alone.
    if (melds.empty()) return;
    if (isChinchonOrGinRummy()) {
        animeMeldsToBoardChinChonAndGinRummy(melds, position);
        scheduleDeadWoodAnimation();
        return;
    }
    // Points are updated on this path only; the Chinchón and Gin Rummy branch has returned after
    // scheduling its dead wood animation. The seat laying down is passed to showAllCards so that
    // its hand is left out of the reveal.
    animeMeldsToBoard(melds, position);
    showAllCards(position);
    updatePoints(points, false);
}

void CachetaGameScreen::animeMeldsToBoard(const std::vector<Ids>& melds, const std::string& position) {
    auto mark = getObj(position == myPlayerPos ? "firstMeldCardSouth" : "firstMeldCardNorth");
    if (!mark) return;
    double x = mark->x(), y = mark->y();
    if (isPifPaf() && !Screen::isLandscape()) x -= 50;
    // A lone meld of n cards is shifted by (7 - n) / 2 card steps. Five cards start one step
    // further right, seven stay at the mark and nine start one step further left.
    if (melds.size() == 1)
        x += (8.0 * spaceBetweenMeldCards -
              (static_cast<double>(melds[0].size()) + 1) * spaceBetweenMeldCards) /
             2;
    std::vector<Cards> board;
    int total = 0;
    for (size_t j = 0; j < melds.size(); ++j) {
        // Upright, the longer second meld of a pair takes a row of its own. With a mark 120 high
        // it lies 100 lower and starts again at the mark's x.
        if (isCacheta() && !Screen::isLandscape() && melds.size() == 2 && j == 1 && melds[1].size() > 3) {
            y += mark->height() - 20;
            x = mark->x();
        }
        Cards meld;
        std::vector<pf::AnimationPtr> group;
        for (size_t i = 0; i < melds[j].size(); ++i) {
            // Counted before the look-up, so the number in the message below is that of the cards
            // announced, even if one of them is not found.
            ++total;
            auto [card, hand] = getCardAndHand(melds[j][i]);
            if (!card) {
                cachetaTableLog().debug("card not found: {}", melds[j][i]);
                continue;
            }
            meld.push_back(card);
            // The card leaves its hand's list as it joins the meld, so later passes over that
            // hand, such as the reveal, do not touch it. The hand pointer is used only once the
            // card is known to exist.
            hand->erase(std::find(hand->begin(), hand->end(), card));
            if (card->cardMeldMark()) card->cardMeldMark()->setVisible(false);
            disableCardToPlay(card);
            // With the extra animation the meld first stands large in a row by the discard area; the
            // flight's 1 s delay is the jump's time.
            if (TableLooks::getExtraAnimation())
                group.push_back(
                    animateBatida(card, static_cast<int>(i), static_cast<int>(melds[j].size()), 1, position));
            std::weak_ptr<Card> weak = card;
            // Only the card at index 0 plays the sound, which gives one sound per meld instead of
            // one per card.
            const bool first = i == 0;
            group.push_back(pf::Tween::to(
                *card, 0.4,
                {{"x", x}, {"y", y}, {"rotation", 0}, {"scaleX", mark->scaleX()}, {"scaleY", mark->scaleY()}},
                {.delay = 1,
                 .ease = pf::Ease::quartIn,
                 .onStart =
                     [this, weak, first] {
                         auto c = weak.lock();
                         if (!c) return;
                         c->setSelected(false);
                         c->setFliped(false);
                         c->showCard(false);
                         adjustCardToNormal(c);
                         moveToTop(c);
                         c->setVisible(true);
                         if (first) playCardSound();
                     },
                 .owner = owner()}));
            // Reached only for cards that were found, so a missing card leaves no gap in the row.
            x += spaceBetweenMeldCards;
        }
        queueGroup(group);
        board.push_back(meld);
        // With three melds upright, the first two share a row and the third starts on the next
        // one, 100 to the right of the mark.
        if (isCacheta() && !Screen::isLandscape() && j == 1) {
            y += mark->height() - 20;
            x = mark->x() + 100;
        } else {
            x += spaceBetweenMelds;
        }
    }
    // The laid cards are kept by seat, because a later lay-off finds its target meld here by
    // index. A meld with no card found is still stored, so the indexes stay in step with those of
    // the message.
    meldsByPosition[position] = board;
    // The message holds the queue: the other hands open once it has been read.
    if (isCacheta() && position != myPlayerPos && !getNick(position).empty())
        errorMessage(getString("playerGooutWith", {getNick(position), std::to_string(total)}), animTimeline);
}

// Builds the tween that stands a card large and tilted in a row, and leaves the queueing to the
// caller. The onStart looks the card up through a weak pointer, so the callback does not keep it
// alive.
pf::AnimationPtr CachetaGameScreen::animateBatida(const CardPtr& card, int index, int count, double duration,
                                                  const std::string& destPos) {
    auto trash = getObj("trash_area");
    // The row is centred on 575 lying or 320 upright, with cards 100 apart. Three cards upright
    // stand at 220, 320 and 420. Without a discard area the card keeps its own height.
    const double x = index * 100 + (Screen::isLandscape() ? 575 : 320) - (count - 1) * 50;
    const double y = !trash ? card->y() : destPos == "NORTH" ? trash->y() - 50 : trash->y() + trash->height();
    std::weak_ptr<Card> weak = card;
    return pf::Tween::to(*card, duration,
                         {{"x", x}, {"y", y}, {"rotation", -10}, {"scaleX", 1}, {"scaleY", 1}},
                         {.ease = pf::Ease::quartOut,
                          .onStart =
                              [this, weak] {
                                  auto c = weak.lock();
                                  if (!c) return;
                                  c->setSelected(false);
                                  c->setHighlight3(false);
                                  c->setHighlight4(false);
                                  moveToTop(c);
                                  // The face is drawn again only for a card that still lies face
                                  // down; one already open just gets its normal index back below.
                                  if (c->fliped()) {
                                      c->setFliped(false);
                                      c->showCard(false);
                                  }
                                  adjustCardToNormal(c);
                                  c->setVisible(true);
                              },
                          .owner = owner()});
}

void CachetaGameScreen::animeMeldsToBoardChinChonAndGinRummy(const std::vector<Ids>& melds,
                                                             const std::string& position) {
    auto south = getObj("melds_area_south");
    // Both hands can be laid before the queued step has shown the areas, so visibility alone would
    // queue the opening twice. The flag covers that gap and is cleared when the step runs.
    if (south && !south->visible() && !meldsAreaVisibleScheduled) {
        meldsAreaVisibleScheduled = true;
        queue(0.1, [this] {
            meldsAreaVisibleScheduled = false;
            // The opening runs beside the queue, so the melds lift while the areas open.
            for (const char* name : {"melds_area_south", "melds_area_north"})
                if (auto area = getObjAs<pf::MovieClip>(name)) {
                    area->setVisible(true);
                    AnimationPlayer::play(area, {.initialFrame = 2, .lastFrame = 11});
                }
        });
    }
    const int n = animateMeldsToBoard(position, melds);
    // Both seats pass through here, but only the knocker's melds may set these results. Gin Rummy
    // needs ten melded cards or more, Chinchón a single meld of seven or more.
    if (position == knockerPlayer) {
        if (isGinRummy() && n >= 10) totalKnockerCardsMelded = n;
        if (isChinchon() && melds.size() == 1 && n >= 7) showChinChonAnime = true;
    }
    // Once the user's melds are down, the other seat's cards turn face up one by one.
    if (position == myPlayerPos) {
        std::vector<pf::AnimationPtr> reveal;
        // The time grows by 2/30 s with each card: about 0.067, 0.133 and 0.2 for the first three,
        // which makes the hand open in sequence.
        int k = 1;
        for (const auto& c : northHandList) {
            if (c->cardMeldMark()) c->cardMeldMark()->setVisible(false);
            std::weak_ptr<Card> weak = c;
            // The large index goes only to a hand still of several cards once north's melds have left it.
            reveal.push_back(step(k++ * 2.0 / 30, [this, weak] {
                auto card = weak.lock();
                if (!card) return;
                card->setFliped(false);
                card->showCard(false);
                if (northHandList.size() > 1) adjustCard(card);
            }));
        }
        queueGroup(reveal);
    }
    for (const auto& c : southHandList) {
        if (c->cardMeldMark()) c->cardMeldMark()->setVisible(false);
        disableCardToPlay(c);
    }
    // An empty step of a sixth of a second: it does nothing but hold the queue before whatever is
    // added next.
    queue(5.0 / 30, [] {});
}

// Lays all the melds of one seat and returns how many cards they name, including any that are not
// found. With layOff set, cards already on the board glide straight to their new slots, and only
// those from a hand rise first.
int CachetaGameScreen::animateMeldsToBoard(const std::string& position, const std::vector<Ids>& melds,
                                           bool layOff) {
    int n = 0;
    for (const auto& m : melds) n += static_cast<int>(m.size());
    auto mark = getObj(position == myPlayerPos ? "firstMeldCardSouth" : "firstMeldCardNorth");
    auto area = getObj(position == "NORTH" ? "melds_area_north" : "melds_area_south");
    // The count is returned even when the table has no mark or area to lay the cards on, since the
    // caller judges gin and chinchón by it.
    if (!mark || !area) return n;
    double cardStep = spaceBetweenMeldCards, meldStep = spaceBetweenMelds;
    double x = static_cast<int>(mark->x() - 40), y = static_cast<int>(area->y() + 70), scale = mark->scaleX();
    // Lying, the meld area is one row: the more cards, the closer and smaller they stand.
    if (Screen::isLandscape()) {
        scale = n >= 11 ? 0.27 : n == 10 ? 0.29 : 0.32;
        // The step shrinks faster as the row fills: nine cards lose 2, ten lose 7, eleven lose 10,
        // twelve lose 14 and thirteen lose 16. Below eight the spacing stays as it is.
        if (n >= 12) {
            cardStep -= (n - 10) * 2 + 10;
            meldStep -= 11;
        } else if (n == 11) {
            cardStep -= 10;
            meldStep -= 10;
        } else if (n == 10) {
            cardStep -= 7;
            meldStep -= 5;
        } else if (n >= 8) {
            cardStep -= n == 9 ? 2 : 1;
        }
        x = static_cast<int>(area->x() + 40);
        y = static_cast<int>(area->y() + 53);
    }
    // Chinchón takes another 5 off both steps, in either orientation and on top of the reductions
    // above.
    if (isChinchon()) {
        cardStep -= 5;
        meldStep -= 5;
    }
    std::vector<Cards> board;
    std::vector<pf::AnimationPtr> lifts, group;
    int i = 0;
    for (const auto& meld : melds) {
        // Upright, the meld that would bring the running count to ten starts a new row. With melds
        // of 4, 3 and 3 cards the totals are 4, 7 and 10, so the third one drops. The count is not
        // reset, so any meld after it drops as well.
        if (!Screen::isLandscape() && i + static_cast<int>(meld.size()) >= 10) {
            y = static_cast<int>(y + 0.75 * mark->height());
            x = static_cast<int>(mark->x());
        }
        Cards laid;
        for (size_t k = 0; k < meld.size(); ++k) {
            const std::string& id = meld[k];
            // The cards of a meld follow each other closely; each meld starts afresh.
            const double delay = 0.033 * static_cast<double>(k);
            // All hands are searched and not just this seat's, because a laid-off card comes from
            // the other player's hand.
            auto [card, hand] = getCardAndHand(id);
            const bool fromHand = card != nullptr;
            if (!card) {
                // A card in no hand may already lie on this seat's board, as when melds are laid
                // again after a lay-off. The old board has to stay in place until the whole loop
                // is done.
                for (auto& old : meldsByPosition[position])
                    if (auto c = getCardAtList(id, old)) card = c;
            } else {
                hand->erase(std::find(hand->begin(), hand->end(), card));
            }
            if (!card) {
                cachetaTableLog().error("card not found {}", id);
                continue;
            }
            disableCardToPlay(card);
            if (card->cardMeldMark()) card->cardMeldMark()->setVisible(false);
            card->setHighlight3(false);
            laid.push_back(card);
            std::weak_ptr<Card> weak = card;
            // A card coming from a hand first rises, tilted, before it settles in its slot.
            if (!layOff || fromHand)
                lifts.push_back(pf::Tween::to(*card, 0.4, {{"x", x}, {"y", y - 20}, {"rotation", -10}},
                                              {.delay = delay,
                                               .ease = pf::Ease::quadOut,
                                               .onStart =
                                                   [this, weak] {
                                                       auto c = weak.lock();
                                                       if (!c) return;
                                                       c->setVisible(true);
                                                       if (c->selected()) c->setSelected(false);
                                                       moveToTop(c);
                                                       c->setFliped(false);
                                                       c->showCard(false);
                                                       adjustCardToNormal(c);
                                                   },
                                               .owner = owner()}));
            const bool first = k == 0;
            group.push_back(pf::Tween::to(
                *card, 0.4, {{"x", x}, {"y", y}, {"rotation", 0}, {"scaleX", scale}, {"scaleY", scale}},
                {.delay = delay,
                 .ease = pf::Ease::quartIn,
                 .onStart =
                     [this, weak, first] {
                         auto c = weak.lock();
                         if (!c) return;
                         c->setSelected(false);
                         c->setFliped(false);
                         c->showCard(false);
                         if (c->cardMeldMark()) c->cardMeldMark()->setVisible(false);
                         adjustCardToNormal(c);
                         moveToTop(c);
                         c->setVisible(true);
                         if (first) playCardSound();
                     },
                 .owner = owner()}));
            // Fractions are cut at each card, so they do not add up along the row. A step of 33.5
            // from 100 gives 133, 166 and 199.
            x = static_cast<int>(x + cardStep);
            ++i;
        }
        board.push_back(laid);
        x = static_cast<int>(x + meldStep);
    }
    // Queued as two groups, the rise first, so the cards settle into their slots only after they
    // have been lifted.
    queueGroup(lifts);
    queueGroup(group);
    // Replaced only now, because the look-ups above still read the previous board.
    meldsByPosition[position] = board;
    return n;
}

// newCards only decides whether there is anything to do. What gets laid is newMeld, the complete
// meld after the lay-off, with the cards it already had.
void CachetaGameScreen::moveCardsToMeld(const std::string& position, int meldIndex, const Ids& newMeld,
                                        const Ids& newCards) {
    if (newCards.empty()) return;
    queue(0.1,
          [this, position, meldIndex, newMeld] { moveCardsToMeldTimeline(position, meldIndex, newMeld); });
}

void CachetaGameScreen::moveCardsToMeldTimeline(const std::string& position, int meldIndex,
                                                const Ids& newMeld) {
    if (!isChinchonOrGinRummy()) {
        layOffOntoMeld(position, meldIndex, newMeld);
        return;
    }
    // position is the seat laying off, and the meld that grows belongs to the opposite seat.
    const std::string receiver = position == "SOUTH" ? "NORTH" : "SOUTH";
    std::vector<Ids> melds;
    // The board is turned back into lists of ids, so that one meld can be swapped and the whole
    // area laid again with spacing that fits the new card count.
    for (const auto& meld : meldsByPosition[receiver]) {
        Ids ids;
        for (const auto& c : meld) ids.push_back(c->value());
        melds.push_back(ids);
    }
    // The index comes from the message, so both ends of its range are checked before it is used on
    // the list.
    if (meldIndex < 0 || meldIndex >= static_cast<int>(melds.size())) {
        cachetaTableLog().warn("moveCardsToMeld: no meld {} of {}", meldIndex, receiver);
        return;
    }
    melds[static_cast<size_t>(meldIndex)] = newMeld;
    // Laid again with the laid-off cards; the knocker's own count (gin, chinchón) stays as laid down.
    animateMeldsToBoard(receiver, melds, true);
}

// Works on the stored board in two passes: the first measures whether the rows fit, the second
// places every card. Unchanged melds are moved too, since a longer meld pushes those after it
// along.
void CachetaGameScreen::layOffOntoMeld(const std::string& position, int meldIndex, const Ids& newMeld) {
    const std::string receiver = position == "SOUTH" ? "NORTH" : "SOUTH";
    auto& board = meldsByPosition[receiver];
    if (meldIndex < 0 || meldIndex >= static_cast<int>(board.size())) {
        cachetaTableLog().warn("moveCardsToMeld: no meld {} of {}", meldIndex, receiver);
        return;
    }
    auto mark = getObj(receiver == "SOUTH" ? "firstMeldCardSouth" : "firstMeldCardNorth");
    if (!mark) return;
    const bool landscape = Screen::isLandscape();
    // The same shift of 50 as in animeMeldsToBoard, so that upright Pife melds keep the start they
    // were first laid from.
    const double startX = mark->x() - (isPifPaf() && !landscape ? 50 : 0);
    const double edge = (landscape ? 1137 : 640) - mark->x();
    // The growing meld is measured by its new length and the others by the cards they hold, so the
    // check is made on the board as it will be.
    auto lengthOf = [&](size_t j) {
        return j == static_cast<size_t>(meldIndex) ? newMeld.size() : board[j].size();
    };
    // Laid from the start, does some meld run past the right edge?
    bool crosses = false;
    double x = startX;
    for (size_t j = 0; j < board.size(); ++j) {
        x += static_cast<double>(lengthOf(j)) * spaceBetweenMeldCards;
        if (x > edge) crosses = true;
        x += spaceBetweenMelds;
    }
    // Centres a row of n cards within the width of a full hand. With a hand of 9, a card step of
    // 40, a meld gap of 20 and 4 cards, the row starts (360 + 20 - 200) / 2 = 90 right of startX.
    auto centred = [&](size_t j) {
        return startX + (static_cast<double>(getDefaultHandSize()) * spaceBetweenMeldCards +
                         spaceBetweenMelds - (static_cast<double>(lengthOf(j)) + 1) * spaceBetweenMeldCards) /
                            2;
    };
    std::vector<pf::AnimationPtr> group;
    double y = mark->y();
    x = startX;
    for (size_t j = 0; j < board.size(); ++j) {
        const bool changed = j == static_cast<size_t>(meldIndex);
        // The first meld stays on the top row. Once crosses is set, each later meld gets its own
        // row; otherwise only north's melds upright can drop, one at a time as they pass the edge.
        if (j > 0 && (crosses || (!landscape && receiver == "NORTH" &&
                                  x + static_cast<double>(lengthOf(j)) * spaceBetweenMeldCards > edge))) {
            // Too wide for one row: this meld starts a row lower.
            y += 0.75 * mark->height();
            x = startX;
        }
        if (crosses) x = centred(j);
        Cards meld;
        const size_t count = lengthOf(j);
        for (size_t i = 0; i < count; ++i) {
            CardPtr card;
            bool fromHand = false;
            if (changed) {
                // Each id is sought first in the hand of the seat laying off, then in the old
                // meld. Where it is found decides whether the card makes the longer flight from
                // the hand.
                const std::string& id = newMeld[i];
                Cards& hand = getHandList(position);
                card = getCardAtList(id, hand);
                if (card) {
                    hand.erase(std::find(hand.begin(), hand.end(), card));
                    fromHand = true;
                } else {
                    card = getCardAtList(id, board[j]);
                }
                if (!card) {
                    cachetaTableLog().error("skip null card: {}", id);
                    continue;
                }
            } else {
                // Safe to index directly, because count is the size of this same meld when it is
                // not the one that changed.
                card = board[j][i];
            }
            meld.push_back(card);
            disableCardToPlay(card);
            // A card from the hand first stands large by the discard area when the extra animation is
            // on; its flight waits that second either way.
            if (fromHand && TableLooks::getExtraAnimation())
                group.push_back(
                    animateBatida(card, static_cast<int>(i), static_cast<int>(count), 1, position));
            std::weak_ptr<Card> weak = card;
            group.push_back(pf::Tween::to(
                *card, 0.4,
                {{"x", x}, {"y", y}, {"rotation", 0}, {"scaleX", mark->scaleX()}, {"scaleY", mark->scaleY()}},
                {.delay = fromHand ? 1.0 : 0.0,
                 .ease = changed ? pf::Ease::quartIn : pf::Ease::quadOut,
                 .onStart =
                     [this, weak, changed] {
                         auto c = weak.lock();
                         if (!c) return;
                         c->setSelected(false);
                         c->setFliped(false);
                         c->showCard(false);
                         if (changed) adjustCardToNormal(c);
                         moveToTop(c);
                         c->setVisible(true);
                         playCardSound();
                     },
                 .owner = owner()}));
            x += spaceBetweenMeldCards;
        }
        // Written back only after its cards are placed, since the loop above still looks ids up in
        // the old list. board is a reference, so this updates meldsByPosition itself.
        if (changed) board[j] = meld;
        x += spaceBetweenMelds;
    }
    queueGroup(group);
}

void CachetaGameScreen::onUndercut(const std::string&, int, int, int) {
    undercut = true;
}

// Queues the reveal so that it can be withdrawn. The step must compare itself with showCardsTween,
// but its own pointer does not exist until step returns, so it is reached through the shared
// holder.
void CachetaGameScreen::showAllCards(const std::string& ignoringHand) {
    auto reveal = std::make_shared<pf::AnimationPtr>();
    *reveal = step(0.1, [this, ignoringHand, reveal] {
        // A deal laid out since then has withdrawn this reveal: the hands it would turn are gone.
        if (!showCardsTween || showCardsTween != *reveal) return;
        // The holder keeps the animation, whose callback keeps the holder. Clearing both here
        // breaks that ring, so the animation can be freed once it has run.
        showCardsTween.reset();
        reveal->reset();
        showCardsAnime(ignoringHand);
    });
    showCardsTween = *reveal;
    if (animTimeline) animTimeline->append(showCardsTween);
}

// The seat that went out is skipped altogether. The user's own hand only loses its meld marks,
// since the user already sees it; the remaining hands are turned and spread.
void CachetaGameScreen::showCardsAnime(const std::string& ignoringHand) {
    hideChild("jokers_panel");
    for (const auto& seat : directions) {
        if (seat == ignoringHand) continue;
        auto& hand = getHandList(seat);
        for (const auto& c : hand)
            if (c->cardMeldMark()) c->cardMeldMark()->setVisible(false);
        if (seat == myPlayerPos) continue;
        for (const auto& c : hand) {
            c->setFliped(false);
            c->showCard(false);
            // A single card has no neighbour lying over it, so it keeps its normal index.
            if (hand.size() > 1) adjustCard(c);
        }
        // Every hand opens at once, beside the queue.
        for (auto& t : updateHandCardsPosition(seat, hand, 0.4, 1.33, true)) (void)t;
    }
}

// ---------------------------------------------------------------------- end of a hand

void CachetaGameScreen::endMatch(const pf::MapPtr& points) {
    // Cleared at once and not in the queued part, so the flag is already down while the animations
    // of the old hand are still playing.
    hasToGoOut = false;
    queue(0.1, [this, points] { endMatchTimeline(points); });
}

void CachetaGameScreen::endMatchTimeline(const pf::MapPtr& points) {
    lastHandAnalized.clear();
    for (const auto& seat : directions)
        for (const char* prefix : {"avatar_hide_", "avatar_show_"})
            if (auto avatar = getObjAs<pf::DisplayObjectContainer>(prefix + TableText::lowerKey(seat)))
                if (auto glow = avatar->getChildByName("glow")) glow->setVisible(false);
    // Kept beyond this hand: endGame and the end screen read these points later, when no new ones
    // are passed to them.
    playersPoints = points;
    // Queued again, so the points change after the animations already waiting. The pause before
    // onEndMatch starts only when this step runs, which keeps a long queue from eating into it.
    queue(0.1, [this, points] {
        if (!isChinchonOrGinRummy() && points) updatePoints(points, false);
        pf::Tween::delayedCall(END_MATCH_WAIT_S, [this] { propagateMethod("onEndMatch", pf::List::make()); },
                               {.owner = owner()});
    });
}

// ---------------------------------------------------------------------- end of the game

void CachetaGameScreen::endGame(const pf::MapPtr& gameInfo) {
    hasToGoOut = false;
    double wait = 0.4;
    if (roomType == "RANKEADAPRO" && TableLooks::getExtraAnimation()) {
        // The stake flies to the winner before the end screen: in Chinchón the fewest points win.
        stakes().rankeadaProCoinsAnimation(playersPoints ? playersPoints : pf::Map::make(), true,
                                           isChinchon());
        // The normal pause of 0.4 s is stretched so that the stake's flight can be seen: 4 s in
        // Chinchón and Gin Rummy, 2.3 s in the other games.
        wait = isChinchonOrGinRummy() ? 4 : 2.3;
    }
    queue(wait, [this, gameInfo] { endGameImpl(gameInfo); });
    // The game's length is taken as it ends, not when the end screen opens after the queue.
    if (scoreboard && scoreboard->start > 0) setMatchTime(scoreboard->getCurrentMatchTime());
}

// Uses the points stored by endMatchTimeline, so the screen shows the standing at the end of the
// last hand that was counted.
void CachetaGameScreen::showLoserKickedOutScreenAndForceClose() {
    if (scoreboard) scoreboard->setVisible(false);
    showPutOutScreen(playersPoints, isTutorial);
}

void CachetaGameScreen::onGameEnded() {
    // Only a real match that the user finished gets its avatars put back. The base class is told
    // of the end in every case, and a user who was kicked out leaves the table after that.
    if (!isTreino() && !isMyPlayerKicked) {
        showAvatars();
        for (const auto& seat : directions) {
            if (auto clip = getPointsClip(seat)) clip->setVisible(false);
            const std::string s = TableText::lowerKey(seat);
            for (const std::string& name : {"avatar_hide_" + s, "avatar_show_" + s})
                if (auto avatar = getObjAs<pf::DisplayObjectContainer>(name))
                    if (auto glow = avatar->getChildByName("glow")) glow->setVisible(false);
        }
        avatarsBackToTheirSeats(true);
    }
    GameScreen::onGameEnded();
    if (isMyPlayerKicked) close();
}

void CachetaGameScreen::showAvatars() {
    // Only seats with an entry in playerByPosition are shown, so an empty seat does not get an
    // avatar.
    for (const auto& seat : directions)
        if (playerByPosition && playerByPosition->hasValue(seat))
            if (auto avatar = getObj("avatar_hide_" + TableText::lowerKey(seat))) avatar->setVisible(true);
}

// Builds the end screen from the stored points first, then clears the table, and hands over to the
// base class last with the same info.
void CachetaGameScreen::endGameImpl(const pf::MapPtr& gameInfo) {
    lastHandAnalized.clear();
    cachetaTableLog().info("endGame {}", gameInfo ? gameInfo->toString() : std::string("null"));
    if (scoreboard) scoreboard->setVisible(false);
    if (isChinchonOrGinRummy())
        for (const char* seat : {"south", "north"})
            for (const std::string& name :
                 {std::string("avatar_hide_") + seat, std::string("avatar_show_") + seat})
                if (auto avatar = getObjAs<pf::DisplayObjectContainer>(name))
                    if (auto glow = avatar->getChildByName("glow")) glow->setVisible(false);
    // Every seat on its own: the screen sets the user against the best of the others (fewest points
    // in Chinchón), and a tournament ranks each seat. Only Cacheta seats west and east; a training
    // match whose prize was already paid tells the screen so.
    auto info = matchEnd().singleFinalInfo(playersPoints, [this](const std::string& seat) {
        if (!isCacheta() && (seat == "WEST" || seat == "EAST")) return pf::Value();
        return pf::Value(getOrCreateAvatar(seat));
    });
    info->put("TUTORIAL", pf::Value(matchEnd().dontPayTutorial));
    if (auto screen = makeEndScreen(info)) {
        // Remembered before it is shown, so that the delayed opening below can tell whether this
        // screen is still the current one and drop it if it is not.
        matchEnd().finalScreen = screen;
        // With no room selected the comparison is made on an empty text, which does not match, so
        // the screen opens at once.
        if (TableText::lowerKey(LobbySelection::selectedRoomType.value_or("")) == "torneio") {
            // The table's last moves stay in view a moment longer.
            std::weak_ptr<Screen> weak = screen;
            pf::Tween::delayedCall(TOURNAMENT_END_SCREEN_WAIT_S,
                                   [this, weak] {
                                       auto s = weak.lock();
                                       if (s && matchEnd().finalScreen == s) showEndScreen(s);
                                   },
                                   {.owner = owner()});
        } else {
            showEndScreen(screen);
            if (!isPifPaf()) countPointsDown();
        }
    }
    clearLists();
    // Runs whether or not an end screen was made, so the cards go back to the pool in both cases.
    moveCardsToDeck();
    for (const char* name : {"jokers_panel", "trash_area"}) hideChild(name);
    for (const auto& seat : directions)
        if (auto clip = getPointsClip(seat)) clip->setVisible(false);
    turns().toggleCurrentPlayerLights(false);
    // Without a screen the framework makes the table visible again and, 3 s later, ends the game as if
    // the user had left the screen.
    GameScreen::endGame(info);
}

// A missing hook, a hook that returns nothing and a hook that throws a standard exception all end
// in the same log entry and a null result. The caller can then go on clearing the table and end
// the game without a screen.
ScreenPtr CachetaGameScreen::makeEndScreen(const pf::MapPtr& info) {
    const auto& make = ScreenHooks::hooks().newFinalScreen;
    try {
        if (!make) throw std::runtime_error("no end screen in this app");
        auto screen = make(*this, info);
        if (!screen) throw std::runtime_error("no end screen was made");
        return screen;
    } catch (const std::exception& e) {
        cachetaTableLog().exception(LogMessage("The end-of-game screen of " + gameType + " failed"), e);
        return nullptr;
    }
}

void CachetaGameScreen::showEndScreen(const ScreenPtr& screen) {
    addScreen(screen);
    Screen::scaleObj(screen);
}

// Sets the target of each seat's points to zero and starts the change. A clip that is not a
// RummyPointsClip has no such target and is passed over.
void CachetaGameScreen::countPointsDown() {
    for (const auto& seat : directions)
        if (auto clip = std::dynamic_pointer_cast<RummyPointsClip>(getPointsClip(seat))) {
            clip->targetPoints = 0;
            updateAvatarPoints(clip, 0);
        }
}

void CachetaGameScreen::onGoOutResult(bool result) {
    hideLoadingIcon();
    // A refused request brings the knock button back so the user can try again; an accepted one
    // locks the user's cards, as the hand is about to be laid down.
    if (!result) {
        if (auto knock = getKnockButton()) knock->setVisible(true);
        return;
    }
    for (const auto& c : southHandList) disableCardToPlay(c);
}

void CachetaGameScreen::onGoOutJumpResult(bool validPlay) {
    hideLoadingIcon();
    // A refused jump leaves the flag as it was. Once set, it is lowered again by endMatch or
    // endGame.
    if (validPlay) hasToGoOut = true;
}

}  // namespace zt
