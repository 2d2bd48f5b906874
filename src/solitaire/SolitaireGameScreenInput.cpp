// The solitaire table's press and release on a card, the stock's tap and the drop places.
#include <algorithm>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/system/SolitaireSystem.h"

namespace zt {

namespace {

pf::ListPtr args(pf::List list) {
    return std::make_shared<pf::List>(std::move(list));
}

}  // namespace

// Searches the waste, then the columns, then the foundation of the card's suit, and gives a column
// number or one of the named places. NOWHERE covers both null and a card in none of the lists.
int SolitaireGameScreen::getCardColumn(const CardPtr& card) const {
    if (!card) return NOWHERE;
    if (std::find(discardList.begin(), discardList.end(), card) != discardList.end()) return WASTE;
    for (const auto& [c, list] : cardsOnColumns)
        if (std::find(list.begin(), list.end(), card) != list.end()) return c;
    // Foundations are keyed by the first character of the card's value, so one pile is enough to
    // search; find does not create an entry for an unknown key.
    auto f = foundations.find(card->value().substr(0, 1));
    if (f != foundations.end() && std::find(f->second.begin(), f->second.end(), card) != f->second.end())
        return FOUNDATION;
    return NOWHERE;
}

// Both rectangles are measured in gameScreen's coordinates, since zone and card may have different
// parents and scales. A card without a hit box is measured by its whole picture.
bool SolitaireGameScreen::overlaps(const pf::DisplayObjectPtr& zone, const CardPtr& card) const {
    if (!zone || !card || !gameScreen) return false;
    auto box = card->getHitBox();
    const pf::Rectangle cardRect =
        (box ? box.get() : static_cast<const pf::DisplayObject*>(card.get()))->getBounds(gameScreen.get());
    return zone->getBounds(gameScreen.get()).intersects(cardRect);
}

// An allowed foundation move, marked by checkHighlight, wins over every zone. After that the
// lowest number wins: a card across hitboxes 3 and 4 goes to 3. WASTE also stands for no hit at
// all.
int SolitaireGameScreen::checkIntersects(const CardPtr& card) const {
    if (highlightedFoundation) return FOUNDATION;
    if (tutorial_.releaseOnlyToFoundation()) return WASTE;
    for (int i = 1; i <= 8; ++i)
        if (overlaps(getObj("hitbox" + std::to_string(i)), card)) return i;
    return WASTE;
}

void SolitaireGameScreen::clickDeckHandler() {
    clearTipHighlight();
    unhighlightError();
    propagateMethod("onBuy", args({}));
    tutorial_.stockTapped();
}

void SolitaireGameScreen::unhighlightError() {
    if (!highlightedErrorCard) return;
    highlightedErrorCard->setSelected(false);
    highlightedErrorCard->setHighlightError(false);
    highlightedErrorCard->setHighlight(false);
    highlightedErrorCard->showCard();
    highlightedErrorCard.reset();
}

void SolitaireGameScreen::scheduleCheckListeners() {
    safetyTimer_.cancel();
    // Counted anew from each press; SAFETY_MS is in milliseconds and delayedCall takes seconds.
    safetyTimer_ = owner().delayedCall(SAFETY_MS / 1000.0, [this] { checkListeners(); });
}

void SolitaireGameScreen::checkListeners() {
    // A press whose release never came must not leave the columns dead; the finish and the guided
    // deal hand out touches themselves.
    if (gameFinished || enableTutorial) return;
    for (int c = 1; c <= 7; ++c) enableColumn(c);
}

// Begins a press: notes where the card came from, watches it on each frame and hangs the cards
// lying on it beneath it, so that they move as one. mouseUpHandler relies on the selectedColumn,
// draggedCards and clickTime set here.
void SolitaireGameScreen::mouseDownHandler(pf::MouseEvent& e) {
    auto* raw = dynamic_cast<Card*>(e.currentTarget());
    if (!raw) return;
    CardPtr card = std::static_pointer_cast<Card>(raw->shared_from_this());
    for (auto& c : highlightedUnlock) {
        c->setSelected(false);
        c->setHighlight(false);
        c->showCard();
    }
    highlightedUnlock.clear();
    unhighlightError();
    scheduleCheckListeners();
    highlightedFoundation = false;
    selectedColumn = getCardColumn(card);
    held_ = card;
    // A press whose release never came may have left its listener behind; it must go before its
    // handle is overwritten.
    stopWatching();
    std::weak_ptr<Card> weak = card;
    frameListener_ = pf::EventLoop::current().addFrameListener(
        [this, weak] {
            auto c = weak.lock();
            if (!c) return;
            checkDrag(c);
            // A card lifted off the foundation is not tested against it, so highlightedFoundation
            // stays false for the whole press.
            if (selectedColumn != FOUNDATION) checkHighlight(c);
        },
        owner());
    clickTime = pf::EventLoop::current().now();
    movedDragToTop = false;
    draggedCards.clear();
    card->setSelected(true);
    card->showCard();
    selectedCardIndex = -1;
    if (selectedColumn >= 1 && selectedColumn <= 7) {
        auto& list = cardsOnColumns[selectedColumn];
        const auto it = std::find(list.begin(), list.end(), card);
        selectedCardIndex = static_cast<int>(it - list.begin());
        if (it + 1 != list.end()) {
            draggedMc = std::make_shared<pf::Sprite>();
            draggedMc->setName("draggedMc");
            // The sprite sits inside the card and would inherit its scale, so it gets the inverse:
            // 2 for a card at 0.5. A scale of 0 falls back to 1 to avoid dividing by it.
            draggedMc->setScale(card->scaleX() != 0 ? 1 / card->scaleX() : 1);
            card->addChild(draggedMc);
            int k = 1;
            // With an offsetY of 30 the cards hang at 30, 60 and so on, in column order, which is
            // also the order in which they are sent on release.
            for (auto r = it + 1; r != list.end(); ++r, ++k) {
                if ((*r)->parent()) (*r)->parent()->removeChild(r->get());
                (*r)->setX(0);
                (*r)->setY(offsetY * k);
                draggedMc->addChild(*r);
                draggedCards.push_back(*r);
            }
        }
    }
    moveToTop(card);
    playCardSound();
    card->setInitialDragX(card->x());
    card->setInitialDragY(card->y());
    GameScreen::mouseDownHandler(e);
}

void SolitaireGameScreen::stopWatching() {
    if (frameListener_) pf::EventLoop::current().removeFrameListener(frameListener_);
    frameListener_ = 0;
}

void SolitaireGameScreen::checkDrag(const CardPtr& card) {
    if (movedDragToTop) return;
    // Either axis alone must reach 6 units: a shift of 6 and 0 counts as a drag, one of 5 and 5
    // does not.
    if (std::abs(card->x() - card->initialDragX()) >= 6 || std::abs(card->y() - card->initialDragY()) >= 6) {
        movedDragToTop = true;
        moveToTop(card);
    }
}

void SolitaireGameScreen::checkHighlight(const CardPtr& card) {
    moveToTop(card);
    auto house = getObjAs<pf::MovieClip>("house" + card->value().substr(0, 1));
    if (overlaps(getObj("hitbox8"), card)) {
        highlightedFoundation = engine_ && engine_->canMoveScreenCardToFoundation(card->value());
        if (highlightedFoundation && house) house->gotoAndStop(2);
        return;
    }
    // Leaving the zone withdraws the mark, so a card that only passed over the foundation is not
    // played there.
    highlightedFoundation = false;
    if (house) house->gotoAndStop(1);
}

void SolitaireGameScreen::mouseUpHandler(pf::MouseEvent& e) {
    auto* raw = dynamic_cast<Card*>(e.currentTarget());
    // Only the held card's release counts; held_ is emptied next, so a second release is ignored.
    if (!raw || raw != held_.get()) return;
    CardPtr card = held_;
    held_.reset();
    stopWatching();
    card->setSelected(false);
    card->showCard();
    const int zone = checkIntersects(card);
    if (helpHighlight) clearTipHighlight();
    const int64_t held = pf::EventLoop::current().now() - clickTime;
    const std::string code = card->value();
    // A short press over its own column or over no zone is a tap, and a move is looked for. For a
    // card from column 3, a quick release over 3 is a tap, one over 5 is a drop on 5, and a slow
    // one over 3 sends the card back.
    if (held <= TAP_MS && (zone == WASTE || zone == selectedColumn)) {
        disableCard(card);
        if (selectedColumn >= 1 && selectedColumn <= 7 && !enableTutorial) disableColumn(selectedColumn);
        propagateMethod("checkPossiblePlay",
                        args({pf::Value(selectedColumn), pf::Value(code), pf::Value(true)}));
    } else if (zone > WASTE && zone != selectedColumn && zone <= 7) {
        auto codes = pf::List::make();
        codes->push_back(pf::Value(code));
        for (const auto& r : draggedCards) codes->push_back(pf::Value(r->value()));
        propagateMethod("playOnColumn", args({pf::Value(zone), pf::Value(codes), pf::Value(selectedColumn),
                                              pf::Value(false), pf::Value(true)}));
    } else if (zone == FOUNDATION && zone != selectedColumn) {
        propagateMethod("foundationPlayCheck", args({pf::Value(code), pf::Value(selectedColumn)}));
    } else {
        returnToOriginalPosition({code}, selectedColumn);
    }
    // The frame listener has stopped, so checkHighlight can no longer turn the house back; it is
    // done here whatever the outcome.
    if (auto house = getObjAs<pf::MovieClip>("house" + code.substr(0, 1))) house->gotoAndStop(1);
    GameScreen::mouseUpHandler(e);
}

void SolitaireGameScreen::clearTipHighlight() {
    if (!helpHighlight) return;
    tipReplay_.cancel();
    if (auto running = tipPlayer_) {
        // The member is emptied before clear runs, so whatever clear sets off finds no tip player;
        // the local pointer keeps the object alive meanwhile.
        tipPlayer_.reset();
        running->clear(true, false);
    }
    if (highlighted) highlighted->setVisible(false);
    if (highlightedCard) {
        highlightedCard->setHighlight(false);
        highlightedCard->showCard();
    }
    if (highlightedHandTip) {
        if (highlightedHandTip->parent()) highlightedHandTip->parent()->removeChild(highlightedHandTip.get());
        highlightedHandTip.reset();
    }
    highlighted.reset();
    highlightedCard.reset();
    highlightMiddleCard = false;
    helpHighlight = false;
}

}  // namespace zt
