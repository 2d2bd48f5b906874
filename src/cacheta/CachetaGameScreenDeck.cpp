// The stock, the discard pile and the card objects of the rummy table: the stock holds a card object
// only for its drawn slots and those already needed, card objects are pooled across deals, and the
// registry finds the card showing an id.
#include <algorithm>
#include <cctype>

#include "cacheta/CachetaGameScreen.h"
#include "cacheta/CachetaTableLog.h"
#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardPartArt.h"
#include "graphics/cards/CosmeticChoices.h"
#include "platform/tween/Tween.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

std::string upper(std::string s) {
    // The lambda takes an unsigned char because std::toupper is undefined for negative values, and
    // a plain char above 127 may be negative.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The style is upper-cased first, so the match ignores case. adjustCard and adjustCardToNormal
// leave cards of these styles untouched.
bool isSpanishStyle(const std::string& style) {
    const std::string u = upper(style);
    return u == "ESPANHOL" || u == "TARVO_ESPANHOL" || u == "CONQUIAN";
}

}  // namespace

// The top slot shows, and below it each slot whose index is a multiple of VISIBLE_EACH_N_CARDS.
// With an interval of 5 and 23 cards, slots 0, 5, 10, 15, 20 and 22 show. The test for a positive
// interval comes first, so a zero never reaches the modulo.
bool CachetaGameScreen::pileSlotVisible(int index, int size) const {
    return index == size - 1 || (VISIBLE_EACH_N_CARDS > 0 && index % VISIBLE_EACH_N_CARDS == 0);
}

int CachetaGameScreen::getPileEffectX(double x, int) const {
    return static_cast<int>(x);
}

// Higher slots get a smaller y and so stand higher on the screen. With y 200.7, index 10 and a
// factor of 4, the result is 200 - 2.5, cut to 197. A factor of zero or less is replaced by 1,
// which avoids dividing by zero.
int CachetaGameScreen::getPileEffectY(double y, int index) const {
    const double factor = PILE_Y_FACTOR > 0 ? PILE_Y_FACTOR : 1;
    return static_cast<int>(static_cast<int>(y) - index / factor);
}

void CachetaGameScreen::createDeck(int size, const Ids& discardPile, bool refresh) {
    // Both sizes are checked before anything is touched, so a refused deal leaves the current
    // table as it was.
    if (!WireNumber::fits(size, DECK_CARDS, "createDeck") ||
        !WireNumber::fits(static_cast<double>(discardPile.size()), DECK_CARDS, "createDeck discard"))
        return;
    initLists();
    // A refresh rebuilds the table with tweens of no duration; a new deal gives each of them a
    // tenth of a second.
    const double d = refresh ? 0 : 0.1;
    if (auto area = getObj("trash_area")) {
        std::weak_ptr<pf::DisplayObject> weak = area;
        queue(d, [weak] {
            if (auto a = weak.lock()) a->setVisible(true);
        });
    }
    auto deck = getObj("deck");
    auto discard = getObj("discard");
    deckSize = size;
    std::vector<pf::AnimationPtr> group;
    // Slot 0 is the bottom of the stock and the last slot the top, the end getTopDeckCard takes
    // from. A hidden slot stores only its place, with a null card that is made when the slot is
    // needed.
    for (int i = 0; i < deckSize; ++i) {
        const bool visible = pileSlotVisible(i, deckSize);
        const int x = deck ? getPileEffectX(deck->x(), i) : 0;
        const int y = deck ? getPileEffectY(deck->y(), i) : 0;
        CardPtr card;
        if (visible) {
            // The card may come from the pool. Its reset is put off to the tween's onStart below,
            // so a card is not restyled before its turn in the queue.
            card = createCard(true, false);
            std::weak_ptr<Card> weak = card;
            group.push_back(pf::Tween::to(
                *card, d, {{"alpha", 1}, {"x", x}, {"y", y}, {"rotation", deck ? deck->rotation() : 0}},
                {.onStart =
                     [this, weak, x, y] {
                         auto c = weak.lock();
                         if (!c) return;
                         // adjustDeckCard moves the card to the deck's own origin and hides it, so
                         // the slot's place and visibility must be set after it.
                         adjustDeckCard(c);
                         c->setX(x);
                         c->setY(y);
                         c->setVisible(true);
                     },
                 .owner = owner()}));
        }
        addDeckCard(visible, card, x, y);
    }
    const int n = static_cast<int>(discardPile.size());
    for (int i = 0; i < n; ++i) {
        auto card = createCard();
        // Giving the card its id also enters it in the registry, so later moves can find a discard
        // by id. Unlike the stock, each discard gets a card object, even when pileSlotVisible
        // keeps it hidden.
        setCardValue(card, discardPile[static_cast<size_t>(i)]);
        discardList.push_back(card);
        const int x = discard ? getPileEffectX(discard->x(), i) : 0;
        const int y = discard ? getPileEffectY(discard->y(), i) : 0;
        card->setX(x);
        card->setY(y);
        const bool visible = pileSlotVisible(i, n);
        std::weak_ptr<Card> weak = card;
        group.push_back(pf::Tween::to(*card, d, {{"x", x}, {"y", y}},
                                      {.onStart =
                                           [this, weak, visible] {
                                               auto c = weak.lock();
                                               if (!c) return;
                                               moveToTop(c);
                                               c->setFliped(false);
                                               c->showCard(false);
                                               c->setVisible(visible);
                                           },
                                       .owner = owner()}));
    }
    queueGroup(group);
    updateScoreboardIndex();
}

void CachetaGameScreen::addDeckCard(bool isVisible, const CardPtr& card, int x, int y) {
    deckList.push_back({isVisible, card, x, y});
}

// A slot without a card gets one here, written into the list through the reference. If the slot is
// not removed, the next call therefore returns the same object. An empty stock gives null and a
// warning, so callers must check the result.
CardPtr CachetaGameScreen::getTopDeckCard(bool remove, bool adjustDeckSize) {
    if (deckList.empty()) {
        cachetaTableLog().warn("getTopDeckCard: deckList is empty");
        return nullptr;
    }
    DeckSlot& slot = deckList.back();
    if (!slot.card) {
        slot.card = createCard(true, adjustDeckSize);
        // createCard may have placed the card at the deck's origin and hidden it, so the slot's
        // own place and visibility are applied afterwards.
        slot.card->setX(slot.x);
        slot.card->setY(slot.y);
        slot.card->setVisible(slot.visible);
    }
    // The pointer is copied before pop_back, because slot refers to the very element that pop_back
    // destroys.
    CardPtr card = slot.card;
    if (remove) deckList.pop_back();
    return card;
}

CardPtr CachetaGameScreen::removeCardFromDeck() {
    return getTopDeckCard(true, true);
}

// Returns the lowest card object that already exists and makes none, so the result can lie above
// slot 0, or be null while the stock still has slots.
CardPtr CachetaGameScreen::getBottomDeckCard() const {
    for (const auto& slot : deckList)
        if (slot.card) return slot.card;
    return nullptr;
}

// Searches from the top down and sees only slots that hold a card object. A slot whose card has
// not been made yet has no id to match.
CardPtr CachetaGameScreen::getCardFromDeck(const std::string& cardId, bool remove) {
    for (auto it = deckList.rbegin(); it != deckList.rend(); ++it) {
        if (!it->card || it->card->value() != cardId) continue;
        CardPtr card = it->card;
        // The base of a reverse iterator is one past its element, so the iterator is advanced
        // first. For a match at index 2, it.base() is index 3 and std::next(it).base() is index 2.
        // The function returns right after, so the invalidated iterators are not used again.
        if (remove) deckList.erase(std::next(it).base());
        return card;
    }
    return nullptr;
}

// Compares the objects and not their ids, so another card showing the same id does not count.
bool CachetaGameScreen::isDeckCard(const CardPtr& card) const {
    return card &&
           std::any_of(deckList.begin(), deckList.end(), [&](const DeckSlot& s) { return s.card == card; });
}

std::string CachetaGameScreen::getCardType() const {
    return upper(CosmeticChoices::getCardType(gameType));
}

// Takes the last pooled card or builds a new one at the deck's place and scale. Either way the
// card is listed in allCardsInGame, the list from which moveCardsToDeck refills the pool. A pooled
// card keeps its former place unless adjustDeckSize is set.
CardPtr CachetaGameScreen::createCard(bool usePool, bool adjustDeckSize) {
    CardPtr card;
    if (usePool && !cardsPool.empty()) {
        card = cardsPool.back();
        cardsPool.pop_back();
    } else {
        card = std::make_shared<Card>(gameType);
        // This starting value has three characters, below the six from which setCardValue and
        // adjustDeckCard treat a value as a card id, so it is not looked up in the registry.
        card->setValue(isChinchon() ? "e01" : "o01", getCardType());
        if (auto deck = getObj("deck")) {
            card->setScale(deck->scaleX());
            card->setX(deck->x());
            card->setY(deck->y());
        }
        if (card->cardMeldMark()) card->cardMeldMark()->setVisible(false);
    }
    if (adjustDeckSize) adjustDeckCard(card);
    allCardsInGame.push_back(card);
    return card;
}

// Resets a card to a face-down stock card lying on the deck. It ends hidden and deaf to the mouse,
// so a caller that wants the card seen must show it afterwards.
void CachetaGameScreen::adjustDeckCard(const CardPtr& card, bool addOnGameScreen) {
    if (!card) return;
    if (card->value().size() >= 6) adjustCardToNormal(card);
    if (auto deck = getObj("deck")) {
        card->setScaleX(deck->scaleX());
        card->setScaleY(deck->scaleY());
        card->setRotation(deck->rotation());
        card->setX(deck->x());
        card->setY(deck->y());
    }
    card->setFliped(true);
    card->showCard(false);
    card->setAlpha(1);
    if (addOnGameScreen && gameScreen) gameScreen->addChild(card);
    card->setVisible(false);
    if (card->cardMeldMark()) card->cardMeldMark()->setVisible(false);
    card->setMouseEnabled(false);
    card->setMouseChildren(false);
}

void CachetaGameScreen::adjustCardToNormal(const CardPtr& card) {
    if (!card || isSpanishStyle(card->cardTypeRegister())) return;
    // The face is drawn again from the card's id in the deck style, which undoes narrowed values, and
    // the value text takes back the place and size the face gives it.
    if (card->value().size() >= 6) card->setValue(card->value(), getCardType());
    if (auto value = card->valueTxt()) {
        const auto drawn = CardPartArt::valueText(value->name());
        value->setX(drawn->x());
        value->setY(drawn->y());
        value->setWidth(drawn->width());
        value->setHeight(drawn->height());
        value->setTextFormat(drawn->defaultTextFormat());
    }
    if (auto suit = card->suit()) suit->setX(0);
    // adjustCard adds its large sign under LARGE_SUIT_NAME, and the same name finds it here. The
    // sign is a separate child that redrawing the face does not remove.
    if (auto face = card->smallSuit() ? card->smallSuit()->parent() : nullptr)
        if (auto sign = face->getChildByName(LARGE_SUIT_NAME)) face->removeChild(sign);
    if (card->cardMeldMark()) card->cardMeldMark()->setVisible(false);
}

void CachetaGameScreen::adjustCard(const CardPtr& card) {
    if (!card || isSpanishStyle(card->cardTypeRegister())) return;
    auto value = card->valueTxt();
    if (!value) return;
    // An opened hand shows the right part of each card under the next: the value grows by a tenth and,
    // with the suit sign, takes the top right corner. Our face is 160 x 228 about its centre, so the
    // corner is found from the face's own value box: at x 140 and y -125 the index would lie off the
    // card (CachetaOnlineTest TheOpenedHandsShowTheirLargeIndexOnTheCardsFace).
    const auto drawn = CardPartArt::valueText(value->name());
    // All sizes start from the drawn value box and not from the card's present one, so a second
    // call gives 1.1 times again and not 1.21. Without a size in the format, 46 gives 50.6.
    pf::TextFormat large;
    large.size = drawn->defaultTextFormat().size.value_or(46) * 1.1;
    value->setTextFormat(large);
    value->setWidth(drawn->width() * 1.1);
    value->setHeight(drawn->height() * 1.1);
    const double right = CardArt::W / 2 - 2;
    // With a face 160 wide, the right limit is 78. A value box 44 wide then starts at x 34, or at
    // 29 for a ten.
    value->setX(right - value->width() - (card->getNumber() == "10" ? 5 : 0));
    value->setY(drawn->y() - 3);
    // The face's own signs are redrawn with every turn of the card, so the large one is a part of its own.
    auto face = card->smallSuit() ? card->smallSuit()->parent() : nullptr;
    const std::string suit = card->getSuit();
    if (!face || suit.empty()) return;
    auto sign = std::dynamic_pointer_cast<pf::MovieClip>(face->getChildByName(LARGE_SUIT_NAME));
    if (!sign) {
        sign = CardPartArt::smallSuit();
        sign->setName(LARGE_SUIT_NAME);
        sign->setMouseEnabled(false);
        face->addChild(sign);
    }
    if (sign->frameOfLabel(suit) < 1) return;
    sign->gotoAndStop(suit);
    // Scale and place are reset before measuring, since a reused sign still has those of the last
    // call. The factor below needs the unscaled width, and a width of zero is turned away before
    // the division.
    sign->setScale(1);
    sign->setX(0);
    sign->setY(0);
    sign->setVisible(true);
    const auto unscaled = sign->getBounds(face);
    if (unscaled.width <= 0) return;
    sign->setScale(LARGE_SUIT_WIDTH / unscaled.width);
    // Scaling moves the box relative to the sign's origin, so it is measured again. With a value
    // at x 34 and 44 wide, the centre is 56; a box from -15 to 15 then puts the sign at x 56.
    const auto box = sign->getBounds(face);
    // Centred under the value.
    sign->setX(value->x() + value->width() / 2 - (box.x + box.width / 2));
    sign->setY(value->y() + value->height() - 6 - box.y);
}

// Keeps the registry at one card per id. A repeated call for a card already registered under the
// same id returns at once, without drawing the face again.
void CachetaGameScreen::setCardValue(const CardPtr& card, const std::string& pieceId) {
    if (!card) return;
    auto registered = cards.find(pieceId);
    if (registered != cards.end() && registered->second == card && card->value() == pieceId) return;
    // A pooled card gets the face but no registry entry, because createCard can still hand it out
    // for another id.
    if (std::find(cardsPool.begin(), cardsPool.end(), card) != cardsPool.end()) {
        card->setValue(pieceId, getCardType());
        cachetaTableLog().error("setCardValue: card {} is still in the pool", pieceId);
        return;
    }
    if (card->value().size() >= 6) {
        auto old = cards.find(card->value());
        // The old entry goes only if it still names this card; if that id has since moved to
        // another card, its entry must stay. It cannot be the entry held in registered, since that
        // case has already returned above.
        if (old != cards.end() && old->second == card) cards.erase(old);
    }
    card->setValue(pieceId, getCardType());
    if (registered != cards.end() && registered->second != card)
        cachetaTableLog().info("setCardValue: {} moves to another card", pieceId);
    cards[pieceId] = card;
}

void CachetaGameScreen::moveTrashToDrawDeck(const Ids& ids) {
    if (!WireNumber::fits(static_cast<double>(ids.size()), DECK_CARDS, "moveTrashToDrawDeck")) return;
    queue(0.1, [this, ids] { moveTrashToDrawDeckTimeline(ids); });
}

void CachetaGameScreen::moveTrashToDrawDeckTimeline(const Ids& ids) {
    deckList.clear();
    // The ids come top first and the slots run bottom first. For ids a, b, c the slots are c, b,
    // a, and a is drawn first.
    Ids bottomFirst(ids.rbegin(), ids.rend());
    deckSize = static_cast<int>(bottomFirst.size());
    auto deck = getObj("deck");
    std::vector<pf::AnimationPtr> group;
    for (int i = 0; i < deckSize; ++i) {
        const std::string& id = bottomFirst[static_cast<size_t>(i)];
        auto it = cards.find(id);
        CardPtr card = it != cards.end() ? it->second : nullptr;
        if (!card) {
            // A card the table never showed (a server that restarts the pile): made now.
            card = createCard();
            setCardValue(card, id);
        }
        const bool visible = pileSlotVisible(i, deckSize);
        const int x = deck ? getPileEffectX(deck->x(), i) : 0;
        const int y = deck ? getPileEffectY(deck->y(), i) : 0;
        card->setFliped(true);
        card->showCard(false);
        disableCardToPlay(card);
        addDeckCard(visible, card, x, y);
        group.push_back(pf::Tween::to(*card, 0.5,
                                      {{"x", x}, {"y", y}, {"rotation", deck ? deck->rotation() : 0}},
                                      {.onStart = raiseOnStart(card, visible), .owner = owner()}));
    }
    group.push_back(step(0.1, [this] {
        // The stock is looked at when this step runs, not when it is queued. Testing for an empty
        // one here also avoids the warning getTopDeckCard would log.
        if (deckList.empty()) return;
        if (auto top = getTopDeckCard()) {
            top->setVisible(true);
            enableCardToPlay(top);
        }
    }));
    queueGroup(group);
    discardList.clear();
}

std::function<void()> CachetaGameScreen::raiseOnStart(const CardPtr& card, bool visible) {
    std::weak_ptr<Card> weak = card;
    return [this, weak, visible] {
        auto c = weak.lock();
        if (!c) return;
        moveToTop(c);
        c->setVisible(visible);
    };
}

// Ends a deal by sending every card in play to the pool. A card that was visible stays a hidden
// child of the screen, while one already hidden is taken off its parent.
void CachetaGameScreen::moveCardsToDeck() {
    for (const auto& card : allCardsInGame) {
        if (!card) continue;
        if (card->visible()) {
            // Running tweens are stopped first; otherwise they could go on moving the card, or
            // show it again, after it has been pooled.
            pf::Tween::killTweensOf(*card);
            card->setVisible(false);
            // This must run while the card still has its id: the normal face is restored only for
            // values of six characters or more, and clearValue below takes the id away.
            adjustDeckCard(card);
        } else {
            adjustDeckCard(card, false);
            if (card->parent()) card->parent()->removeChild(card);
        }
        disableCardToPlay(card);
        card->setSelected(false);
        card->setHighlight(false);
        // A pooled view names no card: no look-up of the next deal can match it before it is given one.
        card->clearValue();
    }
    // The check for a card already pooled matters, because a card held twice would be handed out
    // by createCard for two places on the table.
    for (const auto& card : allCardsInGame)
        if (card && std::find(cardsPool.begin(), cardsPool.end(), card) == cardsPool.end())
            cardsPool.push_back(card);
    allCardsInGame.clear();
    cards.clear();
}

}  // namespace zt
