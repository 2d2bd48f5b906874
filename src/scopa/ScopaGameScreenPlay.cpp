/*
 * Turns presses, drags and taps of the local player into plays on the Scopa table. A press works
 * out the captures of a card into draggingOptions, raises the cards concerned and opens choice
 * panels, or a discard spot if nothing can be taken; the release then decides by where the card
 * lies. Drops, table taps, one-click plays and panel taps end in sendCapture, or in "onPlayMobile"
 * for a card that takes nothing. The loading icon marks a play in flight: tap handlers refuse
 * while it is visible, and the reply callbacks hide it.
 */
#include <algorithm>

#include "graphics/cards/Card.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/tween/Ease.h"
#include "scopa/CaptureTableParts.h"
#include "scopa/ScopaChoiceLayout.h"
#include "scopa/ScopaClips.h"
#include "scopa/ScopaGameScreen.h"
#include "scopa/system/ScopaCaptureOptions.h"
#include "sound/GameSoundsFiles.h"
#include "utils/AppShell.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

/// How far a held card moves before it counts as dragged.
constexpr double DRAG_THRESHOLD = 6;

// Both bounds are measured in the same space, without which objects under different parents could
// not be compared.
bool boundsMeet(const pf::DisplayObject& a, const pf::DisplayObject& b, const pf::DisplayObject* space) {
    return a.getBounds(space).intersects(b.getBounds(space));
}

}  // namespace

// ---------------------------------------------------------------------- capture options

std::vector<std::vector<CardPtr>> ScopaGameScreen::checkPlayOptions(const CardPtr& card) const {
    // weights runs parallel to communityCards, so the indexes in an option address the cards
    // directly: option {0, 2} becomes the first and third community card. An empty result, also
    // given for a null card, means there is nothing to take and callers treat the card as a
    // discard.
    std::vector<std::vector<CardPtr>> out;
    if (!card) return out;
    std::vector<int> weights;
    for (const auto& c : communityCards) weights.push_back(c->getWeight());
    for (const auto& option : ScopaCaptureOptions::of(card->getWeight(), weights)) {
        std::vector<CardPtr> cards;
        for (int i : option) cards.push_back(communityCards[i]);
        out.push_back(std::move(cards));
    }
    return out;
}

void ScopaGameScreen::checkBelotePts(const std::vector<std::vector<CardPtr>>& playOptions,
                                     const CardPtr& handCard) {
    if (!handCard) return;
    // The first flag is false for a flipped card; the last one tells whether the card can capture
    // anything.
    handCard->showBelotePts(!handCard->fliped(), handCard->getWeight(), !playOptions.empty());
}

bool ScopaGameScreen::oneClickPlayEnabled() const {
    // The second argument is true everywhere except in the "prod" environment.
    return RemoteConfigFirebase::isConfEnabled("SCOPA_ONE_CLICK_PLAY", AppShell::getEnviroment() != "prod");
}

// ---------------------------------------------------------------------- enabling hand cards

void ScopaGameScreen::enableCardToPlay(const CardPtr& card) {
    // Can be called repeatedly for the same card, as returnCardToHand does after every return: the
    // old listeners are dropped before new ones are added, so one press is never handled twice.
    card->setMouseEnabled(true);
    card->setMouseChildren(false);
    for (const char* type : {pf::MouseEvent::MOUSE_DOWN, pf::MouseEvent::MOUSE_UP, pf::MouseEvent::RELEASE_OUTSIDE,
                             pf::MouseEvent::CLICK})
        card->removeEventListeners(type);
    CaptureTableParts::onCard(*this, card, pf::MouseEvent::MOUSE_DOWN,
                              [this](const CardPtr& c, pf::Event&) { onCardPressed(c); });
    // A card whose drag stopped at the screen's edge is let go away from the pointer.
    for (const char* type : {pf::MouseEvent::MOUSE_UP, pf::MouseEvent::RELEASE_OUTSIDE})
        CaptureTableParts::onCard(*this, card, type,
                                  [this](const CardPtr& c, pf::Event& e) { onCardReleased(c, &e); });
    if (oneClickPlayEnabled())
        CaptureTableParts::onCard(*this, card, pf::MouseEvent::CLICK, [this](const CardPtr&, pf::Event& e) {
            // A single option is sent at once and no option is handed on as a table tap. With two
            // or more the click does nothing, since the choice panels have to settle it.
            if (draggingOptions.size() == 1) {
                if (!isMyTurnToPlay || tools().isLoadingIconVisible() || !clickedCard) return;
                showLoadingIcon(&e);
                sendCapture(clickedCard, draggingOptions.front());
            } else if (draggingOptions.empty()) {
                // The table tap refuses out of turn and while a play is in flight, with its own message.
                onCommunityCardPanelClicked(&e);
            }
        });
}

// Ends any drag in progress as well as future ones. A CLICK listener stays attached but is out of
// reach while the mouse is disabled, and enableCardToPlay replaces it.
void ScopaGameScreen::disableCardToPlay(const CardPtr& card) {
    card->setMouseEnabled(false);
    card->setHighlight(false);
    card->stopDrag();
    for (const char* type : {pf::MouseEvent::MOUSE_DOWN, pf::MouseEvent::MOUSE_UP, pf::MouseEvent::RELEASE_OUTSIDE})
        card->removeEventListeners(type);
    // The per-frame handler set by onCardPressed would otherwise go on highlighting cards after
    // the drag has ended.
    card->removeEventListeners(pf::Event::ENTER_FRAME);
}

// ---------------------------------------------------------------------- pressing and releasing

void ScopaGameScreen::onCardPressed(const CardPtr& card) {
    // Presses count only in the user's turn and only for a card found in some hand. A press on a
    // new card rebuilds options, raised cards and panels; pressing clickedCard again keeps all of
    // that and just starts another drag.
    auto& hand = getHandList(myPlayerPos);
    const bool inHand = std::find(hand.begin(), hand.end(), card) != hand.end();
    if (!isMyTurnToPlay) return;
    bool otherSeat = false;
    for (const char* seat : {"EAST", "WEST", "NORTH"}) {
        auto& other = getHandList(seat);
        otherSeat = otherSeat || std::find(other.begin(), other.end(), card) != other.end();
    }
    if (!inHand && !otherSeat) return;
    if (tools().isLoadingIconVisible()) {
        // A play is in flight: the press only flips the selection of an own card.
        if (inHand) {
            card->setSelected(!card->selected());
            card->showCard(false);
        }
        return;
    }
    if (card != clickedCard) {
        // A card still waiting at the capture spot goes back to the hand first, and its panels are
        // closed with it, so that only one card at a time has a choice open.
        if (capturingCard) {
            returnCardToHand(capturingCard);
            capturingCard = nullptr;
        }
        cleanChoices();
        if (otherSeat) {
            // A card of another seat's hand is no card to play.
            disableCardToPlay(card);
            return;
        }
        moveToTop(card);
        // Lets the frame handler raise the card once more when this new drag passes the threshold.
        movedDragToTop = false;
        for (const auto& c : hand)
            if (c != card) {
                c->setSelected(false);
                c->showCard(false);
            }
        for (const auto& c : communityCards) {
            c->setSelected(false);
            c->showCard(false);
        }
        // Stored in the member because the frame handler and the one-click listener read it after
        // this press has ended.
        draggingOptions = checkPlayOptions(card);
        if (areCardsUp) {
            // Raised cards of no new option go back to their slots.
            bool keep = false;
            std::vector<pf::AnimationPtr> back;
            for (const auto& c : upCards) {
                bool inOption = false;
                for (const auto& o : draggingOptions)
                    inOption = inOption || std::find(o.begin(), o.end(), c) != o.end();
                if (inOption) {
                    keep = true;
                    continue;
                }
                c->setHighlight(false);
                // The slot is looked up in updatedCommunity, whose order the layout follows.
                const auto at = std::find(updatedCommunity.begin(), updatedCommunity.end(), c);
                back.push_back(moveCardToComunityCards(c, static_cast<int>(at - updatedCommunity.begin()), true,
                                                       0.1, static_cast<int>(updatedCommunity.size())));
            }
            if (!back.empty()) animTimeline->appendMultiple(back);
            // Stays true while at least one raised card also belongs to a new option. moveCardsUp
            // then rebuilds upCards itself.
            areCardsUp = keep;
        }
        // moveCardsUp returns early when there is nothing to raise, so shades from the previous
        // card have to be cleared here.
        for (const auto& c : communityCards) c->setHighlightShade(false);
        moveCardsUp(draggingOptions);
        clickedCard = card;
        if (!draggingOptions.empty()) {
            // With one-click play on, a single option needs no panel because the click itself
            // sends it. With it off, even one option gets a panel.
            if (!(oneClickPlayEnabled() && draggingOptions.size() == 1)) showChoices(card, draggingOptions);
        } else {
            communityDiscardShadow();
        }
    }
    card->setSelected(true);
    card->showCard(false);
    // The place where the drag starts is what DRAG_THRESHOLD is measured from.
    card->setInitialDragX(card->x());
    card->setInitialDragY(card->y());
    const double w = width(), h = height();
    // The card may go half a screen beyond each edge: at 800 by 600 the range is -400 to 1200
    // across and -300 to 900 down.
    card->startDrag(false, pf::Rectangle(-w / 2, -h / 2, 2 * w, 2 * h));
    hideErrorMessage();
    // Pressing the same card twice must not leave two frame handlers running.
    card->removeEventListeners(pf::Event::ENTER_FRAME);
    // The listener belongs to the card, so holding a shared pointer in it would make the card keep
    // itself alive.
    std::weak_ptr<Card> weak = card;
    card->addEventListener(
        pf::Event::ENTER_FRAME,
        [this, weak](pf::Event&) {
            auto c = weak.lock();
            if (!c || !isMyTurnToPlay) return;
            // Each axis is tested by itself: a move of 5 and 5 does not count as a drag, a move of
            // 6 and 0 does.
            if (!movedDragToTop && (std::abs(c->x() - c->initialDragX()) >= DRAG_THRESHOLD ||
                                    std::abs(c->y() - c->initialDragY()) >= DRAG_THRESHOLD)) {
                moveToTop(c);
                movedDragToTop = true;
            }
            const bool table = overTable(c);
            // The table takes precedence, as it does on release, so the highlights show what
            // letting go would do. With -1 no panel matches and all small cards go dark.
            const int over = table ? -1 : panelAt(c);
            // Highlights are cleared and set again each frame, which makes them go out as soon as
            // the card leaves the table.
            for (const auto& t : communityCards) t->setHighlight(false);
            if (table)
                for (const auto& o : draggingOptions)
                    for (const auto& t : o) t->setHighlight(true);
            // Over a panel only that panel's small cards light up.
            for (size_t k = 0; k < choicePanels.size(); ++k)
                for (const auto& small : choicePanels[k].optionCards)
                    small->setHighlight(static_cast<int>(k) == over);
            c->setHighlight(table);
            moveToTop(c);
        },
        owner());
}

// Any overlap with the table zone is enough. The card's hit box is used when it has one, otherwise
// the whole card; without a zone or a game screen the answer is false.
bool ScopaGameScreen::overTable(const CardPtr& card) const {
    auto zone = part("community_cards_position");
    auto hit = card->getHitBox();
    if (!zone || !gameScreen) return false;
    const pf::DisplayObject& box = hit ? *hit : static_cast<const pf::DisplayObject&>(*card);
    return boundsMeet(box, *zone, gameScreen.get());
}

// Gives the index of the first visible panel the card overlaps, or -1. Panels that have not
// started to pop in are still invisible and are skipped.
int ScopaGameScreen::panelAt(const CardPtr& card) const {
    auto hit = card->getHitBox();
    const pf::DisplayObject& box = hit ? *hit : static_cast<const pf::DisplayObject&>(*card);
    for (size_t k = 0; k < choicePanels.size(); ++k)
        if (choicePanels[k].clip->visible() && boundsMeet(box, *choicePanels[k].clip, gameScreen.get()))
            return static_cast<int>(k);
    return -1;
}

// Ends the drag in one of three ways: over the table the card is played, over a panel that panel's
// option is sent, and anywhere else the card returns to the hand and stays selected.
void ScopaGameScreen::onCardReleased(const CardPtr& card, pf::Event* e) {
    for (const auto& c : communityCards) c->setHighlight(false);
    auto& hand = getHandList(myPlayerPos);
    if (std::find(hand.begin(), hand.end(), card) == hand.end() || !isMyTurnToPlay) return;
    card->removeEventListeners(pf::Event::ENTER_FRAME);
    card->stopDrag();
    // Where the card lies decides, however far it was dragged.
    if (overTable(card)) {
        for (const char* type :
             {pf::MouseEvent::MOUSE_DOWN, pf::MouseEvent::MOUSE_UP, pf::MouseEvent::RELEASE_OUTSIDE})
            card->removeEventListeners(type);
        if (getCurrentPlayerPosition() != "SOUTH") {
            // On its way back the card is not dragged again: a press only flips its selection, until
            // its arrival arms it anew.
            CaptureTableParts::onCard(*this, card, pf::MouseEvent::MOUSE_DOWN,
                                      [this](const CardPtr& c, pf::Event&) {
                                          auto& own = getHandList(myPlayerPos);
                                          if (!isMyTurnToPlay || std::find(own.begin(), own.end(), c) == own.end())
                                              return;
                                          c->setSelected(!c->selected());
                                          c->showCard(false);
                                      });
            returnCardToHand(card);
            return;
        }
        showLoadingIcon(e);
        capturingCard = card;
        // The whole hand is disabled, the played card included, so no second card can be picked up
        // while the play is under way.
        for (const auto& c : hand) {
            c->setSelected(false);
            disableCardToPlay(c);
        }
        card->setSelected(true);
        // The options are worked out afresh from the cards now on the table instead of being taken
        // from draggingOptions.
        findCombinations(card);
        return;
    }
    const int panel = panelAt(card);
    if (panel >= 0) {
        for (const auto& c : hand) {
            c->setSelected(false);
            disableCardToPlay(c);
        }
        card->setSelected(true);
        // The option is read straight out of choicePanels, so it must be sent before cleanChoices
        // empties that list.
        sendCapture(choicePanels[panel].handCard, choicePanels[panel].cardOptions);
        updatePileQuantity(myPlayerPos);
        cleanChoices();
    } else {
        // A tap, or a drop elsewhere: the card waits in its place, selected, for a tap on the table.
        returnCardToHand(card);
        // onCommunityCardPanelClicked finds the card to play by this flag.
        card->setSelected(true);
        pf::Tween::to(*card, 0.1, {{"scale", card->scaleX() * 1.1}},
                      {.ease = pf::Ease::quadIn,
                       .onStart = [] { TableSound::play(GameSoundsFiles::CLICK_SFX); },
                       .owner = owner()});
        // The grow and the settle start together.
        pf::Tween::to(*card, 0.1, {{"scale", card->scaleX()}}, {.ease = pf::Ease::quadOut, .owner = owner()});
    }
    card->setHighlight(false);
    card->showCard(false);
}

// Slides a card back to its slot and arms it again only on arrival. A card that is not in the
// user's own hand is ignored.
void ScopaGameScreen::returnCardToHand(const CardPtr& card) {
    auto& hand = getHandList(myPlayerPos);
    const auto at = std::find(hand.begin(), hand.end(), card);
    if (at == hand.end()) return;
    // Raising all the cards in hand order restores their overlap; the returned card would
    // otherwise stay on top of its neighbours.
    if (isScopone())
        for (const auto& c : hand) moveToTop(c);
    showWeights();
    auto anchor = part("hand_south");
    pf::Point slot = handSlot(myPlayerPos, static_cast<int>(at - hand.begin()));
    // The card at index 4, for example, goes to the anchor's x plus four times xPlayerHandOffset.
    if (isScopone() && hand.size() == 9 && anchor) {
        // A whole Scopone hand stands at the spacing it was dealt with.
        slot.x = anchor->x() + xPlayerHandOffset * static_cast<double>(at - hand.begin());
    }
    std::weak_ptr<Card> weak = card;
    // An earlier movement still running would pull the card towards a different place at the same
    // time.
    pf::Tween::killTweensOf(*card);
    pf::Tween::to(*card, 0.2,
                  {{"x", slot.x},
                   {"y", anchor ? anchor->y() : slot.y},
                   {"rotation", anchor ? anchor->rotation() : 0},
                   {"scaleX", anchor ? anchor->scaleX() : card->scaleX()},
                   {"scaleY", anchor ? anchor->scaleY() : card->scaleY()}},
                  {.onComplete =
                       [this, weak] {
                           // The weak pointer covers a card that is gone by the time the slide
                           // ends.
                           if (auto c = weak.lock()) enableCardToPlay(c);
                       },
                   .owner = owner()});
}

void ScopaGameScreen::unselectAll() {
    for (const auto& c : getHandList(myPlayerPos)) {
        c->setSelected(false);
        c->showCard(false);
    }
}

// ---------------------------------------------------------------------- the table tapped

void ScopaGameScreen::onCommunityCardPanelClicked(pf::Event* e) {
    if (tools().isLoadingIconVisible()) return;
    // The icon goes up before the checks, so each refusal below has to take it down again or later
    // taps would be turned away.
    showLoadingIcon(e);
    if (getCurrentPlayerPosition() != myPlayerPos) {
        hideLoadingIcon();
        errorMessage("not_your_turn");
        return;
    }
    CardPtr selected;
    // Should several cards be selected, the last one in the hand is played.
    for (const auto& c : getHandList(myPlayerPos))
        if (c->selected()) selected = c;
    if (!selected) {
        hideLoadingIcon();
        errorMessage("nocardselected");
        return;
    }
    selected->removeEventListeners(pf::Event::ENTER_FRAME);
    // Disabling the hand before the options are worked out matches the drop onto the table in
    // onCardReleased.
    for (const auto& c : getHandList(myPlayerPos)) disableCardToPlay(c);
    findCombinations(selected);
}

// One option is sent without asking, none makes the card a discard, and several leave the choice
// to the user through the panels.
void ScopaGameScreen::findCombinations(const CardPtr& card) {
    const auto options = checkPlayOptions(card);
    if (options.size() == 1) {
        disableCardToPlay(card);
        sendCapture(card, options.front());
        updatePileQuantity(myPlayerPos);
    } else if (options.empty()) {
        // The null stands where a capture would list the cards taken.
        propagateMethod("onPlayMobile", pf::List::make({pf::Value(card->value()), pf::Value::null()}),
                        [this](const pf::Value&) { hideLoadingIcon(); });
    } else {
        // This also hides the loading icon, and the panels opened next could not be tapped while
        // it was showing.
        moveToCapturingCard(card);
        showChoices(card, options);
    }
    card->setSelected(false);
    card->setHighlight(false);
    card->showCard(false);
}

// Sends the hand card's value and a list of the values to take. No card is moved here, and the
// loading icon comes down only with the reply.
void ScopaGameScreen::sendCapture(const CardPtr& handCard, const std::vector<CardPtr>& option) {
    auto codes = pf::List::make();
    for (const auto& c : option) codes->push(pf::Value(c->value()));
    propagateMethod("onCaptureOption", pf::List::make({pf::Value(handCard->value()), pf::Value(codes)}),
                    [this](const pf::Value&) { hideLoadingIcon(); });
}

void ScopaGameScreen::moveToCapturingCard(const CardPtr& card) {
    // Nothing has been sent yet: the user still has to choose, and onChoicePanelClicked refuses
    // while the icon is visible.
    hideLoadingIcon();
    capturingCard = card;
    // Starting the countdown from the queue gives the user the full time, counted after the
    // animations already waiting.
    animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this] {
            // An earlier timer left running could bring up the hints for the new choice too soon.
            if (captureTimer) captureTimer->stop();
            captureTimer = std::make_shared<pf::Timer>(HINT_TICK_MS, HINT_TICKS, owner());
            captureTimer->addEventListener(
                pf::TimerEvent::TIMER_COMPLETE, [this](pf::Event&) { captureTimerEnd(); }, owner());
            captureTimer->start();
        },
        {.owner = owner()}));
    auto spot = part("hand_to_capture");
    // Without the spot the card stays where it is, while the hint timer runs all the same.
    if (!spot) return;
    std::weak_ptr<Card> weak = card;
    animTimeline->append(pf::Tween::to(*card, 0.3,
                                       {{"x", spot->x()},
                                        {"y", spot->y()},
                                        {"rotation", spot->rotation()},
                                        {"scaleX", spot->scaleX()},
                                        {"scaleY", spot->scaleY()}},
                                       {.onStart =
                                            [this, weak] {
                                                if (auto c = weak.lock()) {
                                                    c->setFliped(false);
                                                    c->showCard(false);
                                                    moveToTop(c);
                                                }
                                            },
                                        .owner = owner()}));
}

// ---------------------------------------------------------------------- raised options

void ScopaGameScreen::moveCardsUp(const std::vector<std::vector<CardPtr>>& options) {
    // The discard spot may have pushed the community cards aside, so they are put back in their
    // normal layout before any are raised.
    if (discardShadow) arrangeCommunity();
    hideShadows();
    upCards.clear();
    // Each card is raised once even if it is in several options: {A, B} and {B, C} give A, B and
    // C.
    std::vector<CardPtr> raise;
    for (const auto& o : options)
        for (const auto& c : o)
            if (!findCard(c->value(), raise)) raise.push_back(c);
    if (raise.empty()) return;
    areCardsUp = true;
    for (const auto& c : communityCards) {
        if (!findCard(c->value(), raise)) {
            // Cards that no option can take are shaded instead of raised.
            c->setHighlightShade(true);
            continue;
        }
        createShadow(c);
        const auto at = std::find(updatedCommunity.begin(), updatedCommunity.end(), c);
        // The target height comes from the layout and not from the card's present y, so a card
        // that is already up is not lifted a second time.
        const pf::Point p = calculateCommunityXY(static_cast<int>(at - updatedCommunity.begin()),
                                                 static_cast<int>(updatedCommunity.size()));
        std::weak_ptr<Card> weak = c;
        pf::Tween::to(*c, 0.3, {{"y", p.y - ySpacer}},
                      {.delay = 0.1,
                       .onComplete =
                           [weak] {
                               if (auto k = weak.lock()) {
                                   k->setSelected(true);
                                   k->showCard(false);
                               }
                           },
                       .owner = owner()});
        // The next press reads this list to find the cards that have to go back down.
        upCards.push_back(c);
    }
    TableSound::play(GameSoundsFiles::SCOPA_CARD_UP_SFX);
}

void ScopaGameScreen::communityDiscardShadow() {
    const int n = static_cast<int>(communityCards.size());
    auto shadow = ScopaClips::cardShadow(orientation());
    // The spot takes the slot after the last card: with 4 cards on the table it is index 4 in a
    // layout of 5.
    const pf::Point p = calculateCommunityXY(n, n + 1);
    shadow->setX(p.x);
    shadow->setY(p.y);
    // Here the cards are spread again as if one more lay on the table, which frees the last slot.
    // In the other cases they stay where they are.
    if (landscape() || n == 6) {
        for (int i = 0; i < n && i < static_cast<int>(updatedCommunity.size()); ++i) {
            updatedCommunity[i]->setHighlight(false);
            const pf::Point q = calculateCommunityXY(i, n + 1);
            pf::Tween::to(*updatedCommunity[i], 0.3, {{"x", q.x}, {"y", q.y}},
                          {.delay = 0.1, .owner = owner()});
        }
        upCards.clear();
        // Once the cards have moved aside the spot stands over them.
        pf::Tween::delayedCall(0.5,
                               [this] {
                                   if (!cardShadows.empty()) moveToTop(cardShadows.front());
                               },
                               {.owner = owner()});
    }
    if (gameScreen) gameScreen->addChild(shadow);
    // A tap on the spot counts as a tap on the table, with the same checks.
    shadow->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event& e) { onCommunityCardPanelClicked(&e); }, owner());
    cardShadows.push_back(shadow);
    // Tells moveCardsUp that the layout may have to be put back.
    discardShadow = true;
}

// ---------------------------------------------------------------------- choice panels

void ScopaGameScreen::showChoices(const CardPtr& handCard, const std::vector<std::vector<CardPtr>>& options) {
    // Panels of an earlier card go first, which also makes the names and indexes below start from
    // 0.
    cleanChoices();
    // A placeholder missing from the screen counts as the point 0, 0.
    auto at = [this](const char* name) {
        auto o = part(name);
        return o ? pf::Point{o->x(), o->y()} : pf::Point{0, 0};
    };
    ScopaChoiceLayout::Bounds bounds;
    bounds.leftX = at("left_placeholder").x;
    bounds.rightX = at("right_placeholder").x;
    bounds.line0Y = at("line_0_placeholder").y;
    bounds.line1Y = at("line_1_placeholder").y;
    bounds.line2Y = at("line_2_placeholder").y;
    xTotalSpace = bounds.rightX - bounds.leftX;
    std::vector<int> sizes;
    for (const auto& o : options) sizes.push_back(static_cast<int>(o.size()));
    // Every option gets its own panel, however many there are.
    for (const auto& placed : ScopaChoiceLayout::place(sizes, bounds, orientation())) {
        ChoicePanel panel;
        panel.clip = ScopaClips::choicePanel(placed.frame);
        panel.clip->setName("choice_" + std::to_string(choicePanels.size()));
        panel.clip->setX(placed.x);
        panel.clip->setY(placed.y);
        // Hidden until its pop-in starts, which also keeps panelAt from matching it before then.
        panel.clip->setVisible(false);
        // The option is looked up through placed.option and not by loop position, so each panel
        // keeps its own cards whatever order the layout returns.
        panel.cardOptions = options[placed.option];
        panel.handCard = handCard;
        // The listener keeps an index because the local panel is moved into choicePanels below,
        // and a reference into that vector would not survive its growth.
        const size_t index = choicePanels.size();
        panel.clip->addEventListener(
            pf::MouseEvent::CLICK, [this, index](pf::Event& e) { onChoicePanelClicked(index, &e); }, owner());
        if (gameScreen) gameScreen->addChild(panel.clip);
        for (size_t j = 0; j < panel.cardOptions.size(); ++j) {
            // The panel shows copies made for it; the real cards stay on the table.
            auto small = std::make_shared<Card>(gameType);
            small->setValue(panel.cardOptions[j]->value(), cardsType);
            small->setFliped(false);
            // The small cards take the scale and turn of the panel's small-card spot.
            if (auto spot = panel.clip->getChildByName("choice_card")) {
                small->setScaleX(spot->scaleX());
                small->setScaleY(spot->scaleY());
                small->setRotation(spot->rotation());
            }
            if (const auto& suit = small->suit()) suit->setVisible(false);
            small->setX(ScopaChoiceLayout::smallCardX(placed, static_cast<int>(j)));
            small->setY(ScopaChoiceLayout::smallCardY(placed));
            small->showCard(false);
            small->setVisible(false);
            // The small cards lie over the panel as separate objects, so they must let taps
            // through to it.
            small->setMouseEnabled(false);
            small->setMouseChildren(false);
            // They are children of the game screen and not of the panel, which is why cleanChoices
            // removes them one by one.
            if (gameScreen) gameScreen->addChild(small);
            panel.optionCards.push_back(small);
        }
        choicePanels.push_back(std::move(panel));
    }
    // Pop in: each panel and its cards rise 10 units as they show.
    panels = static_cast<int>(choicePanels.size());
    for (auto& panel : choicePanels) {
        std::vector<pf::DisplayObjectPtr> parts = {panel.clip};
        for (const auto& c : panel.optionCards) parts.push_back(c);
        for (const auto& o : parts) {
            // The final height is read before the shift: an object placed at 200 starts at 210 and
            // rises back to 200.
            const double y = o->y();
            o->setY(y + 10);
            std::weak_ptr<pf::DisplayObject> weak = o;
            pf::Tween::to(*o, 0.2, {{"y", y}},
                          {.ease = pf::Ease::quadOut,
                           .onStart =
                               [weak] {
                                   if (auto k = weak.lock()) k->setVisible(true);
                               },
                           .owner = owner()});
        }
    }
}

void ScopaGameScreen::onChoicePanelClicked(size_t index, pf::Event* e) {
    // Refuses while a play is in flight and ignores an index whose panel has since been removed.
    if (tools().isLoadingIconVisible() || index >= choicePanels.size()) return;
    showLoadingIcon(e);
    // The choice is made, so the hint must no longer come up and arrows already showing are taken
    // away.
    if (captureTimer) captureTimer->stop();
    removeHints();
    // A copy keeps the hand card and its option usable whatever happens to choicePanels.
    const ChoicePanel panel = choicePanels[index];
    sendCapture(panel.handCard, panel.cardOptions);
    updatePileQuantity(myPlayerPos);
    cleanChoices();
}

// Both the small cards and the clips are detached before the list is emptied, since the screen
// holds them too and would go on showing them.
void ScopaGameScreen::cleanChoices() {
    for (auto& panel : choicePanels) {
        for (const auto& c : panel.optionCards)
            if (c->parent()) c->parent()->removeChild(c.get());
        if (panel.clip->parent()) panel.clip->parent()->removeChild(panel.clip.get());
    }
    choicePanels.clear();
    panels = 0;
}

void ScopaGameScreen::captureTimerEnd() {
    // The choice may have been made or dropped in the meantime, and then there is nothing to point
    // at.
    if (choicePanels.empty()) return;
    showHint = true;
    for (const auto& panel : choicePanels) {
        pf::DisplayObjectPtr arrow =
            pf::ClipLibrary::has("TutorialArrow") ? pf::ClipLibrary::create("TutorialArrow") : nullptr;
        if (arrow) {
            // The tutorial's arrow, a third of its size, played from its start.
            arrow->setScale(arrow->scaleX() / 3);
            if (auto clip = std::dynamic_pointer_cast<pf::MovieClip>(arrow)) clip->gotoAndPlay(1);
        } else {
            arrow = ClipArt::chevron(8, 0xF2C94C, -20, -20, 0, 0, 20, -20);
        }
        // The arrow sits near the middle of the panel's top edge: for a panel at x 100 with a
        // width of 90 it goes to 130, and 10 units above the panel's y.
        arrow->setX(panel.clip->x() - 15 + panel.clip->width() / 2);
        arrow->setY(panel.clip->y() - 10);
        if (gameScreen) gameScreen->addChild(arrow);
        hintArrows.push_back(arrow);
    }
    // A hint, not a refusal: the toast without the error sound.
    showMessage(getString("selectOption"));
}

// Takes the arrows off the screen before dropping them; with no hint showing it merely clears the
// flag.
void ScopaGameScreen::removeHints() {
    for (const auto& a : hintArrows)
        if (a->parent()) a->parent()->removeChild(a.get());
    hintArrows.clear();
    showHint = false;
}

}  // namespace zt
