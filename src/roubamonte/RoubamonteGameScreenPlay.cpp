#include <algorithm>
#include <cmath>

#include "graphics/cards/Card.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Ease.h"
#include "platform/value/Convert.h"
#include "roubamonte/RoubamonteGameScreen.h"
#include "roubamonte/RoubamonteTableLayout.h"
#include "roubamonte/system/RoubamonteBot.h"
#include "scopa/CaptureTableParts.h"
#include "sound/GameSoundsFiles.h"

namespace zt {

namespace {

/// How far a held card moves before it is raised over the others.
constexpr double RAISE_AFTER = 6;

std::vector<std::string> idsOf(const std::vector<CardPtr>& list) {
    std::vector<std::string> ids;
    for (const auto& c : list) ids.push_back(c->value());
    return ids;
}

}  // namespace

// ---------------------------------------------------------------------- the handlers a card carries

void RoubamonteGameScreen::enableCardToPlay(const CardPtr& card) {
    card->setMouseEnabled(true);
    card->setMouseChildren(false);
    for (const char* type : {pf::MouseEvent::MOUSE_DOWN, pf::MouseEvent::MOUSE_UP, pf::MouseEvent::RELEASE_OUTSIDE,
                             pf::MouseEvent::CLICK})
        card->removeEventListeners(type);
    CaptureTableParts::onCard(*this, card, pf::MouseEvent::MOUSE_DOWN, [this](const CardPtr& c, pf::Event&) {
        onSelectCard(c);
        mouseDownHandler(c);
    });
    // A card whose drag stopped at the screen's edge is let go away from the pointer.
    for (const char* type : {pf::MouseEvent::MOUSE_UP, pf::MouseEvent::RELEASE_OUTSIDE})
        CaptureTableParts::onCard(*this, card, type, [this](const CardPtr& c, pf::Event&) { mouseUpHandler(c); });
    CaptureTableParts::onCard(*this, card, pf::MouseEvent::CLICK,
                              [this](const CardPtr& c, pf::Event&) { onCardClicked(c); });
}

void RoubamonteGameScreen::enableTableCard(const CardPtr& card) {
    card->setMouseEnabled(true);
    card->setMouseChildren(false);
    card->removeEventListeners(pf::MouseEvent::CLICK);
    CaptureTableParts::onCard(*this, card, pf::MouseEvent::CLICK,
                              [this](const CardPtr& c, pf::Event& e) { onComunityCardClicked(c, &e); });
}

void RoubamonteGameScreen::disableCardToPlay(const CardPtr& card) {
    card->setMouseEnabled(false);
    card->setHighlight(false);
}

void RoubamonteGameScreen::stopDragImmediately(const CardPtr& card) {
    for (const char* type : {pf::MouseEvent::MOUSE_DOWN, pf::MouseEvent::MOUSE_UP, pf::MouseEvent::RELEASE_OUTSIDE})
        card->removeEventListeners(type);
    card->removeEventListeners(pf::Event::ENTER_FRAME);
    card->stopDrag();
}

void RoubamonteGameScreen::enablePileCard(const CardPtr& card, bool clickable) {
    card->setMouseEnabled(clickable);
    card->setMouseChildren(false);
    card->removeEventListeners(pf::MouseEvent::CLICK);
    if (!clickable) return;
    CaptureTableParts::onCard(*this, card, pf::MouseEvent::CLICK,
                              [this](const CardPtr& c, pf::Event& e) { onCapturedCardClicked(c, &e); });
}

// ---------------------------------------------------------------------- selecting

CardPtr RoubamonteGameScreen::selectedHandCard() const {
    for (const auto& c : southHandList)
        if (c->selected()) return c;
    return nullptr;
}

void RoubamonteGameScreen::onSelectCard(const CardPtr& card) {
    if (!isMyTurnToPlay || !getCardAtList(southHandList, card->value())) return;
    card->onSelected();
}

void RoubamonteGameScreen::onCardClicked(const CardPtr& card) {
    if (!isMyTurnToPlay || !getCardAtList(southHandList, card->value())) return;
    for (const auto& c : southHandList) {
        c->setSelected(c->value() == card->value());
        c->showCard(false);
    }
    TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
}

// ---------------------------------------------------------------------- taps on the table and the piles

bool RoubamonteGameScreen::startTapPlay(pf::Event* e) {
    if (tools().isLoadingIconVisible()) return false;
    showLoadingIcon(e);
    if (getCurrentPlayerPosition() == playerPosition) return true;
    hideLoadingIcon();
    errorMessage("not_your_turn");
    return false;
}

void RoubamonteGameScreen::onComunityCardClicked(const CardPtr& card, pf::Event* e) {
    if (!startTapPlay(e)) return;
    executeComunityCardActions(card && getCardAtList(comunityCardsList, card->value()) ? card : nullptr);
}

void RoubamonteGameScreen::executeComunityCardActions(const CardPtr& tableCard) {
    auto played = selectedHandCard();
    if (!played) {
        hideLoadingIcon();
        errorMessage("noselected");
        return;
    }
    if (!tableCard) {
        sendActionToServer(RoubamontePlay::DISCART, {}, played->value(), pf::Value::null());
        return;
    }
    std::vector<CardPtr> same;
    for (const auto& c : comunityCardsList)
        if (c->number() == played->number() && c->number() == tableCard->number()) {
            same.push_back(c);
            c->setSelected(true);
            c->showCard(false);
        }
    if (played->number() == tableCard->number() && !same.empty())
        sendActionToServer(RoubamontePlay::CAPTURE, idsOf(same), played->value(), pf::Value::null());
    else
        sendActionToServer(RoubamontePlay::DISCART, {}, played->value(), pf::Value::null());
}

void RoubamonteGameScreen::onCapturedCardClicked(const CardPtr& card, pf::Event* e) {
    if (!startTapPlay(e)) return;
    auto played = selectedHandCard();
    if (!played) {
        hideLoadingIcon();
        errorMessage("noselected");
        return;
    }
    for (const std::string seat : {"WEST", "NORTH", "EAST"}) {
        const auto& pile = getCaptureList(seat);
        if (std::find(pile.begin(), pile.end(), card) == pile.end()) continue;
        if (!pile.empty() && pile.back()->number() == played->number()) {
            capturePile(seat, played);
            return;
        }
        break;
    }
    hideLoadingIcon();
}

void RoubamonteGameScreen::capturePile(const std::string& seat, const CardPtr& card) {
    sendActionToServer(RoubamontePlay::CAPTURE_FROM_PLAYER, idsOf(getCaptureList(seat)), card->value(),
                       pf::Value(seat));
}

bool RoubamonteGameScreen::canCaptureCardFromCapturedPile(const std::string& spot,
                                                          const std::vector<CardPtr>& pile,
                                                          const CardPtr& card) const {
    auto zone = getObj(spot);
    auto hit = card->getHitBox();
    if (!zone || pile.empty()) return false;
    return overlaps(hit ? *hit : static_cast<const pf::DisplayObject&>(*card), *zone) &&
           pile.back()->number() == card->number();
}

bool RoubamonteGameScreen::overlaps(const pf::DisplayObject& a, const pf::DisplayObject& b) const {
    return a.getBounds(gameScreen.get()).intersects(b.getBounds(gameScreen.get()));
}

// ---------------------------------------------------------------------- drags

void RoubamonteGameScreen::mouseDownHandler(const CardPtr& card) {
    if (!isMyTurnToPlay || tools().isLoadingIconVisible()) return;
    if (!getCardAtList(southHandList, card->value())) {
        card->setMouseEnabled(false);
        return;
    }
    movedDragToTop = false;
    card->setInitialDragX(card->x());
    card->setInitialDragY(card->y());
    card->removeEventListeners(pf::Event::ENTER_FRAME);
    CaptureTableParts::onCard(*this, card, pf::Event::ENTER_FRAME,
                              [this](const CardPtr& c, pf::Event&) { checkDrag(c); });
    const double w = width(), h = height();
    card->startDrag(false, pf::Rectangle(-w / 2, -h / 2, 2 * w, 2 * h));
    hideErrorMessage();
}

void RoubamonteGameScreen::checkDrag(const CardPtr& card) {
    if (!isMyTurnToPlay || movedDragToTop) return;
    if (std::abs(card->x() - card->initialDragX()) >= RAISE_AFTER ||
        std::abs(card->y() - card->initialDragY()) >= RAISE_AFTER) {
        movedDragToTop = true;
        moveToTop(card);
    }
}

void RoubamonteGameScreen::mouseUpHandler(const CardPtr& card) {
    if (getCardAtList(southCaptureList, card->value()) || !isMyTurnToPlay) return;
    // A dropped card stays out of reach until the play's report or a return to its slot, so the
    // same card cannot be dropped, and sent, twice.
    stopDragImmediately(card);
    if (!getCardAtList(southHandList, card->value())) return;
    if (getCurrentPlayerPosition() != playerPosition) {
        returnCardToHand(card);
        return;
    }
    for (const auto& c : southHandList) {
        c->setSelected(c == card);
        c->showCard(false);
    }
    // Where the card lies decides, however far it was dragged; a tap leaves it selected in its slot.
    auto hit = card->getHitBox();
    const pf::DisplayObject& box = hit ? *hit : static_cast<const pf::DisplayObject&>(*card);
    if (auto zone = getObj("community_cards_position"); zone && overlaps(box, *zone)) {
        CardPtr target;
        for (const auto& c : comunityCardsList)
            if (c->number() == card->number() && overlaps(box, *c)) target = c;
        executeComunityCardActions(target);
        return;
    }
    for (const std::string seat : {"WEST", "NORTH", "EAST"})
        if (canCaptureCardFromCapturedPile("capture_" + TableText::lowerKey(seat), getCaptureList(seat),
                                           card)) {
            capturePile(seat, card);
            return;
        }
    returnCardToHand(card);
}

void RoubamonteGameScreen::returnCardToHand(const CardPtr& card) {
    const auto at = std::find(southHandList.begin(), southHandList.end(), card);
    if (at == southHandList.end()) return;
    stopDragImmediately(card);
    const pf::Point p = handSlot(playerPosition, static_cast<int>(at - southHandList.begin()));
    auto anchor = getObj("hand_south");
    std::weak_ptr<Card> weak = card;
    animTimeline->append(
        pf::Tween::to(*card, 0.2, {{"x", p.x}, {"y", p.y}, {"rotation", anchor ? anchor->rotation() : 0}},
                      {.onComplete =
                           [this, weak] {
                               // A card played meanwhile (a tap on it, then on the table) has left the
                               // hand: armed as a hand card there, its next press would disable it.
                               auto c = weak.lock();
                               if (c && getCardAtList(southHandList, c->value())) enableCardToPlay(c);
                           },
                       .owner = owner()}));
}

// ---------------------------------------------------------------------- sending

void RoubamonteGameScreen::sendActionToServer(const std::string& playType,
                                              const std::vector<std::string>& cardIds,
                                              const std::string& cardId, const pf::Value& robbed) {
    std::weak_ptr<Screen> self = std::static_pointer_cast<Screen>(shared_from_this());
    propagateMethod("onPlayMobile",
                    pf::List::make({pf::Value(playType), pf::toValue(cardIds), pf::Value(cardId), robbed}),
                    [this, self](const pf::Value& reply) {
                        if (self.lock() && reply.isBool() && reply.asBool()) hideLoadingIcon();
                    });
}

// ---------------------------------------------------------------------- the plays shown

CardPtr RoubamonteGameScreen::reportedCard(const std::string& call, const std::string& seat,
                                           const std::string& cardId) {
    if (auto c = getCardAtList(getHandList(seat), cardId)) return c;
    log().warn("{}: {} is not in the hand of {}; nothing shown", call, cardId, seat);
    return nullptr;
}

void RoubamonteGameScreen::onCapture(const std::string& cardId, const pf::Value&,
                                     const std::string& playerPosition_, const pf::Value&,
                                     const std::vector<std::string>& comunityCards) {
    const std::string seat = TableText::upperKey(playerPosition_);
    auto played = reportedCard("onCapture", seat, cardId);
    if (!played) return;
    stopDragImmediately(played);
    std::vector<CardPtr> captured;
    for (const auto& c : comunityCardsList)
        if (c->number() == played->number()) captured.push_back(c);
    for (const auto& c : captured) {
        std::weak_ptr<Card> weak = c;
        animTimeline->append(pf::Tween::delayedCall(0.2,
                                                    [weak] {
                                                        if (auto card = weak.lock()) {
                                                            card->setSelected(true);
                                                            card->showCard(false);
                                                        }
                                                    },
                                                    {.owner = owner()}));
    }
    const int before = static_cast<int>(comunityCardsList.size());
    int firstSlot = 0;
    if (!captured.empty())
        firstSlot =
            static_cast<int>(std::find(comunityCardsList.begin(), comunityCardsList.end(), captured.front()) -
                             comunityCardsList.begin());
    animTimeline->append(adjustCardInComunityCardsPosition(firstSlot, played, before, true, 0.4));
    for (const auto& c : captured) c->removeEventListeners(pf::MouseEvent::CLICK);
    setComunityCards(comunityCards, nullptr);
    auto& hand = getHandList(seat);
    hand.erase(std::find(hand.begin(), hand.end(), played));
    auto moves = adjustHandCards(hand, seat);
    auto& pile = getCaptureList(seat);
    for (const auto& c : captured) moves.push_back(moveCardToCaptureCards(c, pile, seat));
    moves.push_back(moveCardToCaptureCards(played, pile, seat));
    animTimeline->appendMultiple(moves);
    const auto layout = adjustComunityCards(comunityCardsList);
    if (!layout.empty()) animTimeline->appendMultiple(layout);
    isMyTurnToPlay = false;
}

void RoubamonteGameScreen::onDiscart(const std::string& cardId, const std::string& playerPosition_,
                                     const std::vector<std::string>& comunityCards) {
    const std::string seat = TableText::upperKey(playerPosition_);
    auto played = reportedCard("onDiscart", seat, cardId);
    if (!played) return;
    const auto at = std::find(comunityCards.begin(), comunityCards.end(), cardId);
    if (at == comunityCards.end()) {
        log().warn("onDiscart: {} is not among the table cards; nothing shown", cardId);
        return;
    }
    stopDragImmediately(played);
    const int before = static_cast<int>(comunityCardsList.size());
    animTimeline->append(adjustCardInComunityCardsPosition(static_cast<int>(at - comunityCards.begin()),
                                                           played, before, false, 0.4));
    setComunityCards(comunityCards, played);
    enableTableCard(played);
    auto& hand = getHandList(seat);
    hand.erase(std::find(hand.begin(), hand.end(), played));
    const auto close = adjustHandCards(hand, seat);
    if (!close.empty()) animTimeline->appendMultiple(close);
    const auto layout = adjustComunityCards(comunityCardsList);
    if (!layout.empty()) animTimeline->appendMultiple(layout);
    isMyTurnToPlay = false;
}

void RoubamonteGameScreen::onCaptureFromPlayer(const std::string& cardId, const pf::Value&,
                                               const std::string& originPile,
                                               const std::string& destinyPile) {
    const std::string robbed = TableText::upperKey(originPile), stealer = TableText::upperKey(destinyPile);
    auto played = reportedCard("onCaptureFromPlayer", stealer, cardId);
    if (!played) return;
    if (robbed == stealer || std::find(directions.begin(), directions.end(), robbed) == directions.end()) {
        log().warn("onCaptureFromPlayer: {} cannot rob {}; nothing shown", stealer, robbed);
        return;
    }
    stopDragImmediately(played);
    std::vector<pf::AnimationPtr> moves;
    if (auto spot = getObj("capture_" + TableText::lowerKey(robbed))) {
        const bool low = robbed == "SOUTH" || robbed == "WEST" || (robbed == "EAST" && !landscape());
        const double y = std::trunc((low ? 0.9 : 1.25) * spot->y());
        std::weak_ptr<Card> weak = played;
        moves.push_back(pf::Tween::to(*played, 0.5,
                                      {{"x", spot->x()}, {"y", y}, {"rotation", spot->rotation()}},
                                      {.delay = 0.1,
                                       .ease = pf::Ease::quadInOut,
                                       .onStart =
                                           [this, weak] {
                                               auto c = weak.lock();
                                               if (!c) return;
                                               moveToTop(c);
                                               c->setVisible(true);
                                               c->setFliped(false);
                                               c->setSelected(true);
                                               c->showCard(false);
                                           },
                                       .onComplete =
                                           [weak] {
                                               if (auto c = weak.lock()) {
                                                   c->setHighlight2(true);
                                                   c->showCard(false);
                                               }
                                           },
                                       .owner = owner()}));
    }
    auto& victim = getCaptureList(robbed);
    auto& pile = getCaptureList(stealer);
    const std::vector<CardPtr> stolen = victim;
    victim.clear();
    for (size_t i = 0; i < stolen.size(); ++i)
        moves.push_back(
            moveCardToCaptureCards(stolen[i], pile, stealer, "", i % 4 == 0 || i + 1 == stolen.size()));
    auto& hand = getHandList(stealer);
    hand.erase(std::find(hand.begin(), hand.end(), played));
    moves.push_back(moveCardToCaptureCards(played, pile, stealer, robbed));
    for (auto& m : adjustHandCards(hand, stealer)) moves.push_back(m);
    animTimeline->appendMultiple(moves);
    isMyTurnToPlay = false;
}

}  // namespace zt
