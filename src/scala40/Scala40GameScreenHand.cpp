// Cards into the hands, the user's hand in value or suit order, and the meld hints: the melds of
// neighbouring cards marked in the user's hand with what they are worth toward the 40-point opening.
#include <algorithm>
#include <numeric>
#include <utility>

#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/Scala40TableLog.h"
#include "sound/SoundMananger.h"

namespace zt {

namespace {

// Joins the non-null codes in hand order. `showMeldsInHand` and `onMeldsFound` compare this text
// to tell whether the hand changed during a search, so a mere reordering counts as a change too.
std::string handText(const Scala40GameScreen::Cards& hand) {
    std::string text;
    for (const auto& c : hand) {
        if (!c) continue;
        if (!text.empty()) text += ",";
        text += c->value();
    }
    return text;
}

// Reads the second and third characters as a number, so "07" there gives 7. A short code, or one
// with no number there, gives 0 instead of throwing.
int codeValue(const std::string& code) {
    if (code.size() < 3) return 0;
    try {
        return std::stoi(code.substr(1, 2));
    } catch (const std::exception&) {
        return 0;
    }
}

// A code counts as a joker when it is on the table's joker list or carries "00" where other cards
// carry their value.
bool jokerCode(const std::string& code) {
    const auto& all = Scala40GameScreen::jokers();
    return std::find(all.begin(), all.end(), code) != all.end() ||
           (code.size() >= 3 && code.substr(1, 2) == "00");
}

}  // namespace

// ---------------------------------------------------------------------- look-ups

Scala40GameScreen::Cards& Scala40GameScreen::getHandList(const std::string& position) {
    // Casting the const away is legal here because this overload runs on a non-const screen; the
    // seat choice stays in one place, the const overload.
    return const_cast<Cards&>(std::as_const(*this).getHandList(position));
}

// The seat name is matched whatever its case. A name that is not north, west or east falls through
// to the south hand, so a misspelt seat reads or changes the user's own cards.
const Scala40GameScreen::Cards& Scala40GameScreen::getHandList(const std::string& position) const {
    const std::string p = TableText::lowerKey(position);
    if (p == "north") return northHandList;
    if (p == "west") return westHandList;
    if (p == "east") return eastHandList;
    return southHandList;
}

CardPtr Scala40GameScreen::getCardAtList(const std::string& code, const Cards& list) const {
    for (const auto& c : list)
        if (c && c->value() == code) return c;
    return nullptr;
}

// Searches the hands in the order south, north, west, east and stops at the first match; null
// means no hand holds the code.
CardPtr Scala40GameScreen::getCard(const std::string& code, bool remove) {
    for (Cards* list : {&southHandList, &northHandList, &westHandList, &eastHandList}) {
        auto it = std::find_if(list->begin(), list->end(),
                               [&](const CardPtr& c) { return c && c->value() == code; });
        if (it == list->end()) continue;
        // The pointer is copied before the erase, which invalidates the iterator and drops the
        // list's own reference to the card.
        CardPtr card = *it;
        if (remove) list->erase(it);
        return card;
    }
    return nullptr;
}

double Scala40GameScreen::handAnchorX(size_t size) const {
    static const double landscape[] = {572.45, 530.45, 499.45, 490.45, 470.45,
                                       434.45, 408.45, 372.45, 347.45, 305.45};
    static const double portrait[] = {322.65, 294.6, 281.6, 260.6, 235.6, 210.6, 190.6, 165.6, 140.6, 115.8};
    if (size < 1 || size > 10) return handCardsPositionInitialX;
    return (Screen::isLandscape() ? landscape : portrait)[size - 1];
}

// North and south spread along x, east and west along y in opposite directions. Slot 2 of north
// lies 30 left of its anchor in landscape and 24 right of it in portrait. Without an anchor the
// result is the origin.
pf::Point Scala40GameScreen::handSlot(const std::string& position, int slot) const {
    auto anchor = getObj("hand_" + TableText::lowerKey(position));
    if (!anchor) return {0, 0};
    const bool landscape = Screen::isLandscape();
    const std::string p = TableText::lowerKey(position);
    double x = 0, y = 0;
    if (p == "south") x = slot * southHandCardSpacing;
    if (p == "north") x = slot * (landscape ? -15 : 12);
    if (p == "east") y = slot * cardSpaceVertical - 113;
    if (p == "west") y = -slot * cardSpaceVertical + 113;
    return {anchor->x() + x, anchor->y() + y};
}

// ---------------------------------------------------------------------- cards into hands

std::vector<pf::AnimationPtr> Scala40GameScreen::moveCardToHand(const CardPtr& card,
                                                                const std::string& position, double delay,
                                                                double duration, bool addToHandList,
                                                                bool sort) {
    if (!card) return {};
    Cards& list = getHandList(position);
    const bool south = position == myPlayerPos;
    // The slot is the number of cards ahead of this one. When the caller says the card is already
    // in the list, it is taken off the count; an empty list would then give -1, hence the clamp to
    // 0 below.
    const int before = static_cast<int>(list.size()) - (addToHandList ? 0 : 1);
    const pf::Point to = handSlot(position, std::max(0, before));
    if (addToHandList) {
        // A card already in the hand is neither added twice nor moved again; the caller gets no
        // animations.
        if (std::find(list.begin(), list.end(), card) != list.end()) return {};
        // A card joining a hand of exactly `HAND_SIZE` is placed by sorting a copy and taking the
        // card's index there. The real list is not re-sorted, so the other cards keep the order
        // they had.
        if (south && sort && list.size() == static_cast<size_t>(HAND_SIZE)) {
            Cards sorted = list;
            sorted.push_back(card);
            std::stable_sort(sorted.begin(), sorted.end(),
                             [this](const CardPtr& a, const CardPtr& b) { return orderCard(a, b) < 0; });
            const auto at = std::find(sorted.begin(), sorted.end(), card) - sorted.begin();
            list.insert(list.begin() + std::min<long>(at, static_cast<long>(list.size())), card);
        } else {
            list.push_back(card);
        }
    }
    std::vector<pf::AnimationPtr> moves;
    if (south && sort) {
        card->setHighlight3(true);
        // With the extra card in, the whole hand must shift to make room, so `orderCards` lays out
        // every card and the single tween below is skipped. `delay` and `duration` have no effect
        // on this path.
        if (list.size() == static_cast<size_t>(HAND_SIZE) + 1) {
            card->setInitialDragX(-1);
            card->setInitialDragY(-1);
            enableCardToPlay(card);
            adjustCard(card);
            return orderCards(list, false, addToHandList);
        }
    }
    auto anchor = getObj("hand_" + TableText::lowerKey(position));
    // The tween's callback holds the card weakly, so a pending animation does not keep a discarded
    // card alive.
    std::weak_ptr<Card> weak = card;
    // Taken now, not when the tween starts: with several delayed moves queued, the label then
    // shows the count that belongs to this move.
    const int count = deckCount();
    moves.push_back(pf::Tween::to(*card, duration,
                                  {{"x", to.x},
                                   {"y", to.y},
                                   {"scaleX", anchor ? anchor->scaleX() : card->scaleX()},
                                   {"scaleY", anchor ? anchor->scaleY() : card->scaleY()},
                                   {"rotation", anchor ? anchor->rotation() : 0}},
                                  {.delay = delay,
                                   .ease = pf::Ease::quadInOut,
                                   .onStart =
                                       [this, weak, position, count] {
                                           if (auto c = weak.lock()) onStartMoveCardToHand(c, position);
                                           updateDeckLabel(count);
                                       },
                                   .owner = owner()}));
    if (south && !meldsLocal.empty()) moves.push_back(step(0.1, [this] { showMeldsInHand(southHandList); }));
    return moves;
}

// Runs when the tween starts, not when the move is requested, so a delayed card is shown and
// raised only at its own turn.
void Scala40GameScreen::onStartMoveCardToHand(const CardPtr& card, const std::string& position) {
    moveToTop(card);
    card->setVisible(true);
    const bool south = position == myPlayerPos;
    card->setFliped(!south);
    card->showCard(false);
    adjustCard(card);
    if (south) {
        enableCardToPlay(card);
        formatCardInHand(card);
    } else {
        disableCardToPlay(card);
        // Raised after the card, which was itself just moved to the top and would otherwise cover
        // the hitbox.
        if (auto hit = getObj(TableText::lowerKey(position) + "_hitbox")) moveToTop(hit);
    }
    if (position == "NORTH") updateScoreboardIndex();
    playCardSound();
}

// ---------------------------------------------------------------------- the user's hand

int Scala40GameScreen::orderCard(const CardPtr& a, const CardPtr& b) const {
    // A missing or short code is logged and treated as equal, so `substr` is not called beyond the
    // text's end.
    if (!a || !b || a->value().size() < 3 || b->value().size() < 3) {
        scala40TableLog().warn("invalid card");
        return 0;
    }
    // By suit the key is the first three characters as they stand; by value the two digits come
    // first, so "X07" becomes "07X". Text comparison orders the values rightly because they are
    // two digits wide. Cards with equal keys keep their order under the stable sort.
    auto key = [this](const std::string& code) {
        return orderBySuit ? code.substr(0, 3) : code.substr(1, 2) + code.substr(0, 1);
    };
    const std::string ka = key(a->value()), kb = key(b->value());
    return ka < kb ? -1 : ka > kb ? 1 : 0;
}

// Lays the hand out in list order, sorting it first only if asked. The animations are returned,
// not queued, so the caller decides when they play.
std::vector<pf::AnimationPtr> Scala40GameScreen::orderCards(Cards& hand, bool sort, bool sound) {
    if (sort)
        std::stable_sort(hand.begin(), hand.end(),
                         [this](const CardPtr& a, const CardPtr& b) { return orderCard(a, b) < 0; });
    Ids codes;
    for (const auto& c : hand)
        if (c) codes.push_back(c->value());
    // Sent before the suit dialog check, so the order is reported even when the dialog holds back
    // the layout.
    propagateMethod("saveHand", pf::List::make({pf::toValue(codes)}));
    if (suitDialogVisible()) return {};
    std::vector<pf::AnimationPtr> moves;
    if (sound && SoundMananger::isEnabled()) moves.push_back(step(0.1, [this] { playCardSound(); }));
    auto anchor = getObj("hand_south");
    // The anchor moves first because each card's target x is measured from it, and the start
    // depends on the number of cards.
    if (anchor) anchor->setX(handAnchorX(hand.size()));
    for (size_t i = 0; i < hand.size(); ++i) {
        const CardPtr& card = hand[i];
        if (!card || !card->parent()) continue;
        card->setFliped(false);
        card->showCard(false);
        moveToTop(card);
        if (!anchor) continue;
        const double x = anchor->x() + static_cast<double>(i) * southHandCardSpacing;
        const double y = anchor->y() - (card->selected() ? 10 : 0);
        // A card already in place gets no tween and so no completion callback; it has to be made
        // playable here.
        if (card->x() == x && card->y() == y && card->scaleX() == anchor->scaleX()) {
            enableCardToPlay(card);
            continue;
        }
        std::weak_ptr<Card> weak = card;
        moves.push_back(pf::Tween::to(
            *card, 0.3,
            {{"x", x}, {"y", y}, {"scaleX", anchor->scaleX()}, {"scaleY", anchor->scaleY()}, {"rotation", 0}},
            {.onStart = [this, codes] { endDistribution(codes); },
             .onComplete =
                 [this, weak] {
                     // Ownership is asked again at the end, as the card may have left the hand
                     // during the 0.3 s move.
                     if (auto c = weak.lock(); c && isMine(c)) enableCardToPlay(c);
                 },
             .owner = owner()}));
    }
    // Normally a card's tween calls `endDistribution` as it starts; with no animation at all it
    // must be called directly.
    if (moves.empty()) endDistribution(codes);
    // Added last, so the hints are searched for after the layout steps in the returned list.
    moves.push_back(step(0.1, [this] { showMeldsInHand(southHandList); }));
    return moves;
}

void Scala40GameScreen::handSorted(const std::string& position, const Ids& hand) {
    if (position != myPlayerPos) return;
    // The codes are looked up when the queue reaches this step, against the hand held then.
    // Unknown codes are dropped and repeated ones taken once, so either makes the list shorter and
    // fails the size check.
    queue(0.1, [this, hand] {
        Cards ordered;
        for (const auto& code : hand)
            if (auto c = getCardAtList(code, southHandList);
                c && std::find(ordered.begin(), ordered.end(), c) == ordered.end())
                ordered.push_back(c);
        // While the deal is laid out the order given becomes the hand's (`endDistribution`), so a list
        // that is not the whole hand would drop cards from it: such a list is refused.
        if (ordered.size() != southHandList.size()) {
            scala40TableLog().warn("handSorted: the order does not hold the hand's cards");
            return;
        }
        // The cards are placed in the order given; the hand's own list keeps its order.
        queueGroup(orderCards(ordered, false));
    });
}

// Raising the cards from first to last leaves each one above its left neighbour.
void Scala40GameScreen::updateSouthHandLayers() {
    for (const auto& c : southHandList)
        if (c && c->parent()) moveToTop(c);
}

// ---------------------------------------------------------------------- hints

void Scala40GameScreen::showMeldsInHand(const Cards& hand) {
    // Clears the old marks and starts a search whose answer comes through a callback to
    // `onMeldsFound`. With help off it returns before touching the marks.
    if (!helpEnabled) return;
    Ids codes;
    for (const auto& c : hand) {
        if (!c) continue;
        codes.push_back(c->value());
        if (c->cardMeldMark()) c->cardMeldMark()->setVisible(false);
        formatCardInHand(c);
    }
    const std::string text = handText(hand);
    lastHintRequest_ = text;
    // The answer may arrive after the screen is gone, so the callback checks this reference before
    // it uses `this`.
    pf::OwnerRef alive = owner();
    search_.meldsInHandOrder(codes, jokers(), [this, alive, text](const std::vector<Ids>& melds) {
        if (alive.alive()) onMeldsFound(melds, text);
    });
}

void Scala40GameScreen::onMeldsFound(const std::vector<Ids>& melds, const std::string& text) {
    if (text != handText(southHandList)) {
        scala40TableLog().debug("ignoring melds due hand changed");
        return;
    }
    // Help may have been switched off between the request and the answer.
    if (!helpEnabled) return;
    // Each meld gets its own mark, so neighbouring melds always differ (the fourth takes the first's
    // look only when the first does not lie next to it).
    std::vector<std::pair<CardPtr, int>> marked;
    int k = 1;
    for (const auto& meld : melds) {
        const int frame = (k - 1) % 3 + 1;
        for (const auto& code : meld) {
            auto card = getCardAtList(code, southHandList);
            if (!card || !card->stage()) continue;
            // A card named in two melds stays with the first, so its points are not counted twice.
            if (std::any_of(marked.begin(), marked.end(), [&](const auto& m) { return m.first == card; }))
                continue;
            if (auto mark = card->cardMeldMark()) {
                // Cards of this type use a second set of three mark frames, 4 to 6 instead of 1 to
                // 3.
                const bool tarvo = card->cardTypeRegister().find("TARVO") != std::string::npos;
                mark->gotoAndStop(frame + (tarvo ? 3 : 0));
                mark->setVisible(true);
            }
            marked.emplace_back(card, k);
        }
        ++k;
    }
    totalPoints = 0;
    Ids group;
    int groupMeld = 0;
    // `marked` was filled meld by meld, so a change of number closes a group. Each group is priced
    // on its own, because an ace's or joker's worth depends on its meld; the last group is added
    // after the loop.
    for (const auto& [card, meld] : marked) {
        if (meld != groupMeld && !group.empty()) {
            totalPoints += calcMeldPoints(group);
            group.clear();
        }
        groupMeld = meld;
        group.push_back(card->value());
    }
    if (!group.empty()) totalPoints += calcMeldPoints(group);
    setText(getObj("scala40_open"), "pts", std::to_string(totalPoints) + " PTS");
    auto open = getObj("scala40_open");
    if (isMyTurn() && totalPoints >= 40 && open) {
        moveToTop(open);
        // Running pulses are stopped first, so a new hint does not fight an earlier one over the
        // scale. Two pulses follow, at 0.5 s and 2.5 s, each 0.3 s up and 0.3 s down.
        pf::Tween::killTweensOf(*open);
        for (double at : {0.5, 2.5}) {
            pf::Tween::to(*open, 0.3, {{"scaleX", 1.4}, {"scaleY", 1.4}}, {.delay = at, .owner = owner()});
            pf::Tween::to(*open, 0.3, {{"scaleX", 1}, {"scaleY", 1}}, {.delay = at + 0.3, .owner = owner()});
        }
    }
}

// Prices one meld: plain cards at their value with 10 as the ceiling, then the aces, then what a
// joker stands for. It does not check that the codes form a valid meld.
int Scala40GameScreen::calcMeldPoints(const Ids& codes) {
    int points = 0, aces = 0, jokersSeen = 0;
    int lowest = 99, highest = -1;
    std::vector<int> values;
    for (const auto& code : codes) {
        if (jokerCode(code)) {
            ++jokersSeen;
            continue;
        }
        const int v = codeValue(code);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        values.push_back(v);
        if (v == 1) {
            // A second ace marks a set of aces, which is priced by its card count below, so the
            // remaining codes need not be read.
            if (++aces == 2) break;
        } else {
            points += v > 10 ? 10 : v;
        }
    }
    if (aces >= 2) {
        // Jokers are in `codes.size()` already: two aces and a joker give 33. Their count is
        // zeroed so the joker step adds nothing more.
        points += 11 * static_cast<int>(codes.size());
        jokersSeen = 0;
    } else if (aces == 1) {
        // A lone ace is high beside a queen or king and low otherwise: 12, 13 and ace give 10 + 10
        // + 11 = 31, while ace, 2, 3 give 6.
        points += highest > 11 ? 11 : 1;
    }
    if (jokersSeen > 0 && !values.empty()) {
        // Equal lowest and highest values mean a set, where the joker is worth the same as its
        // companions: 7, 7 and a joker give 21.
        if (lowest == highest) {
            points += std::min(lowest, 10);
        } else {
            std::sort(values.begin(), values.end());
            // In a run the joker fills the first gap, or else extends the top: 5 and 7 make it a
            // 6, while 5 and 6 make it a 7.
            int stands = values.back() + 1;
            for (size_t i = 0; i + 1 < values.size(); ++i) {
                const int a = values[i], b = values[i + 1];
                // A high ace still sorts first as 1, so its jump to a value beyond 3 is not a gap.
                // With 1, 11, 13 the gap found is 12; with 1, 3 it is 2.
                if (b != a + 1 && !(a == 1 && b != 2 && b != 3)) {
                    stands = a + 1;
                    break;
                }
            }
            const bool hasAce = std::find(values.begin(), values.end(), 1) != values.end();
            // 14 is the place above the king. The joker is an ace there, worth 11, unless the run
            // already has its ace; then it must stand at the lower end and counts 10, so ace, 12,
            // 13 and a joker give 41.
            if (stands == 14)
                points += hasAce ? 10 : 11;
            else if (stands >= 11)
                points += 10;
            else
                points += stands;
        }
    }
    return points;
}

}  // namespace zt
