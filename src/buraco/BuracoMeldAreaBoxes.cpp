// The meld area's geometry and touch: the positions the layout computes for
// each side and their accessors, the compact tests, the arrows of compact
// melds, and each meld's invisible touch box with its press, tap and release.
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldArea.h"
#include "buraco/BuracoMeldRules.h"
#include "graphics/screen/Screen.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Tween.h"

namespace zt {

namespace {

// Turns the layout's computed positions into lookups, arrows and touch boxes for the two sides.
// The calculate methods fill each side's places, so they must run before the card positions, the
// covered test, the arrows or the boxes are asked for. Rows and columns share the same tables with
// the axes swapped, and most methods branch on that. A press starts a timer of kPressToSpread
// seconds: if it runs out the meld spreads, if the release comes first it is a tap. The last
// pressed side and index link the press to the release and to the return.
constexpr double kPressToSpread = 0.2;

BuracoMeldLayout::Point anchorOf(const pf::DisplayObjectPtr& o, double x, double y) {
    return o ? BuracoMeldLayout::Point{o->x(), o->y()} : BuracoMeldLayout::Point{x, y};
}

// Reads a position table without ever failing: an unknown meld or an empty row gives 0, and j is
// clamped into the row. With a row of three entries, j = 7 reads entry 2 and j = -1 reads entry 0.
// A result of 0 can therefore mean either a real coordinate or no entry.
double at(const std::vector<std::vector<double>>& v, int m, int j) {
    if (m < 0 || m >= static_cast<int>(v.size())) return 0;
    const auto& row = v[static_cast<size_t>(m)];
    if (row.empty()) return 0;
    return row[static_cast<size_t>(std::clamp(j, 0, static_cast<int>(row.size()) - 1))];
}

// Falls back to an empty clip when the library has none, so callers need no null test. The arrow
// starts hidden and takes no mouse input, so it cannot catch a press meant for a meld's box.
pf::MovieClipPtr newArrow(bool vertical) {
    auto a = pf::ClipLibrary::createAs<pf::MovieClip>(vertical ? "MeldArrowVertical" : "MeldArrow");
    if (!a) a = std::make_shared<pf::MovieClip>();
    a->setMouseEnabled(false);
    a->setVisible(false);
    return a;
}

}  // namespace

BuracoMeldLayout::Rows BuracoMeldArea::rowScreen(bool mine, int lines) const {
    (void)lines;
    BuracoMeldLayout::Rows r;
    r.landscape = table_.isLandscapeGame();
    r.hasAds = table_.hasAds();
    // Six lines need a portrait table without ads on a very tall screen: the height over 640 must
    // exceed 2.14, so getMaxH() has to be above 1369.6.
    r.canReach6Lines = !r.landscape && !r.hasAds && table_.needsUltraWideAdjust() &&
                       static_cast<double>(Screen::getMaxH()) / 640.0 > 2.14;
    r.meldLimitHorizontal = meldLimitHorizontal;
    const std::string base = mine ? "meld_south_base" : "meld_north_base";
    r.base = anchorOf(table_.getObj(base), 120, mine ? 380 : 170);
    // The small anchor falls back to the normal one, which itself falls back to fixed coordinates,
    // so both are always filled.
    r.baseSmall = anchorOf(table_.getObj(base + "_small"), r.base.x, r.base.y);
    r.forceCompact = forceCompactMode;
    return r;
}

BuracoMeldLayout::Columns BuracoMeldArea::columnScreen() const {
    BuracoMeldLayout::Columns c;
    if (auto base = table_.getObj("meld_north_base_vertical")) {
        c.baseY = base->y();
        if (base->width() > 0) c.baseWidth = base->width();
    }
    return c;
}

int BuracoMeldArea::calculateAllXYs(const std::string& pos, double distanceCards, int lines) {
    if (!table_.gameScreen) return 0;
    BuracoMeldSide& side = meldSide(pos);
    // The flags go in with the current state and are copied back after the call. compactMode
    // belongs to one side, but reachedMaxLines is a single field for both, so the side calculated
    // last decides it.
    BuracoMeldLayout::Flags flags{side.compactMode, reachedMaxLines};
    const int b = BuracoMeldLayout::calculateAllXYs(rowScreen(&side == &southSide, lines), side.meldsSystem,
                                                    flags, side.places, distanceCards, lines);
    side.compactMode = flags.compact;
    reachedMaxLines = flags.reachedMaxLines;
    return b;
}

void BuracoMeldArea::calculateAllXYsVertical(const std::string& pos, double distanceCards) {
    if (!table_.gameScreen) return;
    const bool mine = isMeldSideMine(pos);
    // Both sides' melds go in even though only one side's places are filled, because the columns
    // of the two teams share the table. The divider is recomputed right after, so it matches the
    // same meld counts.
    BuracoMeldLayout::calculateAllXYsVertical(columnScreen(), southSide.meldsSystem, northSide.meldsSystem,
                                              mine, meldSide(pos).places, distanceCards);
    updateDivisaoCentral();
}

void BuracoMeldArea::updateDivisaoCentral() {
    const auto d =
        BuracoMeldLayout::updateDivisaoCentral(columnScreen(), southSide.count(), northSide.count());
    divisaoCentralX = d.divisaoCentralX;
}

// In rows all cards of a meld share one y, kept as entry 0; in columns this is the y of the first
// card.
double BuracoMeldArea::getMeldY(const std::string& seat, int m) const {
    return at(meldSide(seat).places.meldsYs, m, 0);
}

// A column meld has one x for all its cards, a row meld one per card. getCardPositionY mirrors
// this, so the index j matters on only one axis at a time.
double BuracoMeldArea::getCardPositionX(const std::string& seat, int m, int j) const {
    return at(meldSide(seat).places.meldsXs, m, isMeldsInColumns() ? 0 : j);
}

double BuracoMeldArea::getCardPositionY(const std::string& seat, int m, int j) const {
    return at(meldSide(seat).places.meldsYs, m, isMeldsInColumns() ? j : 0);
}

int BuracoMeldArea::getJokerIndexOnMeld(const std::string& seat, int indexMeld,
                                        const std::vector<CardPtr>* meldCards) const {
    // Cards passed by the caller take precedence over the meld on the table, which allows testing
    // a meld that is not laid down yet. With neither, the answer is -1.
    const std::vector<CardPtr>* views = meldCards ? meldCards : getMeld(seat, indexMeld);
    if (!views) return -1;
    std::vector<std::string> ids;
    ids.reserve(views->size());
    for (const auto& c : *views)
        if (c) ids.push_back(c->value());
    return BuracoMeldRules::jokerIndex(ids, isMeldsInColumns());
}

bool BuracoMeldArea::isCompactMode(const std::string& pos) const {
    // The forced mode wins over the side's own flag, which calculateAllXYs rewrites on each run.
    return forceCompactMode || meldSide(pos).compactMode;
}

// meldsP is the south side's count and meldsO the north side's, whichever side pos names; the
// method picks the one that belongs to pos.
bool BuracoMeldArea::isMeldCompact(int index, const std::string& pos, int meldsP, int meldsO) const {
    const bool mine = isMeldSideMine(pos);
    return BuracoMeldLayout::isMeldCompact(index, meldSide(pos).meldsSystem, mine ? meldsP : meldsO);
}

bool BuracoMeldArea::isCardCoveredOnMeld(const std::string& pos, int indexMeld, int cardIndex) const {
    const BuracoMeldSide& side = meldSide(pos);
    if (indexMeld < 0 || indexMeld >= static_cast<int>(side.meldsSystem.size())) return false;
    const int len = static_cast<int>(side.meldsSystem[static_cast<size_t>(indexMeld)].size());
    // The last card has nothing on top of it, so it is never covered.
    if (cardIndex < 0 || cardIndex + 1 >= len) return false;
    if (isMeldsInColumns()) {
        int p = southSide.count(), o = northSide.count();
        // The counts pass through compactTestColumns before isMeldCompact sees them, as in
        // placeMeldArrows. Both places, and the limit of 10 cards, have to agree, or a meld would
        // have covered cards without arrows.
        BuracoMeldLayout::compactTestColumns(p, o);
        if (!isMeldCompact(indexMeld, pos, p, o) && len <= 10) return false;
        // The next card stands less than 19 below this one's top.
        const auto& ys = side.places.meldsYs;
        if (indexMeld >= static_cast<int>(ys.size())) return false;
        const auto& meldYs = ys[static_cast<size_t>(indexMeld)];
        if (cardIndex + 1 >= static_cast<int>(meldYs.size())) return false;
        // With tops at 100 and 118 the gap is 18 and the card counts as covered; with tops at 100
        // and 119 it does not.
        return meldYs[static_cast<size_t>(cardIndex) + 1] - meldYs[static_cast<size_t>(cardIndex)] < 19;
    }
    // A compact row stacks a card a peek (3/8 of the spacing) under the next one.
    if (!isCompactMode(pos)) return false;
    const double peek = side.places.distanceCards * 3 / 8;
    // This compares doubles for exact equality, so it depends on the layout placing stacked cards
    // with the same 3/8 arithmetic. For a spacing of 40 the peek is 15: a card at 200 is covered
    // when the next stands at 215, not when it stands at 240.
    return getCardPositionX(pos, indexMeld, cardIndex + 1) ==
           getCardPositionX(pos, indexMeld, cardIndex) + peek;
}

// Places the two arrows of meld i, creating them on first need. The index must name an existing
// meld, since the column branch reads meldsSystem without a range check. refresh makes new arrows
// fade in, and relay puts row arrows straight in place instead of gliding them.
void BuracoMeldArea::placeMeldArrows(const std::string& sideSeat, int i, bool refresh, bool relay) {
    BuracoMeldSide& side = meldSide(sideSeat);
    const bool columns = isMeldsInColumns();
    bool needs = false;
    if (columns) {
        int p = southSide.count(), o = northSide.count();
        BuracoMeldLayout::compactTestColumns(p, o);
        needs = isMeldCompact(i, sideSeat, p, o) || side.meldsSystem[static_cast<size_t>(i)].size() > 10;
    } else {
        needs = isCompactMode(sideSeat);
    }
    // A meld that needs no arrows leaves any it had as they are.
    if (!needs) return;
    while (static_cast<int>(side.meldArrows.size()) <= i) side.meldArrows.push_back({});
    const auto& arrowXs = side.places.meldArrowsXs;
    const auto& arrowYs = side.places.meldArrowsYs;
    for (int s = 0; s < 2; ++s) {
        auto& arrow = side.meldArrows[static_cast<size_t>(i)][static_cast<size_t>(s)];
        // -1 stands for no position. In columns the two arrows share an x and differ in y; in rows
        // it is the other way round.
        double x = -1, y = -1;
        if (columns) {
            x = at(arrowXs, i, 0);
            y = i < static_cast<int>(arrowYs.size()) &&
                        arrowYs[static_cast<size_t>(i)].size() > static_cast<size_t>(s)
                    ? arrowYs[static_cast<size_t>(i)][static_cast<size_t>(s)]
                    : -1;
        } else {
            x = i < static_cast<int>(arrowXs.size()) &&
                        arrowXs[static_cast<size_t>(i)].size() > static_cast<size_t>(s)
                    ? arrowXs[static_cast<size_t>(i)][static_cast<size_t>(s)]
                    : -1;
            y = at(arrowYs, i, 0);
        }
        // Only the axis that differs between the two arrows is tested. An arrow without a place is
        // hidden but kept, so a later layout can reuse it.
        if ((columns ? y : x) <= -1) {
            if (arrow) arrow->setVisible(false);
            continue;
        }
        if (!arrow) {
            arrow = newArrow(columns);
            if (refresh) {
                // The fade waits 2 seconds and lasts 1, the same timing moveCardToMeld gives
                // restored cards, so arrows and cards appear together.
                arrow->setAlpha(0);
                arrow->setVisible(true);
                // The callbacks hold the arrow weakly, so a pending tween does not keep it alive
                // and a removed arrow is simply skipped.
                std::weak_ptr<pf::MovieClip> weak = arrow;
                pf::Tween::to(*arrow, 1, {{"alpha", 1}},
                              {.delay = 2,
                               .onStart =
                                   [this, weak] {
                                       if (auto a = weak.lock(); a && table_.gameScreen)
                                           table_.gameScreen->addChild(a);
                                   },
                               .owner = table_.owner()});
            }
        } else {
            arrow->setVisible(true);
        }
        std::weak_ptr<pf::MovieClip> weak = arrow;
        auto onTop = [this, weak](bool onlyIfVisible) {
            auto a = weak.lock();
            if (!a || !table_.gameScreen || (onlyIfVisible && !a->visible())) return;
            table_.gameScreen->addChild(a);
        };
        // A relay in rows moves the arrow at once and skips the tween. When the match end is
        // already showing, the arrow gets its position but is not raised.
        if (relay && !columns) {
            arrow->setX(x);
            arrow->setY(y);
            if (!table_.handEnd().isEndMatchShowed()) {
                arrow->setVisible(true);
                onTop(false);
            }
            continue;
        }
        if (!arrow->parent() && table_.gameScreen) table_.gameScreen->addChild(arrow);
        // A new arrow without refresh stays hidden while it travels, and onTop(true) passes over
        // it at the start; it is shown on arrival. The match end is tested again there because it
        // may have come up during the move.
        pf::Tween::to(*arrow, BuracoGameScreen::getCardTime(refresh), {{"x", x}, {"y", y}},
                      {.onStart = [onTop] { onTop(true); },
                       .onComplete =
                           [this, weak, onTop] {
                               auto a = weak.lock();
                               if (!a || table_.handEnd().isEndMatchShowed()) return;
                               a->setVisible(true);
                               onTop(false);
                           },
                       .owner = table_.owner()});
    }
}

// Sets alpha to 1 as well, so an arrow that was still waiting to fade in shows fully. Adding an
// arrow again to its own parent puts it above its siblings.
void BuracoMeldArea::showMeldArrows() {
    for (auto* side : {&southSide, &northSide})
        for (auto& pair : side->meldArrows)
            for (auto& arrow : pair)
                if (arrow) {
                    if (auto p = arrow->parent()) p->addChild(arrow);
                    arrow->setVisible(true);
                    arrow->setAlpha(1);
                }
}

// Creates or refits the touch box of one meld after its cards have been placed. indexMeld must be
// a valid meld of that side, since its size is read directly.
void BuracoMeldArea::updateEventBox(const std::string& pos, int indexMeld) {
    BuracoMeldSide& side = meldSide(pos);
    const bool mine = &side == &southSide;
    while (static_cast<int>(side.meldEventBoxes.size()) <= indexMeld) side.meldEventBoxes.push_back(nullptr);
    auto& box = side.meldEventBoxes[static_cast<size_t>(indexMeld)];
    if (!box) {
        box = pf::ClipLibrary::createAs<pf::Sprite>("MeldEventBox");
        if (!box) box = std::make_shared<pf::Sprite>();
        // The handlers are attached only when the box is created. Refitting reuses the box, so a
        // press never reaches the same handler twice.
        box->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::MouseEvent& e) { meldMouseDownHandler(e); },
            table_.owner());
        box->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_UP, [this](pf::MouseEvent& e) { meldMouseUpHandler(e); }, table_.owner());
        box->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_OUT, [this](pf::MouseEvent& e) { meldMouseOutHandler(e); }, table_.owner());
    }
    box->setName(std::string(mine ? "meld_box_south_" : "meld_box_north_") + std::to_string(indexMeld));
    const int n = static_cast<int>(side.meldsSystem[static_cast<size_t>(indexMeld)].size());
    const int last = n - 1;
    const bool columns = isMeldsInColumns();
    double x = 0, y = 0, w = 0, h = 0;
    if (columns) {
        // Card positions are centres here: the box reaches 35 to each side and 50 above the first
        // and below the last card. With card ys from 200 to 280, y is 150 and h is 280 + 50 - 150
        // = 180.
        x = getCardPositionX(pos, indexMeld, 0) - 35;
        y = getCardPositionY(pos, indexMeld, 0) - 50;
        w = 70;
        h = getCardPositionY(pos, indexMeld, last) + 50 - y;
    } else {
        x = getCardPositionX(pos, indexMeld, 0) - 35;
        y = getMeldY(pos, indexMeld) - 50;
        // The width runs from the box's left edge to 40 past the last card's x. With xs from 100
        // to 220, x is 65 and w is 220 - 65 + 40 = 195.
        w = getCardPositionX(pos, indexMeld, last) - x + 40;
        h = 105;
    }
    // Keeps the rectangle at least 1 by 1 when positions are absent or run backwards. It must come
    // before the fill lambda, which copies w and h.
    w = std::max(1.0, w);
    h = std::max(1.0, h);
    auto fill = [w, h](pf::Graphics& g) {
        g.clear();
        g.beginFill(0xFFFFFF, 1);
        g.drawRect(0, 0, w, h);
        g.endFill();
    };
    fill(box->graphics());
    // The clip's hit box alone takes the touches: it is sized with the box.
    if (auto hit = box->getChild<pf::Sprite>("hitbox")) fill(hit->graphics());
    box->setX(x);
    box->setY(y);
    // Transparent rather than invisible: the white fill goes unseen while the box stays able to
    // take touches.
    box->setAlpha(0);
    box->setMouseEnabled(true);
    table_.getScoreboardLayer()->addChild(box);
}

std::shared_ptr<pf::Sprite> BuracoMeldArea::getMeldEventBox(const std::string& pos, int index) const {
    const auto& boxes = meldSide(pos).meldEventBoxes;
    return index >= 0 && index < static_cast<int>(boxes.size()) ? boxes[static_cast<size_t>(index)] : nullptr;
}

// Edges count as inside, the south side is searched first and the lowest index wins where boxes
// overlap. Boxes beyond the side's meld count are leftovers and are ignored. mine is written only
// on a hit, so callers must check for -1 before reading it.
int BuracoMeldArea::getMeldIndexAt(double x, double y, bool& mine) const {
    for (const BuracoMeldSide* side : {&southSide, &northSide}) {
        for (int i = 0; i < static_cast<int>(side->meldEventBoxes.size()) && i < side->count(); ++i) {
            const auto& b = side->meldEventBoxes[static_cast<size_t>(i)];
            if (!b) continue;
            if (x >= b->x() && x <= b->x() + b->width() && y >= b->y() && y <= b->y() + b->height()) {
                mine = side == &southSide;
                return i;
            }
        }
    }
    return -1;
}

// Finds the pressed meld by comparing box pointers and remembers its side and index for the
// handlers that follow. A new press replaces a timer still running. Presses are ignored while the
// hand view is selecting.
void BuracoMeldArea::meldMouseDownHandler(pf::MouseEvent& e) {
    if (table_.handView().isSelecting()) return;
    for (const BuracoMeldSide* side : {&southSide, &northSide}) {
        for (size_t i = 0; i < side->meldEventBoxes.size(); ++i) {
            if (side->meldEventBoxes[i].get() != e.currentTarget()) continue;
            isLastMeldSelectedSouth = side == &southSide;
            lastMeldSelectedIndex = static_cast<int>(i);
            if (meldPressTime) meldPressTime->kill();
            meldPressTime = pf::Tween::delayedCall(kPressToSpread,
                                                   [this] {
                                                       // Cleared before showMeld runs, because the release
                                                       // handler takes a set timer to mean a tap.
                                                       meldPressTime = nullptr;
                                                       showMeld(isLastMeldSelectedSouth ? "SOUTH" : "EAST",
                                                                lastMeldSelectedIndex);
                                                   },
                                                   {.owner = table_.owner()});
            return;
        }
    }
}

// A release at 0.1 seconds finds the timer still set: it is a tap, passed on only for a south
// meld. At 0.5 seconds the timer is gone, and a spread meld goes back. If showMeld declined to
// spread the meld, showingMeld is false and the hand's selecting state is ended instead.
void BuracoMeldArea::meldMouseUpHandler(pf::MouseEvent& e) {
    if (meldPressTime) {
        meldPressTime->kill();
        meldPressTime = nullptr;
        // The spinner turns where the finger left the meld.
        if (isLastMeldSelectedSouth) clickedOnMeld(lastMeldSelectedIndex, &e);
    } else if (showingMeld) {
        returnMeldToPlace();
    } else {
        table_.handView().setSelecting(false);
    }
}

// Leaving the box cancels a pending press without counting it as a tap, and closes a spread meld.
void BuracoMeldArea::meldMouseOutHandler(pf::MouseEvent& e) {
    (void)e;
    if (meldPressTime) {
        meldPressTime->kill();
        meldPressTime = nullptr;
    }
    if (showingMeld) returnMeldToPlace();
}

// Undoes showMeld for the last pressed meld, so the remembered side and index must not change
// while it is spread. In compact rows the arrows hidden by the spread are shown again here;
// meldPlayed then gets the meld with null values in place of a play.
void BuracoMeldArea::returnMeldToPlace() {
    showingMeld = false;
    const std::string side = isLastMeldSelectedSouth ? "SOUTH" : "EAST";
    if (!isMeldsInColumns() && isCompactMode(side)) {
        const auto& arrows = meldSide(side).meldArrows;
        if (lastMeldSelectedIndex >= 0 && lastMeldSelectedIndex < static_cast<int>(arrows.size()))
            for (const auto& a : arrows[static_cast<size_t>(lastMeldSelectedIndex)])
                if (a) a->setVisible(true);
    }
    meldPlayed(side, lastMeldSelectedIndex, pf::Value::null(), pf::Value::null());
}

}  // namespace zt
