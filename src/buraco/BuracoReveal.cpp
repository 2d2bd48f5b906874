// The reveal at the end of a Buraco hand: the other seats' cards laid face up
// in rows, and per seat a points badge that runs over the cards left in hand,
// counting them, with a bar growing behind it and each card's own points
// floating up beside it. Also the rows of the staff face-up view.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldRules.h"
#include "buraco/BuracoReveal.h"
#include "buraco/BuracoRevealClips.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardPartArt.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& revealLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

constexpr double kRevealScale = 0.479;

/// The spacing rule of the reveal and of the staff face-up view: at most 30, centred when 30.
double rowPosition(double start, double end, int index, int count, bool centre) {
    if (count <= 1) return centre ? (start + end) / 2 : start;
    double spacing = (end - start) / (count - 1);
    double first = start;
    if (spacing >= 30) {
        spacing = 30;
        if (centre) first = start + (end - start - 30.0 * (count - 1)) / 2;
    }
    return first + index * spacing;
}

/// The badge's last stop and how far its bar reaches along the row's way.
struct Rest {
    double x, y, bar;
};

constexpr double kBadgeHalf = 27;
/// The first Vexa column's left edge.
constexpr double kFirstColumnLeft = 88;

/// The last stop of a seat's badge: lastX, firstY and lastY from the top left corners of the first
/// and last card the badge counted, h a card's height, (tx, ty) the spot one step past the last.
Rest restOf(const std::string& seat, double lastX, double firstY, double lastY, double h, double tx,
            double ty, bool besideColumns) {
    if (seat == "SOUTH") return {tx, ty, tx};
    // Left of the row, where the row leaves it room.
    if (seat == "NORTH") return {lastX - 30, ty, lastX - 30};
    // Beside the Vexa columns the west badge rests left of the first column, a little lower on its
    // front card's face so its corner stays in view.
    if (seat == "WEST" && besideColumns)
        return {std::min(tx, kFirstColumnLeft - kBadgeHalf - 2), lastY + 0.62 * h + 10, lastY + 0.62 * h};
    if (seat == "WEST") return {tx, lastY + 0.62 * h, lastY + 0.62 * h};
    // East runs up its row; the total comes to rest on the row's front card, the first counted.
    return {tx, firstY + 0.62 * h, lastY + 15};
}

/// A card view's size on the table.
struct Size {
    double w, h;
};
Size sizeOf(const pf::DisplayObject& card) {
    return {160 * std::abs(card.scaleX()), 228 * std::abs(card.scaleY())};
}

}  // namespace

/// A card of a side row that the next card covers from a strip below its top (in card units) on:
/// the value goes into the strip's left and the small suit beside it, since the suit's own place
/// lies under the next card. The big suit stays where it is, under the next card too.
void BuracoReveal::layCornerInStrip(Card& card, double strip) {
    auto value = card.valorBuraco();
    auto suit = card.naipeBuraco();
    auto corner = suit ? suit->getChildByName("corner") : nullptr;
    if (!value || !corner) return;
    // The value keeps a small margin below the card's top and above the next card; the face says
    // where its ink lies at full size.
    const auto& marks = CardPartArt::cornerMarksOf(*suit);
    constexpr double kTop = -108;
    const double r = std::clamp((strip - 14) / marks.valueHeight, 0.5, 1.0);
    value->setScaleX(r);
    value->setScaleY(r);
    value->setX(-50 - marks.valueCentreX * r);
    value->setY(kTop - marks.valueTop * r);
    suit->setScaleX(1);
    suit->setScaleY(1);
    suit->setX(0);
    suit->setY(0);
    // The suit as tall as the value beside it, at most as the face draws it.
    const double k = std::min(1.0, 0.7 * marks.valueHeight * r / marks.suitSize);
    corner->setScaleX(k);
    corner->setScaleY(k);
    // Beside the value's text, however wide it is ("10" is the widest).
    double width = marks.valueHeight;
    for (const char* name : {"glyph", "valueTxt"})
        if (auto t = value->getChild<pf::TextField>(name); t && t->visible() && !t->text().empty())
            width = t->textWidth();
    corner->setX(-50 + width * 0.5 * r + marks.suitSize * k * 0.5 + 5);
    corner->setY(kTop + marks.valueHeight * r / 2);
}

void BuracoReveal::clearRevealedCards() {
    for (auto& card : revealedCards)
        if (card && card->parent()) card->parent()->removeChild(card);
    revealedCards.clear();
}

int BuracoReveal::revealedCardPoints(const std::string& id) const {
    // The Ludara edition counts a Vexa joker 30.
    if (table_.isVexaBuraco() && BuracoMeldRules::valueOf(id) == 0 &&
        Entry::getAppId().find("ludara") != std::string::npos)
        return 30;
    return table_.cardPointsOf(id);
}

void BuracoReveal::showHandsCards() {
    if (!table_.gameScreen) return;
    if (table_.chat().chatIcon) table_.chat().chatIcon->setVisible(false);
    if (table_.chat().emojiIcon) table_.chat().emojiIcon->setVisible(false);
    BuracoHandView& hands = table_.handView();
    if (table_.isFourPlayers()) {
        hands.sortCardLayers("WEST", hands.getCardsOnHand("WEST"));
        hands.sortCardLayers("EAST", hands.getCardsOnHand("EAST"));
    } else {
        hands.sortCardLayers("NORTH", hands.getCardsOnHand("NORTH"));
    }
    if (table_.scoreboard) table_.scoreboard->closeScoreboard();
    const std::vector<std::string> seats =
        table_.isFourPlayers() ? table_.getDirections() : std::vector<std::string>{"NORTH", "SOUTH"};
    for (const auto& seat : seats) {
        if (seat == "SOUTH") {
            // The user's cards stay where they are, face up already; a two-line hand gets no badge.
            if (static_cast<int>(hands.getSouthHand().size()) <= hands.getSecondLineLimit())
                runRevealBadge(seat, hands.handOf("SOUTH"));
            continue;
        }
        runRevealBadge(seat, layRevealedRow(seat));
    }
}

pf::Rectangle BuracoReveal::boxOnTable(const pf::DisplayObjectPtr& part) const {
    if (!part || !part->visible() || !table_.gameScreen) return {};
    for (auto* p = part->parent(); p; p = p->parent())
        if (!p->visible()) return {};
    return part->getBounds(table_.gameScreen.get());
}

BuracoReveal::RevealRow BuracoReveal::revealRow(const std::string& seat) const {
    return revealRow(seat, 160 * kRevealScale, 228 * kRevealScale, true);
}

BuracoReveal::RevealRow BuracoReveal::revealRow(const std::string& seat, double cardW, double cardH,
                                                bool badgeRoom) const {
    const bool land = BuracoGameScreen::isLandscape();
    RevealRow r{};
    // The rows as the table's edges give them: a side row's x is its outer edge, the north row's y
    // its top; cards are centred on their origin, so each lies half its size inwards.
    if (seat == "WEST") {
        r = {land ? 90.0 : 390.0, land ? 470.0 : 770.0, 9.9, true, true};
    } else if (seat == "EAST") {
        r = {land ? 110.0 : 390.0, land ? 490.0 : 790.0, land ? 1127.4 : 630.4, true, true};
    } else {
        r = {land ? 500.0 : -20.0, land ? 1080.0 : 740.0, 2.5, false, !land};
        // Portrait's top edge holds the score panel and the icons: the row lies under them, where
        // the north hand was.
        // It keeps above the melds, which stay on the table through the reveal; where they leave
        // less room than that, the icons beside the row shorten it instead.
        if (!land) {
            for (const auto& part :
                 {table_.getObj("placar"), std::static_pointer_cast<pf::DisplayObject>(table_.menuIcon),
                  std::static_pointer_cast<pf::DisplayObject>(table_.itemSelectionIcon)})
                if (const auto b = boxOnTable(part); !b.isEmpty())
                    r.fixed = std::max(r.fixed, b.bottom() + 1);
            double meldTop = 1e9;
            for (const char* side : {"SOUTH", table_.isTwoPlayers() ? "NORTH" : "EAST"})
                for (int i = 0; const auto* meld = table_.melds().getMeld(side, i); ++i)
                    for (const auto& c : *meld)
                        if (c && c->visible())
                            meldTop = std::min(meldTop, c->y() - 114 * std::abs(c->scaleY()));
            r.fixed = std::max(2.5, std::min(r.fixed, meldTop - 1 - cardH));
        }
    }
    // This table's seats, stock, score panel and icons lie about the rows: each row keeps to the
    // room between the parts before and after it along its way. At fixed rows the revealed cards lay
    // over the avatars, the stock, the score panel and the user's hand, and the badges rested on card
    // values and suits (BuracoRevealLookTest RevealedRowsAndRestingBadgesLeaveEveryCornerAndPartInView).
    std::vector<pf::Rectangle> parts;
    for (const char* s : {"south", "west", "north", "east"}) {
        auto avatar = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            table_.getObj(std::string("avatar_hide_") + s));
        auto border = avatar ? avatar->getChildByName("border") : nullptr;
        parts.push_back(boxOnTable(border ? border : avatar));
    }
    for (const char* name : {"deck1", "deck2", "count_back", "count_discard_back", "placar"})
        parts.push_back(boxOnTable(table_.getObj(name)));
    if (table_.getScoreboardLayer())
        parts.push_back(boxOnTable(table_.getScoreboardLayer()->getChildByName("discard_area")));
    // The icons and buttons in view (the reveal hides the chat and emoji icons first).
    for (const auto& icon : {std::static_pointer_cast<pf::DisplayObject>(table_.menuIcon),
                             std::static_pointer_cast<pf::DisplayObject>(table_.itemSelectionIcon),
                             std::static_pointer_cast<pf::DisplayObject>(table_.chat().chatIcon),
                             std::static_pointer_cast<pf::DisplayObject>(table_.chat().emojiIcon),
                             table_.getObj("showPointsBtn")})
        parts.push_back(boxOnTable(icon));
    for (const auto& c : table_.handView().handOf("SOUTH")) parts.push_back(boxOnTable(c));
    constexpr double kGap = 8;
    // Room for the badge's last stop beside the row's end (landscape north: left of the row).
    constexpr double kBadgeRoom = 58;
    const double acrossFrom = r.vertical ? (seat == "EAST" ? r.fixed - cardW : r.fixed) : r.fixed;
    const double acrossTo = acrossFrom + (r.vertical ? cardW : cardH);
    const double length = r.vertical ? cardH : cardW;
    const double middle = (r.start + r.end + length) / 2;
    double before = -1e9, after = 1e9;
    for (const auto& p : parts) {
        if (p.isEmpty()) continue;
        const double a0 = r.vertical ? p.left() : p.top(), a1 = r.vertical ? p.right() : p.bottom();
        // Side rows keep a few pixels from what lies beside them; the north row may touch what
        // lies above it.
        const double slack = r.vertical ? -4 : 1;
        if (a1 <= acrossFrom + slack || a0 >= acrossTo - slack) continue;
        const double b0 = r.vertical ? p.top() : p.left(), b1 = r.vertical ? p.bottom() : p.right();
        if ((b0 + b1) / 2 < middle)
            before = std::max(before, b1);
        else
            after = std::min(after, b0);
    }
    // And on the screen.
    before = std::max(before, 0.0);
    after = std::min(after, r.vertical ? (land ? 640.0 : 1137.0) : (land ? 1137.0 : 640.0));
    r.start = std::max(r.start, before + kGap + (r.vertical || !badgeRoom ? 0 : kBadgeRoom));
    r.end = std::max(r.start, std::min(r.end, after - kGap - length));
    return r;
}

std::vector<BuracoReveal::CardPtr> BuracoReveal::layRevealedRow(const std::string& seat) {
    std::vector<std::string> ids = table_.handView().getCardsOnHand(seat);
    const auto& views = table_.handView().handOf(seat);
    if (ids.empty())
        for (const auto& v : views)
            if (v && !v->value().empty()) ids.push_back(v->value());
    const int n = static_cast<int>(ids.size());
    const RevealRow place = revealRow(seat);
    const double start = place.start, end = place.end, fixed = place.fixed;
    const bool vertical = place.vertical, centre = place.centre;
    std::vector<CardPtr> row;
    for (int i = 0; i < n; ++i) {
        CardPtr card = i < static_cast<int>(views.size()) ? views[i] : nullptr;
        if (!card) {
            card = std::make_shared<Card>(table_.gameType);
            revealedCards.push_back(card);
        }
        pf::Tween::killTweensOf(*card);
        if (!card->setValue(ids[i]))
            revealLog().warn("a revealed card that the card clip refuses: " + ids[i]);
        card->setName("revealed_" + ids[i]);
        card->setRotation(0);
        card->setScale(kRevealScale);
        card->setHighlight(false);
        card->setSelected(false);
        card->setLastFlip(true);
        card->setFliped(false);
        card->setVisible(true);
        card->setAlpha(1);
        const Size s = sizeOf(*card);
        const double along = rowPosition(start, end, i, n, centre);
        if (vertical) {
            card->setX(seat == "EAST" ? fixed - s.w / 2 : fixed + s.w / 2);
            card->setY(along + s.h / 2);
        } else {
            card->setX(along + s.w / 2);
            card->setY(fixed + s.h / 2);
        }
        table_.gameScreen->addChild(card);
        row.push_back(card);
    }
    // Views the seat held beyond the cards it showed go.
    for (size_t i = row.size(); i < views.size(); ++i)
        if (views[i]) views[i]->setVisible(false);
    if (n > 1) fitRowCorners(row, std::min(30.0, (end - start) / (n - 1)), kRevealScale, vertical);
    return row;
}

void BuracoReveal::fitRowCorners(const std::vector<CardPtr>& row, double spacing, double scale,
                                 bool vertical) {
    const size_t n = row.size();
    if (n < 2 || !table_.isAdjustableCard() || scale <= 0) return;
    table_.handView().adjustCardValueAndSuitAll(spacing, row, scale, false, true);
    // A side row shows each covered card's top strip only: its value and suit go side by side.
    if (vertical)
        for (size_t i = 0; i + 1 < n; ++i)
            if (row[i]) layCornerInStrip(*row[i], spacing / scale);
    // The row's last card lies over the others and shows its whole face: its marks as drawn.
    table_.handView().adjustCardValueAndSuitAll(spacing, {row.back()}, scale);
}

void BuracoReveal::runRevealBadge(const std::string& seat, const std::vector<CardPtr>& views) {
    const std::string s = TableText::lowerKey(seat);
    auto badge = table_.gameScreen->getChild<pf::MovieClip>("pontuacao_final_" + s);
    auto bar = table_.gameScreen->getChild<pf::MovieClip>("pontuacao_final_bar_" + s);
    if (!badge || !bar) return;
    auto mask = bar->getChildByName("mascara");
    const int n = static_cast<int>(views.size());
    badge->setVisible(n > 0);
    bar->setVisible(n > 0);
    if (n == 0) return;
    table_.moveToTop(bar);
    table_.moveToTop(badge);
    const bool land = BuracoGameScreen::isLandscape();
    // The cards by their top left corners, in the order the badge passes them.
    struct Spot {
        double x, y;
        CardPtr card;
    };
    std::vector<Spot> spots;
    for (const auto& v : views) {
        const Size sz = sizeOf(*v);
        spots.push_back({v->x() - sz.w / 2, v->y() - sz.h / 2, v});
    }
    std::stable_sort(spots.begin(), spots.end(), [&](const Spot& a, const Spot& b) {
        if (seat == "SOUTH") return a.x < b.x;
        if (seat == "NORTH") return a.x > b.x;
        if (seat == "WEST") return a.y < b.y;
        return a.y > b.y;
    });
    const Size card = sizeOf(*views.front());
    auto base = table_.getObj("card_south_base");
    const double southY = (base ? base->y() : table_.handView().getSouthCardDefaultY()) + 40;
    const double eastX = land ? 1109.45 : 612.6;
    // A side seat's badge passes along the top strip of the card it counts (the strip each card
    // shows of itself), from a point 40 up and left of the card's corner.
    constexpr double kOnStrip = 55;
    // The side badges and bars run along the cards' inner edge, and north's along its cards' lower
    // edge, as south's does along the player's cards: the corner marks stay in view.
    const double westX = 9.9 + card.w - 17.95;
    const double northY = spots[0].y + card.h - 22;
    const auto targetOf = [&](double px, double py) -> std::pair<double, double> {
        // The player's first card may lie at the screen's edge: the badge stays on the screen.
        if (seat == "SOUTH") return {std::max(px, kBadgeHalf), southY};
        if (seat == "NORTH") return {px + 47, northY};
        if (seat == "WEST") return {westX, py + kOnStrip};
        return {eastX, py + kOnStrip};
    };
    const bool horizontal = seat == "SOUTH" || seat == "NORTH";
    const auto first = targetOf(spots[0].x - 40, spots[0].y - 40);
    const double origin = horizontal ? first.first : first.second;
    // The badge and its bar at the first card.
    const double p0x = spots[0].x - 40;
    if (seat == "SOUTH") {
        badge->setX(first.first);
        badge->setY(southY);
        bar->setX(land ? 232.8 : first.first);
        bar->setY(southY);
    } else if (seat == "NORTH") {
        badge->setX(p0x + 80);
        badge->setY(northY);
        bar->setX(p0x + 80);
        bar->setY(northY);
    } else if (seat == "WEST") {
        badge->setX(westX);
        badge->setY(first.second);
        bar->setX(westX);
        bar->setY(first.second);
    } else {
        // Mirrored from the west: on the cards' far edge, clear of each strip's value and suit.
        badge->setX(eastX);
        badge->setY(first.second);
        bar->setX(badge->x());
        bar->setY(first.second);
    }
    const double badgeStartX = badge->x();
    AnimationPlayer::play(badge, 1, BuracoRevealClips::BADGE_BUMP - 1);
    bar->gotoAndStop(2);
    if (mask) mask->setScaleX(0);
    const std::string textName = "points_" + s;
    auto writeTotal = [badge, textName](int total, bool clearAll) {
        if (clearAll)
            for (const char* t : {"points_south", "points_north", "points_west", "points_east"})
                if (auto f = BuracoRevealClips::badgeText(*badge, t)) f->setText("");
        if (auto f = BuracoRevealClips::badgeText(*badge, textName)) f->setText(std::to_string(total));
    };
    // Empty until the first card is counted.
    for (const char* t : {"points_south", "points_north", "points_west", "points_east"})
        if (auto f = BuracoRevealClips::badgeText(*badge, t)) f->setText("");
    int running = 0;
    const double step = 1.0 / n;
    for (int j = 0; j <= n; ++j) {
        const double duration = j == 0 ? 0.2 : step;
        const double delay = std::max(0.0, duration * (j - 1) + 0.1);
        double px, py;
        if (j < n) {
            px = spots[j].x - 40;
            py = spots[j].y - 40;
        } else {
            // One step past the last card, the way the badge runs.
            const double sign = seat == "SOUTH" || seat == "WEST" ? 1 : -1;
            px = spots[n - 1].x - 40 + (horizontal ? sign * 0.3625 * card.w : 0);
            py = spots[n - 1].y - 40 + (horizontal ? 0 : sign * 0.3625 * card.h);
        }
        auto [tx, ty] = targetOf(px, py);
        double moveTime = duration;
        // The bar keeps the length it reached at the last card where the badge's last stop lies
        // off the way it ran.
        double barTo = horizontal ? tx : ty;
        if (j < n) {
            running += revealedCardPoints(spots[j].card->value());
            const int total = running;
            const bool bump = j > 0;
            pf::Tween::to(*badge, duration, {{"x", tx}, {"y", ty}},
                          {.delay = delay,
                           .ease = pf::Ease::linear,
                           .onStart =
                               [this, badge, bump, total, writeTotal] {
                                   table_.moveToTop(badge);
                                   if (bump) AnimationPlayer::play(badge, BuracoRevealClips::BADGE_BUMP);
                                   writeTotal(total, true);
                               },
                           .owner = table_.owner()});
            const CardPtr view = spots[j].card;
            const int index = j;
            double cx, cy;
            if (seat == "SOUTH") {
                cx = tx + 0.35 * card.w;
                cy = ty - 80;
            } else if (seat == "NORTH") {
                cx = tx;
                cy = spots[j].y + 45;
            } else if (seat == "WEST") {
                cx = spots[j].x + 50;
                cy = ty;
            } else {
                cx = spots[j].x + 50;
                cy = ty - 75;
            }
            table_.owner().delayedCall(std::max(0.0, delay - 0.2), [this, view, cx, cy, index, seat] {
                showCardPoints(view, cx, cy, index, seat, false);
            });
        } else {
            // The last stop shows the seat's total clear of the cards' corners, the score panel,
            // the icons and the avatars: south on its cards' lower edge; north left of its row, in
            // the room the row leaves it; west and east on the face of the card their row shows
            // whole, below its corner.
            const auto rest = restOf(seat, spots.back().x, spots.front().y, spots.back().y, card.h, tx, ty,
                                     table_.melds().isMeldsInColumns());
            if (seat == "SOUTH")
                moveTime = duration * 0.7;
            else if (seat == "NORTH")
                moveTime = duration * 0.8;
            else if (seat == "WEST")
                moveTime = duration * 2;
            else
                moveTime = duration * 1.5;
            barTo = rest.bar;
            tx = rest.x;
            ty = rest.y;
            pf::Tween::to(*badge, moveTime, {{"x", tx}, {"y", ty}},
                          {.delay = delay, .ease = pf::Ease::linear, .owner = table_.owner()});
        }
        if (!mask) continue;
        double width;
        if (seat == "SOUTH")
            width = land ? barTo - 232.8 : barTo - badgeStartX;
        else if (seat == "NORTH")
            width = std::abs(origin - barTo) + 47;
        else if (seat == "WEST")
            width = std::abs(origin - barTo) + 15;
        else
            width = std::abs(origin - barTo) + 20;
        const int total = running;
        pf::Tween::to(*mask, moveTime, {{"scaleX", std::max(0.0, width)}},
                      {.delay = delay,
                       .ease = pf::Ease::linear,
                       .onStart =
                           [badge, total, writeTotal] {
                               badge->gotoAndStop(BuracoRevealClips::BADGE_REST);
                               writeTotal(total, false);
                           },
                       .owner = table_.owner()});
    }
}

std::vector<pf::TweenPtr> BuracoReveal::showCardPoints(const CardPtr& cardDeck, double xC, double yC,
                                                       int cardIndex, const std::string& pos,
                                                       bool gameRunning) {
    std::vector<pf::TweenPtr> out;
    if (!cardDeck) return out;
    auto popup = BuracoRevealClips::cardPoints();
    popup->setAlpha(0);
    popup->setX(xC + (table_.isMeldsVertical() ? 55 : 20));
    popup->setY(yC - 25);
    const std::string id = cardDeck->value();
    uint32_t colour = gameRunning ? 0xFFCE26 : 0xFF0000;
    // The card's points as the table counts them; a Tranca three laid while the hand runs brings
    // its 100 with it, or takes them off while the side has no canastra.
    int points = table_.cardPointsOf(id);
    if (gameRunning && table_.isTranca() && BuracoMeldRules::valueOf(id) == 3) {
        bool canastra = false;
        for (const auto& m : table_.melds().meldSide(pos).meldsSystem) canastra = canastra || m.size() >= 7;
        points += canastra ? 100 : -100;
        if (!canastra) colour = 0xFF0000;
    }
    if (!gameRunning) points = -points;
    const std::string text = std::to_string(points);
    if (auto t = popup->getChild<pf::TextField>("points")) {
        t->setText(text);
        t->setTextColor(colour);
    }
    if (auto t = popup->getChild<pf::TextField>("points2")) t->setText(text);
    double tx = popup->x(), ty = yC - 35;
    if (!gameRunning) {
        if (pos == "NORTH") {
            tx = xC + 10;
            ty = yC + 35;
        } else if (pos == "WEST") {
            tx = xC + 25;
            ty = yC + 35;
        } else if (pos == "EAST") {
            tx = xC - 70;
            ty = yC + 85;
        } else {
            tx = popup->x() - 45;
            ty = yC - 15;
        }
    }
    table_.getScoreboardLayer()->addChild(popup);
    const double start = gameRunning ? BuracoGameScreen::getCardTime() : 0;
    const bool mine = table_.isMyTeam(pos);
    std::weak_ptr<pf::MovieClip> weak = popup;
    auto in =
        pf::Tween::to(*popup, 0.2, {{"alpha", 1}, {"x", tx}, {"y", ty}},
                      {.delay = start,
                       .onStart =
                           [cardIndex, mine] {
                               if (cardIndex == 0)
                                   TableSound::play(mine ? GameSoundsFiles::PLAY_MANILHA_SFX
                                                         : GameSoundsFiles::BURACO_CANASTRA_OPPONENT_SFX);
                           },
                       .owner = table_.owner(),
                       .paused = gameRunning});
    auto outTween = pf::Tween::to(*popup, 0.2, {{"alpha", 0}, {"y", ty + 10}},
                                  {.delay = start + (gameRunning ? 1.0 : 1.5),
                                   .onComplete =
                                       [weak] {
                                           if (auto p = weak.lock(); p && p->parent())
                                               p->parent()->removeChild(p);
                                       },
                                   .owner = table_.owner(),
                                   .paused = gameRunning});
    if (gameRunning) {
        out.push_back(in);
        out.push_back(outTween);
    }
    return out;
}

int BuracoReveal::getCardFaceUpX(const std::string& seat, int index, int handSize) const {
    if (seat != "NORTH") return 0;
    const double shift = BuracoGameScreen::isLandscape() ? 0 : -360;
    return static_cast<int>(rowPosition(230 + shift, 990 + shift, index, handSize, true));
}

int BuracoReveal::getCardFaceUpY(const std::string& seat, int index, int handSize) const {
    if (seat != "WEST" && seat != "EAST") return 0;
    double start = seat == "WEST" ? 90 : 110, end = seat == "WEST" ? 470 : 490;
    if (!BuracoGameScreen::isLandscape()) {
        start += 250;
        end += 250;
        if (table_.hasAds()) {
            start -= 70;
            end -= 80;
        }
    }
    return static_cast<int>(rowPosition(start, end, index, handSize, true));
}

pf::Point BuracoReveal::getCardFaceUpPlace(const std::string& seat0, int index, int handSize) const {
    // The other seat of a two-seat table sits north, whatever name its hand comes under.
    const std::string seat = table_.isTwoPlayers() && seat0 == "EAST" ? "NORTH" : seat0;
    auto base = table_.handView().seatBase(seat);
    if (!base) return {};
    const double scale = std::abs(base->scaleX());
    const double w = 160 * scale, h = 228 * scale;
    // Beside the base card: north 8 below its line, east 10 left of its column, west 10 right of
    // it; along the row the spread's places are the cards' edges, and the cards are centred.
    if (seat == "NORTH") return {getCardFaceUpX(seat, index, handSize) + w / 2, base->y() + 8};
    if (seat == "EAST") return {base->x() - 10, getCardFaceUpY(seat, index, handSize) + h / 2};
    return {base->x() + 10, getCardFaceUpY(seat, index, handSize) + h / 2};
}

void BuracoReveal::fitFaceUpCorners(const std::string& seat0, const std::vector<CardPtr>& views) {
    const int n = static_cast<int>(views.size());
    if (n < 2) return;
    const std::string seat = table_.isTwoPlayers() && seat0 == "EAST" ? "NORTH" : seat0;
    auto base = table_.handView().seatBase(seat);
    const double scale = base ? std::abs(base->scaleX()) : 0.3;
    // Each card lies over the one before it along the row, which keeps the corner in view.
    for (const auto& c : views)
        if (c && c->parent()) c->parent()->addChild(c);
    const bool vertical = seat != "NORTH";
    const double spacing = std::abs(vertical ? getCardFaceUpY(seat, 1, n) - getCardFaceUpY(seat, 0, n)
                                             : getCardFaceUpX(seat, 1, n) - getCardFaceUpX(seat, 0, n));
    fitRowCorners(std::vector<CardPtr>(views.begin(), views.end()), spacing, scale, vertical);
}

}  // namespace zt
