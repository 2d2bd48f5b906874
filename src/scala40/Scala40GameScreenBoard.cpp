// The melds on the Scala 40 board: after every play the counterpart sends the whole board, which is
// fitted into the board area by shrinking the cards as far as needed, each card flying to its place;
// and the opponents' hands turned face up at the end of a deal or by the staff reveal.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>

#include "graphics/cards/CardArt.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableText.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "scala40/Scala40Clips.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/Scala40TableLog.h"
#include "scala40/system/Scala40System.h"

namespace zt {

namespace {

/// The board's template in the area's space: where the first card stands (the template's own place, a
/// card's centre as the cards' own), and its width and height, which space the melds and rows.
struct MeldTemplate {
    double x = 0, y = 0, w = 0, h = 0;
};

MeldTemplate meldTemplate(const pf::DisplayObject& first) {
    const pf::Rectangle b = first.getBounds(first.parent());
    return {first.x(), first.y(), b.width, b.height};
}

/// What `o` draws that shows, in `space`: its own drawing and that of its shown children at any depth,
/// masks not applied (a turn ring drawn through a mask shows whole at its seat's turn). A part kept hidden
/// for later (an avatar's badges and counters) takes no room; with `evenHidden`, `o` itself is measured
/// as it shows when it is shown.
pf::Rectangle shownArea(const pf::DisplayObject& o, const pf::DisplayObject* space, bool evenHidden) {
    if (!o.visible() && !evenHidden) return {};
    pf::Rectangle r;
    if (const pf::Rectangle drawn = o.contentBounds(); !drawn.isEmpty()) {
        double left = 0, top = 0, right = 0, bottom = 0;
        bool firstCorner = true;
        for (const pf::Point& corner :
             {pf::Point{drawn.x, drawn.y}, pf::Point{drawn.right(), drawn.y},
              pf::Point{drawn.x, drawn.bottom()}, pf::Point{drawn.right(), drawn.bottom()}}) {
            const pf::Point at =
                space ? space->globalToLocal(o.localToGlobal(corner)) : o.localToGlobal(corner);
            left = firstCorner ? at.x : std::min(left, at.x);
            top = firstCorner ? at.y : std::min(top, at.y);
            right = firstCorner ? at.x : std::max(right, at.x);
            bottom = firstCorner ? at.y : std::max(bottom, at.y);
            firstCorner = false;
        }
        r = pf::Rectangle(left, top, right - left, bottom - top);
    }
    if (auto* c = dynamic_cast<const pf::DisplayObjectContainer*>(&o))
        for (const auto& child : c->children())
            if (child && !child->isMask()) r = r.unionWith(shownArea(*child, space, false));
    return r;
}

}  // namespace

double Scala40GameScreen::calcMeldsScale(const std::vector<Ids>& melds) const {
    auto area = getObjAs<pf::DisplayObjectContainer>("meldsArea");
    auto first = area ? area->getChildByName("firstMeldCard") : nullptr;
    const bool landscape = Screen::isLandscape();
    const double start = landscape ? 1 : 0.8;
    const double floor = landscape ? 0.6 : 0.4;
    if (!area || !first) return start;
    const double overrun = landscape                ? 80
                           : needsUltraWideAdjust() ? std::floor(130 * Screen::getMaxH() / 1386.0)
                                                    : 130;
    const MeldTemplate t = meldTemplate(*first);
    const double w = t.w, h = t.h;
    const double areaW = area->width(), areaH = area->height();
    // The search: from the start scale down by tenths while the board does not fit.
    double s = start;
    for (;;) {
        double x = std::trunc(t.x), y = std::trunc(t.y);
        bool fits = true;
        for (const auto& meld : melds) {
            const double n = static_cast<double>(meld.size());
            if (x + w * s + MELD_CARD_SPACE * s * n > areaW + overrun) {
                if (y + h * s * 2 > areaH) {
                    fits = false;
                    break;
                }
                y = std::trunc(y + (h - MELD_VERTICAL_MARGIN_DISCOUNT) * s);
                x = std::trunc(t.x);
                continue;
            }
            x = std::trunc(x + w * s + MELD_CARD_SPACE * s * n + MELD_SPACE_BETWEEN * s);
        }
        if (fits) break;
        s -= 0.1;
        if (!(s > floor)) break;
    }
    // What the user must see or tap beside the board, in the area's parent space: the user's buttons,
    // piles and counts (where they stand, shown or not), every seat's picture, turn light (lit at the
    // seat's turn) and points.
    std::vector<pf::Rectangle> keepClear;
    const pf::DisplayObject* space = area->parent();
    const auto keep = [&](const std::string& name, bool evenHidden) {
        if (auto o = getObj(name)) keepClear.push_back(shownArea(*o, space, evenHidden));
    };
    for (const char* name :
         {"scala40_open", "deck", "trash_area", "count_back", "count_discard_back", "sort_button"})
        keep(name, true);
    for (const auto& seat : directions) {
        const std::string lower = TableText::lowerKey(seat);
        keep("avatar_hide_" + lower, false);
        keep("current_player_" + lower, true);
        keep(lower + "_points", true);
    }
    // The user's hand where it is laid out (a card held in a drag does not count).
    if (auto anchor = getObj("hand_south"); anchor && !southHandList.empty()) {
        pf::Rectangle hand = anchor->getBounds(space);
        hand.width += static_cast<double>(southHandList.size() - 1) * southHandCardSpacing;
        keepClear.push_back(hand);
    }
    // The other seats' hands where they lie shown face up at a deal's end, as long as they can be by then
    // (a turn's draw is followed by its discard, and every meld lays the board again, so no hand ends
    // longer than it is once this board's cards have left it): a board card there covers a card the user
    // then reads or lies under it. A seat left holding none has gone out or is out of the match, and shows
    // nothing. Upright a long run in the first rows reaches the east column (Scala40OnlineTest
    // ABoardLongRunLeavesTheHandsShownAtTheDealsEndInView fails without it).
    std::set<std::string> onBoard;
    for (const auto& meld : melds) onBoard.insert(meld.begin(), meld.end());
    std::vector<pf::Rectangle> shownHands;
    for (const auto& seat : directions)
        if (seat != myPlayerPos) {
            const auto& hand = getHandList(seat);
            const int held = static_cast<int>(std::count_if(
                hand.begin(), hand.end(), [&](const CardPtr& c) { return c && !onBoard.count(c->value()); }));
            if (held > 0) shownHands.push_back(faceUpHandArea(seat, held, space));
        }
    // The board's own area: what of a seat the table's art lays inside it (lying, the bottom of the north
    // seat's turn ring) is the board's to cover; a card covers something only where it does so outside.
    auto bg = area->getChildByName("bg");
    const pf::Rectangle own = bg ? bg->getBounds(space) : area->getBounds(space);
    const auto inside = [&](const pf::Rectangle& r) {
        return r.x >= own.x && r.y >= own.y && r.right() <= own.right() && r.bottom() <= own.bottom();
    };
    // A board card's face, centred on its place, at the template's scale times the board's.
    const double faceW = CardArt::W * first->scaleX(), faceH = CardArt::H * first->scaleY();
    // Whether the board, laid out as the layout lays it (rows by unscaled card steps), lies over one of them.
    const auto coversSomething = [&](double k) {
        double x = t.x, y = t.y;
        for (const auto& meld : melds) {
            const double n = static_cast<double>(meld.size());
            if (x + w * k + MELD_CARD_SPACE * n > areaW + overrun) {
                y = y + (h - MELD_VERTICAL_MARGIN_DISCOUNT) * k;
                x = t.x;
            }
            for (size_t i = 0; i < meld.size(); ++i) {
                const pf::Rectangle card(area->x() + x - faceW * k / 2, area->y() + y - faceH * k / 2,
                                         faceW * k, faceH * k);
                for (const auto& c : keepClear)
                    if (const pf::Rectangle over = card.intersection(c); !over.isEmpty() && !inside(over))
                        return true;
                for (const auto& c : shownHands)
                    if (!card.intersection(c).isEmpty()) return true;
                x = x + MELD_CARD_SPACE * k;
            }
            x = x + MELD_SPACE_BETWEEN * k;
        }
        return false;
    };
    // Where that scale lays the board over one of them (upright the last rows of a full board run onto
    // the open button and the draw pile, and a long run in a middle row onto the east seat's picture,
    // turn light and points), it goes on down the same steps until the board leaves them clear
    // (Scala40LayoutTest TheBoardShrinksItsCardsOnlyAsFarAsItMustAndCoversNoneOfTheUsersControls and
    // ALongRunShrinksTheBoardOnlyWhereItWouldLieOverASeat fail without it).
    while (s > floor && coversSomething(s)) s -= 0.1;
    return s;
}

void Scala40GameScreen::moveMeldToBoard(const std::string& pos, const std::vector<Ids>& melds, int index) {
    queue(0.1, [this, pos, melds, index] { moveMeldToBoardTimeline(pos, melds, index); });
}

CardPtr Scala40GameScreen::takeBoardCard(const std::string& code, const Cards& oldMeld, bool rebuild,
                                         bool& fromOldMeld) {
    fromOldMeld = false;
    if (auto c = getCardAtList(code, oldMeld)) {
        fromOldMeld = true;
        return c;
    }
    if (auto c = getCard(code, true)) return c;
    for (Cards* pile : {&discardList, &deckList}) {
        auto it = std::find_if(pile->begin(), pile->end(),
                               [&](const CardPtr& c) { return c && c->value() == code; });
        if (it == pile->end()) continue;
        CardPtr c = *it;
        pile->erase(it);
        return c;
    }
    for (const auto& meld : meldsLocal)
        if (auto c = getCardAtList(code, meld)) return c;
    if (auto c = findCard(code)) return c;
    // Outside a rebuild every card on the board has passed through the table: a code it never
    // showed stops the layout.
    if (!rebuild) return nullptr;
    auto card = createCard(code);
    card->setVisible(true);
    return card;
}

void Scala40GameScreen::moveMeldToBoardTimeline(const std::string& pos, const std::vector<Ids>& melds,
                                                int index) {
    if (pos == myPlayerPos) labelOpenButton(false);
    const bool rebuild = index == -1;
    auto area = getObjAs<pf::DisplayObjectContainer>("meldsArea");
    auto first = area ? area->getChildByName("firstMeldCard") : nullptr;
    if (!area || !first) {
        scala40TableLog().warn("moveMeldToBoard: the board has no area");
        return;
    }
    const double s = calcMeldsScale(melds);
    const bool landscape = Screen::isLandscape();
    const double overrun = landscape                ? 80
                           : needsUltraWideAdjust() ? std::floor(130 * Screen::getMaxH() / 1386.0)
                                                    : 130;
    const MeldTemplate t = meldTemplate(*first);
    const double w = t.w, h = t.h;
    const double areaW = area->width();
    const double startX = t.x;
    double x = startX, y = t.y;
    const std::vector<Cards> before = meldsLocal;
    std::vector<Cards> laid;
    std::vector<pf::AnimationPtr> group;
    for (size_t j = 0; j < melds.size(); ++j) {
        Ids codes = melds[j];
        if (isTreino()) codes = Scala40System::sortMeld(codes);
        const double n = static_cast<double>(codes.size());
        // Unlike the scale search, the row test counts the cards' steps unscaled.
        if (x + w * s + MELD_CARD_SPACE * n > areaW + overrun) {
            y = y + (h - MELD_VERTICAL_MARGIN_DISCOUNT) * s;
            x = startX;
        }
        const Cards old = j < before.size() ? before[j] : Cards{};
        Cards meld;
        bool changed = j >= before.size();
        for (const auto& code : codes) {
            bool fromOld = false;
            CardPtr card = takeBoardCard(code, old, rebuild, fromOld);
            if (!card) {
                // The melds before it are placed, their moves playing at once; this one and those after
                // keep their clips and places. The error goes to the app's handler of uncaught errors.
                laid.insert(laid.end(),
                            before.begin() + static_cast<std::ptrdiff_t>(std::min(j, before.size())),
                            before.end());
                meldsLocal = laid;
                throw std::runtime_error("Card not found: " + code);
            }
            if (!fromOld) changed = true;
            meld.push_back(card);
        }
        for (size_t i = 0; i < meld.size(); ++i) {
            const CardPtr& card = meld[i];
            if (rebuild) card->setAlpha(0);
            if (faceUpEnable) restoreCardElementsPosition(card);
            disableCardToPlay(card);
            card->stopDrag();
            // Board cards take taps again for the table's tap on a meld.
            card->setMouseEnabled(true);
            card->setMouseChildren(false);
            if (card->cardMeldMark()) card->cardMeldMark()->setVisible(false);
            card->setHighlight(false);
            card->setHighlight3(false);
            card->setHighlight4(false);
            card->setHighlight5(false);
            const double cx = area->x() + x, cy = area->y() + y;
            const bool sound = changed && i + 1 == meld.size();
            std::weak_ptr<Card> weak = card;
            group.push_back(pf::Tween::to(*card, rebuild ? 0 : 0.3,
                                          {{"x", cx},
                                           {"y", cy},
                                           {"alpha", 1},
                                           {"rotation", 0},
                                           {"scaleX", s * first->scaleX()},
                                           {"scaleY", s * first->scaleY()}},
                                          {.onStart =
                                               [this, weak, sound] {
                                                   auto c = weak.lock();
                                                   if (!c) return;
                                                   if (c->selected()) c->onSelected();
                                                   c->setFliped(false);
                                                   c->showCard(false);
                                                   c->setVisible(true);
                                                   if (c->cardMeldMark())
                                                       c->cardMeldMark()->setVisible(false);
                                                   moveToTop(c);
                                                   restoreCardFormat(c);
                                                   if (sound) playCardSound();
                                               },
                                           .owner = owner()}));
            x = x + MELD_CARD_SPACE * s;
        }
        x = x + MELD_SPACE_BETWEEN * s;
        laid.push_back(meld);
    }
    meldsLocal = laid;
    const std::string seat = pos.empty() ? myPlayerPos : pos;
    if (!isOpeningAndKnocking && totalOfPlayerCards - static_cast<int>(getHandList(seat).size()) == HAND_SIZE)
        isOpeningAndKnocking = true;
    queueGroup(group);
    if (rebuild) return;
    // The hands are laid out again at once, beside the board's moves queued above.
    if (pos == myPlayerPos) {
        orderCards(southHandList, false);
        if (southHandList.size() == 1) {
            // The last card left after the user's melds is discarded for the user.
            const std::string last = southHandList.front()->value();
            std::optional<pf::Point> at;
            if (auto discard = getObj("discard")) at = discard->localToGlobal({0, 0});
            scala40Play(nullptr, Scala40System::DISCARDPILE_CLIKED, pf::toValue(Ids{last}), -1, true, at);
        }
    } else if (!pos.empty()) {
        updateHandCardsPosition(pos, getHandList(pos), 0.3);
    }
}

// ---------------------------------------------------------------------- hands face up

void Scala40GameScreen::showAllCards(const std::string& ignoringHand) {
    if (!animTimeline) return;
    showCardsTween = step(0.1, [this, ignoringHand] {
        for (const char* seat : {"NORTH", "SOUTH", "WEST", "EAST"}) {
            if (seat == myPlayerPos || seat == ignoringHand) continue;
            auto& hand = getHandList(seat);
            for (const auto& c : hand) {
                c->setFliped(false);
                c->showCard(false);
                if (hand.size() > 1) adjustHandCardFaceup(c, seat);
            }
            // The moves play at once, inside this step, so the reveal comes before what was queued after it.
            updateHandCardsPosition(seat, hand, 0.4, FACE_UP_SPREAD, faceUpShift(seat));
        }
        showCardsTween.reset();
    });
    animTimeline->append(showCardsTween);
}

double Scala40GameScreen::faceUpShift(const std::string& position) {
    return position == "WEST" ? -20 : position == "EAST" ? 60 : 0;
}

pf::Rectangle Scala40GameScreen::faceUpHandArea(const std::string& position, int n,
                                                const pf::DisplayObject* space) const {
    auto anchor = getObj("hand_" + TableText::lowerKey(position));
    if (!anchor || !anchor->parent() || n <= 0) return {};
    // A card's face, centred on its place, at the hand's scale and turn.
    const double turn = anchor->rotation() * std::numbers::pi / 180;
    const double w = CardArt::W * anchor->scaleX(), h = CardArt::H * anchor->scaleY();
    const double halfX = (std::abs(std::cos(turn)) * w + std::abs(std::sin(turn)) * h) / 2;
    const double halfY = (std::abs(std::sin(turn)) * w + std::abs(std::cos(turn)) * h) / 2;
    pf::Rectangle area;
    for (const int i : {0, n - 1}) {
        const pf::Point base = handSlot(position, handSlotIndex(position, n, i));
        const double x = anchor->x() + (base.x - anchor->x()) * FACE_UP_SPREAD;
        const double y = anchor->y() + (base.y - anchor->y()) * FACE_UP_SPREAD + faceUpShift(position);
        for (const pf::Point& corner : {pf::Point{x - halfX, y - halfY}, pf::Point{x + halfX, y + halfY}}) {
            const pf::Point g = anchor->parent()->localToGlobal(corner);
            const pf::Point at = space ? space->globalToLocal(g) : g;
            area = area.unionWith(pf::Rectangle(at.x, at.y, 0.001, 0.001));
        }
    }
    return area;
}

void Scala40GameScreen::turnCardsFaceUp() {
    faceUpEnable = true;
    showAllCards();
}

namespace {

void setValueSize(pf::TextField& value, double size) {
    pf::TextFormat f = value.defaultTextFormat();
    f.size = size;
    value.setDefaultTextFormat(f);
    value.setTextFormat(pf::TextFormat{.size = size});
}

}  // namespace

void Scala40GameScreen::initCardsProperties() {
    if (southHandList.empty() || !southHandList.front()) return;
    const Card& first = *southHandList.front();
    CardFaceLayout face;
    if (const auto& value = first.valueTxt()) {
        // The size the user's own card shows, not a fixed 96, which this art's value box cuts off
        // (Scala40ShownWestTest AHandShownByTheStaffWordSpreadsWiderAfterEachTakeAndItsDiscardGetsItsFaceBack
        // fails with it).
        face.valueSize = value->defaultTextFormat().size.value_or(0);
        face.valueX = value->x();
    }
    if (const auto& suit = first.suit()) {
        face.suitScaleX = suit->scaleX();
        face.suitScaleY = suit->scaleY();
        face.suitX = suit->x();
    }
    cardFaceLayout = face;
}

void Scala40GameScreen::adjustHandCardFaceup(const CardPtr& card, const std::string& position) {
    if (!card) return;
    const Scala40FaceUp look = Scala40Clips::faceUp(position, Screen::isLandscape());
    if (const auto& value = card->valueTxt()) {
        setValueSize(*value, look.valueSize);
        // The value is centred in its box: the box moves so that the text ends at the strip's right.
        if (look.valueRight)
            value->setX(*look.valueRight - value->textWidth() / 2 - value->width() / 2);
        else
            // From the art's own place, whatever format the card last had: a hand shown a second time
            // (the staff key, then the deal's end) lays each face as the first time did.
            value->setX(cardFaceFormat_.boardValueX(*card));
    }
    if (const auto& suit = card->suit()) {
        suit->setWidth(look.suitWidth);
        suit->setHeight(look.suitHeight);
        if (look.stripLeft) {
            const double signLeft = CardArt::CENTER_SUIT_X - CardArt::CENTER_SUIT_SIZE / 2;
            suit->setX(*look.stripLeft + 1 - signLeft * suit->scaleX());
        } else if (look.suitXFromRemembered) {
            suit->setX((cardFaceLayout ? cardFaceLayout->suitX : 0) + look.suitX);
        } else {
            suit->setX(look.suitX);
        }
    }
    if (const auto& value = card->valueTxt(); value && value->text() == "10") {
        // The two digits take the room of one more.
        value->setX(value->x() - 10);
    } else if (card->getNumber() == "00") {
        adjustCardJoker(card);
        if (const auto& joker = card->joker()) {
            if (auto suit = joker->getChildByName("suit")) suit->setVisible(false);
            joker->setX(look.jokerX);
        }
    }
}

void Scala40GameScreen::formatCardInHand(const CardPtr& card) {
    if (card) cardFaceFormat_.inHand(*card);
}

void Scala40GameScreen::restoreCardFormat(const CardPtr& card) {
    if (card) cardFaceFormat_.onBoard(*card);
}

void Scala40GameScreen::restoreCardElementsPosition(const CardPtr& card) {
    if (!card || !cardFaceLayout) return;
    const CardFaceLayout& face = *cardFaceLayout;
    if (const auto& value = card->valueTxt()) {
        setValueSize(*value, face.valueSize);
        value->setX(face.valueX);
    }
    if (const auto& suit = card->suit()) {
        suit->setScaleX(face.suitScaleX);
        suit->setScaleY(face.suitScaleY);
        suit->setX(face.suitX);
    }
}

}  // namespace zt
