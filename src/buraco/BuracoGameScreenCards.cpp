// The Buraco family table's card views and hand geometry: making and finding
// the views of a hand, their stacking, the enlarged corner marks fitted to
// the visible strip of an overlapped card, and where each hand card rests.
#include <algorithm>
#include <cmath>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldLayout.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardPartArt.h"
#include "graphics/table/TableCardViews.h"
#include "graphics/table/TableSound.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& cardsLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

constexpr double kHandScale = 0.479;
constexpr double kLoneScale = 0.405;
constexpr double kCardsPileScale = 0.416;
constexpr double kSecondLineDrop = 57;
// A column card's strip (in card units) that holds its value and, lifted by kColumnSuitLift, the
// small suit under it: the face draws that suit's foot 8 units below the middle of the card.
constexpr double kColumnSuitStrip = 90;
// The point, in card units, towards which the corner marks shrink: the top left of the corner.
constexpr double kCornerX = -76, kCornerY = -106;
constexpr double kColumnSuitLift = -15;
constexpr double kCardTop = -114;

}  // namespace

// ================================================================ views

BuracoGameScreen::CardPtr BuracoGameScreen::getCard(const std::string& cardId) const {
    for (const auto& c : cards)
        if (c && c->value() == cardId) return c;
    return nullptr;
}

BuracoGameScreen::CardPtr BuracoGameScreen::createCard(const std::string& cardId,
                                                       const pf::DisplayObjectPtr& place, bool faceDown) {
    if (auto existing = getCard(cardId)) return existing;
    return makeCardView(cardId, place, faceDown);
}

BuracoGameScreen::CardPtr BuracoGameScreen::makeCardView(const std::string& cardId,
                                                         const pf::DisplayObjectPtr& place, bool faceDown) {
    auto card = TableCardViews::make(gameType, faceDown, place, [&cardId](Card& c) {
        if (!c.setValue(cardId)) cardsLog().warn("a card view for a code that is no card: " + cardId);
        // The two decks show different backs: a card shows its own deck's, the one the stock showed
        // it with and the one the deal gives it, so it keeps its back wherever it comes from.
        c.setDeckColor(cardId.size() > 3 && cardId[3] == 'b' ? "b" : "a");
    });
    cards.push_back(card);
    return card;
}

const std::vector<BuracoGameScreen::CardPtr>& BuracoGameScreen::handOf(const std::string& seat) const {
    static const std::vector<CardPtr> none;
    auto it = hands.find(seat);
    return it == hands.end() ? none : it->second;
}

void BuracoGameScreen::removeCardOnHand(const std::string& cardId, std::vector<CardPtr>& handCards) {
    auto it = std::find_if(handCards.begin(), handCards.end(),
                           [&](const CardPtr& c) { return c && c->value() == cardId; });
    if (it != handCards.end()) handCards.erase(it);
}

void BuracoGameScreen::sortCardLayers(const std::string& pos, const std::vector<std::string>& hand) {
    if (!gameScreen) return;
    auto ids = hand;
    // West and south stack from first to last, the others from last to first, so the visible
    // corner of each card is the one the seat's fan leaves open.
    if (pos != "WEST" && pos != "SOUTH") std::reverse(ids.begin(), ids.end());
    for (const auto& id : ids)
        if (auto c = getCard(id); c && c->parent() == gameScreen.get()) gameScreen->addChild(c);
    if (pos == "SOUTH")
        for (const char* n : {"foot_south1", "foot_south2"})
            if (auto m = getObj(n)) gameScreen->addChild(m);
}

void BuracoGameScreen::setCardToNormal(const CardPtr& card, bool isDiscard) {
    if (!card) return;
    if (!card->cardTypeRegister().empty()) card->changeCardType(card->cardTypeRegister());
    adjustCardValueAndSuitAll(40, {card}, isDiscard ? kCardsPileScale : kLoneScale, false, false, isDiscard);
}

void BuracoGameScreen::adjustCardValueAndSuitAll(double cardsSpace, const std::vector<CardPtr>& views,
                                                 double scale, bool twoLinesOnHand, bool showingHands,
                                                 bool isDiscard) {
    double s = cardsSpace;
    if (twoLinesOnHand && !showingHands) s = getHandSpace(static_cast<double>(views.size()) / 2);
    if (views.size() == 1 && !isDiscard) s = 50;
    double k = scale;
    if (!isLandscape() && reachedMaxLines && k == kCardsPileScale && !isDiscard) k = 0.312;
    if (k <= 0) return;
    // The marks fill the strip an overlapped card leaves visible: w (value) and ws (suit) in table
    // units. Our card faces draw their corners for a lone card, whose strip is 50 wide; a narrower
    // strip shrinks them by the same ratio towards the card's top left corner (the marks are drawn
    // about the card's centre, so each is put back towards the corner as it shrinks). The big suit
    // stays as drawn.
    const double baseWidth = (twoLinesOnHand ? 25 : 42) * k;
    const double loneWidth = std::min(46.0, 42 * k);
    const double w = std::min(s - 4, baseWidth);
    const double ws = std::min(s - 4, 1.5 * baseWidth);
    const double valueRatio = std::clamp(w / loneWidth, 0.2, 1.0);
    const double suitRatio = std::clamp(ws / std::min(46.0, 1.5 * 42 * k), 0.2, 1.0);
    for (const auto& c : views) {
        if (!c) continue;
        if (auto v = c->valorBuraco()) {
            v->setScaleX(valueRatio);
            v->setScaleY(valueRatio);
            v->setX(kCornerX * (1 - valueRatio));
            v->setY(kCornerY * (1 - valueRatio));
        }
        if (auto n = c->naipeBuraco()) {
            // Back where the card's face draws it (a column may have lifted it).
            n->setY(0);
            n->setScaleX(1);
            n->setScaleY(1);
            if (auto corner = n->getChildByName("corner")) {
                const auto& marks = CardPartArt::cornerMarksOf(*n);
                corner->setScaleX(suitRatio);
                corner->setScaleY(suitRatio);
                corner->setX(kCornerX + (marks.suitX - kCornerX) * suitRatio);
                corner->setY(kCornerY + (marks.suitY - kCornerY) * suitRatio);
            }
        }
    }
}

void BuracoGameScreen::adjustCardsValueAndSuitOnHand(const std::string& pos,
                                                     const std::vector<std::string>& hand) {
    if (hand.empty() || !isAdjustableCard()) return;
    std::vector<CardPtr> views;
    for (const auto& id : hand)
        if (auto c = getCard(id)) views.push_back(c);
    if (pos != "SOUTH") {
        // The other hands show their corners only in the staff face-up view.
        if (faceUp) reveal_.fitFaceUpCorners(pos, views);
        return;
    }
    const bool twoLines = static_cast<int>(hand.size()) > secondLineLimit;
    adjustCardValueAndSuitAll(getHandSpace(static_cast<double>(hand.size())), views, kHandScale, twoLines);
}

void BuracoGameScreen::adjustCardsValueAndSuitOnMeld(const std::string&, int meldIndex,
                                                     const std::vector<CardPtr>& meld, double cardsSpace) {
    if (meldIndex < 0 || meld.empty() || !isAdjustableCard()) return;
    auto base = getObj("meld_south_base");
    adjustCardValueAndSuitAll(cardsSpace, meld, base ? base->scaleX() : kCardsPileScale);
}

void BuracoGameScreen::adjustCardsValueAndSuitOnMeldVertical(const std::string& pos,
                                                             const std::vector<CardPtr>& meld, int meldIndex,
                                                             bool setSuitsVisible) {
    if (!isAdjustableCard() || meldIndex < 0 || meld.empty()) return;
    const auto& side = meldSide(pos);
    if (static_cast<size_t>(meldIndex) >= side.places.meldsYs.size()) return;
    const auto& ys = side.places.meldsYs[static_cast<size_t>(meldIndex)];
    const double cardHeight = columnScreen().cardHeight;
    for (size_t j = 0; j < meld.size(); ++j) {
        const auto& c = meld[j];
        if (!c) continue;
        setCardToNormal(c);
        const bool covered = isCardCoveredOnMeld(pos, meldIndex, static_cast<int>(j));
        if (setSuitsVisible) {
            c->setHighlight3(false);
            c->setHighlight4(false);
            // The column may have closed up or opened since the card landed: its marks follow.
            showMeldCardMarks(*c, covered);
        }
        // The next card covers this one from its own top down: what stays in view is the strip
        // between the two tops, in the card's own units. A strip that holds the value and the small
        // suit under it gets the suit lifted into it; the last card shows its whole face.
        // In the meld's own card size: a card still on its way there (from the hand, larger) would
        // read its strip too short.
        auto base = meldCardBase(pos);
        const double scale = std::abs(base ? base->scaleY() : c->scaleY());
        if (j + 1 >= meld.size() || j + 1 >= ys.size() || scale <= 0) continue;
        const double strip = BuracoMeldLayout::stripInView(ys, static_cast<int>(j), cardHeight) / scale;
        // A strip too short for the value over the suit (a tight column) takes them side by side;
        // a covered card's marks are hidden anyway.
        if (strip < kColumnSuitStrip) {
            if (!covered) BuracoReveal::layCornerInStrip(*c, strip);
            continue;
        }
        // A face whose suit already lies in the strip (the old face's, right under its value) stays.
        if (auto suit = c->naipeBuraco()) {
            const auto& marks = CardPartArt::cornerMarksOf(*suit);
            const double foot = marks.suitY + marks.suitSize / 2;
            suit->setY(std::clamp(kCardTop + strip - 2 - foot, kColumnSuitLift, 0.0));
        }
    }
}

void BuracoGameScreen::removeColorFromCards(const std::string&, const std::vector<std::string>& hand) {
    for (const auto& id : hand)
        if (auto c = getCard(id)) {
            c->setHighlight3(false);
            c->setHighlight4(false);
        }
}

void BuracoGameScreen::playCardSound() {
    TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
}

// ================================================================ hand geometry

double BuracoGameScreen::getHandSpace(double n) const {
    const double standard = isLandscape() ? 76 : 55;
    if (n <= 11) return standard;
    return 10 * standard / (n - 1);
}

double BuracoGameScreen::getSmallHandSpace(double n) const {
    if (n <= 3) return 50;
    return (isLandscape() ? 100 : 150) / (n - 1);
}

int BuracoGameScreen::getSouthHandPositionX(int index, int n) const {
    auto base = getObj("card_south_base");
    const double bx = base ? base->x() : 0;
    if (n > secondLineLimit) {
        const int c = (n + 1) / 2;
        const double h = getHandSpace(c);
        const double d = isLandscape() ? 0 : (660 - (c * h + 53)) / 2;
        if (index < c) return static_cast<int>(bx + index * h + d);
        return static_cast<int>(bx + (index - c) * h + d + (n % 2 == 1 ? h / 2 : 0));
    }
    const double h = getHandSpace(n);
    double x = bx + index * h;
    if (!isLandscape() && n <= 11) x += (11 - n) * 27.5;
    return static_cast<int>(x);
}

double BuracoGameScreen::getSouthHandTop() const {
    auto base = getObj("card_south_base");
    const double by = base ? base->y() : southCardDefaultY;
    return by - 228 * kHandScale / 2;
}

int BuracoGameScreen::getSouthHandPositionY(int index, int n) const {
    auto base = getObj("card_south_base");
    const double by = base ? base->y() : 0;
    if (n > secondLineLimit && index >= (n + 1) / 2) return static_cast<int>(by + kSecondLineDrop);
    return static_cast<int>(by);
}

pf::DisplayObjectPtr BuracoGameScreen::seatBase(const std::string& pos) const {
    std::string seat = pos;
    if (isTwoPlayers() && seat == "EAST") seat = "NORTH";
    std::string lower;
    for (char ch : seat) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return getObj("card_" + lower + "_base");
}

pf::TweenPtr BuracoGameScreen::adjustCardOnHand(const std::string& pos, const CardPtr& card, int i, int n,
                                                bool sorted) {
    if (!card) return nullptr;
    auto base = seatBase(pos);
    if (!base) return nullptr;
    if (pos == "SOUTH") {
        card->setFliped(false);
        const double y = getSouthHandPositionY(i, n) - (card->selected() ? 10 : 0);
        pf::OwnerRef alive = owner();
        const bool last = sorted && i == n - 1;
        // The player's cards overlap in portrait: as the hand's moves start together, in hand order,
        // each card comes to lie over the one before it and a sorted hand shows every corner.
        auto toTop = [card] {
            if (auto* parent = card->parent()) parent->addChild(card);
        };
        return createTween(card, base, getCardTime(), getSouthHandPositionX(i, n), y, 0, toTop,
                           [this, alive, last] {
                               if (alive.alive() && last) waitingForHandSort = false;
                           });
    }
    if (pos != "NORTH" && pos != "EAST" && pos != "WEST") return nullptr;
    double x = base->x(), y = base->y();
    const double d = getSmallHandSpace(n);
    if (faceUp) {
        setCardToNormal(card);
        const pf::Point place = reveal_.getCardFaceUpPlace(pos, i, n);
        x = place.x;
        y = place.y;
    } else if (pos == "NORTH" || (isTwoPlayers() && pos == "EAST")) {
        x -= i * (d - (isLandscape() ? 0 : 1.8));
    } else if (pos == "EAST" || (pos == "WEST" && !isLandscape())) {
        y -= i * d;
    } else {
        y += i * d;
    }
    return createTween(card, base, 0.3, x, y, 0);
}

BuracoGameScreen::Tweens BuracoGameScreen::adjustCardsOnHand(const std::string& pos,
                                                             const std::vector<std::string>& ids, bool sorted,
                                                             Tweens* tweens) {
    Tweens own;
    Tweens& list = tweens ? *tweens : own;
    const std::string seat = isTwoPlayers() && pos == "EAST" ? "NORTH" : pos;
    const int n = static_cast<int>(ids.size());
    for (int i = 0; i < n; ++i) {
        auto c = getCard(ids[static_cast<size_t>(i)]);
        if (!c || isOnOwnMeld(c)) continue;
        if (auto t = adjustCardOnHand(seat, c, i, n, sorted)) list.push_back(t);
    }
    if (!tweens) appendGroup(list);
    return list;
}

int BuracoGameScreen::getCardOnSouthMelds(const CardPtr& card) const {
    for (size_t i = 0; i < southMelds.size(); ++i)
        if (std::find(southMelds[i].begin(), southMelds[i].end(), card) != southMelds[i].end())
            return static_cast<int>(i);
    return -1;
}

int BuracoGameScreen::getCardOnNorthMelds(const CardPtr& card) const {
    for (size_t i = 0; i < northMelds.size(); ++i)
        if (std::find(northMelds[i].begin(), northMelds[i].end(), card) != northMelds[i].end())
            return static_cast<int>(i);
    return -1;
}

void BuracoGameScreen::appendGroup(const Tweens& group) {
    std::vector<pf::AnimationPtr> steps(group.begin(), group.end());
    steps.erase(std::remove(steps.begin(), steps.end(), nullptr), steps.end());
    if (!steps.empty() && animTimeline) animTimeline->appendMultiple(steps);
}

}  // namespace zt
