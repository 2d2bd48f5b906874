// The hands' card views and geometry: making and finding the views of a hand,
// their stacking, the enlarged corner marks fitted to the visible strip of an
// overlapped card, where each hand card rests, and the local hand's order.
#include "buraco/BuracoHandView.h"

#include <algorithm>
#include <cmath>

#include "buraco/BuracoGameScreen.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardPartArt.h"
#include "graphics/table/TableCardViews.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& cardsLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

// Scales the corner marks are fitted with: cards in a hand, a single card standing alone, and a
// card on the discard pile.
constexpr double kHandScale = 0.479;
constexpr double kLoneScale = 0.405;
constexpr double kCardsPileScale = 0.416;
// How far below the first line the second line of the south hand rests.
constexpr double kSecondLineDrop = 57;
// The card's left edge, in card units.
constexpr double kCardLeft = -81.5;

}  // namespace

// One flag shared by all views, so whatever sets it changes the order orderCard gives everywhere.
bool BuracoHandView::sortBySuit = false;

BuracoHandView::BuracoHandView(BuracoGameScreen& table) : table_(table) {
    // The limit is the largest hand kept on one line: in landscape 25 cards still fit on one and
    // the 26th splits the hand in two.
    secondLineLimit = BuracoGameScreen::isLandscape() ? 25 : 17;
    // A new table starts with the hand by number.
    sortBySuit = false;
}

// Compares rearranged ids as text, returning -1, 0 or 1. For "C10a" and "D02a" the keys by number
// are "10Ca" and "02Da", giving 1; by suit they are "C10a" and "D02a", giving -1. The deck letter
// comes last, so it only decides between equal cards of the two decks.
int BuracoHandView::orderCard(const std::string& a, const std::string& b) {
    // Ids shorter than suit + value + deck letter sort as they are, so bad input never throws.
    auto key = [](const std::string& id) {
        if (id.size() < 4) return id;
        const std::string suit = id.substr(0, 1), deck = id.substr(3, 1);
        std::string value = id.substr(1, 2);
        // Only in suit order does "01" move behind "13"; by number it stays first.
        if (sortBySuit && value == "01") value = "14";
        return sortBySuit ? suit + value + deck : value + suit + deck;
    };
    const std::string ka = key(a), kb = key(b);
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

// ================================================================ views

BuracoHandView::CardPtr BuracoHandView::getCard(const std::string& cardId) const {
    // Several views can carry the same code; the one made first wins, whether or not a hand holds
    // it.
    for (const auto& c : cards)
        if (c && c->value() == cardId) return c;
    return nullptr;
}

std::string BuracoHandView::backLetterOf(const std::string& cardId) {
    // The two decks show different backs: deck "a" the "b" back, any other the "a" back.
    return cardId.size() > 3 && cardId[3] == 'a' ? "b" : "a";
}

BuracoHandView::CardPtr BuracoHandView::createCard(const std::string& cardId,
                                                   const pf::DisplayObjectPtr& place, bool faceDown) {
    // An existing view is returned as it stands: place and faceDown count only when a new one is
    // made.
    if (auto existing = getCard(cardId)) return existing;
    return makeCardView(cardId, place, faceDown);
}

// Makes a new view even when the code already has one. The view enters cards but no hand, so
// freeView can find it until addToHand lists it.
BuracoHandView::CardPtr BuracoHandView::makeCardView(const std::string& cardId,
                                                     const pf::DisplayObjectPtr& place, bool faceDown) {
    auto card = TableCardViews::make(table_.gameType, faceDown, place, [&cardId](Card& c) {
        // A refused code is only logged; the view is still registered and returned.
        if (!c.setValue(cardId)) cardsLog().warn("a card view for a code that is no card: " + cardId);
        c.setDeckColor(backLetterOf(cardId));
    });
    cards.push_back(card);
    return card;
}

std::string BuracoHandView::handKey(const std::string& seat) const {
    // A two-seat table names its other seat either way: one hand.
    return table_.isTwoPlayers() && seat == "EAST" ? "NORTH" : seat;
}

// Looks up without creating an entry: an unknown seat gets the shared empty list. The result is a
// reference, so it follows later changes to the hand.
const std::vector<BuracoHandView::CardPtr>& BuracoHandView::handOf(const std::string& seat) const {
    static const std::vector<CardPtr> none;
    auto it = hands.find(handKey(seat));
    return it == hands.end() ? none : it->second;
}

void BuracoHandView::addToHand(const std::string& seat, const CardPtr& card) {
    auto& list = hands[handKey(seat)];
    // Duplicates are judged by view, not by code, so two views with equal codes can both be in a
    // hand.
    if (std::find(list.begin(), list.end(), card) == list.end()) list.push_back(card);
}

// Takes out the first view with this code and leaves it in cards and on the table, where it then
// counts as free.
void BuracoHandView::removeFromHand(const std::string& seat, const std::string& cardId) {
    removeCardOnHand(cardId, hands[handKey(seat)]);
}

// Removes exactly this view, which matters when others in the hand carry the same code.
void BuracoHandView::removeViewFromHand(const std::string& seat, const CardPtr& card) {
    auto it = hands.find(handKey(seat));
    if (it == hands.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), card), list.end());
}

// The result runs parallel to ids, with null where no view was found, so callers can use the index
// as the place in the hand. Views held by the seat are preferred, and each fills one place at
// most: two equal ids with a single matching view give that view and then null.
std::vector<BuracoHandView::CardPtr> BuracoHandView::viewsOf(const std::string& seat,
                                                             const std::vector<std::string>& ids) const {
    const auto& held = handOf(seat);
    std::vector<bool> used(held.size(), false);
    std::vector<CardPtr> out(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        for (size_t k = 0; k < held.size() && !out[i]; ++k)
            if (!used[k] && held[k] && held[k]->value() == ids[i]) {
                used[k] = true;
                out[i] = held[k];
            }
        if (out[i]) continue;
        auto free = freeView(ids[i]);
        // freeView answers the same code with the same view each time; the search through out
        // keeps it from filling two places.
        if (free && std::find(out.begin(), out.end(), free) == out.end()) out[i] = free;
    }
    return out;
}

// A view is free when it is in cards but in no seat's list, compared by pointer across all hands.
BuracoHandView::CardPtr BuracoHandView::freeView(const std::string& cardId) const {
    for (const auto& c : cards) {
        if (!c || c->value() != cardId) continue;
        const bool held = std::any_of(hands.begin(), hands.end(), [&](const auto& seatViews) {
            return std::find(seatViews.second.begin(), seatViews.second.end(), c) != seatViews.second.end();
        });
        if (!held) return c;
    }
    return nullptr;
}

// Finds the view for a card leaving a hand in three steps: the seat's view with that code, then a
// free view with it, and last, for a hidden hand with handAfter given, a held view that stands in
// and takes on the code. Returns null when none applies.
BuracoHandView::CardPtr BuracoHandView::takeFromHand(const std::string& seat, const std::string& cardId,
                                                     const std::vector<std::string>* handAfter) {
    auto it = hands.find(handKey(seat));
    if (it == hands.end()) return freeView(cardId);
    auto& held = it->second;
    // Out of the list at once, so that the next card of the same play cannot take the same view.
    auto take = [&held](size_t k) {
        // The pointer is copied before the erase, which would otherwise destroy the list's own
        // hold on the view.
        CardPtr card = held[k];
        held.erase(held.begin() + static_cast<std::ptrdiff_t>(k));
        return card;
    };
    for (size_t k = 0; k < held.size(); ++k)
        if (held[k] && held[k]->value() == cardId) return take(k);
    // A card still on its way into the hand (from the pile) is not in the seat's list yet.
    if (auto free = freeView(cardId)) return free;
    // The local hand is always known card by card; only a hidden hand may stand in for the card.
    if (seat == "SOUTH" || !handAfter) return nullptr;
    std::vector<bool> kept(held.size(), false);
    for (const auto& id : *handAfter)
        for (size_t k = 0; k < held.size(); ++k)
            if (!kept[k] && held[k] && held[k]->value() == id) {
                kept[k] = true;
                break;
            }
    // Searches from the end of the hand; the decrement inside the test lets the unsigned index
    // stop at 0 without wrapping.
    for (size_t k = held.size(); k-- > 0;) {
        if (kept[k] || !held[k]) continue;
        CardPtr card = take(k);
        cardsLog().info("a hidden card of " + seat + " shows as " + cardId);
        if (!card->setValue(cardId)) cardsLog().warn("a card view for a code that is no card: " + cardId);
        card->setDeckColor(backLetterOf(cardId));
        return card;
    }
    return nullptr;
}

int BuracoHandView::handCount(const std::string& seat) const {
    auto it = hands.find(handKey(seat));
    return it == hands.end() ? 0 : static_cast<int>(it->second.size());
}

// Replaces the whole map with four empty hands. The views themselves stay in cards.
void BuracoHandView::setUpSeats() {
    hands = {{"SOUTH", {}}, {"WEST", {}}, {"NORTH", {}}, {"EAST", {}}};
}

void BuracoHandView::clearHands(const std::vector<std::string>& seats) {
    for (auto& [seat, views] : hands) views.clear();
    // Indexing creates the entry if it is missing; seats not named keep an entry, now empty.
    for (const auto& seat : seats) hands[seat];
}

// Resets the hand state between deals. Both cards and the hands' lists must be emptied: a view
// left in cards would be found by getCard when the new deal brings the same code.
void BuracoHandView::clearForDeal() {
    readyToPlaySent = false;
    southHandSystem.clear();
    southHandLocks = 0;
    waitingForHandSort = false;
    selectedCards.clear();
    selecting = false;
    // The last hand's views leave the table with the new deal.
    for (const auto& c : cards) {
        removeEventsFromCard(c);
        if (c && c->parent()) c->parent()->removeChild(c.get());
    }
    cards.clear();
    for (auto& [seat, views] : hands) views.clear();
}

// Stops the card's tweens before taking it off the table. The caller's lists still hold the view
// and must be cleared separately, as dropViews does.
void BuracoHandView::dropView(const CardPtr& card) {
    if (!card) return;
    pf::Tween::killTweensOf(*card);
    if (card->parent()) card->parent()->removeChild(card);
    removeEventsFromCard(card);
}

void BuracoHandView::dropViews() {
    for (auto& [seat, views] : hands) {
        for (auto& card : views) dropView(card);
        views.clear();
    }
    // A view that was also in a hand comes through dropView a second time here, by then without a
    // parent; this pass is for the views no hand held.
    for (auto& card : cards) dropView(card);
    cards.clear();
    selectedCards.clear();
}

// Erases one view at most, so a second one with the same code stays.
void BuracoHandView::removeCardOnHand(const std::string& cardId, std::vector<CardPtr>& handCards) {
    auto it = std::find_if(handCards.begin(), handCards.end(),
                           [&](const CardPtr& c) { return c && c->value() == cardId; });
    if (it != handCards.end()) handCards.erase(it);
}

void BuracoHandView::sortCardLayers(const std::string& pos, const std::vector<std::string>& hand) {
    if (!table_.gameScreen) return;
    auto ids = hand;
    // West and south stack from first to last, the others from last to first, so the visible
    // corner of each card is the one the seat's fan leaves open.
    const bool fromFirst = pos == "WEST" || pos == "SOUTH";
    // A lone card of the other seats keeps its place in the stack.
    if (!fromFirst && ids.size() <= 1) return;
    if (!fromFirst) std::reverse(ids.begin(), ids.end());
    // Adding a child again puts it above the ones added before, so the order of ids becomes the
    // stacking order. Views with another parent are left where they are.
    for (const auto& c : viewsOf(pos, ids))
        if (c && c->parent() == table_.gameScreen.get()) table_.gameScreen->addChild(c);
    // The foot markers are added after the south cards so that they stay above them.
    if (pos == "SOUTH")
        for (const char* n : {"foot_south1", "foot_south2"})
            if (auto m = table_.getObj(n)) table_.gameScreen->addChild(m);
}

// Gives a card back its registered type and the marks of an unoverlapped card. The 40 passed as
// spacing takes effect only for a discard; any other single card is fitted to a strip of 50.
void BuracoHandView::setCardToNormal(const CardPtr& card, bool isDiscard) {
    if (!card) return;
    if (!card->cardTypeRegister().empty()) card->changeCardType(card->cardTypeRegister());
    adjustCardValueAndSuitAll(40, {card}, isDiscard ? kCardsPileScale : kLoneScale, false, false, isDiscard);
}

void BuracoHandView::adjustCardValueAndSuitAll(double cardsSpace, const std::vector<CardPtr>& views,
                                               double scale, bool twoLinesOnHand, bool showingHands,
                                               bool isDiscard) {
    double s = cardsSpace;
    // Each line holds half the cards, so the strip follows from that half: 26 cards in landscape
    // give 13 a line and a strip of 760 / 12, about 63.3.
    if (twoLinesOnHand && !showingHands) s = getHandSpace(static_cast<double>(views.size()) / 2);
    if (views.size() == 1 && !isDiscard) s = 50;
    double k = scale;
    // The comparison is exact, so it matches only callers that pass kCardsPileScale itself, not a
    // scale computed to nearly the same value.
    if (!BuracoGameScreen::isLandscape() && table_.melds().getReachedMaxLines() && k == kCardsPileScale &&
        !isDiscard)
        k = 0.312;
    // The widths below are divided by k, so it has to be positive.
    if (k <= 0) return;
    // The marks are centred in the strip an overlapped card leaves visible (s table units from the
    // card's left edge); widths in table units, turned into the card's own units by k.
    const double available = s - 4;
    // The value mark has a normal width of 42 card units, or 25 on two lines, and the suit mark
    // half as much again; each shrinks only when the strip is too narrow. For 25 landscape cards
    // at scale 0.479 the strip is 31.7 and 27.7 is available: the value keeps its 20.1, while the
    // suit drops from 30.2 to 27.7.
    const double base = (twoLinesOnHand ? 25 : 42) * k;
    const double w = std::min(available, base);
    const double x = kCardLeft + ((s - w) / 2) / k;
    const double valueW = w / k, valueH = 1.7 * valueW;
    const double ws = std::min(available, 1.5 * base);
    const double xs = kCardLeft + ((s - ws) / 2) / k;
    const double suitW = ws / k, suitH = 1.25 * suitW;
    const bool traditional = table_.isTraditionalStyle();
    const double valueY = traditional ? (twoLinesOnHand ? -115 : -100) : (twoLinesOnHand ? -105 : -90);
    const double suitY = twoLinesOnHand ? -55 : 0;
    for (const auto& c : views) {
        if (!c) continue;
        if (auto v = c->valorBuraco()) {
            const pf::Rectangle box = CardPartArt::valueMarkBox(*v);
            if (traditional)
                CardPartArt::placeMark(*v, box, x, valueY, 4 * valueW, 0.8 * 4 * valueW);
            else
                CardPartArt::placeMark(*v, box, x, valueY, valueW, valueH);
        }
        if (auto n = c->naipeBuraco()) {
            const pf::Rectangle box = CardPartArt::suitMarkBox(*n);
            const double grow = traditional ? 1.2 : 1;
            CardPartArt::placeMark(*n, box, xs, suitY, grow * suitW, grow * suitH);
        }
    }
}

void BuracoHandView::adjustCardsValueAndSuitOnHand(const std::string& pos,
                                                   const std::vector<std::string>& hand) {
    if (hand.empty() || !table_.isAdjustableCard()) return;
    std::vector<CardPtr> views = viewsOf(pos, hand);
    // Missing views must go before the fitting, which derives the strip from the number of views
    // and treats a single one as a lone card.
    views.erase(std::remove(views.begin(), views.end(), nullptr), views.end());
    // The staff's face-up rows keep the marks they were laid open with.
    if (pos != "SOUTH" && faceUp) return;
    const bool twoLines = static_cast<int>(hand.size()) > secondLineLimit;
    adjustCardValueAndSuitAll(getHandSpace(static_cast<double>(hand.size())), views, kHandScale, twoLines);
}

void BuracoHandView::removeColorFromCards(const std::string& pos, const std::vector<std::string>& hand) {
    for (const auto& c : viewsOf(pos, hand))
        if (c) {
            c->setHighlight3(false);
            c->setHighlight4(false);
        }
}

// ================================================================ hand geometry

double BuracoHandView::getHandSpace(double n) const {
    // Up to 11 cards keep the standard gap. Beyond that, the first and last card stay 10 standard
    // gaps apart and the cards close up: 21 in landscape lie 760 / 20 = 38 apart.
    const double standard = BuracoGameScreen::isLandscape() ? 76 : 55;
    if (n <= 11) return standard;
    return 10 * standard / (n - 1);
}

// Gap for the other seats' fans. From 4 cards on the fan keeps a fixed length, 100 in landscape or
// 150 in portrait, so 11 cards lie 10 or 15 apart.
double BuracoHandView::getSmallHandSpace(double n) const {
    if (n <= 3) return 50;
    return (BuracoGameScreen::isLandscape() ? 100 : 150) / (n - 1);
}

int BuracoHandView::getSouthHandPositionX(int index, int n) const {
    auto base = table_.getObj("card_south_base");
    const double bx = base ? base->x() : 0;
    if (n > secondLineLimit) {
        // The first line takes the odd card, and the second is shifted by half a gap to sit
        // centred under it. With 27 cards in landscape the lines hold 14 and 13, the gap is about
        // 58.5 and the shift about 29.2.
        const int c = (n + 1) / 2;
        const double h = getHandSpace(c);
        // Portrait centres the lines in a width of 660: 18 cards make lines of 9 at a gap of 55,
        // so d = (660 - 548) / 2 = 56.
        const double d = BuracoGameScreen::isLandscape() ? 0 : (660 - (c * h + 53)) / 2;
        if (index < c) return static_cast<int>(bx + index * h + d);
        return static_cast<int>(bx + (index - c) * h + d + (n % 2 == 1 ? h / 2 : 0));
    }
    const double h = getHandSpace(n);
    double x = bx + index * h;
    // Centres a short portrait hand by half a gap for each card below 11; a single card moves 275
    // to the right.
    if (!BuracoGameScreen::isLandscape() && n <= 11) x += (11 - n) * 27.5;
    return static_cast<int>(x);
}

int BuracoHandView::getSouthHandPositionY(int index, int n) const {
    auto base = table_.getObj("card_south_base");
    const double by = base ? base->y() : 0;
    // The split point must match the one in getSouthHandPositionX, or cards would take an x from
    // one line and a y from the other.
    if (n > secondLineLimit && index >= (n + 1) / 2) return static_cast<int>(by + kSecondLineDrop);
    return static_cast<int>(by);
}

pf::DisplayObjectPtr BuracoHandView::seatBase(const std::string& pos) const {
    std::string seat = pos;
    if (table_.isTwoPlayers() && seat == "EAST") seat = "NORTH";
    std::string lower;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char ch : seat) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return table_.getObj("card_" + lower + "_base");
}

// Builds the tween that brings card i of n to its resting place. Null means there is nothing to
// move: no card, no base object for the seat, or an unknown seat.
pf::TweenPtr BuracoHandView::adjustCardOnHand(const std::string& pos, const CardPtr& card, int i, int n,
                                              bool sorted) {
    if (!card) return nullptr;
    auto base = seatBase(pos);
    if (!base) return nullptr;
    if (pos == "SOUTH") {
        card->setFliped(false);
        // A selected card rests 10 higher than its neighbours, and keeps that lift when the hand
        // is laid out again.
        const double y = getSouthHandPositionY(i, n) - (card->selected() ? 10 : 0);
        pf::OwnerRef alive = table_.owner();
        const bool last = sorted && i == n - 1;
        return table_.createTween(card, base, BuracoGameScreen::getCardTime(), getSouthHandPositionX(i, n), y,
                                  0, nullptr, [this, alive, last] {
                                      // The callback may run after the table has gone, so alive is
                                      // tested before the member is touched. Only the last place
                                      // of a sorted hand ends the wait.
                                      if (alive.alive() && last) waitingForHandSort = false;
                                  });
    }
    if (pos != "NORTH" && pos != "EAST" && pos != "WEST") return nullptr;
    double x = base->x(), y = base->y();
    const double d = getSmallHandSpace(n);
    if (faceUp) {
        // Face-up cards lie in the reveal's rows instead of the fan, so their marks are refitted
        // first.
        setCardToNormal(card);
        const pf::Point place = table_.reveal().getCardFaceUpPlace(pos, i, n);
        x = place.x;
        y = place.y;
    } else if (pos == "NORTH" || (table_.isTwoPlayers() && pos == "EAST")) {
        // North fans to the left of its base, east upwards, and west upwards in portrait but
        // downwards in landscape.
        x -= i * (d - (BuracoGameScreen::isLandscape() ? 0 : 1.8));
    } else if (pos == "EAST" || (pos == "WEST" && !BuracoGameScreen::isLandscape())) {
        y -= i * d;
    } else {
        y += i * d;
    }
    return table_.createTween(card, base, 0.3, x, y, 0);
}

// With a list from the caller the tweens are only added to it and the caller has to run them;
// without one they go to the table as a group here.
BuracoHandView::Tweens BuracoHandView::adjustCardsOnHand(const std::string& pos,
                                                         const std::vector<std::string>& ids, bool sorted,
                                                         Tweens* tweens) {
    Tweens own;
    Tweens& list = tweens ? *tweens : own;
    const std::string seat = table_.isTwoPlayers() && pos == "EAST" ? "NORTH" : pos;
    const int n = static_cast<int>(ids.size());
    const auto views = viewsOf(pos, ids);
    for (int i = 0; i < n; ++i) {
        const auto& c = views[static_cast<size_t>(i)];
        // Cards lying in the south melds are not pulled back. Their index still counts, so the
        // remaining cards keep the places of the full hand.
        if (!c || table_.melds().getCardOnSouthMelds(c) >= 0) continue;
        if (auto t = adjustCardOnHand(seat, c, i, n, sorted)) list.push_back(t);
    }
    if (!tweens) table_.appendGroup(list);
    return list;
}

}  // namespace zt
